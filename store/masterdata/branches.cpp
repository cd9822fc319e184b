#include "store/masterdata/branches.hpp"

#include "store/codec/columns/seat_columns.hpp"
#include "store/db/tenant_guard.hpp"

namespace pelora::store::branches {

const std::string_view kBranchColumns =
    "id, name, street, postcode, city, phone, email, short_name, company_id, "
    "bank_account_id, lat, lon, position_source, transfer_pricing, transfers_to";

namespace {

std::string select(std::string_view rest) {
  return std::string("SELECT ") + std::string(kBranchColumns) + " FROM branches WHERE " + std::string(rest);
}

}  // namespace

Result<BranchRecord> read_branch_row(const Row& r) {
  Columns k(r);
  BranchRecord b;
  b.id = k.text(0);
  b.name = k.text(1);
  b.street = k.text(2);
  b.postcode = k.text(3);
  b.city = k.text(4);
  b.phone = k.text(5);
  b.email = k.text(6);
  b.short_name = k.text(7);
  b.company_id = k.text(8);
  b.bank_account_id = k.optional_text(9);
  const std::optional<double> lat = k.optional_real(10);
  const std::optional<double> lon = k.optional_real(11);
  b.position = places::position_of(lat, lon, k.text(12));
  b.transfer_pricing = transfer_pricing_of(k.text(13));
  b.transfers_to = k.optional_text(14);
  return k.done(std::move(b));
}

Result<std::optional<BranchRecord>> branch_by_id(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c, select("tenant_id = ?1 AND id = ?2"), {tenant_id, id}, read_branch_row);
}

Result<std::vector<BranchRecord>> list_branches(Connection& c, std::string_view tenant_id) {
  return query_rows(c, select("tenant_id = ?1 ORDER BY name, id"), {tenant_id}, read_branch_row);
}

Result<std::optional<BranchRecord>> branch(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) { return branch_by_id(c, tenant, id); });
}

Result<std::vector<BranchRecord>> all(Store& store, std::string_view tenant) {
  return guarded(store, tenant, [&](Connection& c) { return list_branches(c, tenant); });
}

}  // namespace pelora::store::branches
