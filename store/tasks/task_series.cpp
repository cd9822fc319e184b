#include "store/tasks/task_series.hpp"

#include "store/db/tenant_guard.hpp"

namespace pelora::store::task_series {

const std::string_view kSeriesColumns =
    "id, title, type_key, assignee_id, location_id, note, subject_kind, subject_id, rhythm, first_due, until_date, "
    "next_when, active, created_by, created_at, branch_id, company_id, change_seq";

Result<TaskSeriesRow> from_row(const Row& r) {
  Columns k(r);
  TaskSeriesRow s;
  s.id = k.text(0);
  s.title = k.text(1);
  s.type_key = k.optional_text(2);
  s.assignee_id = k.optional_text(3);
  s.location_id = k.optional_text(4);
  s.note = k.optional_text(5);
  s.subject_kind = k.text(6);
  s.subject_id = k.optional_text(7);
  const std::string rhythm = k.text(8);
  s.first_due = k.text(9);
  s.until_date = k.optional_text(10);
  s.next_when = k.text(11) == "due" ? NextWhen::due : NextWhen::done;
  s.active = k.flag(12);
  s.created_by = k.optional_text(13);
  s.created_at = k.text(14);
  s.branch_id = k.optional_text(15);
  s.company_id = k.optional_text(16);
  s.change_seq = k.integer(17);
  s.rhythm = rhythm == "weekly" ? Rhythm::weekly : rhythm == "monthly" ? Rhythm::monthly : Rhythm::daily;
  return k.done(std::move(s));
}

Result<TaskSeriesRow> get(Connection& c, std::string_view tenant_id, std::string_view id) {
  auto row = query_optional_row(
      c, std::string("SELECT ") + std::string(kSeriesColumns) + " FROM task_series WHERE tenant_id = ?1 AND id = ?2",
      {tenant_id, id}, from_row);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownTaskSeries>(std::string(id)));
  return std::move(**row);
}

Result<std::vector<TaskSeriesRow>> all(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    std::string("SELECT ") + std::string(kSeriesColumns) +
                        " FROM task_series WHERE tenant_id = ?1 ORDER BY created_at, id",
                    {tenant_id}, from_row);
}

Result<TaskSeriesRow> by_id(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) { return get(c, tenant, id); });
}

Result<std::vector<TaskSeriesRow>> list(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) { return all(c, tenant); });
}

}  // namespace pelora::store::task_series
