#include "store/appointments/outside_busy.hpp"

#include "store/db/column_table.hpp"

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

namespace {

constexpr auto kOutsideBusyRow =
    column_table(column<&OutsideBusy::staff_id>("staff_id"), column<&OutsideBusy::blocks, read_busy_blocks>("blocks"),
                 column<&OutsideBusy::change_seq>("change_seq"));

}  // namespace

Result<std::vector<OutsideBusy>> outside_busy_changes(Connection& c, std::string_view tenant_id, std::int64_t after) {
  return query_rows(
      c, kOutsideBusyRow.select("FROM outside_busy WHERE tenant_id = ?1 AND change_seq > ?2 ORDER BY change_seq"),
      {tenant_id, after}, kOutsideBusyRow);
}

}  // namespace pelora::store
