#include "typeset/syntax/ast.hpp"

#include <gtest/gtest.h>

#include "typeset/syntax/parser.hpp"

namespace morvel {
namespace {

using namespace ast;

// The first expression of a code text, kept alive with its tree.
struct Parsed {
  explicit Parsed(std::string_view code) : tree(parse_code(code)) {}
  Expr first() const { return Code::cast(tree)->items().at(0); }
  template <typename V>
  V as() const {
    auto v = first().as<V>();
    EXPECT_TRUE(v.has_value()) << debug_tree(tree);
    return v.value_or(V::placeholder());
  }
  SyntaxNode tree;
};

TEST(CodeViews, Literals) {
  struct NumCase {
    std::string text;
    double value;
    Unit unit;
  };
  for (const NumCase& c : {NumCase{"1.5pt", 1.5, Unit::Pt}, NumCase{"50%", 50.0, Unit::Percent},
                           NumCase{"2em", 2.0, Unit::Em}, NumCase{"1e3pt", 1000.0, Unit::Pt},
                           NumCase{"90deg", 90.0, Unit::Deg}, NumCase{"3fr", 3.0, Unit::Fr}}) {
    auto [value, unit] = Parsed(c.text).as<Numeric>().get();
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    EXPECT_EQ(unit, c.unit) << c.text;
  }
  struct StrCase {
    std::string literal, value;
  };
  for (const StrCase& c : {StrCase{"\"a\\tb\"", "a\tb"}, StrCase{"\"\\u{1F600}\"", "\U0001F600"},
                           StrCase{"\"\\u{D800}\"", "\\u{D800}"}, StrCase{"\"\\u{}\"", "\\u{}"},
                           StrCase{"\"\\q\"", "\\q"}, StrCase{"\"\\u{41\"", "A"}, StrCase{"\"abc\"", "abc"},
                           StrCase{"\"\\\"\\\\\\n\"", "\"\\\n"}}) {
    EXPECT_EQ(Parsed(c.literal).as<Str>().get(), c.value) << c.literal;
  }
  EXPECT_EQ(Parsed("0x10").as<Int>().get(), 16);
  EXPECT_TRUE(Parsed("true").as<Bool>().get());
  EXPECT_DOUBLE_EQ(Parsed("2.5").as<Float>().get(), 2.5);
}

TEST(CodeViews, Operators) {
  struct Case {
    std::string text;
    BinOp op;
  };
  for (const Case& c : {Case{"a not in b", BinOp::NotIn}, Case{"a in b", BinOp::In}, Case{"a -= 1", BinOp::SubAssign},
                        Case{"a <= b", BinOp::Leq}, Case{"a = b", BinOp::Assign}, Case{"a / b", BinOp::Div}}) {
    EXPECT_EQ(Parsed(c.text).as<Binary>().op(), c.op) << c.text;
  }
  Parsed bin("a + b * c");
  EXPECT_EQ(bin.as<Binary>().lhs().kind(), SyntaxKind::Ident);
  EXPECT_EQ(bin.as<Binary>().rhs().kind(), SyntaxKind::Binary);
  EXPECT_EQ(Parsed("-x").as<Unary>().op(), UnOp::Neg);
  EXPECT_EQ(Parsed("not x").as<Unary>().op(), UnOp::Not);
}

TEST(CodeViews, BindingsAndClosures) {
  EXPECT_EQ(Parsed("let f(x) = x").as<LetBinding>().kind().name.get(), "f");
  EXPECT_TRUE(Parsed("let f(x) = x").as<LetBinding>().kind().closure);
  EXPECT_EQ(Parsed("let f(x) = x").as<LetBinding>().init()->kind(), SyntaxKind::Closure);
  EXPECT_EQ(Parsed("let f(x) = x").as<LetBinding>().init()->as<Closure>()->name()->get(), "f");
  EXPECT_FALSE(Parsed("(x) => x").as<Closure>().name());
  EXPECT_EQ(Parsed("(x, y: 1, ..z) => x").as<Closure>().params().children().size(), 3u);
  EXPECT_EQ(Parsed("let (a, b) = p").as<LetBinding>().init()->to_untyped().text(), "p");
  EXPECT_EQ(Parsed("let _ = p").as<LetBinding>().init()->to_untyped().text(), "p");
  EXPECT_EQ(Parsed("let x = 1").as<LetBinding>().init()->kind(), SyntaxKind::Int);
  EXPECT_FALSE(Parsed("let x").as<LetBinding>().init());
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(Parsed("let (a, (b, _), c: d, ..e) = t").as<LetBinding>().kind().bindings(),
            (Names{"a", "b", "d", "e"}));
  EXPECT_EQ(Parsed("let (..) = t").as<LetBinding>().kind().bindings(), Names{});
  EXPECT_EQ(Parsed("let f(x) = x").as<LetBinding>().kind().bindings(), Names{"f"});
  Parsed d("(a, b) = (b, a)");
  EXPECT_EQ(d.as<DestructAssignment>().pattern().kind(), PatternKind::Destructuring);
  EXPECT_EQ(d.as<DestructAssignment>().value().kind(), SyntaxKind::Array);
}

TEST(CodeViews, Rules) {
  Parsed set("set text(red) if cond");
  EXPECT_EQ(set.as<SetRule>().target().to_untyped().text(), "text");
  EXPECT_EQ(set.as<SetRule>().args().items().size(), 1u);
  EXPECT_EQ(set.as<SetRule>().condition()->to_untyped().text(), "cond");
  EXPECT_FALSE(Parsed("set text(red)").as<SetRule>().condition());
  EXPECT_EQ(Parsed("show heading: it => it").as<ShowRule>().selector()->to_untyped().text(), "heading");
  EXPECT_FALSE(Parsed("show: it => it").as<ShowRule>().selector());
  EXPECT_EQ(Parsed("show: it => it").as<ShowRule>().transform().kind(), SyntaxKind::Closure);
  Parsed cond("if a {b} else {c}");
  EXPECT_EQ(cond.as<Conditional>().condition().to_untyped().text(), "a");
  EXPECT_EQ(cond.as<Conditional>().if_body().kind(), SyntaxKind::CodeBlock);
  EXPECT_TRUE(cond.as<Conditional>().else_body());
  Parsed loop("for (k, v) in d {}");
  EXPECT_EQ(loop.as<ForLoop>().pattern().kind(), PatternKind::Destructuring);
  EXPECT_EQ(loop.as<ForLoop>().iterable().to_untyped().text(), "d");
  Parsed call("f(1, a: 2, ..b)[c]");
  auto items = call.as<FuncCall>().args().items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].kind, ItemKind::Positional);
  EXPECT_EQ(items[1].kind, ItemKind::Named);
  EXPECT_EQ(items[2].kind, ItemKind::Spread);
  EXPECT_EQ(Named::cast(*items[1].node)->name().get(), "a");
  Parsed dict("(a: 1, \"b\": 2, ..c)");
  EXPECT_EQ(dict.as<Dict>().items().size(), 3u);
  EXPECT_EQ(dict.as<Dict>().items()[1].kind, ItemKind::Keyed);
}

TEST(CodeViews, Imports) {
  struct Case {
    std::string code;
    std::expected<std::string, ImportNameError> name;
  };
  for (const Case& c : {Case{"import \"lib/util.mvl\"", "util"}, Case{"import \"my-file.mvl\"", "my-file"},
                        Case{"import \"1st.mvl\"", std::unexpected(ImportNameError::PathInvalid)},
                        Case{"import \"a/..\"", std::unexpected(ImportNameError::PathInvalid)},
                        Case{"import x.y", "y"}, Case{"import x", "x"},
                        Case{"import (x)", std::unexpected(ImportNameError::Dynamic)},
                        Case{"import \"@ns/pkg:1.0.0\"", "pkg"},
                        Case{"import \"@ns/pkg\"", std::unexpected(ImportNameError::PackageInvalid)}}) {
    EXPECT_EQ(Parsed(c.code).as<ModuleImport>().import_name(), c.name) << c.code;
  }
  Parsed items("import \"m.mvl\" as m: a, b.c as d");
  auto view = items.as<ModuleImport>();
  EXPECT_EQ(view.rename()->get(), "m");
  auto list = view.imports()->items->items();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].bound_name().get(), "a");
  EXPECT_EQ(list[1].imported_name().get(), "c");
  EXPECT_EQ(list[1].bound_name().get(), "d");
  EXPECT_EQ(list[1].path().segments().size(), 2u);
  EXPECT_TRUE(Parsed("import \"m\": *").as<ModuleImport>().imports()->wildcard);
  EXPECT_FALSE(Parsed("import \"m\"").as<ModuleImport>().imports());
}

TEST(CodeViews, MissingChildrenReadAsPlaceholders) {
  Parsed broken("f(");
  EXPECT_EQ(broken.as<FuncCall>().args().items().size(), 0u);
  Parsed empty_let("let");
  EXPECT_EQ(empty_let.as<LetBinding>().kind().pattern.kind(), PatternKind::Normal);
  EXPECT_TRUE(Parsed("import").as<ModuleImport>().source().to_untyped().span().is_detached());
  EXPECT_EQ(Parsed("import").as<ModuleImport>().source().kind(), SyntaxKind::None);
}

// The first node of the given kind in a markup tree, depth first.
const SyntaxNode* find_kind(const SyntaxNode& node, SyntaxKind kind) {
  if (node.kind() == kind) return &node;
  for (const auto& c : node.children())
    if (auto* f = find_kind(c, kind)) return f;
  return nullptr;
}

template <typename V>
V markup_view(const SyntaxNode& tree) {
  auto* n = find_kind(tree, V::kKind);
  EXPECT_NE(n, nullptr) << debug_tree(tree);
  return n ? *V::cast(*n) : V::placeholder();
}

TEST(MarkupViews, Markers) {
  EXPECT_EQ(markup_view<Heading>(parse("=== A")).depth(), 3u);
  EXPECT_EQ(Heading::placeholder().depth(), 1u);
  struct EnumCase {
    std::string source;
    std::optional<std::uint64_t> number;
  };
  for (const EnumCase& c : {EnumCase{"3. a", 3}, EnumCase{"007. a", 7}, EnumCase{"+ a", std::nullopt}}) {
    EXPECT_EQ(markup_view<EnumItem>(parse(c.source)).number(), c.number) << c.source;
  }
  SyntaxNode too_big = SyntaxNode::inner(
      SyntaxKind::EnumItem, {SyntaxNode::leaf(SyntaxKind::EnumMarker, std::string(25, '9') + ".")});
  EXPECT_FALSE(EnumItem::cast(too_big)->number());
  EXPECT_EQ(markup_view<Label>(parse("<intro>")).get(), "intro");
  EXPECT_EQ(markup_view<Ref>(parse("@intro")).target(), "intro");
  EXPECT_TRUE(markup_view<Ref>(parse("@intro[x]")).supplement());
  EXPECT_EQ(markup_view<Escape>(parse("\\u{41}")).get(), U'A');
  EXPECT_EQ(markup_view<Shorthand>(parse("a -- b")).get(), U'\u2013');
  EXPECT_TRUE(markup_view<SmartQuote>(parse("\"")).is_double());
  SyntaxNode term_tree = parse("/ T: D");
  auto term = markup_view<TermItem>(term_tree);
  EXPECT_EQ(term.term().to_untyped().full_text(), "T");
  EXPECT_EQ(term.description().to_untyped().full_text(), "D");
}

TEST(MarkupViews, RawAndEquations) {
  SyntaxNode inline_tree = parse("`a\nb`");
  auto inline_raw = markup_view<Raw>(inline_tree);
  EXPECT_FALSE(inline_raw.block());
  EXPECT_FALSE(inline_raw.lang());
  EXPECT_EQ(inline_raw.lines(), (std::vector<std::string_view>{"a", "b"}));
  SyntaxNode block_tree = parse("```rust\nfn x\n```");
  auto block = markup_view<Raw>(block_tree);
  EXPECT_TRUE(block.block());
  EXPECT_EQ(block.lang(), "rust");
  EXPECT_EQ(block.lines(), std::vector<std::string_view>{"fn x"});
  EXPECT_TRUE(markup_view<Equation>(parse("$ x $")).block());
  EXPECT_FALSE(markup_view<Equation>(parse("$x$")).block());
  EXPECT_FALSE(markup_view<Equation>(parse("$ x$")).block());
}

TEST(MarkupViews, ItemsSkipTheSpaceAfterAStatement) {
  SyntaxNode tree = parse("#let x = 1\na #f() b");
  auto items = Markup::cast(tree)->items();
  std::vector<SyntaxKind> kinds;
  for (const auto& e : items) kinds.push_back(e.kind());
  // The space after the let binding is dropped; the one after the call stays.
  EXPECT_EQ(kinds, (std::vector<SyntaxKind>{SyntaxKind::LetBinding, SyntaxKind::Text, SyntaxKind::Space,
                                            SyntaxKind::FuncCall, SyntaxKind::Space, SyntaxKind::Text}));
}

TEST(MathViews, Parts) {
  SyntaxNode tree = parse("$x'_1^2 + a/b + \u221Bc + \u221Ad + fn(x, y) + [|z|] + 12 + y$");
  auto attach = markup_view<MathAttach>(tree);
  EXPECT_EQ(attach.base().to_untyped().text(), "x");
  EXPECT_EQ(attach.bottom()->to_untyped().text(), "1");
  EXPECT_EQ(attach.top()->to_untyped().text(), "2");
  ASSERT_TRUE(attach.primes());
  EXPECT_EQ(MathPrimes::cast(**attach.primes())->count(), 1u);
  auto frac = markup_view<MathFrac>(tree);
  EXPECT_EQ(frac.num().to_untyped().text(), "a");
  EXPECT_EQ(frac.denom().to_untyped().text(), "b");
  EXPECT_EQ(markup_view<MathRoot>(tree).index(), 3);
  EXPECT_EQ(markup_view<MathCall>(tree).args().items().size(), 2u);
  EXPECT_EQ(markup_view<MathCall>(tree).callee().kind(), SyntaxKind::MathIdent);
  auto delimited = markup_view<MathDelimited>(tree);
  EXPECT_EQ(delimited.open().to_untyped().text(), "[|");
  EXPECT_EQ(MathShorthand::cast(delimited.open().to_untyped())->get(), U'\u27E6');
  EXPECT_EQ(delimited.body().items().size(), 1u);
  // No primes when the child after the base is not a prime, even if primes follow.
  SyntaxNode later_tree = parse("$x_1'$");
  auto later = markup_view<MathAttach>(later_tree);
  EXPECT_FALSE(later.primes());
  SyntaxNode paren_tree = parse("$(a)/b$");
  auto paren = markup_view<MathFrac>(paren_tree);
  EXPECT_TRUE(paren.num().as<Math>()->is_parenthesized());
  EXPECT_TRUE(MathText::cast(*find_kind(parse("$12$"), SyntaxKind::MathText))->is_number());
  EXPECT_FALSE(MathText::cast(*find_kind(parse("$y$"), SyntaxKind::MathText))->is_number());
  SyntaxNode field_tree = parse("$arrow.r.long$");
  auto field = markup_view<MathFieldAccess>(field_tree);
  EXPECT_EQ(field.field().get(), "long");
  EXPECT_EQ(field.target().kind(), SyntaxKind::MathFieldAccess);
}

}  // namespace
}  // namespace morvel
