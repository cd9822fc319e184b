#include "store/cases/case_records.hpp"

#include <fmt/format.h>

#include "store/access/access_checks.hpp"
#include "store/cases/case_reads.hpp"
#include "store/codec/text_list.hpp"

namespace pelora::store {

Result<TaskRecord> map_task(const Row& r) {
  Columns c(r);
  TaskRecord t;
  t.id = c.text(0);
  t.case_id = c.optional_text(1);
  t.step_id = c.optional_text(2);
  t.name = c.text(3);
  t.automation = c.text(4);
  t.status = c.text(5);
  t.idempotency_key = c.text(6);
  t.created_at = c.text(7);
  t.closed_at = c.optional_text(8);
  t.subject_kind = c.text(9);
  t.subject_id = c.optional_text(10);
  t.type_key = c.optional_text(11);
  t.rule_id = c.optional_text(12);
  t.title = c.text(13);
  t.due_at = c.optional_text(14);
  t.assignee_ids = text_list_of(c.text(15));
  t.note = c.optional_text(16);
  t.result = c.optional_text(17);
  t.created_by = c.optional_text(18);
  t.done_by = c.optional_text(19);
  t.closed_by_rule = c.flag(20);
  t.delivery = c.optional_text(21);
  t.delivery_note = c.optional_text(22);
  t.appointment_at = c.optional_text(23);
  t.appointment_minutes = c.optional_integer(24);
  t.location_id = c.optional_text(25);
  t.remind_at = c.optional_text(26);
  t.assignee_by_hand = c.flag(27);
  t.request_person = c.optional_text(28);
  t.request_need = c.optional_text(29);
  return c.done(std::move(t));
}

Result<DocumentRecord> map_document(const Row& r) {
  Columns c(r);
  DocumentRecord d{c.text(0), c.text(1),          c.text(2),          c.text(3),          c.text(4),          c.text(5),
                   c.text(6), c.optional_text(7), c.optional_text(8), c.optional_text(9), c.optional_text(10)};
  return c.done(std::move(d));
}

Result<ConflictRecord> map_conflict(const Row& r) {
  Columns c(r);
  ConflictRecord k{c.text(0),          c.text(1),           c.text(2),           c.optional_text(3), c.optional_text(4),
                   c.optional_text(5), c.optional_text(6),  c.text(7),           c.optional_text(8), c.optional_text(9),
                   c.text(10),         c.optional_text(11), c.optional_text(12), c.optional_text(13)};
  return c.done(std::move(k));
}

Result<std::optional<CaseRecord>> read_case_head(Connection& c, std::string_view tenant, std::string_view case_id) {
  return query_optional_row(
      c,
      "SELECT tenant_id, id, definition_id, definition_version, number, revision, clock, created_at, updated_at,"
      " flow_seats FROM cases WHERE tenant_id = ?1 AND id = ?2",
      {tenant, case_id}, [](const Row& r) -> Result<CaseRecord> {
        Columns k(r);
        CaseRecord rec;
        rec.tenant_id = k.text(0);
        rec.id = k.text(1);
        rec.definition_id = k.text(2);
        rec.definition_version = k.u32(3);
        rec.number = k.optional_text(4);
        rec.revision = k.u64(5);
        rec.clock = k.u64(6);
        rec.created_at = k.text(7);
        rec.updated_at = k.text(8);
        rec.flow_seats = flow_seats_of(k.text(9));
        return k.done(std::move(rec));
      });
}

Result<CaseRecord> read_case(Connection& c, std::string_view tenant, std::string_view case_id) {
  auto head = read_case_head(c, tenant, case_id);
  if (!head) return std::unexpected(std::move(head.error()));
  if (!*head) return std::unexpected(unknown_case(case_id));
  auto fields = read_case_fields(c, tenant, case_id);
  if (!fields) return std::unexpected(std::move(fields.error()));
  (*head)->fields = std::move(fields->values);
  (*head)->copied = std::move(fields->copied);
  return std::move(**head);
}

Result<std::vector<CaseChoice>> read_case_choices(Connection& c, std::string_view tenant, std::string_view case_id) {
  return query_rows(c, "SELECT choice_id, step_id FROM case_choices WHERE tenant_id = ?1 AND case_id = ?2",
                    {tenant, case_id}, [](const Row& r) -> Result<CaseChoice> {
                      Columns k(r);
                      CaseChoice ch{k.text(0), k.text(1)};
                      return k.done(std::move(ch));
                    });
}

Result<std::map<std::string, std::string>> read_step_states(Connection& c, std::string_view tenant,
                                                            std::string_view case_id) {
  std::map<std::string, std::string> out;
  auto rows = query_rows(c, "SELECT step_id, state FROM case_step_states WHERE tenant_id = ?1 AND case_id = ?2",
                         {tenant, case_id}, [&](const Row& r) -> Result<bool> {
                           Columns k(r);
                           std::string step = k.text(0);
                           std::string state = k.text(1);
                           if (k.error()) return std::unexpected(*k.error());
                           out.insert_or_assign(std::move(step), std::move(state));
                           return true;
                         });
  if (!rows) return std::unexpected(std::move(rows.error()));
  return out;
}

Result<std::map<std::string, std::vector<std::string>>> read_step_assignees(Connection& c, std::string_view tenant,
                                                                            std::string_view case_id) {
  std::map<std::string, std::vector<std::string>> out;
  auto rows = query_rows(c,
                         "SELECT step_id, assignee_ids FROM case_step_states"
                         " WHERE tenant_id = ?1 AND case_id = ?2 AND assignee_ids IS NOT NULL",
                         {tenant, case_id}, [&](const Row& r) -> Result<bool> {
                           Columns k(r);
                           std::string step = k.text(0);
                           std::string ids = k.text(1);
                           if (k.error()) return std::unexpected(*k.error());
                           out.insert_or_assign(std::move(step), text_list_of(ids));
                           return true;
                         });
  if (!rows) return std::unexpected(std::move(rows.error()));
  return out;
}

}  // namespace pelora::store
