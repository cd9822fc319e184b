// Small enumerations kept in JSON columns: a name, or a one-key object whose
// value is null (or the carried text); nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "domain/cremation/chain_rules.hpp"
#include "domain/patch/patch_json.hpp"
#include "domain/patch/place_work.hpp"
#include "domain/staffing/appointment_seat.hpp"
#include "domain/staffing/staffing_need.hpp"
#include "store/codec/seat_records.hpp"
#include "store/codec/task_type_action.hpp"
#include "support/json/json.hpp"

namespace pelora::store {
namespace {

template <class E>
std::function<std::string(std::string_view)> reader() {
  return [](std::string_view text) -> std::string {
    auto v = json::from_text<E>(text);
    if (!v) return "!" + v.error().to_string();
    return "=" + json::to_text(*v);
  };
}

TEST(ColumnWords, NamesObjectsAndRefusals) {
  struct Case {
    std::function<std::string(std::string_view)> read;
    std::string_view text;
    std::string_view result;  // "=" and the written form, or "!" and the start of the error
  };
  const auto employment = reader<domain::StaffEmployment>();
  const auto status = reader<domain::SeatStatus>();
  const auto who = reader<domain::PlaceWorkWho>();
  const Case cases[] = {
      {employment, R"("fest")", R"(="fest")"},
      {employment, R"( {"fest" : null} )", R"(="fest")"},
      {employment, R"({"fest":true})", "!invalid type: boolean `true`, expected unit"},
      {employment, R"("Fest")",
       "!unknown variant `Fest`, expected one of `fest`, `aushilfe`, `reserve` at line 1 column 6"},
      {employment, R"({"fest":null,"reserve":null})", "!expected value at line 1 column 13"},
      {employment, "{}", "!expected value at line 1 column 2"},
      {employment, "{1:null}", "!key must be a string at line 1 column 2"},
      {employment, R"({"fest" null})", "!expected `:` at line 1 column"},
      {employment, R"({"fest":null)", "!EOF while parsing an object at line 1 column"},
      {employment, "", "!EOF while parsing a value at line 1 column 0"},
      {employment, "null", "!expected value"},
      {employment, R"(["fest"])", "!expected value"},
      {status, "3", "!expected value"},
      {status, R"("by_hand")", R"(="by_hand")"},
      {reader<domain::SeatOrigin>(), R"("auto")", "!unknown variant `auto`, expected `need` or `hand`"},
      {reader<domain::CremationDocumentWay>(), R"("paper")", R"(="paper")"},
      {reader<SendTo>(), R"("contact")", R"(="contact")"},
      {reader<RecipientChannel>(), R"("sms")", R"(="sms")"},
      {reader<RecipientChannel>(), "null", "!expected value"},
      {who, R"("gaertner")", R"(="gaertner")"},
      {who, R"({"place":"loc-1"})", R"(={"place":"loc-1"})"},
      {who, R"("place")", "!invalid type: unit variant, expected newtype variant"},
      {who, R"({"place":1})", "!invalid type: integer `1`, expected a string"},
  };
  for (const auto& c : cases) {
    const std::string got = c.read(c.text);
    EXPECT_TRUE(got.starts_with(c.result)) << c.text << " -> " << got;
  }
}

}  // namespace
}  // namespace pelora::store
