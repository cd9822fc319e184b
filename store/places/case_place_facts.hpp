#pragma once
// Lookups that join a case's data with the JSON columns of its places: the
// grave kinds, works and rota of the place a case field references, a text
// test on a case field, the lenient cremation-chain settings, the distinct
// condition texts of a step and whether a customer stays in a person's sight.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "domain/cases/case.hpp"
#include "domain/cremation/chain_rules.hpp"
#include "domain/patch/place_work.hpp"
#include "domain/rights/rights.hpp"
#include "domain/rota/place_rota.hpp"
#include "store/db/statement.hpp"

namespace pelora::store::places {

struct LocationFacts {
  std::vector<domain::GraveKind> grave_kinds;
  std::vector<domain::PlaceWorkAssignment> works;
  domain::PlaceRota rota;
  bool operator==(const LocationFacts&) const = default;
};

// The facts of the place that `key` references in the case's data. None
// without a key, when the value is no reference or the place is unknown; a
// column that does not read gives its empty value, the others still count.
// Database failures are passed on.
Result<std::optional<LocationFacts>> location_facts_of_field(Connection& c, std::string_view tenant_id,
                                                             const domain::Case& data,
                                                             std::optional<std::string_view> key);

// True only when the key's value is a text equal byte for byte to `text`.
bool case_field_equals_text(const domain::Case& data, std::string_view key, std::string_view text);

// The cremation-chain settings of a text; none when it does not read (the
// reader's message is dropped).
std::optional<domain::CremationChainSettings> lenient_cremation_chain(std::string_view text);

// The texts in the order given, each kept at its first occurrence only. The
// engine passes the display texts of a step's conditions of the kinds asked.
std::vector<std::string> distinct_condition_texts(std::span<const std::string> texts);

// Whether a customer of these firms stays in sight: always with no firm,
// else when `covers` holds for the place of at least one of its firms.
bool customer_still_visible(std::span<const std::string> company_ids,
                            const std::function<bool(const domain::Place&)>& covers);

// Deletes the customer when it is out of sight; gives whether it was deleted.
Result<bool> drop_customer_out_of_sight(Connection& c, std::string_view tenant_id, std::string_view customer_id,
                                        std::span<const std::string> company_ids,
                                        const std::function<bool(const domain::Place&)>& covers);

}  // namespace pelora::store::places
