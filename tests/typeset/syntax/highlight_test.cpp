#include "typeset/syntax/highlight.hpp"

#include <gtest/gtest.h>

#include "typeset/syntax/parser.hpp"

namespace morvel {
namespace {

// Tags every leaf whose text is `needle` (the occurrence-th one) and every
// inner node of a kind: a table of (source, leaf text, expected tag) rows.
std::optional<HighlightTag> tag_of(const PositionedNode& node, std::string_view needle, int& skip, bool& found) {
  if (node.node().is_leaf() && node.node().text() == needle) {
    if (skip-- == 0) {
      found = true;
      return highlight_node(node);
    }
  }
  for (const auto& c : node.children()) {
    auto t = tag_of(c, needle, skip, found);
    if (found) return t;
  }
  return std::nullopt;
}

struct Case {
  std::string source;
  std::string leaf;
  int occurrence;
  std::optional<HighlightTag> tag;
};

TEST(Highlight, LeafTags) {
  using T = HighlightTag;
  for (const Case& c : {
           Case{"#text(red)[x]", "text", 0, T::Function},
           Case{"#text (red)", "text", 0, T::Interpolated},
           Case{"#heading[x]", "heading", 0, T::Function},
           Case{"#heading[x]", "#", 0, T::Function},
           Case{"#let x = 1", "#", 0, T::Keyword},
           Case{"#let x = 1", "=", 0, T::Operator},
           Case{"#x", "#", 0, T::Interpolated},
           Case{"#x", "x", 0, T::Interpolated},
           Case{"*bold*", "*", 0, std::nullopt},
           Case{"#{a * b}", "*", 0, T::Operator},
           Case{"$a/b$", "/", 0, T::MathOperator},
           Case{"$x_1$", "_", 0, T::MathOperator},
           Case{"$(a)/b$", "(", 0, T::MathPunctuation},
           Case{"#f(a)", "(", 0, T::Punctuation},
           Case{"#show heading: set text(red)", "heading", 0, T::Function},
           Case{"#a.b.c", "a", 0, T::Interpolated},
           Case{"#a.b.c", "c", 0, T::Interpolated},
           Case{"#{x.y}", "x", 0, std::nullopt},
           Case{"#{x.y}", "y", 0, std::nullopt},
           Case{"#{x.f()}", "f", 0, T::Function},
           Case{"#{x.f()}", "x", 0, std::nullopt},
           Case{"= Heading", "=", 0, std::nullopt},
           Case{"$ sin x $", "sin", 0, T::Interpolated},
           Case{"// c", "// c", 0, T::Comment},
           Case{"#\"s\" #1pt #true", "\"s\"", 0, T::String},
           Case{"#(1pt)", "1pt", 0, T::Number},
           Case{"- a", "-", 0, T::ListMarker},
           Case{"$a$", "$", 0, T::MathDelimiter},
           Case{"a \\ b", "\\", 0, T::Escape},
           Case{"# x", "#", 0, std::nullopt},
       }) {
    SyntaxNode tree = parse(c.source);
    int skip = c.occurrence;
    bool found = false;
    auto tag = tag_of(PositionedNode(tree), c.leaf, skip, found);
    ASSERT_TRUE(found) << c.source << " / " << c.leaf;
    EXPECT_EQ(tag, c.tag) << c.source << " / " << c.leaf;
  }
}

TEST(Highlight, InnerNodesAndScopes) {
  SyntaxNode tree = parse("/ Term: description *b* <l> @r `x` https://x.y\n= H");
  std::vector<std::pair<SyntaxKind, std::optional<HighlightTag>>> tags;
  std::function<void(const PositionedNode&)> walk = [&](const PositionedNode& n) {
    if (n.node().is_inner()) tags.emplace_back(n.kind(), highlight_node(n));
    for (const auto& c : n.children()) walk(c);
  };
  walk(PositionedNode(tree));
  auto find = [&](SyntaxKind k, int nth = 0) {
    for (const auto& [kind, tag] : tags)
      if (kind == k && nth-- == 0) return tag;
    return std::optional<HighlightTag>(HighlightTag::Error);
  };
  EXPECT_EQ(find(SyntaxKind::Markup, 1), HighlightTag::ListTerm);  // the term
  EXPECT_EQ(find(SyntaxKind::Markup, 2), std::nullopt);            // the description
  EXPECT_EQ(find(SyntaxKind::Strong), HighlightTag::Strong);
  EXPECT_EQ(find(SyntaxKind::Ref), HighlightTag::Ref);
  EXPECT_EQ(find(SyntaxKind::Raw), HighlightTag::Raw);
  EXPECT_EQ(find(SyntaxKind::Heading), HighlightTag::Heading);
  EXPECT_EQ(scope_name(HighlightTag::Comment), "comment.morvel");
  EXPECT_EQ(scope_name(HighlightTag::Error), "invalid.morvel");
  EXPECT_EQ(scope_name(HighlightTag::Function), "entity.name.function.morvel");
}

}  // namespace
}  // namespace morvel
