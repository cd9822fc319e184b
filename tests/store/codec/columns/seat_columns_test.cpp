// The JSON forms of seats, staffing needs, shift plans, cemetery rules,
// transfer pricing and the rights and sight records, and what their columns
// read as when damaged.
#include "store/codec/columns/seat_columns.hpp"

#include <gtest/gtest.h>

#include <string>

#include "domain/rights/rights_json.hpp"
#include "support/json/json.hpp"
#include "tests/store/codec/columns/round_trip.hpp"

namespace pelora::store {
namespace {

using namespace domain;
using testing_support::Case;
using testing_support::round_trip;

class RecordForms : public testing::TestWithParam<Case> {};

TEST_P(RecordForms, ReadsAndWritesBack) { testing_support::expect_case(GetParam()); }

const Case kCases[] = {
    // Staffing seats: activity and employments required, parts optional.
    {"StaffingSeat", round_trip<std::vector<StaffingSeat>>, R"([{"activity_id":"a","employments":["fest"]}])",
     R"([{"activity_id":"a","employments":["fest"]}])"},
    {"StaffingSeat", round_trip<StaffingSeat>, R"({"activity_id":"a"})", "error: missing field `employments`"},
    {"StaffingSeat", round_trip<StaffingSeat>, R"({"activity_id":"a","employments":["Fest"]})",
     "error: unknown variant `Fest`"},
    {"StaffingSeat", round_trip<StaffingSeat>, R"({"activity_id":"a","employments":[{"reserve":null}]})",
     R"({"activity_id":"a","employments":["reserve"]})"},
    {"StaffingSeat", round_trip<StaffingSeat>, R"({"activity_id":"a","employments":[]})",
     R"({"activity_id":"a","employments":[]})"},
    {"StaffingSeat", round_trip<StaffingSeat>, R"(["a",["aushilfe"]])",
     R"({"activity_id":"a","employments":["aushilfe"]})"},
    {"StaffingSeat", round_trip<StaffingSeat>, R"(["a"])", "error: invalid length 1, expected struct StaffingSeat"},
    {"HelperSeat", round_trip<HelperSeat>, R"(["a",["aushilfe"]])", R"({"activity_id":"a","employments":["aushilfe"]})"},
    {"HelperSeat", round_trip<HelperSeat>, R"(["a"])", "error: invalid length 1, expected struct HelperSeat"},
    {"HelperSeat", round_trip<HelperSeat>, R"({"activity_id":"a"})", "error: missing field `employments`"},

    // Appointment seats: staff_id always written, speech only when true.
    {"AppointmentSeat", round_trip<AppointmentSeat>,
     R"({"id":1,"activity_ids":["t"],"employments":["fest"],"parts":[],"origin":"need","status":"open","speech":false})",
     R"({"id":1,"activity_ids":["t"],"employments":["fest"],"parts":[],"staff_id":null,"origin":"need","status":"open"})"},
    {"AppointmentSeat", round_trip<AppointmentSeat>,
     R"({"status":{"automatic":null},"origin":"hand","parts":[],"employments":[],"activity_ids":[],"id":4294967295,"staff_id":"s1","speech":true})",
     R"({"id":4294967295,"activity_ids":[],"employments":[],"parts":[],"staff_id":"s1","origin":"hand","status":"automatic","speech":true})"},
    {"AppointmentSeat", round_trip<AppointmentSeat>,
     R"({"id":1,"activity_ids":[],"employments":[],"parts":[],"origin":"need","status":"Automatic"})",
     "error: unknown variant `Automatic`"},
    {"AppointmentSeat", round_trip<AppointmentSeat>,
     R"({"id":4294967296,"activity_ids":[],"employments":[],"parts":[],"origin":"need","status":"open"})",
     "error: invalid value: integer `4294967296`"},
    {"AppointmentSeat", round_trip<AppointmentSeat>,
     R"({"id":1,"activity_ids":[],"employments":[],"parts":[],"status":"open"})", "error: missing field `origin`"},
    {"AppointmentSeat", round_trip<AppointmentSeat>,
     R"({"id":1,"activity_ids":[],"employments":[],"parts":[],"parts":[],"origin":"need","status":"open"})",
     "error: duplicate field `parts`"},
    {"AppointmentSeat", round_trip<AppointmentSeat>, R"([1,[],[],[],null,"need","asked"])",
     R"({"id":1,"activity_ids":[],"employments":[],"parts":[],"staff_id":null,"origin":"need","status":"asked"})"},
    {"AppointmentSeat", round_trip<AppointmentSeat>, R"([1,[]])", "error: invalid length 2"},
    {"AppointmentSeat", round_trip<AppointmentSeat>, R"([1,[],[],[],null,"need"])", "error: invalid length 6"},

    // Seats of a case's process appointments.
    {"FlowSeats", round_trip<FlowSeats>, R"({"seats":[],"next_seat":3})", R"({"seats":[],"next_seat":3})"},
    {"FlowSeats", round_trip<FlowSeats>, R"({"seats":[],"helpers":0,"video":false,"at":null})",
     R"({"seats":[],"next_seat":0})"},
    {"FlowSeats", round_trip<FlowSeats>, R"({"at":"10:00","video_unplaced":true,"video":true,"helpers":2,"seats":[]})",
     R"({"seats":[],"helpers":2,"video":true,"video_unplaced":true,"next_seat":0,"at":"10:00"})"},
    {"FlowSeats", round_trip<FlowSeats>, R"({"helpers":1})", "error: missing field `seats`"},
    {"FlowSeats", round_trip<FlowSeats>, R"({"seats":[],"video":true,"video":false})", "error: duplicate field `video`"},
    {"FlowSeats", round_trip<FlowSeats>, "[]", "error: invalid length 0, expected struct FlowSeats with 6 elements"},
    {"FlowSeats", round_trip<FlowSeatMap>, R"({"trauerfeier":{"seats":[]},"Abholung":{"seats":[]}})",
     R"({"Abholung":{"seats":[],"next_seat":0},"trauerfeier":{"seats":[],"next_seat":0}})"},

    // Staff shift plans leave out empty lists.
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, "{}", "{}"},
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, R"({"blocks":[{"days":[0,1],"from":"08:00","to":"16:00"}],"x":1})",
     R"({"blocks":[{"days":[0,1],"from":"08:00","to":"16:00"}]})"},
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, R"({"blocks":[{"days":[0],"from":"08:00"}]})",
     "error: missing field `to`"},
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, R"({"blocks":[{"days":[0]}]})", "error: missing field `from`"},
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, R"({"blocks":[{"days":[256],"from":"a","to":"b"}]})",
     "error: invalid value: integer `256`"},
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, R"({"main_job_leave":[["2026-03-01"]]})",
     "error: invalid length 1, expected struct MainJobLeave with 2 elements"},
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, R"({"main_job_leave":[{"from":"2026-03-01","to":"2026-03-09"}]})",
     R"({"main_job_leave":[{"from":"2026-03-01","to":"2026-03-09"}]})"},
    {"StaffShiftPlan", round_trip<StaffShiftPlan>, R"({"leave_only_activities":[1]})", "error: invalid type"},

    // Cemetery rules leave out every key at its default.
    {"CemeteryRules", round_trip<CemeteryRules>, "{}", "{}"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"tolerance_minutes":60})", "{}"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"tolerance_minutes":30})", R"({"tolerance_minutes":30})"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"tolerance_minutes":-5})", "error: invalid value: integer `-5`"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"tolerance_minutes":7.5})", "error: invalid type"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"group_of":null,"holidays":false,"capacity":{}})", "{}"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"holidays":1})", "error: invalid type"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"group_of":null,"group_of":"x"})",
     "error: duplicate field `group_of`"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"urn_latest":["16:00",null,null,null,null,"12:00",null]})",
     R"({"urn_latest":["16:00",null,null,null,null,"12:00",null]})"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"urn_latest":[null,null,null,null,null,null]})",
     "error: invalid length 6, expected an array of length 7"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"urn_latest":[null,null,null,null,null,null,null,null]})",
     "error: trailing characters"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"ceremony_times":[["10:00","13:30"],[],[],[],[],[],[]]})",
     R"({"ceremony_times":[["10:00","13:30"],[],[],[],[],[],[]]})"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"(["f1"])", R"({"group_of":"f1"})"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"capacity":{"noon":"13:00"},"Holidays":true})",
     R"({"capacity":{"noon":"13:00"}})"},
    {"CemeteryRules", round_trip<CemeteryRules>, R"({"capacity":{"urns":0}})", R"({"capacity":{"urns":0}})"},
    {"CemeteryRules", round_trip<CemeteryRules>,
     R"({"ways":[{"from":"k","minutes":20}],"closed":[{"from":"2026-12-24","to":"2026-12-26","note":"Weihnachten"}],"holidays":true,"burial_step_minutes":30})",
     R"({"holidays":true,"closed":[{"from":"2026-12-24","to":"2026-12-26","note":"Weihnachten"}],"ways":[{"from":"k","minutes":20}],"burial_step_minutes":30})"},

    // Transfer pricing of a branch.
    {"TransferPricing", round_trip<TransferPricing>, "{}", "{}"},
    {"TransferPricing", round_trip<TransferPricing>, R"({"product_id":"p"})", R"({"product_id":"p"})"},
    {"TransferPricing", round_trip<TransferPricing>, R"({"fixed_cents":5000})", R"({"fixed_cents":5000})"},
    {"TransferPricing", round_trip<TransferPricing>,
     R"({"fixed_cents":9000,"per_km_cents":null,"zones":[{"price_cents":-100,"up_to_km":20}],"places":[["l1",5000]],"product_id":"p"})",
     R"({"product_id":"p","places":[{"location_id":"l1","price_cents":5000}],"zones":[{"up_to_km":20,"price_cents":-100}],"fixed_cents":9000})"},
    {"TransferPricing", round_trip<TransferPricing>, R"({"zones":[{"price_cents":100}]})",
     "error: missing field `up_to_km`"},
    {"TransferPricing", round_trip<TransferPricing>, R"({"per_km_cents":2.5})", "error: invalid type"},
    {"TransferPricing", round_trip<TransferPricing>, R"({"places":[["l1"]]})",
     "error: invalid length 1, expected struct PlacePrice with 2 elements"},
    {"TransferPricing", round_trip<TransferPricing>, R"({"zones":[],"zones":[]})", "error: duplicate field `zones`"},

    // Rights: map keys in the fixed order of the areas and rights.
    {"RawRights", round_trip<RawRights>, "{}", R"({"levels":{},"rights":[],"reach":{},"right_reach":{},"create":[]})"},
    {"RawRights", round_trip<RawRights>,
     R"({"levels":{"memorial":"sehen","kalender":"sehen","aufgaben":"alle","faelle":"bearbeiten","zzz":"x"},"right_reach":{"protokoll":"firma","antraege":"alle"}})",
     R"({"levels":{"faelle":"bearbeiten","aufgaben":"alle","kalender":"sehen","memorial":"sehen","zzz":"x"},"rights":[],"reach":{},"right_reach":{"antraege":"alle","protokoll":"firma"},"create":[]})"},
    {"RawRights", round_trip<RawRights>, R"({"levels":{},"levels":{}})", "error: duplicate field `levels`"},
    {"RawRights", round_trip<RawRights>, R"({"reach":{"faelle":null}})", "error: invalid type"},
    {"RawRights", round_trip<RawRights>, R"([{"faelle":"sehen"}])",
     R"({"levels":{"faelle":"sehen"},"rights":[],"reach":{},"right_reach":{},"create":[]})"},

    // Access and sight records.
    {"RawAccess", round_trip<RawAccess>, "{}",
     R"({"grants":[],"right_grants":[],"own":{"company_id":"","branch_ids":[],"firm_branch_ids":[]}})"},
    {"RawAccess", round_trip<RawAccess>, R"({"grants":[["faelle","sehen"]],"helper":null,"create_grants":[["orte"]]})",
     R"({"grants":[{"area":"faelle","level":"sehen"}],"right_grants":[],"create_grants":[{"kind":"orte"}],"own":{"company_id":"","branch_ids":[],"firm_branch_ids":[]}})"},
    {"RawAccess", round_trip<RawAccess>, R"({"grants":[{"level":"sehen"}]})", "error: missing field `area`"},
    {"RawAccess", round_trip<RawAccess>, R"({"grants":[["faelle"]]})",
     "error: invalid length 1, expected struct RawGrant with 3 elements"},
    {"RawAccess", round_trip<RawAccess>, R"({"right_grants":[[]]})",
     "error: invalid length 0, expected struct RawRightGrant with 2 elements"},
    {"RawVisibility", round_trip<RawVisibility>, R"({"cases":null})", R"({"areas":{}})"},
    {"RawVisibility", round_trip<RawVisibility>, R"({"cases":[]})", R"({"areas":{},"cases":[]})"},
    {"RawVisibility", round_trip<RawVisibility>, R"({"areas":{"kalender":{"all":true},"faelle":{"firms":["f1"]}}})",
     R"({"areas":{"faelle":{"all":false,"firms":["f1"],"branches":[]},"kalender":{"all":true,"firms":[],"branches":[]}}})"},
    {"Place", round_trip<Place>, "{}", R"({"company_id":null,"branch_id":null})"},
    {"Place", round_trip<Place>, R"(["f1"])", "error: invalid length 1, expected struct Place with 2 elements"},
};

INSTANTIATE_TEST_SUITE_P(Seats, RecordForms, testing::ValuesIn(kCases), testing_support::case_name);

TEST(SeatColumns, StaffingNeedsReportDamagedCells) {
  EXPECT_TRUE(staffing_seats_of("[]").has_value());
  auto bad = staffing_seats_of(R"([{"activity_id":"a"}])");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().code(), ErrorCode::Encoding);
  EXPECT_NE(bad.error().message().find("missing field `employments`"), std::string::npos);

  auto none = helper_seat_of(std::nullopt);
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  auto json_null = helper_seat_of("null");
  ASSERT_FALSE(json_null.has_value());
  EXPECT_EQ(json_null.error().code(), ErrorCode::Encoding);
  auto helper = helper_seat_of(R"({"activity_id":"a","employments":["fest"]})");
  ASSERT_TRUE(helper.has_value() && helper->has_value());
  EXPECT_EQ((*helper)->activity_id, "a");
}

TEST(SeatColumns, LenientColumnsReadDamagedTextAsEmpty) {
  const char* damaged[] = {"", "kaputt", "[", "null", "42"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(appointment_seats_of(text).empty());
    EXPECT_TRUE(flow_seats_of(text).empty());
    EXPECT_EQ(shift_plan_of(text), StaffShiftPlan{});
    EXPECT_EQ(cemetery_rules_of(text), CemeteryRules{});
    EXPECT_EQ(transfer_pricing_of(text), TransferPricing{});
  }
  // One bad entry empties the whole column, not only that entry.
  EXPECT_TRUE(flow_seats_of(R"({"a":{"seats":[]},"b":{"helpers":1}})").empty());
  EXPECT_TRUE(appointment_seats_of(
                  R"([{"id":-1,"activity_ids":[],"employments":[],"parts":[],"origin":"need","status":"open"}])")
                  .empty());
  // A text that does not read hides every rule, not only the bad key.
  EXPECT_EQ(cemetery_rules_of(R"({"holidays":true,"tolerance_minutes":-5})"), CemeteryRules{});
  EXPECT_EQ(shift_plan_of(R"({"leave_only_activities":["a"],"blocks":[{"days":[0],"from":"08:00"}]})"),
            StaffShiftPlan{});
}

TEST(SeatColumns, WritersOfSeatsFlowSeatsAndPricing) {
  EXPECT_EQ(write_appointment_seats({}), "[]");
  EXPECT_EQ(write_flow_seats({}), "{}");
  FlowSeatMap flows;
  flows["z#r1"].next_seat = 2;
  flows["B"].helpers = 1;
  EXPECT_EQ(write_flow_seats(flows), R"({"B":{"seats":[],"helpers":1,"next_seat":0},"z#r1":{"seats":[],"next_seat":2}})");
  EXPECT_EQ(flow_seats_of(write_flow_seats(flows)), flows);

  TransferPricing pricing;
  pricing.zones.push_back({10, 500});
  EXPECT_EQ(write_transfer_pricing(pricing), "");
  pricing.product_id = "p";
  EXPECT_EQ(write_transfer_pricing(pricing), R"({"product_id":"p","zones":[{"up_to_km":10,"price_cents":500}]})");
  EXPECT_EQ(transfer_pricing_of(write_transfer_pricing(pricing)), pricing);
}

}  // namespace
}  // namespace pelora::store
