#include <gtest/gtest.h>

#include "parse_case.hpp"

namespace morvel {
namespace {

using testing_support::ParseCase;

class MarkupParse : public testing::TestWithParam<ParseCase> {};

TEST_P(MarkupParse, Tree) { testing_support::expect_tree([](std::string_view t) { return parse(t); }, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Markup, MarkupParse, testing::Values(
  ParseCase{"", "Markup[]"},
  ParseCase{"  /* x */ ", "Markup[Space BlockComment Space]"},
  ParseCase{"a // c", "Markup[Text Space LineComment]"},
  ParseCase{"= Title", "Markup[Heading[HeadingMarker Space Markup[Text]]]"},
  ParseCase{"a = b", "Markup[Text Space Text Space Text]"},
  ParseCase{"= Heading <label>", "Markup[Heading[HeadingMarker Space Markup[Text]] Space Label]"},
  ParseCase{"- a\n  b", "Markup[ListItem[ListMarker Space Markup[Text Space Text]]]"},
  ParseCase{"- a\nb", "Markup[ListItem[ListMarker Space Markup[Text]] Space Text]"},
  ParseCase{"- - x", "Markup[ListItem[ListMarker Space Markup[ListItem[ListMarker Space Markup[Text]]]]]"},
  ParseCase{"+ a\n 1. b", "Markup[EnumItem[EnumMarker Space Markup[Text Space EnumItem[EnumMarker Space Markup[Text]]]]]"},
  ParseCase{"a - b", "Markup[Text Space Text Space Text]"},
  ParseCase{"/ Term: description", "Markup[TermItem[TermMarker Space Markup[Text] Colon Space Markup[Text]]]"},
  ParseCase{"/ Term\n: desc", "Markup[TermItem[TermMarker Space Markup[Text] Error(expected colon) Markup[]] Space Text Space Text]"},
  ParseCase{"*a\n\nb*", "Markup[Strong[Error(unclosed delimiter) Markup[Text Parbreak]] Text Strong[Error(unclosed delimiter) Markup[]]]"},
  ParseCase{"*a\nb*", "Markup[Strong[Star Markup[Text Space Text] Star]]"},
  ParseCase{"_a_ *b*", "Markup[Emph[Underscore Markup[Text] Underscore] Space Strong[Star Markup[Text] Star]]"},
  ParseCase{"**", "Markup[Error(no text within stars)]"},
  ParseCase{"__", "Markup[Error(no text within underscores)]"},
  ParseCase{"* *", "Markup[Strong[Star Markup[Space] Star]]"},
  ParseCase{"#[a [b] c]", "Markup[Hash ContentBlock[LeftBracket Markup[Text Space Text Text Text Space Text] RightBracket]]"},
  ParseCase{"#[a ] b]", "Markup[Hash ContentBlock[LeftBracket Markup[Text Space] RightBracket] Space Text Error(unexpected closing bracket)]"},
  ParseCase{"a [b] c", "Markup[Text Space Text Text Text Space Text]"},
  ParseCase{"]", "Markup[Error(unexpected closing bracket)]"},
  ParseCase{"#[a", "Markup[Hash ContentBlock[Error(unclosed delimiter) Markup[Text]]]"},
  ParseCase{"@r[x]", "Markup[Ref[RefMarker ContentBlock[LeftBracket Markup[Text] RightBracket]]]"},
  ParseCase{"@r [x]", "Markup[Ref[RefMarker] Space Text Text Text]"},
  ParseCase{"a: b", "Markup[Text Text Space Text]"},
  ParseCase{"\\# ~ 'q' `r` http://x.y <l>", "Markup[Escape Space Shorthand Space SmartQuote Text SmartQuote Space Raw[RawDelim Text RawDelim] Space Link Space Label]"},
  ParseCase{"a\\\nb", "Markup[Text Linebreak Space Text]"},
  ParseCase{"```x```", "Markup[Raw[RawDelim RawLang RawDelim]{empty raw text}]"},
  ParseCase{"a */", "Markup[Text Space Error(unexpected end of block comment)]"}));

INSTANTIATE_TEST_SUITE_P(Embedded, MarkupParse, testing::Values(
  ParseCase{"#x.y", "Markup[Hash FieldAccess[Ident Dot Ident]]"},
  ParseCase{"#x. ", "Markup[Hash Ident Text]"},
  ParseCase{"#x.", "Markup[Hash Ident Text]"},
  ParseCase{"#x .y", "Markup[Hash Ident Space Text]"},
  ParseCase{"#f(1)[2]", "Markup[Hash FuncCall[Ident Args[LeftParen Int RightParen ContentBlock[LeftBracket Markup[Text] RightBracket]]]]"},
  ParseCase{"#f (1)", "Markup[Hash Ident Space Text]"},
  ParseCase{"#let x = 1;", "Markup[Hash LetBinding[Let Space Ident Space Eq Space Int] Semicolon]"},
  ParseCase{"#let x = 1 y", "Markup[Hash LetBinding[Let Space Ident Space Eq Space Int] Error(expected semicolon or line break) Space Text]"},
  ParseCase{"#x;", "Markup[Hash Ident Semicolon]"},
  ParseCase{"#x ;", "Markup[Hash Ident Space Text]"},
  ParseCase{"# x", "Markup[Hash Error(expected expression) Space Text]"},
  ParseCase{"#", "Markup[Hash Error(expected expression)]"},
  ParseCase{"#\nx", "Markup[Hash Error(expected expression) Space Text]"},
  ParseCase{"#-x", "Markup[Hash Error(unexpected minus) Text]"},
  ParseCase{"#_", "Markup[Hash Error(unexpected underscore)]"},
  ParseCase{"#if a {b}\nelse {c}", "Markup[Hash Conditional[If Space Ident Space CodeBlock[LeftBrace Code[Ident] RightBrace]] Space Text Space Text]"},
  ParseCase{"#let f(x) = x\n= H", "Markup[Hash LetBinding[Let Space Closure[Ident Params[LeftParen Ident RightParen] Space Eq Space Ident]] Space Heading[HeadingMarker Space Markup[Text]]]"},
  ParseCase{"#show heading: set text(red)", "Markup[Hash ShowRule[Show Space Ident Colon Space SetRule[Set Space Ident Args[LeftParen Ident RightParen]]]]"},
  ParseCase{"#{a\nb}", "Markup[Hash CodeBlock[LeftBrace Code[Ident Space Ident] RightBrace]]"},
  ParseCase{"#x *y*", "Markup[Hash Ident Space Strong[Star Markup[Text] Star]]"},
  ParseCase{"#x*y*", "Markup[Hash Ident Text Strong[Error(unclosed delimiter) Markup[]]]"}));

TEST(MarkupParse, ErrorHints) {
  struct Case {
    std::string source;
    std::string message;
    std::vector<std::string> hints;
  };
  for (const Case& c : {
           Case{"#[a ] b]", "unexpected closing bracket", {"try using a backslash escape: \\]"}},
           Case{"**", "no text within stars", {"using multiple consecutive stars (e.g. **) has no additional effect"}},
           Case{"__", "no text within underscores",
                {"using multiple consecutive underscores (e.g. __) has no additional effect"}},
           Case{"#-x", "unexpected minus", {"to use a unary operator here, wrap the entire expression in parentheses"}},
       }) {
    auto errors = parse(c.source).errors();
    ASSERT_EQ(errors.size(), 1u) << c.source;
    EXPECT_EQ(errors[0].message, c.message);
    std::vector<std::string> hints;
    for (const auto& h : errors[0].hints) hints.push_back(h.message);
    EXPECT_EQ(hints, c.hints) << c.source;
  }
}

TEST(MarkupParse, TheTokenAfterAnEmbeddedExpressionIsLexedAgainInMarkup) {
  // `-1` after the expression is markup (a minus shorthand), not a code operator.
  EXPECT_EQ(compact_tree(parse("#x -1")), "Markup[Hash Ident Space Shorthand Text]");
}

}  // namespace
}  // namespace morvel
