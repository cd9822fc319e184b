#include "store/cases/case_image.hpp"

#include <algorithm>

#include "store/cases/field_json.hpp"

namespace pelora::store {
namespace {

std::string id_array(const std::vector<std::string>& ids) {
  json::Array a;
  a.reserve(ids.size());
  for (const auto& id : ids) a.emplace_back(id);
  return json::to_text(json::Value(std::move(a)));
}

std::string task_assignees(const TaskImage& t) {
  if (!t.assignee_ids.empty()) return id_array(t.assignee_ids);
  if (t.assignee_id) return id_array({*t.assignee_id});
  return "[]";
}

Status run(Statement& s, const Params& params) {
  auto r = execute_statement(s, params);
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

}  // namespace

Result<std::int64_t> delete_case_rows(Connection& c, std::string_view tenant, std::string_view case_id) {
  static constexpr std::string_view kChildTables[] = {
      "case_fields", "attachments",  "document_signatures", "deregistrations", "conflicts",
      "documents",   "case_choices", "case_events",         "tasks",           "case_step_states"};
  std::int64_t deleted = 0;
  for (std::string_view table : kChildTables) {
    auto n =
        execute(c, "DELETE FROM " + std::string(table) + " WHERE tenant_id = ?1 AND case_id = ?2", {tenant, case_id});
    if (!n) return std::unexpected(std::move(n.error()));
    deleted += *n;
  }
  auto n = execute(c, "DELETE FROM cases WHERE tenant_id = ?1 AND id = ?2", {tenant, case_id});
  if (!n) return std::unexpected(std::move(n.error()));
  return deleted + *n;
}

Status insert_case_image(Connection& c, std::string_view tenant, const CaseImage& image) {
  const CaseImageHead& head = image.head;
  const std::string& case_id = head.id;
  if (auto r = execute(c,
                       "INSERT INTO cases (tenant_id, id, definition_id, definition_version, number,"
                       " revision, clock, created_at, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                       {tenant, case_id, head.definition_id, static_cast<std::int64_t>(head.definition_version),
                        head.number, image.revision, image.clock, image.created_at, image.updated_at});
      !r)
    return std::unexpected(std::move(r.error()));

  if (auto r = execute(c, "DELETE FROM case_fields WHERE tenant_id = ?1 AND case_id = ?2", {tenant, case_id}); !r)
    return std::unexpected(std::move(r.error()));
  if (!head.fields.empty()) {
    auto insert = prepare_statement(c,
                                    "INSERT INTO case_fields (tenant_id, case_id, key, value_json, copied)"
                                    " VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!insert) return std::unexpected(std::move(insert.error()));
    for (const auto& [key, value] : head.fields) {
      auto json = encode_field_value(value);
      if (!json) return std::unexpected(std::move(json.error()));
      const bool copied = std::find(head.copied.begin(), head.copied.end(), key) != head.copied.end();
      if (auto r = run(*insert, {tenant, case_id, key, std::move(*json), copied}); !r) return r;
    }
  }

  const std::string flow_seats = write_flow_seats(image.flow_seats);
  if (auto r =
          execute(c,
                  "UPDATE cases SET change_seq = ?1, fixed_company_id = ?2, note = ?3, file_away = ?4,"
                  " flow_seats = ?5 WHERE tenant_id = ?6 AND id = ?7",
                  {image.change_seq, image.fixed_company_id, image.note, image.file_away, flow_seats, tenant, case_id});
      !r)
    return std::unexpected(std::move(r.error()));
  {
    Params trash{std::nullopt, std::nullopt, std::nullopt, tenant, case_id};
    if (image.trash) trash = {image.trash->at, image.trash->by, image.trash->reason, tenant, case_id};
    if (auto r = execute(c,
                         "UPDATE cases SET trashed_at = ?1, trashed_by = ?2, trash_reason = ?3"
                         " WHERE tenant_id = ?4 AND id = ?5",
                         trash);
        !r)
      return std::unexpected(std::move(r.error()));
  }

  if (!image.steps.empty()) {
    auto insert = prepare_statement(c,
                                    "INSERT INTO case_step_states (tenant_id, case_id, step_id, state, reopen_count,"
                                    " updated_at, assignee_ids) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (!insert) return std::unexpected(std::move(insert.error()));
    for (const StepImage& s : image.steps) {
      Value assignees = s.assignee_ids ? Value(id_array(*s.assignee_ids)) : Value();
      if (auto r = run(*insert, {tenant, case_id, s.step, s.state, s.reopen_count, s.updated_at, assignees}); !r)
        return r;
    }
  }

  if (!image.tasks.empty()) {
    auto insert = prepare_statement(
        c,
        "INSERT INTO tasks (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at,"
        " closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, assignee_ids, note, result,"
        " created_by, done_by, closed_by_rule, delivery, delivery_note,"
        " appointment_at, appointment_minutes, location_id, remind_at, assignee_by_hand)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21,"
        " ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29)");
    if (!insert) return std::unexpected(std::move(insert.error()));
    for (const TaskImage& t : image.tasks) {
      const std::string& title = t.title.empty() ? t.name : t.title;
      if (auto r = run(*insert, {tenant,
                                 t.id,
                                 t.case_id.value_or(case_id),
                                 t.step,
                                 t.name,
                                 t.automation,
                                 t.status,
                                 t.idempotency_key,
                                 t.created_at,
                                 t.closed_at,
                                 t.subject_kind,
                                 t.subject_id,
                                 t.type_key,
                                 t.rule_id,
                                 title,
                                 t.due_at,
                                 task_assignees(t),
                                 t.note,
                                 t.result,
                                 t.created_by,
                                 t.done_by,
                                 t.closed_by_rule,
                                 t.delivery,
                                 t.delivery_note,
                                 t.appointment_at,
                                 t.appointment_minutes,
                                 t.location_id,
                                 t.remind_at,
                                 t.assignee_by_hand});
          !r)
        return r;
    }
  }

  if (!image.events.empty()) {
    auto insert = prepare_statement(c,
                                    "INSERT INTO case_events (tenant_id, case_id, logical_time, kind, payload_json,"
                                    " actor, recorded_at, device_name, device_time)"
                                    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (!insert) return std::unexpected(std::move(insert.error()));
    for (const EventImage& e : image.events) {
      if (auto r = run(*insert, {tenant, case_id, e.logical_time, e.kind, json::to_text(e.payload), e.actor,
                                 e.recorded_at, e.device_name, e.device_time});
          !r)
        return r;
    }
  }

  for (const ChoiceImage& ch : image.choices) {
    if (auto r = execute(c,
                         "INSERT INTO case_choices (tenant_id, case_id, choice_id, step_id, made_at)"
                         " VALUES (?1, ?2, ?3, ?4, ?5)",
                         {tenant, case_id, ch.choice_id, ch.step, ch.made_at});
        !r)
      return std::unexpected(std::move(r.error()));
  }

  for (const DocumentImage& d : image.documents) {
    if (auto r = execute(c,
                         "INSERT INTO documents (tenant_id, id, case_id, document_id, template, values_json,"
                         " idempotency_key, created_at, pdf_sha256, rendered_with)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                         {tenant, d.id, case_id, d.document, d.template_id, json::to_text(d.values), d.idempotency_key,
                          d.created_at, d.pdf_sha256, d.rendered_with});
        !r)
      return std::unexpected(std::move(r.error()));
  }

  for (const ConflictRecord& k : image.conflicts) {
    if (auto r =
            execute(c,
                    "INSERT INTO conflicts (tenant_id, id, case_id, kind, field_path, server_value_json,"
                    " device_value_json, detail, actor, device_name, device_time, created_at, resolution,"
                    " resolved_by, resolved_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13,"
                    " ?14, ?15)",
                    {tenant, k.id, case_id, k.kind, k.field_path, k.server_value_json, k.device_value_json, k.detail,
                     k.actor, k.device_name, k.device_time, k.created_at, k.resolution, k.resolved_by, k.resolved_at});
        !r)
      return std::unexpected(std::move(r.error()));
  }

  if (auto r = insert_attachment_images(c, tenant, case_id, image.attachments); !r) return r;
  if (auto r = deregistrations::insert_rows(c, tenant, case_id, image.deregistrations); !r) return r;
  return insert_signature_images(c, tenant, case_id, image.signatures);
}

Status replace_free_task(Connection& c, std::string_view tenant, const TaskImage& t) {
  if (auto r = execute(c, "DELETE FROM tasks WHERE tenant_id = ?1 AND (id = ?2 OR idempotency_key = ?3)",
                       {tenant, t.id, t.idempotency_key});
      !r)
    return std::unexpected(std::move(r.error()));
  auto r = execute(
      c,
      "INSERT INTO tasks (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at,"
      " closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, assignee_ids, note, result,"
      " created_by, done_by, closed_by_rule, change_seq, delivery, delivery_note,"
      " appointment_at, appointment_minutes, branch_id, company_id, location_id, remind_at,"
      " assignee_by_hand, request_person, request_need)"
      " VALUES (?1, ?2, NULL, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20,"
      " ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33)",
      {tenant,
       t.id,
       t.step,
       t.name,
       t.automation,
       t.status,
       t.idempotency_key,
       t.created_at,
       t.closed_at,
       t.subject_kind,
       t.subject_id,
       t.type_key,
       t.rule_id,
       t.title,
       t.due_at,
       task_assignees(t),
       t.note,
       t.result,
       t.created_by,
       t.done_by,
       t.closed_by_rule,
       t.change_seq,
       t.delivery,
       t.delivery_note,
       t.appointment_at,
       t.appointment_minutes,
       t.branch_id,
       t.company_id,
       t.location_id,
       t.remind_at,
       t.assignee_by_hand,
       t.request_person,
       t.request_need});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

}  // namespace pelora::store
