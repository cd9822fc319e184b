#include "workflow/requests/part_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelora::workflow::requests {
namespace {

TEST(PlaceRows, OneRowPerIdInOrderWithoutMerging) {
  EXPECT_TRUE(place_rows({}).empty());
  const std::vector<domain::ListRow> rows = place_rows({"a", "b", "a"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, "a");
  EXPECT_EQ(rows[1].id, "b");
  EXPECT_EQ(rows[0], rows[2]);
  ASSERT_EQ(rows[1].values.size(), 1u);
  EXPECT_EQ(rows[1].values.at("place"), domain::FieldValue::text("b"));
}

// An entry stands for one request part; the fake request logic finds matches
// or options in the parts it is told about and records what it was asked.
struct Entry {
  std::string part;
};

struct FakeLogic {
  std::vector<std::string> holding;
  std::vector<std::string> asked;
  std::vector<bool> flags;

  std::vector<int> matches(const Entry& e, const RequestParty& party) {
    asked.push_back(e.part);
    EXPECT_EQ(party.id, "friedhof");
    return std::find(holding.begin(), holding.end(), e.part) != holding.end() ? std::vector<int>{1}
                                                                              : std::vector<int>{};
  }
};

TEST(PartSearch, FirstQualifyingEntryAndNoneAfterIt) {
  const RequestParty party{.id = "friedhof"};
  const std::vector<Entry> entries = {{"feier"}, {"beisetzung"}, {"kaffee"}};
  struct Row {
    std::vector<std::string> holding;
    std::optional<std::string> found;
    std::vector<std::string> asked;
  };
  for (const Row& row : {Row{{"feier", "kaffee"}, "feier", {"feier"}},
                         Row{{"beisetzung", "kaffee"}, "beisetzung", {"feier", "beisetzung"}},
                         Row{{}, std::nullopt, {"feier", "beisetzung", "kaffee"}}}) {
    FakeLogic logic{row.holding, {}, {}};
    auto by_matches = first_part_with_matches(
        entries, party, [&](const Entry& e, const RequestParty& p) { return logic.matches(e, p); });
    EXPECT_EQ(by_matches ? std::optional(by_matches->part) : std::nullopt, row.found);
    EXPECT_EQ(logic.asked, row.asked);

    FakeLogic options{row.holding, {}, {}};
    auto by_options =
        first_entry_with_options(entries, party, true, [&](const Entry& e, const RequestParty& p, bool f) {
          options.flags.push_back(f);
          return options.matches(e, p);
        });
    EXPECT_EQ(by_options ? std::optional(by_options->part) : std::nullopt, row.found);
    EXPECT_EQ(options.asked, row.asked);
    EXPECT_EQ(options.flags, std::vector<bool>(row.asked.size(), true));  // passed through unchanged
  }
  FakeLogic none;
  EXPECT_EQ(first_part_with_matches(std::vector<Entry>{}, party,
                                    [&](const Entry& e, const RequestParty& p) { return none.matches(e, p); }),
            std::nullopt);
  EXPECT_TRUE(none.asked.empty());
}

}  // namespace
}  // namespace pelora::workflow::requests
