#include "store/db/column_table.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

struct Plot {
  std::string id;
  std::optional<std::string> note;
  std::uint8_t depth = 0;
  std::optional<std::uint32_t> rows;
  bool kept = false;
  std::vector<std::string> words;
  std::size_t note_length = 0;
};

std::vector<std::string> words_of(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at <= s.size();) {
    const std::size_t end = std::min(s.find(' ', at), s.size());
    if (end > at) out.emplace_back(s.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

Result<std::size_t> length_of(std::optional<std::string_view> s) {
  if (s && s->empty()) return std::unexpected(Error::encoding("empty note"));
  return s ? s->size() : 0;
}

constexpr auto kPlotRow =
    column_table(column<&Plot::id>("id"), column<&Plot::note>("note"), column<&Plot::depth>("depth"),
                 column<&Plot::rows>("rows"), column<&Plot::kept>("kept <> 0"), column<&Plot::words, words_of>("words"),
                 column<&Plot::note_length, length_of>("note"));

class ColumnTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(execute_script(*c, "CREATE TABLE plots(id, note, depth, rows, kept, words)")); }
  void put(Params values) { ASSERT_TRUE(execute(*c, "INSERT INTO plots VALUES (?1, ?2, ?3, ?4, ?5, ?6)", values)); }
  Result<std::vector<Plot>> plots() { return query_rows(*c, kPlotRow.select("FROM plots ORDER BY id"), {}, kPlotRow); }
  std::unique_ptr<Connection> c = testing::memory_connection();
};

TEST_F(ColumnTableTest, TheSelectListIsTheDeclaredColumnsInOrder) {
  EXPECT_EQ(kPlotRow.list(), "id, note, depth, rows, kept <> 0, words, note");
  EXPECT_EQ(kPlotRow.select("FROM plots"), "SELECT id, note, depth, rows, kept <> 0, words, note FROM plots");
}

TEST_F(ColumnTableTest, ReadsEachColumnIntoItsMember) {
  put({"a", "Reihe 4", 2, 7, 1, "Eiche  Linde"});
  put({"b", std::nullopt, 255, std::nullopt, 0, ""});
  auto got = plots();
  ASSERT_TRUE(got) << got.error().message();
  ASSERT_EQ(got->size(), 2u);
  const Plot& a = (*got)[0];
  EXPECT_EQ(a.id, "a");
  EXPECT_EQ(a.note, "Reihe 4");
  EXPECT_EQ(a.depth, 2);
  EXPECT_EQ(a.rows, 7u);
  EXPECT_TRUE(a.kept);
  EXPECT_EQ(a.words, (std::vector<std::string>{"Eiche", "Linde"}));
  EXPECT_EQ(a.note_length, 7u);
  const Plot& b = (*got)[1];
  EXPECT_EQ(b.note, std::nullopt);
  EXPECT_EQ(b.depth, 255);
  EXPECT_EQ(b.rows, std::nullopt);
  EXPECT_FALSE(b.kept);
  EXPECT_TRUE(b.words.empty());
  EXPECT_EQ(b.note_length, 0u);
}

// A column that does not read fails the row with the error its reader gives,
// naming its place in the list; the first such column is the one reported.
TEST_F(ColumnTableTest, AColumnThatFailsGivesItsOwnError) {
  struct Case {
    const char* label;
    Params values;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"null text",
       {std::nullopt, "x", 1, 1, 1, ""},
       "sqlite: invalid column type NULL at index: 0, name: id (wanted text)"},
      {"too deep", {"a", "x", 256, 1, 1, ""}, "sqlite: integer 256 out of range at index 2"},
      {"negative rows", {"a", "x", 1, -1, 1, ""}, "sqlite: integer -1 out of range at index 3"},
      {"text rows",
       {"a", "x", 1, "7", 1, ""},
       "sqlite: invalid column type TEXT at index: 3, name: rows (wanted integer)"},
      {"number as words",
       {"a", "x", 1, 1, 1, 5},
       "sqlite: invalid column type INTEGER at index: 5, name: words (wanted text)"},
      {"codec refuses", {"a", "", 1, 1, 1, ""}, "encoding: empty note"},
      {"first of two", {"a", "x", 300, 1, 1, 5}, "sqlite: integer 300 out of range at index 2"},
  };
  for (const auto& k : cases) {
    ASSERT_TRUE(execute(*c, "DELETE FROM plots"));
    put(k.values);
    auto got = plots();
    ASSERT_FALSE(got) << k.label;
    EXPECT_EQ(got.error().message(), k.message) << k.label;
  }
}

}  // namespace
}  // namespace pelora::store
