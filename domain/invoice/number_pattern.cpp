#include "domain/invoice/number_pattern.hpp"

#include <fmt/format.h>

namespace pelora::domain {

std::string PatternError::message() const {
  switch (kind) {
    case Kind::NoSingleCounter:
      return "Das Muster braucht genau einen Zähler wie {NNNN}.";
    case Kind::UnknownPlaceholder:
      return "Unbekannter Platzhalter: " + placeholder;
    case Kind::CounterTooWide:
      return fmt::format("Der Zähler hat mehr als {} Stellen.", kMaxCounterWidth);
  }
  return {};
}

std::expected<NumberPattern, PatternError> NumberPattern::parse(std::string_view p) {
  NumberPattern out;
  std::size_t pos = 0;
  int counters = 0;
  while (pos < p.size()) {
    std::size_t open = p.find('{', pos);
    if (open == std::string_view::npos) {
      out.parts.emplace_back(PatternLiteral{std::string(p.substr(pos))});
      break;
    }
    if (open > pos) out.parts.emplace_back(PatternLiteral{std::string(p.substr(pos, open - pos))});
    std::size_t close = p.find('}', open);
    if (close == std::string_view::npos)
      return std::unexpected(PatternError{PatternError::Kind::UnknownPlaceholder, std::string(p.substr(open))});
    std::string_view placeholder = p.substr(open, close - open + 1);
    std::string_view content = p.substr(open + 1, close - open - 1);
    if (content == "JJ") {
      out.parts.emplace_back(PatternYear2{});
    } else if (content == "JJJJ") {
      out.parts.emplace_back(PatternYear4{});
    } else if (!content.empty() && content.find_first_not_of('N') == std::string_view::npos) {
      if (content.size() > kMaxCounterWidth)
        return std::unexpected(PatternError{PatternError::Kind::CounterTooWide, std::string(placeholder)});
      out.parts.emplace_back(PatternCounter{content.size()});
      ++counters;
    } else {
      return std::unexpected(PatternError{PatternError::Kind::UnknownPlaceholder, std::string(placeholder)});
    }
    pos = close + 1;
  }
  if (counters != 1) return std::unexpected(PatternError{PatternError::Kind::NoSingleCounter, {}});
  return out;
}

std::string NumberPattern::render(std::int32_t year, std::uint64_t counter) const {
  std::string out;
  for (const auto& part : parts) {
    if (const auto* lit = std::get_if<PatternLiteral>(&part)) {
      out += lit->text;
    } else if (std::holds_alternative<PatternYear4>(part)) {
      out += fmt::format("{:04}", year);
    } else if (std::holds_alternative<PatternYear2>(part)) {
      int y = year % 100;
      if (y < 0) y += 100;
      out += fmt::format("{:02}", y);
    } else {
      out += fmt::format("{:0{}}", counter, std::get<PatternCounter>(part).width);
    }
  }
  return out;
}

bool NumberPattern::uses_year() const {
  for (const auto& part : parts)
    if (std::holds_alternative<PatternYear4>(part) || std::holds_alternative<PatternYear2>(part)) return true;
  return false;
}

}  // namespace pelora::domain
