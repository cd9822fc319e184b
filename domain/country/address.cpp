#include "domain/country/address.hpp"

#include <vector>

#include "domain/country/country_profile.hpp"
#include "domain/unicode/text.hpp"

namespace pelora::domain::address {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string_view> split_trimmed(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    std::size_t pos = s.find(sep, start);
    std::string_view part = text::trim(s.substr(start, pos == std::string_view::npos ? pos : pos - start));
    if (!part.empty()) out.push_back(part);
    if (pos == std::string_view::npos) break;
    start = pos + 1;
  }
  return out;
}

// The lines of a block: trimmed, blank ones dropped; a single line that is no
// postcode line is split at commas when one of its parts is a postcode line.
std::vector<std::string_view> lines_of(std::string_view block) {
  auto lines = split_trimmed(block, '\n');
  if (lines.size() == 1 && !postcode_start(lines[0])) {
    auto parts = split_trimmed(lines[0], ',');
    for (auto p : parts)
      if (postcode_start(p)) return parts;
  }
  return lines;
}

std::string join(const std::vector<std::string_view>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ", ";
    out.append(parts[i]);
  }
  return out;
}

bool has_ascii_digit(std::string_view s) {
  for (char c : s)
    if (is_digit(c)) return true;
  return false;
}

}  // namespace

std::optional<PostcodeStart> postcode_start(std::string_view line) {
  std::string_view l = text::trim(line);
  Prefix prefix = Prefix::None;
  if (l.starts_with("CH-")) {
    prefix = Prefix::CH;
    l.remove_prefix(3);
  } else if (l.starts_with("D-")) {
    prefix = Prefix::D;
    l.remove_prefix(2);
  } else if (l.starts_with("A-")) {
    prefix = Prefix::A;
    l.remove_prefix(2);
  }
  std::size_t n = 0;
  while (n < l.size() && is_digit(l[n])) ++n;
  if (n < 4 || n > 5) return std::nullopt;
  if (n < l.size()) {
    char32_t c;
    text::decode_utf8(l, n, c);
    if (!text::is_white_space(c)) return std::nullopt;
  }
  return PostcodeStart{prefix, n};
}

std::optional<PostcodeLine> postcode_line(std::string_view line) {
  auto start = postcode_start(line);
  if (!start) return std::nullopt;
  std::string_view l = text::trim(line);
  std::size_t skip = start->prefix == Prefix::CH ? 3 : start->prefix == Prefix::None ? 0 : 2;
  std::string_view code = l.substr(skip, start->length);
  std::string_view city = text::trim(l.substr(skip + start->length));
  return PostcodeLine{start->prefix, code, city};
}

ParsedAddress parse_block(std::string_view block) {
  ParsedAddress out;
  auto lines = lines_of(block);
  if (lines.empty()) return out;
  for (std::size_t k = lines.size(); k-- > 0;) {
    auto pc = postcode_line(lines[k]);
    if (!pc) continue;
    out.postcode = std::string(pc->postcode);
    out.city = std::string(pc->city);
    std::vector<std::string_view> extra_after;
    bool have_country = false;
    for (std::size_t j = k + 1; j < lines.size(); ++j) {
      if (!have_country && country::code(lines[j])) {
        out.country = std::string(lines[j]);
        have_country = true;
      } else {
        extra_after.push_back(lines[j]);
      }
    }
    if (!have_country) {
      switch (pc->prefix) {
        case Prefix::CH:
          out.country = "Schweiz";
          break;
        case Prefix::A:
          out.country = "Österreich";
          break;
        case Prefix::D:
          out.country = "Deutschland";
          break;
        case Prefix::None:
          out.country = pc->postcode.size() == 5 ? "Deutschland" : "";
          break;
      }
    }
    std::vector<std::string_view> extra;
    if (k >= 1) {
      out.street = std::string(lines[k - 1]);
      for (std::size_t j = 0; j + 1 < k; ++j) extra.push_back(lines[j]);
    }
    extra.insert(extra.end(), extra_after.begin(), extra_after.end());
    out.address_extra = join(extra);
    return out;
  }
  out.country = "Deutschland";
  if (lines.size() >= 2 && country::code(lines.back())) {
    out.country = std::string(lines.back());
    lines.pop_back();
  }
  if (lines.size() == 1) {
    out.street = std::string(lines[0]);
    return out;
  }
  std::size_t street_at = lines.size() - 1;
  if (!has_ascii_digit(lines.back()) && has_ascii_digit(lines[lines.size() - 2])) {
    street_at = lines.size() - 2;
    out.city = std::string(lines.back());
  }
  out.street = std::string(lines[street_at]);
  out.address_extra = join(std::vector<std::string_view>(lines.begin(), lines.begin() + static_cast<long>(street_at)));
  return out;
}

std::optional<bool> is_abroad(std::string_view block) {
  auto lines = lines_of(block);
  if (lines.empty()) return std::nullopt;
  for (std::size_t k = lines.size(); k-- > 0;) {
    auto start = postcode_start(lines[k]);
    if (!start) continue;
    for (std::size_t j = k + 1; j < lines.size(); ++j)
      if (auto abroad = country::abroad_by_name(lines[j])) return *abroad;
    switch (start->prefix) {
      case Prefix::A:
      case Prefix::CH:
        return true;
      case Prefix::D:
        return false;
      case Prefix::None:
        return start->length == 4;
    }
  }
  if (lines.size() == 1) return false;
  return country::abroad_by_name(lines.back()).value_or(false);
}

}  // namespace pelora::domain::address
