#include "store/rows/value_helpers.hpp"

#include <algorithm>

#include "support/ids/mark_id.hpp"

namespace pelora::store {

InvoiceScope invoice_scope(const domain::Rights& rights) {
  if (rights.has_level(domain::Area::Rechnungen, "sehen")) return InvoiceScope::all;
  if (rights.has_level(domain::Area::Davuzovadod, "sehen")) return InvoiceScope::profile;
  return InvoiceScope::none;
}

std::int64_t open_amount_cents(std::int64_t total_cents, std::span<const std::int64_t> payment_cents) {
  std::int64_t open = total_cents;
  for (std::int64_t p : payment_cents) open -= p;
  return open;
}

bool is_masked_id(std::string_view id) {
  return id.size() == 33 && id.front() == 'm' &&
         std::all_of(id.begin() + 1, id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void add_masked_ids(MaskedIds& map, std::string_view key, std::span<const std::string> ids) {
  for (const std::string& id : ids) {
    if (is_masked_id(id)) continue;
    map.insert_or_assign(ids::mark_id(key, id), id);
  }
}

}  // namespace pelora::store
