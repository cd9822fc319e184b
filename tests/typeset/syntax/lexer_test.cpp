#include "typeset/syntax/lexer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace morvel {
namespace {

// Lexes the whole text in one mode: `Kind(text)` per token, errors as
// `Error(text: message | hints)`, inner nodes from the lexer by their compact form.
std::string lex_all(LexerMode mode, std::string_view text) {
  Lexer lexer(text, mode);
  std::string out;
  for (;;) {
    auto [kind, node] = lexer.next();
    if (kind == SyntaxKind::End) break;
    if (!out.empty()) out += ' ';
    if (node.is_error_node()) {
      out += "Error(" + std::string(node.text()) + ": " + std::string(node.error_message());
      auto errors = node.errors();
      for (const auto& h : errors.front().hints) out += " | " + h.message;
      out += ")";
    } else if (node.is_inner()) {
      out += compact_tree(node);
    } else {
      out += std::string(kind_debug_name(kind)) + "(" + std::string(node.text()) + ")";
    }
  }
  return out;
}

struct LexCase {
  LexerMode mode;
  std::string text;
  std::string tokens;
};

class LexerTable : public testing::TestWithParam<LexCase> {};

TEST_P(LexerTable, Tokens) { EXPECT_EQ(lex_all(GetParam().mode, GetParam().text), GetParam().tokens) << GetParam().text; }

constexpr auto M = LexerMode::Markup;
constexpr auto C = LexerMode::Code;
constexpr auto X = LexerMode::Math;

INSTANTIATE_TEST_SUITE_P(Core, LexerTable, testing::Values(
  LexCase{M, "", ""},
  LexCase{M, "#!x\ny", "Shebang(#!x) Space(\n) Text(y)"},
  LexCase{M, "a #!x", "Text(a) Space( ) Hash(#) Text(!x)"},
  LexCase{M, "\n \n", "Parbreak(\n \n)"},
  LexCase{M, "\r\n", "Space(\r\n)"},
  LexCase{C, "\n\n\n", "Space(\n\n\n)"},
  LexCase{M, "a\u00A0b", "Text(a) Text(\u00A0b)"},
  LexCase{C, "a\u00A0b", "Ident(a) Space(\u00A0) Ident(b)"},
  LexCase{M, "/* a /* b */ c */", "BlockComment(/* a /* b */ c */)"},
  LexCase{M, "/* a", "BlockComment(/* a)"},
  LexCase{M, "/*/ x */", "BlockComment(/*/ x */)"},
  LexCase{C, "// c\nx", "LineComment(// c) Space(\n) Ident(x)"},
  LexCase{C, "*/", "Error(*/: unexpected end of block comment | consider escaping the `*` with a backslash or opening the block comment with `/*`)"},
  LexCase{M, "a */", "Text(a) Space( ) Error(*/: unexpected end of block comment | consider escaping the `*` with a backslash or opening the block comment with `/*`)"}));

INSTANTIATE_TEST_SUITE_P(Markup, LexerTable, testing::Values(
  LexCase{M, "Hello world", "Text(Hello world)"},
  LexCase{M, "Hello  world", "Text(Hello) Space(  ) Text(world)"},
  LexCase{M, "a, b", "Text(a, b)"},
  LexCase{M, "a: b", "Text(a) Colon(:) Space( ) Text(b)"},
  LexCase{M, "a @ b", "Text(a) Space( ) Text(@ b)"},
  LexCase{M, "-1", "Shorthand(-) Text(1)"},
  LexCase{M, "- x", "ListMarker(-) Space( ) Text(x)"},
  LexCase{M, "a-b", "Text(a-b)"},
  LexCase{M, "a--b", "Text(a) Shorthand(--) Text(b)"},
  LexCase{M, "---", "Shorthand(---)"},
  LexCase{M, "a -? ~ ...", "Text(a) Space( ) Shorthand(-?) Space( ) Shorthand(~) Space( ) Shorthand(...)"},
  LexCase{M, "=x", "Text(=x)"},
  LexCase{M, "== x", "HeadingMarker(==) Space( ) Text(x)"},
  LexCase{M, "1. x", "EnumMarker(1.) Space( ) Text(x)"},
  LexCase{M, "1.5", "Text(1.5)"},
  LexCase{M, "99999999999999999999. x", "Text(99999999999999999999. x)"},
  LexCase{M, "+ x / y", "EnumMarker(+) Space( ) Text(x) Space( ) TermMarker(/) Space( ) Text(y)"},
  LexCase{M, "http://a/b).", "Link(http://a/b) Text().)"},
  LexCase{M, "http://a/(b).", "Link(http://a/(b)) Text(.)"},
  LexCase{M, "https://a(b", "Error(https://a(b: automatic links cannot contain unbalanced brackets, use the `link` function instead)"},
  LexCase{M, "http://a(]", "Link(http://a() RightBracket(])"},
  LexCase{M, "seehttp://x", "Text(see) Link(http://x)"},
  LexCase{M, "<a-b:c.d>", "Label(<a-b:c.d>)"},
  LexCase{M, "<a", "Error(<a: unclosed label)"},
  LexCase{M, "< a", "Text(< a)"},
  LexCase{M, "@sec.", "RefMarker(@sec) Text(.)"},
  LexCase{M, "@a:b", "RefMarker(@a:b)"},
  LexCase{M, "\\u{1F600}", "Escape(\\u{1F600})"},
  LexCase{M, "\\u{D800}", "Error(\\u{D800}: invalid Unicode codepoint: D800)"},
  LexCase{M, "\\u{}", "Error(\\u{}: invalid Unicode codepoint: )"},
  LexCase{M, "\\u{41", "Error(\\u{41: unclosed Unicode escape sequence)"},
  LexCase{M, "\\ a\\", "Linebreak(\\) Space( ) Text(a) Linebreak(\\)"},
  LexCase{M, "\\#", "Escape(\\#)"},
  LexCase{M, "a*b", "Text(a) Text(*b)"},
  LexCase{M, "*b*", "Star(*) Text(b) Star(*)"},
  LexCase{M, "中*文*", "Text(中) Star(*) Text(文) Star(*)"},
  LexCase{M, "'a' \"b\" $ # [ ]", "SmartQuote(') Text(a) SmartQuote(') Space( ) SmartQuote(\") Text(b) SmartQuote(\") Space( ) Dollar($) Space( ) Hash(#) Space( ) LeftBracket([) Space( ) RightBracket(])"}));

INSTANTIATE_TEST_SUITE_P(Code, LexerTable, testing::Values(
  LexCase{C, "1 1.5 .5 1e3 1E-3", "Int(1) Space( ) Float(1.5) Space( ) Float(.5) Space( ) Float(1e3) Space( ) Float(1E-3)"},
  LexCase{C, "2.5em 50% 90deg 1em", "Numeric(2.5em) Space( ) Numeric(50%) Space( ) Numeric(90deg) Space( ) Numeric(1em)"},
  LexCase{C, "1..5", "Int(1) Dots(..) Int(5)"},
  LexCase{C, "1.max", "Int(1) Dot(.) Ident(max)"},
  LexCase{C, "1._x", "Int(1) Dot(.) Ident(_x)"},
  LexCase{C, "1.", "Float(1.)"},
  LexCase{C, "9223372036854775807 9223372036854775808", "Int(9223372036854775807) Space( ) Float(9223372036854775808)"},
  LexCase{C, "1e", "Error(1e: invalid floating point number: `1e`)"},
  LexCase{C, "1ex", "Error(1ex: invalid floating point number: `1e` | invalid number suffix: `x`)"},
  LexCase{C, "1px", "Error(1px: invalid number suffix: `px`)"},
  LexCase{C, "1PT", "Error(1PT: invalid number suffix: `PT`)"},
  LexCase{C, "0x1F 0b101 0o17", "Int(0x1F) Space( ) Int(0b101) Space( ) Int(0o17)"},
  LexCase{C, "0b102", "Error(0b102: invalid binary number: `0b102`)"},
  LexCase{C, "0x", "Error(0x: expected a hexadecimal number)"},
  LexCase{C, "0o", "Error(0o: expected an octal number)"},
  LexCase{C, "0x8000000000000000", "Error(0x8000000000000000: invalid hexadecimal number: `0x8000000000000000`)"},
  LexCase{C, "0b10pt", "Error(0b10pt: binary numbers cannot have a suffix | try using a decimal number: `2pt`)"},
  LexCase{C, "0x10%", "Error(0x10%: hexadecimal numbers cannot have a suffix | try using a decimal number: `16%`)"},
  LexCase{C, "0b1xyz", "Error(0b1xyz: binary numbers cannot have a suffix | invalid number suffix: `xyz`)"},
  LexCase{C, "0xfpt", "Error(0xfpt: invalid hexadecimal number: `0xfpt`)"},
  LexCase{C, "x.if if _ _a a-b", "Ident(x) Dot(.) Ident(if) Space( ) If(if) Space( ) Underscore(_) Space( ) Ident(_a) Space( ) Ident(a-b)"},
  LexCase{C, "..none", "Dots(..) None(none)"},
  LexCase{C, "a<b", "Ident(a) Error(<b: unclosed label)"},
  LexCase{C, "a < b <= c", "Ident(a) Space( ) Lt(<) Space( ) Ident(b) Space( ) LtEq(<=) Space( ) Ident(c)"},
  LexCase{C, "\"a\\\"b\"", "Str(\"a\\\"b\")"},
  LexCase{C, "\"a\\\\\"b", "Str(\"a\\\\\") Ident(b)"},
  LexCase{C, "\"abc", "Error(\"abc: unclosed string)"},
  LexCase{C, "a && b", "Ident(a) Space( ) Error(&&: `&&` is not valid in code | in Morvel, `and` is used for logical AND) Space( ) Ident(b)"},
  LexCase{C, "a || b", "Ident(a) Space( ) Error(||: `||` is not valid in code | in Morvel, `or` is used for logical OR) Space( ) Ident(b)"},
  LexCase{C, "a ~= b", "Ident(a) Space( ) Error(~=: `~=` is not valid in code | in Morvel, `!=` is used for not-equal) Space( ) Ident(b)"},
  LexCase{C, "!a", "Error(!: the character `!` is not valid in code | in Morvel, `not` is used for negation | or did you mean to write `!=` for not-equal?) Ident(a)"},
  LexCase{C, "# x", "Error(#: the character `#` is not valid in code | you are already in code mode | try removing the `#`) Space( ) Ident(x)"},
  LexCase{C, "#%", "Error(#: the character `#` is not valid in code | you are already in code mode | try removing the `#`) Error(%: the character `%` is not valid in code | the preceding hash is causing this to parse in code mode | try escaping the preceding hash: `\\#`)"},
  LexCase{C, "=> == = != >= > += -= *= /= \u2212", "Arrow(=>) Space( ) EqEq(==) Space( ) Eq(=) Space( ) ExclEq(!=) Space( ) GtEq(>=) Space( ) Gt(>) Space( ) PlusEq(+=) Space( ) HyphEq(-=) Space( ) StarEq(*=) Space( ) SlashEq(/=) Space( ) Minus(\u2212)"}));

INSTANTIATE_TEST_SUITE_P(Math, LexerTable, testing::Values(
  LexCase{X, "x xy x2", "MathText(x) Space( ) MathIdent(xy) Space( ) MathIdent(x2)"},
  LexCase{X, "x_1", "MathText(x) Underscore(_) MathText(1)"},
  LexCase{X, "alpha.alt", "MathFieldAccess[MathIdent Dot MathIdent]"},
  LexCase{X, "ab.cd.ef", "MathFieldAccess[MathFieldAccess[MathIdent Dot MathIdent] Dot MathIdent]"},
  LexCase{X, "a.1", "MathText(a) Dot(.) MathText(1)"},
  LexCase{X, "e\u0301", "MathText(e\u0301)"},
  LexCase{X, "ab\u0301", "MathIdent(ab\u0301)"},
  LexCase{X, "3.14 3.", "MathText(3.14) Space( ) MathText(3) Dot(.)"},
  LexCase{X, "\u00BD", "MathText(\u00BD)"},
  LexCase{X, "<==> <=> <= <", "MathShorthand(<==>) Space( ) MathShorthand(<=>) Space( ) MathShorthand(<=) Space( ) MathText(<)"},
  LexCase{X, "==", "MathText(=) MathText(=)"},
  LexCase{X, "- ! !=", "MathShorthand(-) Space( ) Bang(!) Space( ) MathShorthand(!=)"},
  LexCase{X, "[|x|]", "LeftBrace([|) MathText(x) RightBrace(|])"},
  LexCase{X, "{x}", "LeftBrace({) MathText(x) RightBrace(})"},
  LexCase{X, "(x)", "LeftParen(() MathText(x) RightParen())"},
  LexCase{X, "|x|", "MathText(|) MathText(x) MathText(|)"},
  LexCase{X, "f'''", "MathText(f) MathPrimes(''')"},
  LexCase{X, "\u221Ax", "Root(\u221A) MathText(x)"},
  LexCase{X, "`", "MathText(`)"},
  LexCase{X, "& ^ / # $ , ;", "MathAlignPoint(&) Space( ) Hat(^) Space( ) Slash(/) Space( ) Hash(#) Space( ) Dollar($) Space( ) Comma(,) Space( ) Semicolon(;)"},
  LexCase{X, "\"s\" \\a", "Str(\"s\") Space( ) Escape(\\a)"}));

INSTANTIATE_TEST_SUITE_P(Raw, LexerTable, testing::Values(
  LexCase{M, "`a`", "Raw[RawDelim Text RawDelim]"},
  LexCase{M, "``", "Raw[RawDelim RawDelim]"},
  LexCase{M, "`a\nb`", "Raw[RawDelim Text RawTrimmed Text RawDelim]"},
  LexCase{M, "```lang\n  f(x)\n```", "Raw[RawDelim RawLang RawTrimmed Text RawTrimmed RawDelim]"},
  LexCase{M, "```\n    x\n    ```", "Raw[RawDelim RawTrimmed Text RawTrimmed RawDelim]"},
  LexCase{M, "``` x```", "Raw[RawDelim RawTrimmed Text RawDelim]"},
  LexCase{M, "``` `a` ```", "Raw[RawDelim RawTrimmed Text RawTrimmed RawDelim]"},
  LexCase{M, "```lang```", "Raw[RawDelim RawLang RawDelim]{empty raw text}"},
  LexCase{M, "```ab+c x```", "Raw[RawDelim RawLang Text RawDelim]{no whitespace between language tag and raw text}"},
  LexCase{M, "```123```", "Raw[RawDelim Text RawDelim]{no whitespace before raw text}"},
  LexCase{M, "```abc", "Error(```abc: unclosed raw text)"},
  LexCase{M, "````", "Error(````: unclosed raw text)"},
  LexCase{M, "`a``", "Raw[RawDelim Text RawDelim] Error(`: unclosed raw text)"},
  LexCase{C, "`x`", "Raw[RawDelim Text RawDelim]"}));

TEST(Lexer, RawTextsAndWarningRanges) {
  struct Case {
    std::string text;
    std::vector<std::string> texts;  // texts of the children in order
  };
  for (const Case& c : {
           Case{"```lang\n  f(x)\n```", {"```", "lang", "\n", "  f(x)", "\n", "```"}},
           Case{"```\n    x\n    ```", {"```", "\n    ", "x", "\n    ", "```"}},
           Case{"``` `a` ```", {"```", " ", "`a`", " ", "```"}},
           Case{"```ab+c x```", {"```", "ab", "+c x", "```"}},
           Case{"```\n  a\n    b\n  ```", {"```", "\n  ", "a", "\n  ", "  b", "\n  ", "```"}},
       }) {
    Lexer lexer(c.text, LexerMode::Markup);
    auto [kind, node] = lexer.next();
    ASSERT_EQ(kind, SyntaxKind::Raw) << c.text;
    std::vector<std::string> texts;
    for (const auto& child : node.children()) texts.emplace_back(child.text());
    EXPECT_EQ(texts, c.texts) << c.text;
    EXPECT_EQ(node.full_text(), c.text);
  }
  Lexer lexer("```ab+c x```", LexerMode::Markup);
  auto [kind, node] = lexer.next();
  auto [errors, warnings] = node.errors_and_warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].sub_range, (std::pair<std::uint32_t, std::uint32_t>{3, 7}));
  ASSERT_EQ(warnings[0].hints.size(), 4u);
  EXPECT_EQ(warnings[0].hints[0].message, "currently, Morvel is treating `ab` as the language tag");
  EXPECT_FALSE(warnings[0].hints[1].sub_range.has_value());
  EXPECT_EQ(warnings[0].hints[2].sub_range, (std::pair<std::uint32_t, std::uint32_t>{3, 5}));
}

TEST(Lexer, ModeSwitchAndNewlineFlag) {
  Lexer lexer("a\n\nb", LexerMode::Markup);
  lexer.next();
  auto [kind, node] = lexer.next();
  EXPECT_EQ(kind, SyntaxKind::Parbreak);
  EXPECT_TRUE(lexer.newline());
  lexer.set_mode(LexerMode::Code);
  EXPECT_EQ(lexer.next().first, SyntaxKind::Ident);
  EXPECT_FALSE(lexer.newline());
  EXPECT_EQ(lexer.next().first, SyntaxKind::End);
  EXPECT_EQ(lexer.next().first, SyntaxKind::End);
}

TEST(Lexer, MathProbes) {
  struct Case {
    std::string text;
    std::string named;   // compact form of the named-argument probe, or ""
    bool spread;
  };
  for (const Case& c : {Case{"delim: 1", "Ident", false}, Case{"_: 1", "Error(expected identifier, found underscore)", false},
                        Case{"x:= 1", "", false}, Case{"x::= 1", "", false}, Case{"..rows", "", true},
                        Case{".. 1", "", false}, Case{"..,", "", false}, Case{"...", "", false}}) {
    Lexer lexer(c.text, LexerMode::Math);
    lexer.next();
    const std::size_t after_first = lexer.cursor();
    auto named = lexer.math_named_arg(0);
    EXPECT_EQ(named ? compact_tree(*named) : "", c.named) << c.text;
    if (!named) {
      EXPECT_EQ(lexer.cursor(), after_first) << c.text;
      auto spread = lexer.math_spread(0);
      EXPECT_EQ(spread.has_value(), c.spread) << c.text;
      if (!spread) {
        EXPECT_EQ(lexer.cursor(), after_first) << c.text;
      }
    }
  }
}

TEST(Lexer, HelperFunctions) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(split_lines("a\r\nb\rc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(split_lines(""), (Lines{""}));
  EXPECT_EQ(split_lines("a\n"), (Lines{"a", ""}));
  EXPECT_EQ(split_lines("a\u2028b"), (Lines{"a", "b"}));
  EXPECT_EQ(link_extent("a/b)."), (std::pair<std::size_t, bool>{3, true}));
  EXPECT_EQ(link_extent("a(b"), (std::pair<std::size_t, bool>{3, false}));
  EXPECT_TRUE(is_label_literal("a-b:c.d"));
  EXPECT_FALSE(is_label_literal(""));
  EXPECT_FALSE(is_label_literal("a b"));
  EXPECT_EQ(escape_value("\\u{1F600}"), U'\U0001F600');
  EXPECT_EQ(escape_value("\\#"), U'#');
  EXPECT_EQ(escape_value("\\"), U'\0');
  EXPECT_EQ(shorthand_value("---"), U'\u2014');
  EXPECT_EQ(shorthand_value("x"), U'\0');
  EXPECT_EQ(math_shorthand_value("<==>"), U'\u27FA');
  EXPECT_EQ(math_shorthand_value("||"), U'\u2016');
  EXPECT_TRUE(smart_quote_is_double("\""));
  EXPECT_EQ(int_value("0x1F"), 31);
  EXPECT_EQ(int_value("0b101"), 5);
  EXPECT_EQ(int_value("x"), 0);
  EXPECT_DOUBLE_EQ(float_value("1e3"), 1000.0);
  EXPECT_DOUBLE_EQ(float_value("?"), 0.0);
  EXPECT_TRUE(bool_value("true"));
  EXPECT_FALSE(bool_value("false"));
}

}  // namespace
}  // namespace morvel
