#pragma once
// Records written as a tag and a content side by side, {"type":"text",
// "value":"x"}, or as the array [tag, content], whose C++ form is not a
// std::variant (field values and field inputs of the domain). The tag may
// follow the content, whose text is then buffered until the tag is known;
// inside a buffered value the tag may also be given as the variant's index.
#include <cstddef>
#include <span>
#include <string_view>

#include "support/json/json.hpp"

namespace pelora::json {

struct ContentVariant {
  std::string_view name;  // variant name in messages: "Empty"
  // The content's readers and writer; all null for a variant without content.
  bool (*read_text)(TextReader& r, void* out) = nullptr;
  bool (*read_tree)(const Value& v, void* out, TreeReader& t) = nullptr;
  void (*write)(Writer& w, const void* in) = nullptr;
  // Makes `out` the variant without content.
  void (*make_unit)(void* out) = nullptr;
};

struct TagContent {
  std::string_view expected;  // "adjacently tagged enum FieldValue"
  std::string_view name;      // "FieldValue"
  std::string_view tag;       // "type"
  std::string_view content;   // "value"
  const Words* words;
  std::span<const ContentVariant> variants;
  std::size_t (*index)(const void* in);
};

bool read_tag_content(TextReader& r, const TagContent& u, void* out);
bool read_tag_content(const Value& v, const TagContent& u, void* out, TreeReader& t);
void write_tag_content(Writer& w, const TagContent& u, const void* in);

}  // namespace pelora::json
