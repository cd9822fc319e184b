#include "store/tasks/task_series.hpp"

#include "store/db/column_table.hpp"
#include "store/db/tenant_guard.hpp"

namespace pelora::store::task_series {

namespace {

NextWhen next_when_of(std::string_view text) {
  return text == "due" ? NextWhen::due : NextWhen::done;
}

constexpr auto kSeriesRow = column_table(
    column<&TaskSeriesRow::id>("id"), column<&TaskSeriesRow::title>("title"),
    column<&TaskSeriesRow::type_key>("type_key"), column<&TaskSeriesRow::assignee_id>("assignee_id"),
    column<&TaskSeriesRow::location_id>("location_id"), column<&TaskSeriesRow::note>("note"),
    column<&TaskSeriesRow::subject_kind>("subject_kind"), column<&TaskSeriesRow::subject_id>("subject_id"),
    column<&TaskSeriesRow::rhythm, rhythm_at>("rhythm"), column<&TaskSeriesRow::first_due>("first_due"),
    column<&TaskSeriesRow::until_date>("until_date"), column<&TaskSeriesRow::next_when, next_when_of>("next_when"),
    column<&TaskSeriesRow::active>("active"), column<&TaskSeriesRow::created_by>("created_by"),
    column<&TaskSeriesRow::created_at>("created_at"), column<&TaskSeriesRow::branch_id>("branch_id"),
    column<&TaskSeriesRow::company_id>("company_id"), column<&TaskSeriesRow::change_seq>("change_seq"));

}  // namespace

Result<TaskSeriesRow> get(Connection& c, std::string_view tenant_id, std::string_view id) {
  auto row = query_optional_row(c, kSeriesRow.select("FROM task_series WHERE tenant_id = ?1 AND id = ?2"),
                                {tenant_id, id}, kSeriesRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownTaskSeries>(std::string(id)));
  return std::move(**row);
}

Result<std::vector<TaskSeriesRow>> all(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kSeriesRow.select("FROM task_series WHERE tenant_id = ?1 ORDER BY created_at, id"), {tenant_id},
                    kSeriesRow);
}

Result<TaskSeriesRow> by_id(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) { return get(c, tenant, id); });
}

Result<std::vector<TaskSeriesRow>> list(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) { return all(c, tenant); });
}

}  // namespace pelora::store::task_series
