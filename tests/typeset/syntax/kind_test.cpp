#include "typeset/syntax/kind.hpp"

#include <gtest/gtest.h>

namespace morvel {
namespace {

TEST(SyntaxKind, NamesAndBlocks) {
  EXPECT_EQ(static_cast<int>(SyntaxKind::DestructAssignment), 136);
  EXPECT_EQ(static_cast<int>(SyntaxKind::Not), 78);
  EXPECT_EQ(static_cast<int>(SyntaxKind::As), 97);
  EXPECT_EQ(static_cast<int>(SyntaxKind::LeftBrace), 46);
  EXPECT_EQ(static_cast<int>(SyntaxKind::RightParen), 51);
  EXPECT_EQ(kind_name(SyntaxKind::DestructAssignment), "destructuring assignment expression");
  EXPECT_EQ(kind_name(SyntaxKind::Let), "keyword `let`");
  EXPECT_EQ(kind_name(SyntaxKind::Not), "operator `not`");
  EXPECT_EQ(kind_name(SyntaxKind::None), "`none`");
  EXPECT_EQ(kind_name(SyntaxKind::End), "end of tokens");
  EXPECT_EQ(kind_debug_name(SyntaxKind::MathFieldAccess), "MathFieldAccess");
  std::size_t longest = 0;
  for (int i = 0; i < kSyntaxKindCount; ++i) longest = std::max(longest, kind_name(static_cast<SyntaxKind>(i)).size());
  EXPECT_EQ(longest, kind_name(SyntaxKind::DestructAssignment).size());
}

TEST(SyntaxKind, Predicates) {
  for (int i = 0; i < kSyntaxKindCount; ++i) {
    const auto k = static_cast<SyntaxKind>(i);
    EXPECT_EQ(is_keyword(k), i >= 78 && i <= 97) << i;
    EXPECT_EQ(is_grouping(k), i >= 46 && i <= 51) << i;
    EXPECT_EQ(is_trivia(k), i == 2 || i == 3 || i == 4 || i == 7 || i == 9) << i;
    EXPECT_EQ(is_error(k), i == 1) << i;
  }
  EXPECT_TRUE(is_terminator(SyntaxKind::End));
  EXPECT_TRUE(is_terminator(SyntaxKind::RightBracket) && is_grouping(SyntaxKind::RightBracket));
  EXPECT_FALSE(is_terminator(SyntaxKind::LeftParen));
  EXPECT_FALSE(is_trivia(SyntaxKind::Linebreak));
  EXPECT_FALSE(is_keyword(SyntaxKind::Ident) || is_keyword(SyntaxKind::Bool));
}

}  // namespace
}  // namespace morvel
