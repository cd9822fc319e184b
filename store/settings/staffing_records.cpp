#include "store/settings/staffing_records.hpp"

#include "support/ids/uuid.hpp"

namespace pelora::store {

Result<std::vector<StaffingAnswer>> staffing_answers(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT owner, field, seat, at, chef, answered_by, answered_at, voided, round"
                    " FROM staffing_answers WHERE tenant_id = ?1",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      StaffingAnswer a{k.text(0), k.text(1), k.u32(2), k.text(3), k.flag(4),
                                       k.text(5), k.text(6), k.flag(7), k.u32(8)};
                      return k.done(std::move(a));
                    });
}

Result<std::vector<ReplanRefusal>> replan_refusals(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT owner, field, seat, staff_id, at FROM staffing_replan_refusals WHERE tenant_id = ?1",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      ReplanRefusal x{k.text(0), k.text(1), k.u32(2), k.text(3), k.text(4)};
                      return k.done(std::move(x));
                    });
}

Status add_staffing_note(Store& store, std::string_view tenant, std::string_view text, std::string_view at) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto r = execute(g->connection(), "INSERT INTO staffing_notes (id, tenant_id, text, at) VALUES (?1, ?2, ?3, ?4)",
                   {ids::new_id(), tenant, text, at});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

}  // namespace pelora::store
