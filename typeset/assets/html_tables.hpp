#pragma once
// HTML elements, attributes and the kinds of their values, as constant
// tables for the HTML export.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace morvel {

struct HtmlAttributeType {
  enum class Tag : std::uint8_t {
    Presence,
    None,
    Empty,
    Undefined,
    Auto,
    TrueFalse,
    YesNo,
    OnOff,
    Direction,
    Text,
    Char,
    Int,
    NonNegativeInt,
    PositiveInt,
    Float,
    PositiveFloat,
    Datetime,
    Duration,
    Color,
    IconSize,
    ImageCandidate,
    SourceSize,
    Keywords,
    Union,
    List,
  };

  Tag tag = Tag::Text;
  std::uint16_t first = 0;  // keyword rows [first, end)
  std::uint16_t end = 0;
  std::span<const HtmlAttributeType> options;  // for unions
  const HtmlAttributeType* item = nullptr;     // for lists
  char separator = ' ';
  bool single_shorthand = false;  // a single item may stand for a one-item list

  static constexpr HtmlAttributeType of(Tag t) { return HtmlAttributeType{t}; }
  static constexpr HtmlAttributeType presence() { return of(Tag::Presence); }
  static constexpr HtmlAttributeType none() { return of(Tag::None); }
  static constexpr HtmlAttributeType empty() { return of(Tag::Empty); }
  static constexpr HtmlAttributeType undefined() { return of(Tag::Undefined); }
  static constexpr HtmlAttributeType automatic() { return of(Tag::Auto); }
  static constexpr HtmlAttributeType true_false() { return of(Tag::TrueFalse); }
  static constexpr HtmlAttributeType yes_no() { return of(Tag::YesNo); }
  static constexpr HtmlAttributeType on_off() { return of(Tag::OnOff); }
  static constexpr HtmlAttributeType direction() { return of(Tag::Direction); }
  static constexpr HtmlAttributeType text() { return of(Tag::Text); }
  static constexpr HtmlAttributeType character() { return of(Tag::Char); }
  static constexpr HtmlAttributeType integer() { return of(Tag::Int); }
  static constexpr HtmlAttributeType non_negative_integer() { return of(Tag::NonNegativeInt); }
  static constexpr HtmlAttributeType positive_integer() { return of(Tag::PositiveInt); }
  static constexpr HtmlAttributeType floating() { return of(Tag::Float); }
  static constexpr HtmlAttributeType positive_floating() { return of(Tag::PositiveFloat); }
  static constexpr HtmlAttributeType date_time() { return of(Tag::Datetime); }
  static constexpr HtmlAttributeType duration() { return of(Tag::Duration); }
  static constexpr HtmlAttributeType color() { return of(Tag::Color); }
  static constexpr HtmlAttributeType icon_size() { return of(Tag::IconSize); }
  static constexpr HtmlAttributeType image_candidate() { return of(Tag::ImageCandidate); }
  static constexpr HtmlAttributeType source_size() { return of(Tag::SourceSize); }
  static constexpr HtmlAttributeType keywords(std::uint16_t first, std::uint16_t end) {
    HtmlAttributeType t = of(Tag::Keywords);
    t.first = first;
    t.end = end;
    return t;
  }
  static constexpr HtmlAttributeType any_of(std::span<const HtmlAttributeType> options) {
    HtmlAttributeType t = of(Tag::Union);
    t.options = options;
    return t;
  }
  static constexpr HtmlAttributeType list_of(const HtmlAttributeType* item, char separator, bool single) {
    HtmlAttributeType t = of(Tag::List);
    t.item = item;
    t.separator = separator;
    t.single_shorthand = single;
    return t;
  }
};

struct HtmlAttributeInfo {
  HtmlAttributeType type;
  std::string_view name;
  std::string_view description;
};

struct HtmlElementInfo {
  std::string_view name;
  std::string_view description;
  std::span<const std::uint16_t> attributes;  // rows of the element's own attributes, by name
};

struct HtmlKeyword {
  std::string_view keyword;
  std::string_view description;
};

namespace html_data {
extern const HtmlKeyword kKeywords[];
extern const HtmlAttributeInfo kAttributes[];
extern const HtmlElementInfo kElements[];
extern const std::size_t kAttributeCount;
extern const std::size_t kElementCount;
extern const std::size_t kKeywordCount;
inline constexpr std::size_t kGlobalAttributeCount = 76;
}  // namespace html_data

// The element's row by name, or none.
const HtmlElementInfo* find_html_element(std::string_view name);
// The attribute an element accepts under a name: its own row first, else the
// global row of that name; none when neither exists.
const HtmlAttributeInfo* find_html_attribute(const HtmlElementInfo& element, std::string_view name);
std::string_view html_keyword(std::uint16_t row);

}  // namespace morvel
