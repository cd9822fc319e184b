#include "store/rows/row_readers.hpp"

#include <fmt/format.h>

#include <limits>

#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {

namespace {

std::vector<std::string> text_list(const std::string& column) {
  auto list = json::from_text<std::vector<std::string>>(column);
  return list ? std::move(*list) : std::vector<std::string>{};
}

Result<VehicleRow> vehicle_row(const Row& r) {
  Columns col(r);
  VehicleRow v;
  v.id = col.text(0);
  v.name = col.text(1);
  v.plate = col.text(2);
  const std::optional<std::string> due = col.optional_text(3);
  v.active = col.flag(4);
  v.workshop_id = col.optional_text(5);
  v.kind_id = col.optional_text(6);
  const std::string uses = col.text(7);
  const std::optional<std::int64_t> coffins = col.optional_integer(8);
  const std::string carriers = col.text(9);
  const std::string companies = col.text(10);
  if (col.error()) return std::unexpected(*col.error());
  if (coffins) {
    if (*coffins < 0 || *coffins > std::numeric_limits<std::uint8_t>::max())
      return std::unexpected(runner_error(SqliteFailure::Kind::OutOfRange,
                                          fmt::format("integer {} out of range at index 8", *coffins)));
    v.coffins = static_cast<std::uint8_t>(*coffins);
  }
  if (due) {
    auto date = time::parse_date(*due);
    if (!date) return std::unexpected(Error::encoding(date.error().message));
    v.tuev_due = *date;
  }
  v.uses = text_list(uses);
  v.carriers = text_list(carriers);
  v.company_ids = text_list(companies);
  return v;
}

}  // namespace

Result<std::vector<VehicleRow>> vehicles(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT id, name, plate, tuev_due, active, workshop_id, kind_id, uses, coffins, carriers, "
                    "company_ids FROM vehicles WHERE tenant_id = ?1 ORDER BY name, id",
                    {tenant_id}, vehicle_row);
}

Result<std::unordered_map<std::string, std::vector<std::string>>> staff_approvers(Connection& c,
                                                                                   std::string_view tenant_id) {
  auto rows = query_rows(c, "SELECT id, approvers FROM staff WHERE tenant_id = ?1 ORDER BY name, id", {tenant_id},
                         [](const Row& r) -> Result<std::pair<std::string, std::string>> {
                           Columns col(r);
                           std::pair<std::string, std::string> p{col.text(0), col.text(1)};
                           return col.done(std::move(p));
                         });
  if (!rows) return std::unexpected(std::move(rows.error()));
  std::unordered_map<std::string, std::vector<std::string>> out;
  for (auto& [id, approvers] : *rows) out.insert_or_assign(std::move(id), text_list(approvers));
  return out;
}

}  // namespace pelora::store
