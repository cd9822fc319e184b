#include "store/appointments/outside_busy.hpp"

namespace pelora::store {

Status store_outside_busy(Connection& c, std::string_view tenant_id, std::span<const OutsideBusy> people) {
  for (const OutsideBusy& person : people) {
    auto stored = execute(c,
                          "INSERT OR REPLACE INTO outside_busy (tenant_id, staff_id, blocks, change_seq)"
                          " VALUES (?1, ?2, ?3, ?4)",
                          {tenant_id, person.staff_id, write_busy_blocks(person.blocks), person.change_seq});
    if (!stored) return std::unexpected(std::move(stored.error()));
  }
  return {};
}

Result<OutsideBusy> outside_busy_row(const Row& r) {
  Columns k(r);
  OutsideBusy busy;
  busy.staff_id = k.text(0);
  busy.blocks = read_busy_blocks(k.text(1));
  busy.change_seq = k.integer(2);
  return k.done(std::move(busy));
}

Result<std::vector<OutsideBusy>> outside_busy_changes(Connection& c, std::string_view tenant_id, std::int64_t after) {
  return query_rows(c,
                    "SELECT staff_id, blocks, change_seq FROM outside_busy WHERE tenant_id = ?1 AND change_seq > ?2"
                    " ORDER BY change_seq",
                    {tenant_id, after}, outside_busy_row);
}

}  // namespace pelora::store
