#include <gtest/gtest.h>

#include "parse_case.hpp"

namespace morvel {
namespace {

using testing_support::ParseCase;

class MathParse : public testing::TestWithParam<ParseCase> {};

// Equations are written in markup; the case gives the tree of the equation's
// body only when the source is exactly one equation.
TEST_P(MathParse, Tree) { testing_support::expect_tree([](std::string_view t) { return parse(t); }, GetParam()); }

#define EQ(body) "Markup[Equation[Dollar " body " Dollar]]"

INSTANTIATE_TEST_SUITE_P(Math, MathParse, testing::Values(
  ParseCase{"$x$", EQ("Math[MathText]")},
  ParseCase{"$ x $", "Markup[Equation[Dollar Space Math[MathText] Space Dollar]]"},
  ParseCase{"$a", "Markup[Equation[Error(unclosed delimiter) Math[MathText]]]"},
  ParseCase{"$(a+b)/2$", EQ("Math[MathFrac[Math[LeftParen Math[MathText MathText MathText] RightParen] Slash MathText]]")},
  ParseCase{"$[a+b]/2$", EQ("Math[MathFrac[MathDelimited[MathText Math[MathText MathText MathText] MathText] Slash MathText]]")},
  ParseCase{"$sqrt(x)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen MathText RightParen]]]")},
  ParseCase{"$sqrt (x)$", EQ("Math[MathIdent Space MathDelimited[MathText Math[MathText] MathText]]")},
  ParseCase{"$f(x)^2$", EQ("Math[MathAttach[Math[MathText MathDelimited[MathText Math[MathText] MathText]] Hat MathText]]")},
  ParseCase{"$2(x)^2$", EQ("Math[MathText MathAttach[MathDelimited[MathText Math[MathText] MathText] Hat MathText]]")},
  ParseCase{"$x'_1$", EQ("Math[MathAttach[MathText MathPrimes Underscore MathText]]")},
  ParseCase{"$x '$", EQ("Math[MathText Space MathPrimes]")},
  ParseCase{"$n!$", EQ("Math[Math[MathText MathText]]")},
  ParseCase{"$n !$", EQ("Math[MathText Space MathText]")},
  ParseCase{"$a_b_c$", EQ("Math[MathAttach[MathText Underscore MathAttach[MathText Underscore MathText]]]")},
  ParseCase{"$a^2_1$", EQ("Math[MathAttach[MathText Hat MathText Underscore MathText]]")},
  ParseCase{"$x/y/z$", EQ("Math[MathFrac[MathFrac[MathText Slash MathText] Slash MathText]]")},
  ParseCase{"$a_1/2$", EQ("Math[MathFrac[MathAttach[MathText Underscore MathText] Slash MathText]]")},
  ParseCase{"$a/b_1$", EQ("Math[MathFrac[MathText Slash MathAttach[MathText Underscore MathText]]]")},
  ParseCase{"$a_$", EQ("Math[MathAttach[MathText Underscore Error(expected expression)]]")},
  ParseCase{"$_a$", EQ("Math[Error(unexpected underscore) MathText]")},
  ParseCase{"$[a, b)$", EQ("Math[MathDelimited[MathText Math[MathText MathText Space MathText] MathText]]")},
  ParseCase{"$(a$", EQ("Math[Math[MathText MathText]]")},
  ParseCase{"$)$", EQ("Math[MathText]")},
  ParseCase{"$[|x|]$", EQ("Math[MathDelimited[MathShorthand Math[MathText] MathShorthand]]")},
  ParseCase{"$\u221Bx$", EQ("Math[MathRoot[Root MathText]]")},
  ParseCase{"$\u221A(x)$", EQ("Math[MathRoot[Root Math[LeftParen Math[MathText] RightParen]]]")},
  ParseCase{"$#x + 1$", EQ("Math[Hash Ident Space MathText Space MathText]")},
  ParseCase{"$a & b \\ c$", EQ("Math[MathText Space MathAlignPoint Space MathText Space Linebreak Space MathText]")},
  ParseCase{"$mat(1, 2; 3, 4)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen MathText Comma Space MathText Semicolon Space MathText Comma Space MathText RightParen]]]")},
  ParseCase{"$fn(x: 1, ..args)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Named[Ident Colon Space MathText] Comma Space Spread[Dots MathIdent] RightParen]]]")},
  ParseCase{"$fn(x:= 1)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Math[MathText MathShorthand Space MathText] RightParen]]]")},
  ParseCase{"$fn(.. a)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Math[MathText MathText Space MathText] RightParen]]]")},
  ParseCase{"$fn(a b, c)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Math[MathText Space MathText] Comma Space MathText RightParen]]]")},
  ParseCase{"$fn(,)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Math[] Comma RightParen]]]")},
  ParseCase{"$fn(x: 1, x: 2)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Named[Ident Colon Space MathText] Comma Space Named[Error(duplicate argument: x) Colon Space MathText] RightParen]]]")},
  ParseCase{"$fn(x:)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Named[Ident Colon Math[Error(expected expression)]] RightParen]]]")},
  ParseCase{"$fn(_: 1)$", EQ("Math[MathCall[MathIdent MathArgs[LeftParen Named[Error(expected identifier, found underscore) Colon Space MathText] RightParen]]]")},
  ParseCase{"$fn(a b c$", EQ("Math[MathCall[MathIdent MathArgs[Error(unclosed delimiter) Math[MathText Space MathText Space MathText]]]]")},
  ParseCase{"$alpha.alt(x)$", EQ("Math[MathCall[MathFieldAccess[MathIdent Dot MathIdent] MathArgs[LeftParen MathText RightParen]]]")}));

#undef EQ

TEST(MathParse, WholeTextEntryPoints) {
  EXPECT_EQ(compact_tree(parse_math("a b")), "Math[MathText Space MathText]");
  EXPECT_EQ(compact_tree(parse_math("")), "Math[]");
  EXPECT_EQ(compact_tree(parse_math("a$b")), "Math[MathText Error(unexpected dollar sign) MathText]");
}

}  // namespace
}  // namespace morvel
