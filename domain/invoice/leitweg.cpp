#include "domain/invoice/leitweg.hpp"

#include <vector>

#include "domain/unicode/text.hpp"

namespace pelora::domain {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool all_of(std::string_view s, bool (*pred)(char)) {
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}
bool is_alnum(char c) { return is_digit(c) || is_alpha(c); }
}  // namespace

unsigned mod97_remainder(std::string_view chars) {
  unsigned r = 0;
  for (char c : chars) {
    if (is_digit(c)) {
      r = (r * 10 + static_cast<unsigned>(c - '0')) % 97;
    } else if (is_alpha(c)) {
      unsigned v = (c >= 'a') ? static_cast<unsigned>(c - 'a') + 10 : static_cast<unsigned>(c - 'A') + 10;
      r = (r * 100 + v) % 97;
    }
  }
  return r;
}

std::optional<std::string> validate_leitweg_id(std::string_view input) {
  std::string_view s = text::trim(input);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dash = s.find('-', start);
    parts.push_back(s.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (parts.size() != 3) return std::nullopt;
  const auto& coarse = parts[0];
  const auto& fine = parts[1];
  const auto& check = parts[2];
  if (coarse.size() < 2 || coarse.size() > 12 || !all_of(coarse, is_digit)) return std::nullopt;
  if (fine.empty() || fine.size() > 30 || !all_of(fine, is_alnum)) return std::nullopt;
  if (check.size() != 2 || !all_of(check, is_digit)) return std::nullopt;
  if (mod97_remainder(s) == 1) return std::nullopt;
  return std::string("Leitweg-ID: Prüfziffer stimmt nicht");
}

bool iban_valid(std::string_view input) {
  std::string s = text::to_upper(text::strip_whitespace(input));
  if (s.size() < 15 || s.size() > 34) return false;
  for (char c : s)
    if (!is_digit(c) && !(c >= 'A' && c <= 'Z')) return false;
  std::string moved = s.substr(4) + s.substr(0, 4);
  return mod97_remainder(moved) == 1;
}

}  // namespace pelora::domain
