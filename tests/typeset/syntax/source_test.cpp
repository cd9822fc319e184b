#include "typeset/syntax/source.hpp"

#include <gtest/gtest.h>

namespace morvel {
namespace {

using Starts = std::vector<LineStart>;

TEST(LineIndex, Starts) {
  struct Case {
    std::string text;
    Starts starts;
  };
  for (const Case& c : {
           Case{"", {{0, 0}}},
           Case{"a\r\nb", {{0, 0}, {3, 3}}},
           Case{"a\rb\nc", {{0, 0}, {2, 2}, {4, 4}}},
           Case{"a\vb\fc", {{0, 0}, {2, 2}, {4, 4}}},
           Case{"\U0001F600\nx", {{0, 0}, {5, 3}}},
           Case{"a\n", {{0, 0}, {2, 2}}},
           Case{"a\u2028b\u0085", {{0, 0}, {4, 2}, {7, 4}}},
       }) {
    EXPECT_EQ(LineIndex::starts_of(c.text), c.starts) << c.text;
  }
}

TEST(LineIndex, Conversions) {
  LineIndex index("ab\n\u00E4x\ncd");
  using LC = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(index.byte_to_line_column(0), (LC{0, 0}));
  EXPECT_EQ(index.byte_to_line_column(3), (LC{1, 0}));
  EXPECT_EQ(index.byte_to_line_column(5), (LC{1, 1}));
  EXPECT_FALSE(index.byte_to_line_column(4));  // inside ä
  EXPECT_EQ(index.byte_to_line_column(9), (LC{2, 2}));  // the text length
  EXPECT_FALSE(index.byte_to_line_column(10));
  EXPECT_EQ(index.line_column_to_byte(1, 1), 5u);
  EXPECT_EQ(index.line_column_to_byte(1, 3), 7u);  // past the line break: start of the next line
  EXPECT_FALSE(index.line_column_to_byte(1, 4));
  EXPECT_EQ(index.line_column_to_byte(2, 2), 9u);
  EXPECT_FALSE(index.line_column_to_byte(3, 0));
}

TEST(Source, FindsNodesBySpan) {
  const FileRecord main_record{std::nullopt, SourcePath::from_normalized("/source-test.mvl")};
  const FileRecord other_record{std::nullopt, SourcePath::from_normalized("/source-test-other.mvl")};
  const FileId id = FileId::intern(main_record);
  const FileId other = FileId::intern(other_record);
  Source source(id, "= Hi *there*");
  EXPECT_EQ(source.text(), "= Hi *there*");
  EXPECT_EQ(source.root().span().id(), id.value());
  const SyntaxNode& strong = source.root().children()[0].children()[2].children()[2];
  ASSERT_EQ(strong.kind(), SyntaxKind::Strong);
  auto found = source.find(strong.span());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->kind(), SyntaxKind::Strong);
  EXPECT_EQ(found->offset(), 5u);
  EXPECT_EQ(found->parent()->kind(), SyntaxKind::Markup);
  EXPECT_FALSE(source.find(Span::from_number(other.value(), strong.span().number())));
  EXPECT_FALSE(source.find(Span::detached()));
  auto by_range = source.find(Span::from_range(id.value(), 5, 12));
  ASSERT_TRUE(by_range);
  EXPECT_EQ(by_range->kind(), SyntaxKind::Strong);
  EXPECT_EQ(source.range(strong.span().number()), (std::pair<std::uint64_t, std::uint64_t>{5, 12}));
  EXPECT_EQ(source.range(strong.span().number(), std::pair<std::uint32_t, std::uint32_t>{1, 3}),
            (std::pair<std::uint64_t, std::uint64_t>{6, 8}));
  EXPECT_FALSE(source.range(1));

  // A text whose tree is a single node still gets a numbered span.
  Source empty(id, "");
  EXPECT_TRUE(empty.root().span().is_number());
  EXPECT_EQ(empty.root().span().id(), id.value());
}

}  // namespace
}  // namespace morvel
