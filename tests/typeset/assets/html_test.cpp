#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "typeset/assets/html_tables.hpp"

namespace morvel {
namespace {

using Tag = HtmlAttributeType::Tag;

const HtmlAttributeInfo* attr(std::string_view element, std::string_view name) {
  const HtmlElementInfo* e = find_html_element(element);
  EXPECT_NE(e, nullptr) << element;
  return e ? find_html_attribute(*e, name) : nullptr;
}

TEST(HtmlData, TablesAreSortedForTheirSearches) {
  ASSERT_EQ(html_data::kElementCount, 112u);
  ASSERT_EQ(html_data::kKeywordCount, 347u);
  ASSERT_EQ(html_data::kAttributeCount, 224u);
  for (std::size_t i = 1; i < html_data::kElementCount; ++i)
    EXPECT_LT(html_data::kElements[i - 1].name, html_data::kElements[i].name);
  for (std::size_t i = 1; i < html_data::kGlobalAttributeCount; ++i)
    EXPECT_LT(html_data::kAttributes[i - 1].name, html_data::kAttributes[i].name);
  for (std::size_t i = 0; i < html_data::kElementCount; ++i) {
    const auto& own = html_data::kElements[i].attributes;
    for (std::size_t k = 1; k < own.size(); ++k)
      EXPECT_LT(html_data::kAttributes[own[k - 1]].name, html_data::kAttributes[own[k]].name)
          << html_data::kElements[i].name;
  }
  EXPECT_EQ(html_keyword(0), "utf-8");
  EXPECT_EQ(html_keyword(237), "alert");
  EXPECT_EQ(html_keyword(346), "other");
  // Only the role keywords and those of the aria- attributes carry a definition.
  for (std::size_t row = 0; row < html_data::kKeywordCount; ++row)
    EXPECT_EQ(html_data::kKeywords[row].description.empty(), row < 237) << row;
}

// Element-specific rows exist per meaning, so elements with the same meaning
// of a name share one row, and only the seven rows no lookup can reach are
// left unreferenced.
TEST(HtmlData, ElementRowsAreSharedPerMeaning) {
  std::vector<bool> used(html_data::kAttributeCount, false);
  for (std::size_t i = 0; i < html_data::kElementCount; ++i)
    for (std::uint16_t row : html_data::kElements[i].attributes) used.at(row) = true;
  std::vector<std::string_view> unused;
  for (std::size_t row = html_data::kGlobalAttributeCount; row < html_data::kAttributeCount; ++row)
    if (!used[row]) unused.push_back(html_data::kAttributes[row].name);
  EXPECT_EQ(unused, (std::vector<std::string_view>{"closedby", "dir", "readonly", "title", "title", "title", "title"}));
  EXPECT_EQ(attr("meter", "max"), attr("progress", "max"));
  EXPECT_EQ(attr("meter", "value"), attr("progress", "value"));
  EXPECT_NE(attr("meter", "min"), attr("input", "min"));
}

TEST(HtmlData, Lookups) {
  struct Case {
    std::string element, name;
    std::optional<Tag> tag;
    bool global;
  };
  for (const Case& c : {
           Case{"input", "autocomplete", Tag::List, false},
           Case{"form", "autocomplete", Tag::OnOff, false},
           Case{"div", "autocomplete", std::nullopt, false},
           Case{"a", "title", Tag::Text, true},
           Case{"abbr", "title", Tag::Text, true},
           Case{"span", "Class", std::nullopt, false},
           Case{"span", "class", Tag::List, true},
           Case{"meter", "max", Tag::Float, false},
           Case{"input", "max", Tag::Union, false},
           Case{"p", "hidden", Tag::Union, true},
           Case{"img", "srcset", Tag::List, false},
           Case{"ol", "type", Tag::Keywords, false},
       }) {
    const HtmlAttributeInfo* info = attr(c.element, c.name);
    ASSERT_EQ(info != nullptr, c.tag.has_value()) << c.element << " " << c.name;
    if (!info) continue;
    EXPECT_EQ(info->type.tag, *c.tag) << c.element << " " << c.name;
    const bool is_global = info < html_data::kAttributes + html_data::kGlobalAttributeCount;
    EXPECT_EQ(is_global, c.global) << c.element << " " << c.name;
  }
  const HtmlAttributeType& ol_type = attr("ol", "type")->type;
  EXPECT_EQ(html_keyword(ol_type.first), "1");
  EXPECT_EQ(ol_type.end - ol_type.first, 5);
  const HtmlAttributeType& value = attr("input", "value")->type;
  ASSERT_EQ(value.options.size(), 5u);
  EXPECT_EQ(value.options[4].tag, Tag::List);
  EXPECT_EQ(value.options[4].separator, ',');
  EXPECT_FALSE(value.options[4].single_shorthand);
  EXPECT_TRUE(attr("div", "accesskey")->type.single_shorthand);
  EXPECT_EQ(attr("div", "accesskey")->type.item->tag, Tag::Char);
  EXPECT_EQ(find_html_element("blink"), nullptr);
}

}  // namespace
}  // namespace morvel
