#pragma once
// Highlighting tags for Morvel's own source text: each node of a tree gets
// a tag (and so a scope name) or none, in which case its children are
// tagged on their own.
#include <cstdint>
#include <optional>
#include <string_view>

#include "typeset/syntax/node.hpp"

namespace morvel {

enum class HighlightTag : std::uint8_t {
  Comment,
  Punctuation,
  Escape,
  Strong,
  Emph,
  Link,
  Raw,
  Label,
  Ref,
  Heading,
  ListMarker,
  ListTerm,
  MathDelimiter,
  MathOperator,
  MathPunctuation,
  Keyword,
  Operator,
  Number,
  String,
  Function,
  Interpolated,
  Error,
};

std::string_view scope_name(HighlightTag tag);
std::optional<HighlightTag> highlight_node(const PositionedNode& node);
std::optional<HighlightTag> highlight_hash(const PositionedNode& node);
std::optional<HighlightTag> highlight_ident(const PositionedNode& node);

}  // namespace morvel
