#include <algorithm>

#include "typeset/assets/html_tables.hpp"

namespace morvel {

const HtmlElementInfo* find_html_element(std::string_view name) {
  const HtmlElementInfo* begin = html_data::kElements;
  const HtmlElementInfo* end = begin + html_data::kElementCount;
  auto it = std::lower_bound(begin, end, name, [](const HtmlElementInfo& e, std::string_view n) { return e.name < n; });
  return it != end && it->name == name ? it : nullptr;
}

const HtmlAttributeInfo* find_html_attribute(const HtmlElementInfo& element, std::string_view name) {
  const auto& own = element.attributes;
  auto it = std::lower_bound(own.begin(), own.end(), name,
                             [](std::uint16_t row, std::string_view n) { return html_data::kAttributes[row].name < n; });
  if (it != own.end() && html_data::kAttributes[*it].name == name) return &html_data::kAttributes[*it];
  const HtmlAttributeInfo* begin = html_data::kAttributes;
  const HtmlAttributeInfo* end = begin + html_data::kGlobalAttributeCount;
  auto g = std::lower_bound(begin, end, name, [](const HtmlAttributeInfo& a, std::string_view n) { return a.name < n; });
  return g != end && g->name == name ? g : nullptr;
}

std::string_view html_keyword(std::uint16_t row) {
  return row < html_data::kKeywordCount ? html_data::kKeywords[row].keyword : std::string_view{};
}

}  // namespace morvel
