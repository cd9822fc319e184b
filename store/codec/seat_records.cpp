#include "store/codec/seat_records.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

namespace {

constexpr json::Field kBookedFields[] = {json::field<&SeatTermin::Booked::appointment_id>("appointment_id")};
constexpr json::Record kBooked{"SeatTermin::Booked", kBookedFields, true};
constexpr json::Field kFlowFields[] = {
    json::field<&SeatTermin::Flow::case_id>("case_id"),
    json::field<&SeatTermin::Flow::field>("field"),
};
constexpr json::Record kFlow{"SeatTermin::Flow", kFlowFields, true};

// Only an object names a Termin; the booked form wins when both would read.
bool read_termin(const json::Value& v, SeatTermin& out, json::TreeReader& t) {
  if (v.is_object()) {
    json::TreeReader booked(json::TreeReader::Source::buffered);
    if (json::read_record(v, kBooked, &out.emplace<SeatTermin::Booked>(), booked)) return true;
    json::TreeReader flow(json::TreeReader::Source::buffered);
    if (json::read_record(v, kFlow, &out.emplace<SeatTermin::Flow>(), flow)) return true;
  }
  return t.fail(json::msg::untagged_no_match("SeatTermin"));
}

template <class T>
std::expected<T, json::Error> whole(std::string_view text) {
  return json::from_text<T>(text);
}

}  // namespace

const json::Record& json_record(json::Type<SeatSwap>) {
  static constexpr json::Field fields[] = {
      json::field<&SeatSwap::termin>("termin"),
      json::field<&SeatSwap::seat>("seat"),
  };
  static constexpr json::Record record{"SeatSwap", fields};
  return record;
}

const json::Record& json_record(json::Type<TripState>) {
  static constexpr json::Field fields[] = {
      json::field<&TripState::cases>("cases").defaulted(),
      json::field<&TripState::written>("written").defaulted(),
      json::field<&TripState::entered>("entered").defaulted(),
      json::field<&TripState::told>("told").defaulted(),
  };
  static constexpr json::Record record{"TripState", fields};
  return record;
}

const json::Words& json_words(json::Type<RecipientChannel>) {
  static constexpr auto words =
      json::word_table<RecipientChannel>({{RecipientChannel::email, "email"}, {RecipientChannel::sms, "sms"}});
  static constexpr json::Words w{"RecipientChannel", words};
  return w;
}

const json::Record& json_record(json::Type<CemeteryRecipient>) {
  static constexpr json::Field fields[] = {
      json::field<&CemeteryRecipient::channel>("channel"),
      json::field<&CemeteryRecipient::value>("value"),
      json::field<&CemeteryRecipient::name>("name").defaulted(),
  };
  static constexpr json::Record record{"CemeteryRecipient", fields};
  return record;
}

std::string write_seat_swap(const SeatSwap& swap) {
  return json::to_text(swap);
}
std::expected<SeatSwap, json::Error> read_seat_swap(std::string_view text) {
  return whole<SeatSwap>(text);
}

std::expected<std::optional<SeatSwap>, json::Error> read_swap_of(const std::optional<std::string>& column) {
  if (!column) return std::optional<SeatSwap>{};
  auto swap = read_seat_swap(*column);
  if (!swap) return std::unexpected(std::move(swap.error()));
  return std::optional<SeatSwap>{std::move(*swap)};
}

std::expected<TripState, json::Error> read_trip_state(std::string_view text) {
  return whole<TripState>(text);
}

TripState trip_state_of(const std::optional<std::string>& column) {
  if (!column) return {};
  auto state = read_trip_state(*column);
  return state ? std::move(*state) : TripState{};
}

std::string write_recipients(const std::vector<CemeteryRecipient>& list) {
  return json::to_text(list);
}

std::vector<CemeteryRecipient> recipients_of(const std::optional<std::string>& column) {
  if (!column) return {};
  auto list = whole<std::vector<CemeteryRecipient>>(*column);
  return list ? std::move(*list) : std::vector<CemeteryRecipient>{};
}

}  // namespace pelora::store

namespace pelora::json {

bool Codec<store::SeatTermin>::read(TextReader& r, store::SeatTermin& out) {
  Value v;
  if (!read_value(r, v, true)) return false;
  TreeReader t(TreeReader::Source::buffered);
  if (!store::read_termin(v, out, t)) return r.fail_here(t.take_error().message);
  return true;
}

bool Codec<store::SeatTermin>::read(const Value& v, store::SeatTermin& out, TreeReader& t) {
  return store::read_termin(v, out, t);
}

void Codec<store::SeatTermin>::write(Writer& w, const store::SeatTermin& in) {
  if (const auto* b = std::get_if<store::SeatTermin::Booked>(&in))
    write_record(w, store::kBooked, b);
  else
    write_record(w, store::kFlow, &std::get<store::SeatTermin::Flow>(in));
}

}  // namespace pelora::json
