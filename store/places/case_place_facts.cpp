#include "store/places/case_place_facts.hpp"

#include <algorithm>

#include "store/codec/columns/place_columns.hpp"
#include "store/places/place_checks.hpp"
#include "support/json/json.hpp"

namespace pelora::store::places {

Result<std::optional<LocationFacts>> location_facts_of_field(Connection& c, std::string_view tenant_id,
                                                             const domain::Case& data,
                                                             std::optional<std::string_view> key) {
  if (!key) return std::nullopt;
  auto value = domain::row_merge::resolve_key(data, *key);
  const std::string* place_id = value ? value->as_ref() : nullptr;
  if (place_id == nullptr) return std::nullopt;
  auto columns = cemetery_facts(c, tenant_id, *place_id);
  if (!columns) return std::unexpected(std::move(columns.error()));
  if (!*columns) return std::nullopt;
  return LocationFacts{grave_kinds_of((*columns)->grave_kinds), place_works_of((*columns)->works),
                       place_rota_of((*columns)->rota)};
}

bool case_field_equals_text(const domain::Case& data, std::string_view key, std::string_view text) {
  auto value = domain::row_merge::resolve_key(data, key);
  const std::string* found = value ? value->as_text() : nullptr;
  return found != nullptr && *found == text;
}

std::optional<domain::CremationChainSettings> lenient_cremation_chain(std::string_view text) {
  auto read = json::from_text<domain::CremationChainSettings>(text);
  if (!read) return std::nullopt;
  return std::move(*read);
}

std::vector<std::string> distinct_condition_texts(std::span<const std::string> texts) {
  std::vector<std::string> out;
  for (const std::string& text : texts) {
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  }
  return out;
}

bool customer_still_visible(std::span<const std::string> company_ids,
                            const std::function<bool(const domain::Place&)>& covers) {
  if (company_ids.empty()) return true;
  return std::any_of(company_ids.begin(), company_ids.end(),
                     [&](const std::string& id) { return covers(domain::Place::company(id)); });
}

Result<bool> drop_customer_out_of_sight(Connection& c, std::string_view tenant_id, std::string_view customer_id,
                                        std::span<const std::string> company_ids,
                                        const std::function<bool(const domain::Place&)>& covers) {
  if (customer_still_visible(company_ids, covers)) return false;
  auto deleted = execute(c, "DELETE FROM customers WHERE tenant_id = ?1 AND id = ?2", {tenant_id, customer_id});
  if (!deleted) return std::unexpected(std::move(deleted.error()));
  return true;
}

}  // namespace pelora::store::places
