#include "typeset/syntax/node.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "typeset/syntax/parser.hpp"

namespace morvel {
namespace {

SyntaxNode leaf(SyntaxKind k, std::string t) { return SyntaxNode::leaf(k, std::move(t)); }

TEST(SyntaxNode, MeasuresAndFlags) {
  SyntaxNode empty = SyntaxNode::inner(SyntaxKind::Markup, {});
  EXPECT_EQ(empty.len(), 0u);
  EXPECT_EQ(empty.descendants(), 1u);
  SyntaxNode error = SyntaxNode::error("bad", "");
  EXPECT_EQ(error.len(), 0u);
  EXPECT_EQ(error.descendants(), 1u);
  EXPECT_TRUE(error.span().is_detached());

  SyntaxNode inner = SyntaxNode::inner(SyntaxKind::Markup, {leaf(SyntaxKind::Text, "ab"), SyntaxNode::error("x", "c")});
  EXPECT_EQ(inner.len(), 3u);
  EXPECT_EQ(inner.descendants(), 3u);
  EXPECT_TRUE(inner.erroneous());
  EXPECT_EQ(inner.full_text(), "abc");
  EXPECT_EQ(inner.text(), "");
}

TEST(SyntaxNode, ExpectedAddsKeywordHint) {
  struct Case {
    SyntaxKind kind;
    std::string text, what, message;
    bool hint;
  };
  for (const Case& c : {Case{SyntaxKind::Let, "let", "identifier", "expected identifier, found keyword `let`", true},
                        Case{SyntaxKind::Let, "let", "pattern", "expected pattern, found keyword `let`", true},
                        Case{SyntaxKind::Let, "let", "expression", "expected expression, found keyword `let`", false},
                        Case{SyntaxKind::Ident, "x", "identifier", "expected identifier, found identifier", false}}) {
    SyntaxNode n = leaf(c.kind, c.text);
    n.expected(c.what);
    auto errors = n.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, c.message);
    EXPECT_EQ(errors[0].hints.size(), c.hint ? 1u : 0u);
    if (c.hint) {
      EXPECT_EQ(errors[0].hints[0].message, "keyword `let` is not allowed as an identifier; try `let_` instead");
    }
  }
  SyntaxNode e = SyntaxNode::error("old", "t");
  e.convert_to_error("new");
  EXPECT_EQ(e.error_message(), "old");
}

TEST(SyntaxNode, WarningsKeepTheNode) {
  SyntaxNode w = leaf(SyntaxKind::Text, "hello");
  w.set_span(Span::from_number(1, 10));
  w.warn_at(1, 5, "careful");
  w.hint_at(0, 5, "whole");
  w.hint("plain");
  EXPECT_EQ(w.kind(), SyntaxKind::Text);
  EXPECT_EQ(w.len(), 5u);
  EXPECT_EQ(w.text(), "hello");
  EXPECT_EQ(w.span(), Span::from_number(1, 10));
  SyntaxNode parent = SyntaxNode::inner(SyntaxKind::Markup, {w});
  EXPECT_TRUE(parent.has_warnings());
  EXPECT_FALSE(parent.erroneous());
  auto [errors, warnings] = parent.errors_and_warnings();
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].message, "careful");
  EXPECT_EQ(warnings[0].sub_range, (std::pair<std::uint32_t, std::uint32_t>{1, 5}));
  ASSERT_EQ(warnings[0].hints.size(), 2u);
  EXPECT_EQ(warnings[0].hints[0].span, Span::from_number(1, 10));
  EXPECT_TRUE(warnings[0].hints[1].span.is_detached());
  // Converting a warned node keeps the warning and changes the wrapped kind.
  w.convert_to_kind(SyntaxKind::Label);
  EXPECT_EQ(w.kind(), SyntaxKind::Label);
  EXPECT_EQ(w.unwrap().kind(), SyntaxKind::Label);
}

TEST(SyntaxNode, CopyOnWriteLeavesOtherHoldersAlone) {
  SyntaxNode a = SyntaxNode::inner(SyntaxKind::Markup, {leaf(SyntaxKind::Text, "x")});
  SyntaxNode b = a;
  b.children_mut()->children()[0].convert_to_kind(SyntaxKind::Label);
  EXPECT_EQ(a.children()[0].kind(), SyntaxKind::Text);
  EXPECT_EQ(b.children()[0].kind(), SyntaxKind::Label);
}

TEST(SyntaxNode, NumberingFollowsDocumentOrder) {
  SyntaxNode root = SyntaxNode::inner(
      SyntaxKind::Markup, {leaf(SyntaxKind::Text, "a"), leaf(SyntaxKind::Space, " "), leaf(SyntaxKind::Text, "b")});
  ASSERT_TRUE(root.numberize(5, 2, 1ull << 47));
  const std::uint64_t stride = ((1ull << 47) - 2) / 8;
  EXPECT_EQ(root.span(), Span::from_number(5, (2 * 2 + stride) / 2));
  std::uint64_t lo = 2 + stride;
  for (const auto& c : root.children()) {
    EXPECT_EQ(c.span(), Span::from_number(5, (lo + lo + stride) / 2));
    lo += stride;
  }
  EXPECT_FALSE(root.numberize(5, 2, 4));  // three numbers for four nodes

  // A parsed tree numbers strictly increasing in document order.
  SyntaxNode tree = parse("= A *b* #f(x, y)[z] $a_1$");
  ASSERT_TRUE(tree.numberize(1, 2, 1ull << 47));
  std::uint64_t last = 0;
  std::function<void(const SyntaxNode&)> walk = [&](const SyntaxNode& n) {
    EXPECT_GT(n.span().number(), last);
    last = n.span().number();
    for (const auto& c : n.children()) walk(c);
  };
  walk(tree);
  std::uint64_t offset = 0;
  const SyntaxNode* found = tree.find_number(tree.children()[0].children()[2].span().number(), 0, offset);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->kind(), SyntaxKind::Markup);
  EXPECT_EQ(offset, 2u);
}

TEST(SyntaxNode, SynthesizeAndRespan) {
  SyntaxNode tree = parse_code("a + b");
  tree.synthesize(Span::from_number(3, 99));
  EXPECT_EQ(tree.children()[0].children()[2].span(), Span::from_number(3, 99));
  SyntaxNode mapped = parse_code("a + b");
  EXPECT_EQ(*mapped.respan_mapped(3, SpanMapper({{0, 0}}, 2)), "text length (5) is greater than mapper length (2)");
  ASSERT_FALSE(mapped.respan_mapped(3, SpanMapper({{0, 100}, {2, 200}}, 5)));
  auto kids = mapped.children()[0].children();  // a, space, +, space, b
  EXPECT_EQ(kids[0].span(), Span::from_range(3, 100, 101));
  EXPECT_EQ(kids[2].span(), Span::from_range(3, 200, 201));
  EXPECT_EQ(mapped.span(), Span::from_range(3, 100, 203));
}

TEST(PositionedNode, Navigation) {
  SyntaxNode tree = parse("a /* c */ *b*\\\nc");
  PositionedNode root(tree);
  auto kids = root.children();
  // Text, Space, BlockComment, Space, Strong, Linebreak, Space, Text
  ASSERT_EQ(kids.size(), 8u);
  EXPECT_EQ(kids[0].next_sibling()->kind(), SyntaxKind::Strong);
  EXPECT_EQ(kids[4].next_sibling()->kind(), SyntaxKind::Linebreak);
  EXPECT_EQ(kids[4].prev_sibling()->kind(), SyntaxKind::Text);
  EXPECT_EQ(kids[4].range(), (std::pair<std::uint64_t, std::uint64_t>{10, 13}));
  EXPECT_EQ(kids[4].leftmost_leaf()->kind(), SyntaxKind::Star);
  EXPECT_EQ(kids[4].rightmost_leaf()->offset(), 12u);
  auto b = kids[4].children()[1].children()[0];
  EXPECT_EQ(b.next_leaf()->offset(), 12u);
  EXPECT_EQ(b.prev_leaf()->offset(), 10u);
  EXPECT_FALSE(kids[0].prev_leaf().has_value());
  EXPECT_EQ(root.find_range(11, 12)->kind(), SyntaxKind::Markup);  // outermost node of exactly that range
  EXPECT_FALSE(root.next_sibling());
}

}  // namespace
}  // namespace morvel
