// Seat swaps, trip states and cemetery recipients.
#include "store/codec/seat_records.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(SeatSwapJson, ReaderAndWriter) {
  test::run_text_cases("seat_swap_read.txt", read_seat_swap, write_seat_swap);
}

TEST(SeatSwapJson, NullColumnIsNoSwapAndBadTextFails) {
  auto none = read_swap_of(std::nullopt);
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  EXPECT_FALSE(read_swap_of(std::string(R"({"seat":1})")).has_value());
}

TEST(TripStateJson, UnreadableTextIsTheEmptyState) {
  const std::vector<std::pair<std::optional<std::string>, std::string>> rows = {
      {std::nullopt, R"({"cases":[],"written":"","entered":[],"told":[]})"},
      {"{}", R"({"cases":[],"written":"","entered":[],"told":[]})"},
      {R"({"cases":["C1"],"told":[0,2]})", R"({"cases":["C1"],"written":"","entered":[],"told":[0,2]})"},
      {R"([["C1"],"W",[1]])", R"({"cases":["C1"],"written":"W","entered":[1],"told":[]})"},
      {R"({"entered":[-1]})", R"({"cases":[],"written":"","entered":[],"told":[]})"},
      {R"({"written":null})", R"({"cases":[],"written":"","entered":[],"told":[]})"},
      {R"({"cases":["C1"],"cases":[]})", R"({"cases":[],"written":"","entered":[],"told":[]})"},
  };
  for (const auto& [column, text] : rows)
    EXPECT_EQ(json::to_text(trip_state_of(column)), text) << column.value_or("NULL");
}

TEST(CemeteryRecipientJson, UnreadableListIsEmpty) {
  const std::vector<CemeteryRecipient> list = {{RecipientChannel::email, "a@b.de", std::nullopt},
                                               {RecipientChannel::sms, "12 34", "N"}};
  const std::string text = write_recipients(list);
  EXPECT_EQ(text, R"([{"channel":"email","value":"a@b.de","name":null},{"channel":"sms","value":"12 34","name":"N"}])");
  EXPECT_EQ(recipients_of(text), list);
  EXPECT_EQ(write_recipients({}), "[]");
  EXPECT_EQ(recipients_of(std::string(R"([{"channel":"email","value":"x"},["sms","1"]])")),
            (std::vector<CemeteryRecipient>{{RecipientChannel::email, "x", std::nullopt},
                                            {RecipientChannel::sms, "1", std::nullopt}}));
  for (const char* bad : {R"([{"channel":"fax","value":"1"}])", R"([{"value":"x"}])", R"({"channel":"sms"})", "x"})
    EXPECT_TRUE(recipients_of(std::string(bad)).empty()) << bad;
  EXPECT_TRUE(recipients_of(std::nullopt).empty());
}

}  // namespace
}  // namespace pelora::store
