#pragma once
// Small records kept beside seats, trips and cemeteries: the seat a seat
// request swaps, the state of a planned trip, and the notification
// recipients of cemeteries.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/json/codec.hpp"
#include "support/json/error.hpp"

namespace pelora::store {

// The Termin of a seat: a booked appointment, or a Termin field of a case's
// process. Told apart by its keys: the booked form is tried first.
namespace seat_termins {
struct Booked {
  std::string appointment_id;
  bool operator==(const Booked&) const = default;
};
struct Flow {
  std::string case_id;
  std::string field;
  bool operator==(const Flow&) const = default;
};
}  // namespace seat_termins
struct SeatTermin : std::variant<seat_termins::Booked, seat_termins::Flow> {
  using variant::variant;
  using Booked = seat_termins::Booked;
  using Flow = seat_termins::Flow;
};

// The other seat that a swap request frees once the person asked says yes.
struct SeatSwap {
  SeatTermin termin;
  std::uint32_t seat = 0;
  bool operator==(const SeatSwap&) const = default;
};

// What the staffing pass knows of a planned trip (appointments.trip_state).
struct TripState {
  std::vector<std::string> cases;
  std::string written;
  std::vector<std::uint32_t> entered;
  std::vector<std::uint32_t> told;
  bool operator==(const TripState&) const = default;
};

enum class RecipientChannel : unsigned char { email, sms };

// One person told of what concerns a cemetery.
struct CemeteryRecipient {
  RecipientChannel channel = RecipientChannel::email;
  std::string value;  // the e-mail address or the phone number
  std::optional<std::string> name;
  bool operator==(const CemeteryRecipient&) const = default;
};

const json::Record& json_record(json::Type<SeatSwap>);
const json::Record& json_record(json::Type<TripState>);
const json::Record& json_record(json::Type<CemeteryRecipient>);
const json::Words& json_words(json::Type<RecipientChannel>);

std::string write_seat_swap(const SeatSwap& swap);
std::expected<SeatSwap, json::Error> read_seat_swap(std::string_view text);
// A NULL column is no swap; a text that does not read is an error.
std::expected<std::optional<SeatSwap>, json::Error> read_swap_of(const std::optional<std::string>& column);

std::expected<TripState, json::Error> read_trip_state(std::string_view text);
// NULL and a text that does not read both give the empty state.
TripState trip_state_of(const std::optional<std::string>& column);

std::string write_recipients(const std::vector<CemeteryRecipient>& list);
// NULL and a text that does not read both give the empty list.
std::vector<CemeteryRecipient> recipients_of(const std::optional<std::string>& column);

}  // namespace pelora::store

namespace pelora::json {
template <>
struct Codec<store::SeatTermin> {
  static bool read(TextReader& r, store::SeatTermin& out);
  static bool read(const Value& v, store::SeatTermin& out, TreeReader& t);
  static void write(Writer& w, const store::SeatTermin& in);
};
}  // namespace pelora::json
