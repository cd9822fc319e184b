#include "domain/rights/visibility.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "support/json/writer.hpp"

namespace pelora::domain {
namespace {

void write_string(std::string& out, std::string_view s) {
  json::append_escaped(out, s);
}

void write_ids(std::string& out, const std::set<std::string>& ids) {
  out += '[';
  bool first = true;
  for (const std::string& id : ids) {
    if (!first) out += ',';
    first = false;
    write_string(out, id);
  }
  out += ']';
}

void write_place_set(std::string& out, const PlaceSet& s) {
  out += s.all ? "{\"all\":true,\"firms\":" : "{\"all\":false,\"firms\":";
  write_ids(out, s.firms);
  out += ",\"branches\":";
  write_ids(out, s.branches);
  out += '}';
}

std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

}  // namespace

std::string PlaceSet::write_json() const {
  std::string out;
  write_place_set(out, *this);
  return out;
}

PlaceSet PlaceSet::intersect(const PlaceSet& a, const PlaceSet& b) {
  if (a.all) return b;
  if (b.all) return a;
  PlaceSet r;
  std::set_intersection(a.firms.begin(), a.firms.end(), b.firms.begin(), b.firms.end(),
                        std::inserter(r.firms, r.firms.end()));
  std::set_intersection(a.branches.begin(), a.branches.end(), b.branches.begin(), b.branches.end(),
                        std::inserter(r.branches, r.branches.end()));
  return r;
}

Visibility Access::sight() const {
  Visibility v;
  for (Area a : kSightAreas) {
    if (auto scope = level_scope(a, lowest_level(a))) v.areas.emplace(a, std::move(*scope));
  }
  if (helper) v.cases = helper->cases;
  return v;
}

bool Visibility::area_contains(Area a, const Place& place) const {
  auto it = areas.find(a);
  return it != areas.end() && it->second.contains(place);
}

bool Visibility::shows_case(std::string_view case_id, const Place& case_place) const {
  if (!area_contains(Area::Faelle, case_place)) return false;
  return !cases || cases->contains(std::string(case_id));
}

Visibility Visibility::intersect(const Visibility& a, const Visibility& b) {
  Visibility r;
  for (const auto& [area, set] : a.areas) {
    auto it = b.areas.find(area);
    if (it != b.areas.end()) r.areas.emplace(area, PlaceSet::intersect(set, it->second));
  }
  if (a.cases && b.cases) {
    r.cases.emplace();
    std::set_intersection(a.cases->begin(), a.cases->end(), b.cases->begin(), b.cases->end(),
                          std::inserter(*r.cases, r.cases->end()));
  } else if (a.cases) {
    r.cases = a.cases;
  } else if (b.cases) {
    r.cases = b.cases;
  }
  return r;
}

std::string Visibility::fingerprint() const {
  std::string text = "{\"areas\":{";
  bool first = true;
  for (const auto& [area, set] : areas) {
    if (!first) text += ',';
    first = false;
    write_string(text, key(area));
    text += ':';
    write_place_set(text, set);
  }
  text += '}';
  if (cases) text += ",\"cases\":[]";
  text += '}';
  return fmt::format("{:016x}", fnv1a64(text));
}

}  // namespace pelora::domain
