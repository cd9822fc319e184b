#pragma once

// Replacing a case with the image the server sends: the device's copy of the
// case is thrown away and the server's written in its place, exactly as
// received, without rights checks and without queued actions. Also the
// replacement of a task that belongs to no case.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/cases/case_records.hpp"
#include "store/cases/image_rows.hpp"
#include "store/deregistrations/deregistrations.hpp"
#include "store/db/statement.hpp"
#include "support/json/value.hpp"

namespace pelora::store {

struct CaseImageHead {
  std::string id;
  std::string definition_id;
  std::uint32_t definition_version = 0;
  std::optional<std::string> number;
  domain::FieldValues fields;
  std::vector<std::string> copied;
};

struct StepImage {
  std::string step;
  std::string state;  // "inactive", "ready", …
  std::int64_t reopen_count = 0;
  std::string updated_at;
  std::optional<std::vector<std::string>> assignee_ids;
};

// A task as the pull page carries it.
struct TaskImage {
  std::string id;
  std::optional<std::string> case_id, step;
  std::string name, automation, status, idempotency_key, created_at;
  std::optional<std::string> closed_at;
  std::string subject_kind = "case";
  std::optional<std::string> subject_id, type_key, rule_id;
  std::string title;
  std::optional<std::string> due_at;
  std::vector<std::string> assignee_ids;
  std::optional<std::string> assignee_id;
  std::optional<std::string> note, result, created_by, done_by;
  bool closed_by_rule = false;
  std::int64_t change_seq = 0;
  std::optional<std::string> delivery, delivery_note, appointment_at;
  std::optional<std::int64_t> appointment_minutes;
  std::optional<std::string> branch_id, company_id, location_id, remind_at;
  bool assignee_by_hand = false;
  std::optional<std::string> request_person, request_need;
};

struct EventImage {
  std::int64_t logical_time = 0;
  std::string kind;
  json::Value payload;
  std::string actor;
  std::string recorded_at;
  std::optional<std::string> device_name, device_time;
};

struct ChoiceImage {
  std::string choice_id, step, made_at;
};

struct DocumentImage {
  std::string id, document, template_id;
  json::Value values;
  std::string idempotency_key, created_at;
  std::optional<std::string> pdf_sha256, rendered_with;
};

struct CaseTrash {
  std::string at, by, reason;
};

struct CaseImage {
  CaseImageHead head;
  std::int64_t revision = 0;
  std::int64_t clock = 0;
  std::string created_at;
  std::string updated_at;
  std::int64_t change_seq = 0;
  std::vector<StepImage> steps;
  std::vector<TaskImage> tasks;
  std::vector<EventImage> events;
  std::vector<ChoiceImage> choices;
  std::vector<DocumentImage> documents;
  std::vector<ConflictRecord> conflicts;
  std::vector<AttachmentImage> attachments;
  std::vector<deregistrations::Deregistration> deregistrations;  // their own case ids are not used
  std::vector<SignatureImage> signatures;
  std::optional<std::string> fixed_company_id;
  std::optional<std::string> note;
  bool file_away = false;
  FlowSeatMap flow_seats;
  std::optional<CaseTrash> trash;
};

// Deletes every row of the case in its eleven tables; the number deleted.
Result<std::int64_t> delete_case_rows(Connection& c, std::string_view tenant, std::string_view case_id);
// Writes the image; expects no row of the case to exist.
Status insert_case_image(Connection& c, std::string_view tenant, const CaseImage& image);
// Replaces a task without case, also a device's own task of the same purpose.
Status replace_free_task(Connection& c, std::string_view tenant, const TaskImage& task);

}  // namespace pelora::store
