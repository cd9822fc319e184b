// Room layouts, other invoice recipients, absence approvals and DATEV options.
#include "store/codec/master_records.hpp"

#include <gtest/gtest.h>

#include "store/codec/datev_options.hpp"
#include "store/codec/text_list.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(RoomLayoutJson, ReaderAndWriter) {
  test::run_text_cases("room_layout_read.txt", read_room_layout,
                       [](const RoomLayout& l) { return *write_room_layout(l); });
}

TEST(RoomLayoutJson, NoLayoutAndUnreadableLayoutAreNone) {
  EXPECT_FALSE(write_room_layout(std::nullopt).has_value());
  EXPECT_FALSE(room_layout_of(std::nullopt).has_value());
  EXPECT_FALSE(room_layout_of(std::string(R"({"columns":1,"rows":1,"cells":[-1]})")).has_value());
  EXPECT_EQ(room_layout_of(std::string(R"({"columns":0,"rows":0,"cells":[]})")), (RoomLayout{0, 0, {}}));
}

TEST(RoomLayoutFit, FollowsTheRoomsNumberOfPlaces) {
  using Cells = std::vector<std::optional<std::uint32_t>>;
  constexpr std::nullopt_t e = std::nullopt;
  struct Row {
    const char* what;
    std::uint32_t places;
    RoomLayout given;
    RoomLayout fitted;
  };
  const Row rows[] = {
      {"already fitting", 3, {3, 1, Cells{1, 2, 3}}, {3, 1, Cells{1, 2, 3}}},
      {"places beyond the room are emptied", 2, {2, 2, Cells{4, 1, e, 3}}, {2, 2, Cells{2, 1, e, e}}},
      {"missing places fill empty cells row by row", 4, {2, 2, Cells{e, 3, e, e}}, {2, 2, Cells{1, 3, 2, 4}}},
      {"the rest goes into padded new rows", 5, {2, 1, Cells{2, e}}, {2, 3, Cells{2, 1, 3, 4, 5, e}}},
      {"zero columns give rows of one cell", 2, {0, 0, Cells{}}, {0, 2, Cells{1, 2}}},
      {"cells beyond rows times columns stand", 3, {2, 1, Cells{e, e, e}}, {2, 1, Cells{1, 2, 3}}},
      {"no places empties every cell", 0, {1, 2, Cells{1, 2}}, {1, 2, Cells{e, e}}},
  };
  for (const Row& row : rows) EXPECT_EQ(fit_room_layout(row.places, row.given), row.fitted) << row.what;
  EXPECT_EQ(fit_room_layout(3, std::nullopt), std::nullopt);
}

TEST(OtherRecipientJson, ReaderWriterAndListing) {
  test::run_text_cases("other_recipient_read.txt", read_other_recipient,
                       [](const OtherRecipient& r) { return write_other_recipient(r); });
  EXPECT_EQ(write_other_recipient(std::nullopt), "");
  EXPECT_FALSE(other_recipient_of("").has_value());
  EXPECT_FALSE(other_recipient_of(R"({"name":"N","email":null})").has_value());
  EXPECT_EQ(other_recipient_of(R"({"name":"N"})"), (OtherRecipient{"N", "", "", "", "", "", ""}));
}

TEST(FirmIdsJson, AnythingButAListOfTextsIsEveryFirm) {
  EXPECT_EQ(text_list_of(R"(["f1","b"])"), (std::vector<std::string>{"f1", "b"}));
  for (const char* every : {"[]", "", "kaputt", R"({"f1":true})", "[1]", R"(["f1",null])", "null"})
    EXPECT_TRUE(text_list_of(every).empty()) << every;
}

TEST(ApprovalJson, UnreadableListIsEmpty) {
  EXPECT_TRUE(approvals_of("[]").empty());
  EXPECT_EQ(approvals_of(R"([{"at":"t","staff_id":"p","x":[1]},["q","u"]])"),
            (std::vector<Approval>{{"p", "t"}, {"q", "u"}}));
  for (const char* bad : {R"([{"staff_id":"p"}])", R"([] [])", R"([["p"]])", "{}", ""})
    EXPECT_TRUE(approvals_of(bad).empty()) << bad;
  const std::vector<std::pair<std::string, std::string>> errors = {
      {R"([{"staff_id":"p"}])", "missing field `at`"},
      {R"([{"at":"t"}])", "missing field `staff_id`"},
      {R"([{"staff_id":"p","at":"t","at":"u"}])", "duplicate field `at`"},
      {"[[]]", "invalid length 0, expected struct Approval with 2 elements"},
      {R"([["p"]])", "invalid length 1, expected struct Approval with 2 elements"},
  };
  for (const auto& [text, message] : errors) {
    auto r = read_approvals(text);
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error().message, message) << text;
  }
}

}  // namespace
}  // namespace pelora::store

namespace pelora::store {
namespace {

TEST(DatevOptionsJson, UnreadableTextGivesTheDefaults) {
  const std::vector<std::pair<std::string, DatevOptions>> rows = {
      {"{}", {}},
      {R"({"per_customer":true,"debtor_from":10000,"debtor_to":19999,"other":[1]})",
       {true, 10000, 19999, false, "", ""}},
      {"[true,1,2]", {true, 1, 2, false, "", ""}},
      {R"({"payments":true,"cash_account":"1000","transit_account":"1360"})", {false, 0, 0, true, "1000", "1360"}},
      {R"({"per_customer":true,"debtor_from":"1"})", {}},
      {R"({"per_customer":true,"debtor_from":-1})", {}},
      {R"({"per_customer":true,"debtor_to":4294967296})", {}},
      {R"({"payments":true,"payments":true})", {}},
      {R"({"payments":true} x)", {}},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(datev_options_of(text), expected) << text;
}

}  // namespace
}  // namespace pelora::store
