#include "store/tasks/task_rows.hpp"

#include <string>
#include <utility>
#include <variant>

namespace pelora::store::tasks {

Result<std::optional<TaskRecord>> task_by_ref(Connection& c, std::string_view tenant_id, const TaskRef& ref) {
  const std::string select = "SELECT " + std::string(kTaskColumns) + " FROM tasks WHERE tenant_id = ?1 ";
  if (const auto* id = std::get_if<TaskRef::Id>(&ref))
    return query_optional_row(c, select + "AND id = ?2", {tenant_id, id->task_id}, map_task);
  // A rule or a step may have made several tasks in a case; the newest is
  // the one that counts.
  if (const auto* rule = std::get_if<TaskRef::Rule>(&ref))
    return query_optional_row(c,
                              select + "AND case_id = ?2 AND rule_id = ?3 ORDER BY created_at DESC, rowid DESC LIMIT 1",
                              {tenant_id, rule->case_id, rule->rule}, map_task);
  const auto& step = std::get<TaskRef::Step>(ref);
  return query_optional_row(c,
                            select + "AND case_id = ?2 AND step_id = ?3 ORDER BY created_at DESC, rowid DESC LIMIT 1",
                            {tenant_id, step.case_id, step.step}, map_task);
}

Result<std::optional<std::string>> task_case(Connection& c, std::string_view tenant_id, std::string_view task_id) {
  auto row = query_optional_row(c, "SELECT case_id FROM tasks WHERE tenant_id = ?1 AND id = ?2", {tenant_id, task_id},
                                col_optional_text);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownTask>(std::string(task_id)));
  return std::move(**row);
}

Result<TaskTypeCheck> check_task_type(Connection& c, std::string_view tenant_id, std::string_view key,
                                      std::string_view subject) {
  struct TypeRow {
    std::string name;
    bool active;
    std::string subject;
  };
  auto row = query_optional_row(c,
                                "SELECT name, active, subject FROM task_types "
                                "WHERE tenant_id = ?1 AND key = ?2",
                                {tenant_id, key}, [](const Row& r) -> Result<TypeRow> {
                                  Columns k(r);
                                  TypeRow t{k.text(0), k.flag(1), k.text(2)};
                                  return k.done(std::move(t));
                                });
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
