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

Result<Location> map_location(const Row& r) {
  Columns k(r);
  Location l;
  l.id = k.text(0);
  l.name = k.text(1);
  l.kind = k.text(2);
  l.address = k.optional_text(3);
  l.phones = contacts_of(k.text(4));
  l.active = k.flag(5);
  l.osm_ref = k.optional_text(6);
  auto map_name = k.optional_text(7);
  auto map_kind = k.optional_text(8);
  if (map_name && map_kind) {
    // The rest of the link is read only for a linked place.
    l.map_link = MapLink{std::move(*map_name), std::move(*map_kind), k.optional_text(9), k.optional_text(10),
                         k.optional_text(11)};
  }
  l.emails = contacts_of(k.text(12));
  l.contact_name = k.optional_text(13);
  l.phone_note = k.optional_text(14);
  l.pickup_note = k.optional_text(15);
  auto lat = k.optional_real(16);
  auto lon = k.optional_real(17);
  l.position = position_of(lat, lon, k.text(18));
  l.features = own_field_values_of(k.text(19));
  l.grave_kinds = grave_kinds_of(k.text(20));
  l.works = place_works_of(k.text(21));
  l.jurisdiction = text_list_of(k.text(22));
  l.times = place_times_of(k.text(23));
  l.trips = place_trips_of(k.text(24));
  l.rota = place_rota_of(k.text(25));
  l.areas = place_areas_of(k.text(26));
  l.cemetery_rules = cemetery_rules_of(k.text(27));
  l.ceremony_rules = ceremony_rules_of(k.text(28));
  l.crematorium_rules = crematorium_rules_of(k.text(29)).value_or(domain::CrematoriumRules{});
  l.town = k.text(30);
  l.website = k.optional_text(31);
  l.fax = k.optional_text(32);
  l.note = k.optional_text(33);
  return k.done(std::move(l));
}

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

Result<std::vector<Location>> locations(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT id, name, kind, address, phones, active, osm_ref, map_name, map_kind, map_address, "
                    "map_phone, map_category, emails, contact_name, phone_note, pickup_note, lat, lon, "
                    "position_source, features, grave_kinds, works, jurisdiction, times, trips, rota, areas, "
                    "cemetery_rules, ceremony_rules, crematorium_rules, town, website, fax, note "
                    "FROM locations WHERE tenant_id = ?1 ORDER BY name, id",
                    {tenant_id}, map_location);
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
