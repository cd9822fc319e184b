#pragma once
// The plain-word forms in which rights, grants and sight travel between the
// server, the interface and the database, and their lenient conversion into
// the typed records: unknown areas, levels, permissions and kinds are dropped,
// reaches are fitted to what their area or permission accepts.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/rights/visibility.hpp"
#include "support/json/codec.hpp"
#include "support/json/fwd.hpp"

namespace pelora::domain {

// Keys of the word maps come out in the fixed order of the areas, then of
// the special rights; words of neither kind follow in byte order.
struct RightsWordOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
using WordMap = std::map<std::string, std::string, RightsWordOrder>;

struct RawRights {
  WordMap levels;
  std::vector<std::string> rights;
  WordMap reach;
  WordMap right_reach;
  std::vector<std::string> create;
};

struct RawGrant {
  std::string area;
  std::string level;
  std::optional<std::string> reach;
};
struct RawRightGrant {
  std::string right;
  std::optional<std::string> reach;
};
struct RawCreateGrant {
  std::string kind;
  std::optional<std::string> reach;
};
struct RawOwnPlaces {
  std::string company_id;
  std::vector<std::string> branch_ids;
  std::vector<std::string> firm_branch_ids;
};
struct RawHelper {
  std::vector<std::string> cases;
};
struct RawAccess {
  std::vector<RawGrant> grants;
  std::vector<RawRightGrant> right_grants;
  std::vector<RawCreateGrant> create_grants;
  RawOwnPlaces own;
  std::optional<RawHelper> helper;
};
struct RawPlaceSet {
  bool all = false;
  std::vector<std::string> firms;
  std::vector<std::string> branches;
};
struct RawVisibility {
  std::map<std::string, RawPlaceSet, RightsWordOrder> areas;
  std::optional<std::set<std::string>> cases;  // each id once, in byte order
};

const json::Record& json_record(json::Type<RawRights>);
const json::Record& json_record(json::Type<RawGrant>);
const json::Record& json_record(json::Type<RawRightGrant>);
const json::Record& json_record(json::Type<RawCreateGrant>);
const json::Record& json_record(json::Type<RawOwnPlaces>);
const json::Record& json_record(json::Type<RawHelper>);
const json::Record& json_record(json::Type<RawAccess>);
const json::Record& json_record(json::Type<RawPlaceSet>);
const json::Record& json_record(json::Type<RawVisibility>);
const json::Record& json_record(json::Type<Place>);

// Conversions; none of them fails.
Rights rights_from_raw(RawRights raw);
RawRights to_raw(const Rights& rights);
Access access_from_raw(RawAccess raw);
RawAccess to_raw(const Access& access);
Visibility visibility_from_raw(RawVisibility raw);
RawVisibility to_raw(const Visibility& visibility);
PlaceSet place_set_from_raw(RawPlaceSet raw);
RawPlaceSet to_raw(const PlaceSet& set);

}  // namespace pelora::domain

namespace pelora::json {

// A typed record read through its plain form and converted at once.
template <class T, class Raw, T (*FromRaw)(Raw)>
struct ViaRawCodec {
  static bool read(TextReader& r, T& out) {
    Raw raw{};
    if (!Codec<Raw>::read(r, raw)) return false;
    out = FromRaw(std::move(raw));
    return true;
  }
  static bool read(const Value& v, T& out, TreeReader& t) {
    Raw raw{};
    if (!Codec<Raw>::read(v, raw, t)) return false;
    out = FromRaw(std::move(raw));
    return true;
  }
  static void write(Writer& w, const T& in) { Codec<Raw>::write(w, domain::to_raw(in)); }
};

template <>
struct Codec<domain::Rights> : ViaRawCodec<domain::Rights, domain::RawRights, &domain::rights_from_raw> {};
template <>
struct Codec<domain::Access> : ViaRawCodec<domain::Access, domain::RawAccess, &domain::access_from_raw> {};
template <>
struct Codec<domain::Visibility>
    : ViaRawCodec<domain::Visibility, domain::RawVisibility, &domain::visibility_from_raw> {};
template <>
struct Codec<domain::PlaceSet> : ViaRawCodec<domain::PlaceSet, domain::RawPlaceSet, &domain::place_set_from_raw> {};

}  // namespace pelora::json
