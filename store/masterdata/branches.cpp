#include "store/masterdata/branches.hpp"

#include "store/codec/columns/seat_columns.hpp"
#include "store/db/column_table.hpp"
#include "store/db/tenant_guard.hpp"

namespace pelora::store::branches {

namespace {

constexpr auto kBranchRow = column_table(
    column<&BranchRecord::id>("id"), column<&BranchRecord::name>("name"), column<&BranchRecord::street>("street"),
    column<&BranchRecord::postcode>("postcode"), column<&BranchRecord::city>("city"),
    column<&BranchRecord::phone>("phone"), column<&BranchRecord::email>("email"),
    column<&BranchRecord::short_name>("short_name"), column<&BranchRecord::company_id>("company_id"),
    column<&BranchRecord::bank_account_id>("bank_account_id"),
    column_group<&BranchRecord::position, places::position_at>("lat, lon, position_source"),
    column<&BranchRecord::transfer_pricing, transfer_pricing_of>("transfer_pricing"),
    column<&BranchRecord::transfers_to>("transfers_to"));

std::string select(std::string_view rest) {
  return kBranchRow.select("FROM branches WHERE " + std::string(rest));
}

}  // namespace

Result<std::optional<BranchRecord>> branch_by_id(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c, select("tenant_id = ?1 AND id = ?2"), {tenant_id, id}, kBranchRow);
}

Result<std::vector<BranchRecord>> list_branches(Connection& c, std::string_view tenant_id) {
  return query_rows(c, select("tenant_id = ?1 ORDER BY name, id"), {tenant_id}, kBranchRow);
}

Result<std::optional<BranchRecord>> branch(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) { return branch_by_id(c, tenant, id); });
}

Result<std::vector<BranchRecord>> all(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) { return list_branches(c, tenant); });
}

}  // namespace pelora::store::branches
