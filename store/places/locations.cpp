#include "store/places/locations.hpp"

#include <cmath>
#include <utility>

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "support/json/json.hpp"

namespace pelora::store::places {
namespace {

domain::CemeteryRules cemetery_rules_of(std::string_view column) {
  auto read = json::from_text<domain::CemeteryRules>(column);
  return read ? std::move(*read) : domain::CemeteryRules{};
}

double rounded(double degrees) {
  // Adding plus zero turns a rounded minus zero into plus zero.
  return std::round(degrees * 1e6) / 1e6 + 0.0;
}

// The rest of the link is read only for a linked place: one with both a
// name and a kind.
Result<std::optional<MapLink>> map_link_at(const Row& r, int i) {
  auto name = r.optional_text(i);
  if (!name) return std::unexpected(std::move(name.error()));
  auto kind = r.optional_text(i + 1);
  if (!kind) return std::unexpected(std::move(kind.error()));
  if (!*name || !*kind) return std::nullopt;
  MapLink link{std::move(**name), std::move(**kind), {}, {}, {}};
  for (auto [member, at] :
       {std::pair{&MapLink::address, i + 2}, {&MapLink::phone, i + 3}, {&MapLink::category, i + 4}}) {
    auto text = r.optional_text(at);
    if (!text) return std::unexpected(std::move(text.error()));
    link.*member = std::move(*text);
  }
  return link;
}

domain::CrematoriumRules crematorium_rules_or_none(std::string_view column) {
  return crematorium_rules_of(column).value_or(domain::CrematoriumRules{});
}

constexpr auto kLocationRow = column_table(
    column<&Location::id>("id"), column<&Location::name>("name"), column<&Location::kind>("kind"),
    column<&Location::address>("address"), column<&Location::phones, contacts_of>("phones"),
    column<&Location::active>("active"), column<&Location::osm_ref>("osm_ref"),
    column_group<&Location::map_link, map_link_at>("map_name, map_kind, map_address, map_phone, map_category"),
    column<&Location::emails, contacts_of>("emails"), column<&Location::contact_name>("contact_name"),
    column<&Location::phone_note>("phone_note"), column<&Location::pickup_note>("pickup_note"),
    column_group<&Location::position, position_at>("lat, lon, position_source"),
    column<&Location::features, own_field_values_of>("features"),
    column<&Location::grave_kinds, grave_kinds_of>("grave_kinds"), column<&Location::works, place_works_of>("works"),
    column<&Location::jurisdiction, text_list_of>("jurisdiction"), column<&Location::times, place_times_of>("times"),
    column<&Location::trips, place_trips_of>("trips"), column<&Location::rota, place_rota_of>("rota"),
    column<&Location::areas, place_areas_of>("areas"),
    column<&Location::cemetery_rules, cemetery_rules_of>("cemetery_rules"),
    column<&Location::ceremony_rules, ceremony_rules_of>("ceremony_rules"),
    column<&Location::crematorium_rules, crematorium_rules_or_none>("crematorium_rules"),
    column<&Location::town>("town"), column<&Location::website>("website"), column<&Location::fax>("fax"),
    column<&Location::note>("note"));

}  // namespace

std::optional<PositionSource> position_source_of(std::string_view stored) {
  if (stored == "karte") return PositionSource::Karte;
  if (stored == "adresse") return PositionSource::Adresse;
  if (stored == "hand") return PositionSource::Hand;
  return std::nullopt;
}

std::optional<Position> position_of(std::optional<double> lat, std::optional<double> lon, std::string_view source) {
  if (!lat || !lon || !std::isfinite(*lat) || !std::isfinite(*lon)) return std::nullopt;
  if (std::fabs(*lat) > 90.0 || std::fabs(*lon) > 180.0) return std::nullopt;
  auto from = position_source_of(source);
  if (!from) return std::nullopt;
  return Position{rounded(*lat), rounded(*lon), *from};
}

Result<std::optional<Position>> position_at(const Row& r, int first) {
  auto lat = r.optional_real(first);
  if (!lat) return std::unexpected(std::move(lat.error()));
  auto lon = r.optional_real(first + 1);
  if (!lon) return std::unexpected(std::move(lon.error()));
  auto source = r.text_view(first + 2);
  if (!source) return std::unexpected(std::move(source.error()));
  return position_of(*lat, *lon, *source);
}

Result<std::vector<Location>> locations(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kLocationRow.select("FROM locations WHERE tenant_id = ?1 ORDER BY name, id"),
                    {tenant_id}, kLocationRow);
}

constexpr auto kLocationKindRow = column_table(
    column<&LocationKind::id>("id"), column<&LocationKind::key>("key"), column<&LocationKind::name>("name"),
    column<&LocationKind::active>("active"), column<&LocationKind::map_category>("map_category"),
    column<&LocationKind::features, own_fields_of>("features"), column<&LocationKind::works, kind_works_of>("works"));

Result<std::vector<LocationKind>> location_kinds(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kLocationKindRow.select("FROM location_kinds WHERE tenant_id = ?1 ORDER BY id"),
                    {tenant_id}, kLocationKindRow);
}

}  // namespace pelora::store::places
