// Room layouts, other invoice recipients, absence approvals and DATEV options.
#include "store/codec/master_records.hpp"

#include <gtest/gtest.h>

#include "store/codec/datev_options.hpp"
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

TEST(OtherRecipientJson, ReaderWriterAndListing) {
  test::run_text_cases("other_recipient_read.txt", read_other_recipient,
                       [](const OtherRecipient& r) { return write_other_recipient(r); });
  EXPECT_EQ(write_other_recipient(std::nullopt), "");
  EXPECT_FALSE(other_recipient_of("").has_value());
  EXPECT_FALSE(other_recipient_of(R"({"name":"N","email":null})").has_value());
  EXPECT_EQ(other_recipient_of(R"({"name":"N"})"), (OtherRecipient{"N", "", "", "", "", "", ""}));
}

TEST(FirmIdsJson, AnythingButAListOfTextsIsEveryFirm) {
  EXPECT_EQ(firm_ids_of(R"(["f1","b"])"), (std::vector<std::string>{"f1", "b"}));
  for (const char* every : {"[]", "", "kaputt", R"({"f1":true})", "[1]", R"(["f1",null])", "null"})
    EXPECT_TRUE(firm_ids_of(every).empty()) << every;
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
