#include "store/places/cooling_checks.hpp"

#include <charconv>

namespace pelora::store {

std::optional<std::pair<std::string, std::uint32_t>> parse_numbered_key(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view digits = text.substr(colon + 1);
  // Only the canonical form: digits without sign or leading zero.
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  std::uint32_t number = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return std::pair{std::string(text.substr(0, colon)), number};
}

std::optional<std::string> cooling_place_of(const domain::FieldValues& values, std::string_view key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  const std::string* id = it->second.as_ref();
  if (id == nullptr || values.contains(kCoolingRemovedKey)) return std::nullopt;
  return *id;
}

bool cooling_place_listed(std::span<const places::Room> rooms, std::string_view place) {
  auto parsed = parse_numbered_key(place);
  if (!parsed) return false;
  for (const places::Room& room : rooms) {
    if (room.id == parsed->first && room.active && room.places >= parsed->second) return true;
  }
  return false;
}

Status check_cooling_place(const domain::FieldValues& values, std::span<const places::Room> rooms) {
  auto place = cooling_place_of(values, kCoolingPlaceKey);
  if (place && !cooling_place_listed(rooms, *place))
    return std::unexpected(Error::make<ErrorCode::UnknownEntity>(std::string(kCoolingPlaceKey), *place));
  return {};
}

}  // namespace pelora::store
