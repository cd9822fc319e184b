#include "domain/schema/place_kind.hpp"

namespace pelora::domain {
namespace {

constexpr PlaceKindInfo kKinds[] = {
    {"pflegeheim", "Pflegeheim", "pflegeheim"},
    {"krankenhaus", "Krankenhaus", "krankenhaus"},
    {"hospiz", "Hospiz", "hospiz"},
    {"polizei", "Polizei", "polizei"},
    {"rechtsmedizin", "Rechtsmedizin", std::nullopt},
    {"friedhof", "Friedhof", "friedhof"},
    {"krematorium", "Krematorium", "krematorium"},
    {"trauerhalle", "Trauerhalle", "trauerhalle"},
    {"sonstiges", "Sonstiges", std::nullopt},
    {"werkstatt", "Autohaus/Werkstatt", "werkstatt"},
    {"krankenkasse", "Krankenkasse", std::nullopt},
    {"rentenversicherung", "Rentenversicherung", std::nullopt},
    {"versicherung", "Versicherung", std::nullopt},
    {"behoerde", "Behörde", std::nullopt},
    {"standesamt", "Standesamt", "standesamt"},
    {"steinmetz", "Steinmetz", "steinmetz"},
    {"blumen", "Gärtnerei/Blumen", "blumen"},
    {"zeitung", "Zeitung/Verlag", "zeitung"},
    {"kirche", "Kirche", "kirche"},
    {"redner", "Freie Redner", std::nullopt},
    {"musiker", "Organist/Musiker", std::nullopt},
};
constexpr std::size_t kUnknownOrder = std::size(kKinds);

std::size_t order_of(std::string_view key) {
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    if (kKinds[i].key == key) return i;
  }
  return kUnknownOrder;
}

}  // namespace

std::span<const PlaceKindInfo> place_kinds() {
  return kKinds;
}

const PlaceKindInfo* place_kind_info(std::string_view key) {
  std::size_t i = order_of(key);
  return i == kUnknownOrder ? nullptr : &kKinds[i];
}

std::string_view place_kind_label(std::string_view key) {
  const PlaceKindInfo* info = place_kind_info(key);
  return info ? info->label : key;
}

std::optional<std::string_view> place_kind_map_category(std::string_view key, std::optional<std::string_view> own) {
  const PlaceKindInfo* info = place_kind_info(key);
  return info ? info->map_category : own;
}

int place_kind_order(std::string_view a, std::string_view b) {
  std::size_t oa = order_of(a), ob = order_of(b);
  if (oa != ob) return oa < ob ? -1 : 1;
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace pelora::domain
