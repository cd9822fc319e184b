#include "store/codec/case_mark_json.hpp"

#include "support/json/codec_field.hpp"
#include "support/json/converted_codec.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

namespace {

// The position of an appointment as written: {"lat":..,"lon":..}.
struct RawPosition {
  double lat = 0;
  double lon = 0;
};
constexpr json::Field kRawPositionFields[] = {
    json::field<&RawPosition::lat>("lat"),
    json::field<&RawPosition::lon>("lon"),
};
constexpr json::Record kRawPosition{"RawPosition", kRawPositionFields};
const json::Record& json_record(json::Type<RawPosition>) {
  return kRawPosition;
}

constexpr std::string_view kInvalidPosition = "Ungültige Lage.";

// null is no position; a position outside the globe is refused, one inside
// is kept rounded to six decimals.
bool parse_position(std::optional<RawPosition> raw, std::optional<domain::GeoPoint>& out, std::string& message) {
  if (!raw) {
    out.reset();
    return true;
  }
  auto p = domain::geo_point(raw->lat, raw->lon);
  if (!p) {
    message = std::string(kInvalidPosition);
    return false;
  }
  out = *p;
  return true;
}

std::optional<RawPosition> print_position(const std::optional<domain::GeoPoint>& p) {
  if (!p) return std::nullopt;
  return RawPosition{p->latitude, p->longitude};
}

using PositionCodec =
    json::ConvertedCodec<std::optional<domain::GeoPoint>, std::optional<RawPosition>, parse_position, print_position>;

using T = case_marks::Termin;
constexpr json::Field kTerminFields[] = {
    json::field<&T::at>("at"),
    json::field<&T::until>("until").defaulted(),
    json::field<&T::blocked_from>("blocked_from").defaulted(),
    json::field<&T::blocked_until>("blocked_until").defaulted(),
    json::field<&T::all_day>("all_day").defaulted(),
    json::field<&T::staff>("staff").defaulted(),
    json::field<&T::vehicles>("vehicles").defaulted(),
    json::field<&T::rooms>("rooms").defaulted().skip_if_empty(),
    json::codec_field<&T::position, PositionCodec>("position", json::Presence::defaulted),
    json::field<&T::trip>("trip").defaulted().skip_if_none(),
};
constexpr json::Record kTermin{"CaseMark::Termin", kTerminFields, true};
constexpr json::Field kKuehlplatzFields[] = {json::field<&case_marks::Kuehlplatz::place>("place")};
constexpr json::Record kKuehlplatz{"CaseMark::Kuehlplatz", kKuehlplatzFields, true};

}  // namespace

const json::Record& json_record(json::Type<TripMark>) {
  static constexpr json::Field fields[] = {
      json::field<&TripMark::place>("place"),
      json::field<&TripMark::coffins>("coffins").defaulted(),
  };
  static constexpr json::Record record{"TripMark", fields};
  return record;
}

const json::Record& json_record(json::Type<CoolingRow>) {
  static constexpr json::Field fields[] = {
      json::field<&CoolingRow::label>("label"),
      json::field<&CoolingRow::value>("value"),
  };
  static constexpr json::Record record{"CoolingRow", fields};
  return record;
}

const json::Record& json_record(json::Type<CoolingSheet>) {
  static constexpr json::Field fields[] = {
      json::field<&CoolingSheet::name>("name"),
      json::field<&CoolingSheet::state>("state"),
      json::field<&CoolingSheet::rows>("rows"),
  };
  static constexpr json::Record record{"CoolingSheet", fields};
  return record;
}

const json::Record& json_record(json::Type<CoolingView>) {
  // Every key is written, absent values as null. Read, only the status is
  // required. The array form needs the name's position and the status; the
  // values before the status and every value after it may be left out.
  static constexpr json::Field fields[] = {
      json::field<&CoolingView::full_name>("full_name"),
      json::field<&CoolingView::branch_id>("branch_id").defaulted(),
      json::field<&CoolingView::place>("place").defaulted(),
      json::field<&CoolingView::stored_at>("stored_at").defaulted(),
      json::field<&CoolingView::destination>("destination").defaulted(),
      json::field<&CoolingView::status>("status"),
      json::field<&CoolingView::lock>("lock").defaulted(),
      json::field<&CoolingView::urgent>("urgent").defaulted(),
      json::field<&CoolingView::urgent_at>("urgent_at").defaulted(),
      json::field<&CoolingView::carrier>("carrier").defaulted(),
      json::field<&CoolingView::branch_short>("branch_short").defaulted(),
      json::field<&CoolingView::sheet>("sheet").defaulted(),
  };
  static constexpr json::Record record{"CoolingView", fields};
  return record;
}

std::string write_cooling_view(const CoolingView& view) {
  return json::to_text(view);
}

std::expected<CoolingView, json::Error> read_cooling_view(std::string_view text) {
  return json::from_text<CoolingView>(text);
}

namespace case_marks {
const json::Record& json_record(json::Type<Kuehlplatz>) {
  return kKuehlplatz;
}
const json::Record& json_record(json::Type<Termin>) {
  return kTermin;
}
}  // namespace case_marks

namespace {
constexpr std::string_view kKinds[] = {"kuehlplatz", "termin"};
constexpr auto kVariants = json::variants<CaseMark>(kKinds);
constexpr json::Tagged kCaseMark{"CaseMark", json::Tagging::internal, "kind", {}, kKinds, kVariants};
}  // namespace

const json::Tagged& json_tagged(json::Type<CaseMark>) {
  return kCaseMark;
}

std::string write_case_marks(const std::vector<CaseMark>& marks) {
  return json::to_text(marks);
}

std::expected<std::vector<CaseMark>, json::Error> read_case_marks(std::string_view text) {
  return json::from_text<std::vector<CaseMark>>(text);
}

}  // namespace pelora::store
