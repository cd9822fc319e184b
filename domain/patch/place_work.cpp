#include "domain/patch/place_work.hpp"

#include "domain/patch/field_input.hpp"
#include "domain/unicode/text.hpp"

namespace pelora::domain {
namespace {

bool has_white_space(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    char32_t c;
    pos += text::decode_utf8(s, pos, c);
    if (text::is_white_space(c)) return true;
  }
  return false;
}

}  // namespace

std::string_view PlaceWorkWho::short_text() const {
  switch (index()) {
    case 0:
      return "friedhof";
    case 2:
      return "gaertner";
    case 3:
      return "ort";
    default:
      break;
  }
  return "bestatter";
}

std::optional<std::string> who_does_work(const std::vector<PlaceWorkAssignment>& assignments, std::string_view work) {
  for (const PlaceWorkAssignment& a : assignments) {
    if (a.work == work) return std::string(a.who.short_text());
  }
  if (work == "blumen-ans-grab") return std::nullopt;
  return "bestatter";
}

std::vector<std::pair<PlaceWorkAssignment, PlaceWork>> select_works(const std::vector<PlaceWorkAssignment>& assignments,
                                                                    const std::vector<PlaceWork>& works) {
  std::vector<std::pair<PlaceWorkAssignment, PlaceWork>> out;
  for (const PlaceWorkAssignment& a : assignments) {
    for (const PlaceWork& w : works) {
      if (w.key == a.work) {
        out.emplace_back(a, w);
        break;
      }
    }
  }
  return out;
}

bool grave_is_anonymous(const std::optional<std::vector<GraveKind>>& kinds, std::string_view key) {
  if (!kinds) return false;
  for (const GraveKind& k : *kinds) {
    if (k.key == key && k.anonymous) return true;
  }
  return false;
}

bool grave_allows_cross(const std::optional<std::vector<GraveKind>>& kinds, std::string_view key) {
  if (!kinds || kinds->empty()) {
    return key == "wahlgrab" || key == "urnengrab" || key == "reihengrab" || key == "urnenwahlgrab";
  }
  for (const GraveKind& k : *kinds) {
    if (k.key == key && k.cross_allowed && !k.anonymous) return true;
  }
  return false;
}

std::optional<FieldValue> attachment_rows(const std::vector<Attachment>& attachments) {
  if (attachments.empty()) return std::nullopt;
  FieldValue::Rows rows;
  for (const Attachment& a : attachments) {
    ListRow row{a.id, {}};
    row.values.emplace("art", FieldValue::text(a.art));
    rows.push_back(std::move(row));
  }
  return FieldValue::list(std::move(rows));
}

std::variant<std::vector<std::string>, std::string> parse_addresses(std::string_view input) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find_first_of(",;", start);
    if (end == std::string_view::npos) end = input.size();
    std::string_view part = text::trim(input.substr(start, end - start));
    start = end + 1;
    if (part.empty()) continue;
    if (!is_email(part) || out.size() == 10) return std::string(part);
    out.emplace_back(part);
  }
  if (out.empty()) return std::string();
  return out;
}

bool looks_like_email(std::string_view s) {
  if (has_white_space(s)) return false;
  std::size_t at = s.find('@');
  if (at == std::string_view::npos || at == 0) return false;
  return s.find('.', at + 1) != std::string_view::npos;
}

}  // namespace pelora::domain
