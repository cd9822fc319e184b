#include "store/codec/columns/place_columns.hpp"

#include <cstdint>

#include "domain/patch/patch_json.hpp"
#include "store/codec/column_errors.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

const json::Record& json_record(json::Type<ContactEntry>) {
  static constexpr json::Field fields[] = {
      json::field<&ContactEntry::value>("value"),
      json::field<&ContactEntry::label>("label").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"ContactEntry", fields};
  return record;
}

namespace {

template <class T>
T or_empty(std::string_view column) {
  auto read = json::from_text<T>(column);
  return read ? std::move(*read) : T{};
}

template <class T>
std::expected<T, Error> or_encoding_error(std::string_view column) {
  auto read = json::from_text<T>(column);
  if (!read) return std::unexpected(encoding_error(read.error()));
  return std::move(*read);
}

}  // namespace

std::vector<ContactEntry> contacts_of(std::string_view column) { return or_empty<std::vector<ContactEntry>>(column); }

std::vector<domain::GraveKind> grave_kinds_of(std::string_view column) {
  return or_empty<std::vector<domain::GraveKind>>(column);
}

std::vector<domain::PlaceWorkAssignment> place_works_of(std::string_view column) {
  return or_empty<std::vector<domain::PlaceWorkAssignment>>(column);
}

std::vector<domain::PlaceWork> kind_works_of(std::string_view column) {
  return or_empty<std::vector<domain::PlaceWork>>(column);
}

domain::PlaceRota place_rota_of(std::string_view column) { return or_empty<domain::PlaceRota>(column); }

std::vector<domain::PlaceArea> place_areas_of(std::string_view column) {
  return or_empty<std::vector<domain::PlaceArea>>(column);
}

domain::PlaceTimes place_times_of(std::string_view column) { return or_empty<domain::PlaceTimes>(column); }

domain::PlaceTrips place_trips_of(std::string_view column) { return or_empty<domain::PlaceTrips>(column); }

domain::CeremonyRules ceremony_rules_of(std::string_view column) { return or_empty<domain::CeremonyRules>(column); }

std::optional<domain::CrematoriumRules> crematorium_rules_of(std::string_view column) {
  auto read = json::from_text<domain::CrematoriumRules>(column);
  if (!read) return std::nullopt;
  return std::move(*read);
}

std::expected<std::vector<domain::PlaceArea>, Error> town_parts_of(std::string_view column) {
  return or_encoding_error<std::vector<domain::PlaceArea>>(column);
}

std::expected<std::vector<domain::FreeDay>, Error> free_days_of(std::string_view column) {
  return or_encoding_error<std::vector<domain::FreeDay>>(column);
}

domain::WorkHours work_hours_of(std::string_view column) { return or_empty<domain::WorkHours>(column); }

domain::CremationChainSettings cremation_chain_of(std::string_view column) {
  return or_empty<domain::CremationChainSettings>(column);
}

std::expected<domain::WeekdaySet, json::Error> read_work_week(std::string_view text) {
  auto numbers = json::from_text<std::vector<std::uint8_t>>(text);
  if (!numbers) return std::unexpected(numbers.error());
  domain::WeekdaySet days = 0;
  for (std::uint8_t n : *numbers) {
    if (n < 1 || n > 7) {
      days = 0;
      break;
    }
    days = static_cast<domain::WeekdaySet>(days | (1u << (n - 1)));
  }
  if (days == 0) return std::unexpected(json::Error{std::string(domain::kWorkWeekDaysMessage)});
  return days;
}

std::string write_work_week(domain::WeekdaySet days) {
  std::vector<std::uint8_t> numbers;
  for (std::uint8_t n = 1; n <= 7; ++n)
    if (days & (1u << (n - 1))) numbers.push_back(n);
  return json::to_text(numbers);
}

}  // namespace pelora::store
