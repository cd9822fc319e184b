#pragma once

// The rows of a case that the case view and the case image carry: the case
// head, its tasks, documents and conflicts, read by one mapping each.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/codec/columns/seat_columns.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "store/db/statement.hpp"
#include "support/json/value.hpp"

namespace pelora::store {

// The head of a case and, when read whole, its fields. `flow_seats` are the
// seats of the process's appointments by field key; a stored text that does
// not read gives none at all.
struct CaseRecord {
  std::string tenant_id;
  std::string id;
  std::string definition_id;
  std::uint32_t definition_version = 0;
  std::optional<std::string> number;
  std::uint64_t revision = 0;
  std::uint64_t clock = 0;
  std::string created_at;
  std::string updated_at;
  FlowSeatMap flow_seats;
  domain::FieldValues fields;
  std::vector<std::string> copied;
};

// One task as the tables hold it.
struct TaskRecord {
  std::string id;
  std::optional<std::string> case_id, step_id;
  std::string name, automation, status, idempotency_key, created_at;
  std::optional<std::string> closed_at;
  std::string subject_kind;
  std::optional<std::string> subject_id, type_key, rule_id;
  std::string title;
  std::optional<std::string> due_at;
  std::vector<std::string> assignee_ids;
  std::optional<std::string> note, result, created_by, done_by;
  bool closed_by_rule = false;
  std::optional<std::string> delivery, delivery_note, appointment_at;
  std::optional<std::int64_t> appointment_minutes;
  std::optional<std::string> location_id, remind_at;
  bool assignee_by_hand = false;
  std::optional<std::string> request_person, request_need;
  bool operator==(const TaskRecord&) const = default;
};
inline constexpr auto kTaskRow = column_table(
    column<&TaskRecord::id>("id"), column<&TaskRecord::case_id>("case_id"), column<&TaskRecord::step_id>("step_id"),
    column<&TaskRecord::name>("name"), column<&TaskRecord::automation>("automation"),
    column<&TaskRecord::status>("status"), column<&TaskRecord::idempotency_key>("idempotency_key"),
    column<&TaskRecord::created_at>("created_at"), column<&TaskRecord::closed_at>("closed_at"),
    column<&TaskRecord::subject_kind>("subject_kind"), column<&TaskRecord::subject_id>("subject_id"),
    column<&TaskRecord::type_key>("type_key"), column<&TaskRecord::rule_id>("rule_id"),
    column<&TaskRecord::title>("title"), column<&TaskRecord::due_at>("due_at"),
    column<&TaskRecord::assignee_ids, text_list_of>("assignee_ids"), column<&TaskRecord::note>("note"),
    column<&TaskRecord::result>("result"), column<&TaskRecord::created_by>("created_by"),
    column<&TaskRecord::done_by>("done_by"), column<&TaskRecord::closed_by_rule>("closed_by_rule"),
    column<&TaskRecord::delivery>("delivery"), column<&TaskRecord::delivery_note>("delivery_note"),
    column<&TaskRecord::appointment_at>("appointment_at"),
    column<&TaskRecord::appointment_minutes>("appointment_minutes"), column<&TaskRecord::location_id>("location_id"),
    column<&TaskRecord::remind_at>("remind_at"), column<&TaskRecord::assignee_by_hand>("assignee_by_hand"),
    column<&TaskRecord::request_person>("request_person"), column<&TaskRecord::request_need>("request_need"));

struct DocumentRecord {
  std::string id, case_id, document_id, template_id, values_json, idempotency_key, created_at;
  std::optional<std::string> pdf_sha256, rendered_with, render_error, op_id;
  bool operator==(const DocumentRecord&) const = default;
};
inline constexpr auto kDocumentRow = column_table(
    column<&DocumentRecord::id>("id"), column<&DocumentRecord::case_id>("case_id"),
    column<&DocumentRecord::document_id>("document_id"), column<&DocumentRecord::template_id>("template"),
    column<&DocumentRecord::values_json>("values_json"), column<&DocumentRecord::idempotency_key>("idempotency_key"),
    column<&DocumentRecord::created_at>("created_at"), column<&DocumentRecord::pdf_sha256>("pdf_sha256"),
    column<&DocumentRecord::rendered_with>("rendered_with"), column<&DocumentRecord::render_error>("render_error"),
    column<&DocumentRecord::op_id>("op_id"));

struct ConflictRecord {
  std::string id, case_id, kind;
  std::optional<std::string> field_path, server_value_json, device_value_json, detail;
  std::string actor;
  std::optional<std::string> device_name, device_time;
  std::string created_at;
  std::optional<std::string> resolution, resolved_by, resolved_at;
  bool operator==(const ConflictRecord&) const = default;
};
inline constexpr auto kConflictRow = column_table(
    column<&ConflictRecord::id>("id"), column<&ConflictRecord::case_id>("case_id"),
    column<&ConflictRecord::kind>("kind"), column<&ConflictRecord::field_path>("field_path"),
    column<&ConflictRecord::server_value_json>("server_value_json"),
    column<&ConflictRecord::device_value_json>("device_value_json"), column<&ConflictRecord::detail>("detail"),
    column<&ConflictRecord::actor>("actor"), column<&ConflictRecord::device_name>("device_name"),
    column<&ConflictRecord::device_time>("device_time"), column<&ConflictRecord::created_at>("created_at"),
    column<&ConflictRecord::resolution>("resolution"), column<&ConflictRecord::resolved_by>("resolved_by"),
    column<&ConflictRecord::resolved_at>("resolved_at"));

// The case head alone (no fields), or absent when the tenant has no such case.
Result<std::optional<CaseRecord>> read_case_head(Connection& c, std::string_view tenant, std::string_view case_id);
// The case head and its fields; `UnknownCase` when there is no such case.
Result<CaseRecord> read_case(Connection& c, std::string_view tenant, std::string_view case_id);
// A choice made at a step of the case.
struct CaseChoice {
  std::string choice_id;
  std::string step_id;
  bool operator==(const CaseChoice&) const = default;
};
Result<std::vector<CaseChoice>> read_case_choices(Connection& c, std::string_view tenant, std::string_view case_id);
// Step id to state.
Result<std::map<std::string, std::string>> read_step_states(Connection& c, std::string_view tenant,
                                                            std::string_view case_id);
// Step id to assignee ids, of the steps whose assignees are set.
Result<std::map<std::string, std::vector<std::string>>> read_step_assignees(Connection& c, std::string_view tenant,
                                                                           std::string_view case_id);

}  // namespace pelora::store
