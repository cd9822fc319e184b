#include "store/tasks/task_rows.hpp"

#include <string>
#include <utility>
#include <variant>

#include "store/db/column_table.hpp"

namespace pelora::store::tasks {

Result<std::optional<TaskRecord>> task_by_ref(Connection& c, std::string_view tenant_id, const TaskRef& ref) {
  const std::string select = kTaskRow.select("FROM tasks WHERE tenant_id = ?1 ");
  if (const auto* id = std::get_if<TaskRef::Id>(&ref))
    return query_optional_row(c, select + "AND id = ?2", {tenant_id, id->task_id}, kTaskRow);
  // A rule or a step may have made several tasks in a case; the newest is
  // the one that counts.
  if (const auto* rule = std::get_if<TaskRef::Rule>(&ref))
    return query_optional_row(c,
                              select + "AND case_id = ?2 AND rule_id = ?3 ORDER BY created_at DESC, rowid DESC LIMIT 1",
                              {tenant_id, rule->case_id, rule->rule}, kTaskRow);
  const auto& step = std::get<TaskRef::Step>(ref);
  return query_optional_row(c,
                            select + "AND case_id = ?2 AND step_id = ?3 ORDER BY created_at DESC, rowid DESC LIMIT 1",
                            {tenant_id, step.case_id, step.step}, kTaskRow);
}

Result<std::optional<std::string>> task_case(Connection& c, std::string_view tenant_id, std::string_view task_id) {
  auto row = query_optional_row(c, "SELECT case_id FROM tasks WHERE tenant_id = ?1 AND id = ?2", {tenant_id, task_id},
                                col_optional_text);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownTask>(std::string(task_id)));
  return std::move(**row);
}

namespace {

struct TypeRow {
  std::string name;
  bool active;
  std::string subject;
};
constexpr auto kTypeRow = column_table(column<&TypeRow::name>("name"), column<&TypeRow::active>("active"),
                                       column<&TypeRow::subject>("subject"));

}  // namespace

Result<TaskTypeCheck> check_task_type(Connection& c, std::string_view tenant_id, std::string_view key,
                                      std::string_view subject) {
  auto row = query_optional_row(c, kTypeRow.select("FROM task_types WHERE tenant_id = ?1 AND key = ?2"),
                                {tenant_id, key}, kTypeRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownTaskType>(std::string(key)));
  TypeRow& t = **row;
  if (t.subject != subject) return std::unexpected(Error::make<ErrorCode::TaskTypeOtherSubject>(t.name, t.subject));
  return TaskTypeCheck{std::move(t.name), t.active};
}

Status check_task_vehicle(Connection& c, std::string_view tenant_id, std::string_view vehicle_id) {
  auto row = query_optional_row(c, "SELECT active FROM vehicles WHERE tenant_id = ?1 AND id = ?2",
                                {tenant_id, vehicle_id}, col_flag);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownVehicle>(std::string(vehicle_id)));
  if (!**row) return std::unexpected(Error::make<ErrorCode::RetiredVehicleTask>());
  return {};
}

}  // namespace pelora::store::tasks
