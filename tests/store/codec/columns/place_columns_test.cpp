// The JSON forms of the place, place-kind and tenant-settings columns: what
// the writers produce byte for byte, what the readers accept, and what each
// column reads as when its text is damaged.
#include "store/codec/columns/place_columns.hpp"

#include <gtest/gtest.h>

#include <string>

#include "domain/patch/patch_json.hpp"
#include "support/json/json.hpp"
#include "tests/store/codec/columns/round_trip.hpp"

namespace pelora::store {
namespace {

using namespace domain;

using testing_support::Case;
using testing_support::round_trip;

class ColumnForms : public testing::TestWithParam<Case> {};

TEST_P(ColumnForms, ReadsAndWritesBack) { testing_support::expect_case(GetParam()); }

const Case kCases[] = {
    // Contacts: the label is left out when absent.
    {"ContactEntry", round_trip<ContactEntry>, R"({"value":"030 1234"})", R"({"value":"030 1234"})"},
    {"ContactEntry", round_trip<ContactEntry>, R"({"label":null,"value":"a@b.de"})", R"({"value":"a@b.de"})"},
    {"ContactEntry", round_trip<ContactEntry>, R"({"value":"a@b.de","label":""})", R"({"value":"a@b.de","label":""})"},
    {"ContactEntry", round_trip<ContactEntry>, R"({"label":"Büro"})", "error: missing field `value`"},

    // Grave kinds: nothing is required; key, name and both flags always written.
    {"GraveKind", round_trip<GraveKind>, "{}", R"({"key":"","name":"","cross_allowed":false,"anonymous":false})"},
    {"GraveKind", round_trip<GraveKind>, R"({"years":null,"funeral_kind":null})",
     R"({"key":"","name":"","cross_allowed":false,"anonymous":false})"},
    {"GraveKind", round_trip<GraveKind>,
     R"({"key":"wahl","name":"Wahlgrab","years":20,"price_cents":-500,"cross_allowed":true,"anonymous":false,"funeral_kind":"erd"})",
     R"({"key":"wahl","name":"Wahlgrab","years":20,"price_cents":-500,"cross_allowed":true,"anonymous":false,"funeral_kind":"erd"})"},
    {"GraveKind", round_trip<GraveKind>, R"({"colour":"grün","key":"k"})",
     R"({"key":"k","name":"","cross_allowed":false,"anonymous":false})"},
    {"GraveKind", round_trip<GraveKind>, R"(["k","K",0])",
     R"({"key":"k","name":"K","years":0,"cross_allowed":false,"anonymous":false})"},
    {"GraveKind", round_trip<GraveKind>, R"({"years":65536})", "error: invalid value: integer `65536`"},
    {"GraveKind", round_trip<GraveKind>, R"({"years":-1})", "error: invalid value: integer `-1`"},
    {"GraveKind", round_trip<GraveKind>, R"({"name":"a","name":"b"})", "error: duplicate field `name`"},

    // The works catalogue of a kind and the works of a place.
    {"PlaceWork", round_trip<PlaceWork>, R"({"label":"Grab richten"})", R"({"key":"","label":"Grab richten"})"},
    {"PlaceWork", round_trip<PlaceWork>, R"({"key":"grab-richten"})", "error: missing field `label`"},
    {"PlaceWorkAssignment", round_trip<PlaceWorkAssignment>, R"({"work":"grab-richten","who":"friedhof"})",
     R"({"work":"grab-richten","who":"friedhof"})"},
    {"PlaceWorkAssignment", round_trip<PlaceWorkAssignment>, R"({"who":{"gaertner":null},"work":"w"})",
     R"({"work":"w","who":"gaertner"})"},
    {"PlaceWorkAssignment", round_trip<PlaceWorkAssignment>, R"({"work":"w","who":{"place":"loc-7"}})",
     R"({"work":"w","who":{"place":"loc-7"}})"},
    {"PlaceWorkAssignment", round_trip<PlaceWorkAssignment>, R"({"work":"w","who":"Gaertner"})",
     "error: unknown variant `Gaertner`, expected one of `friedhof`, `bestatter`, `gaertner`, `place`"},
    {"PlaceWorkAssignment", round_trip<PlaceWorkAssignment>, R"({"work":"w","who":"place"})", "error: invalid type"},
    {"PlaceWorkAssignment", round_trip<PlaceWorkAssignment>, R"({"who":"bestatter"})", "error: missing field `work`"},

    // A rota leaves out what it does not have; '{}' is no rota.
    {"PlaceRota", round_trip<PlaceRota>, "{}", "{}"},
    {"PlaceRota", round_trip<PlaceRota>, R"({"members":["a","b"]})", R"({"members":["a","b"]})"},
    {"PlaceRota", round_trip<PlaceRota>, R"({"members":[],"reference":"2026-01-08"})", R"({"reference":"2026-01-08"})"},
    {"PlaceRota", round_trip<PlaceRota>, R"({"members":["a"],"reference":null})", R"({"members":["a"]})"},
    {"PlaceRota", round_trip<PlaceRota>, R"({"reference":"2026-02-30"})", "error: "},

    // Areas and town parts: `name` required, `towns` always written.
    {"PlaceArea", round_trip<PlaceArea>, R"({"name":"x"})", R"({"name":"x","towns":[]})"},
    {"PlaceArea", round_trip<PlaceArea>, R"(["Nord",["A","B"]])", R"({"name":"Nord","towns":["A","B"]})"},
    {"PlaceArea", round_trip<PlaceArea>, R"({"towns":["a"]})", "error: missing field `name`"},

    // Crematorium rules: flags only when true, set numbers even when 0.
    {"CrematoriumRules", round_trip<CrematoriumRules>, "{}", "{}"},
    {"CrematoriumRules", round_trip<CrematoriumRules>, R"({"cremation_offset_workdays":0,"last_stop":false})",
     R"({"cremation_offset_workdays":0})"},
    {"CrematoriumRules", round_trip<CrematoriumRules>,
     R"({"urn_delivered":true,"documents":[{"name":"Totenschein","way":"paper","deadline":{"days":3,"workdays":false}},{"name":"Antrag","way":{"mail":null}}],"coroner_on_site":true,"urn_ready_from":""})",
     R"({"documents":[{"name":"Totenschein","way":"paper","deadline":{"days":3}},{"name":"Antrag","way":"mail"}],"coroner_on_site":true,"urn_ready_from":"","urn_delivered":true})"},
    {"CrematoriumRules", round_trip<CrematoriumRules>, R"({"documents":[{"way":"mail"}]})",
     "error: missing field `name`"},
    {"CrematoriumRules", round_trip<CrematoriumRules>, R"({"documents":[{"name":"A","way":"fax"}]})",
     "error: unknown variant `fax`, expected `mail` or `paper`"},

    // Place times are always written in full; trips name a vehicle only when set.
    {"PlaceTimes", round_trip<PlaceTimes>, R"({"pickup":[["08:00"],[],[],[],[],[],[]]})",
     R"({"pickup":[["08:00"],[],[],[],[],[],[]],"delivery":[[],[],[],[],[],[],[]],"opening":[[],[],[],[],[],[],[]]})"},
    {"PlaceTimes", round_trip<PlaceTimes>, R"({"opening":[[],[],[],[],[],[],[]],"extra":1})",
     R"({"pickup":[[],[],[],[],[],[],[]],"delivery":[[],[],[],[],[],[],[]],"opening":[[],[],[],[],[],[],[]]})"},
    {"PlaceTimes", round_trip<PlaceTimes>, R"({"pickup":[[],[],[],[],[],[]]})", "error: invalid length 6"},
    {"PlaceTimes", round_trip<PlaceTimes>, R"({"pickup":[[800],[],[],[],[],[],[]]})", "error: invalid type"},
    {"PlaceTrips", round_trip<PlaceTrips>, R"({"week":[[],[],["12:00"],[],[],[],[]],"vehicle_id":null})",
     R"({"week":[[],[],["12:00"],[],[],[],[]]})"},
    {"PlaceTrips", round_trip<PlaceTrips>, R"({"vehicle_id":"v1"})",
     R"({"week":[[],[],[],[],[],[],[]],"vehicle_id":"v1"})"},

    // The small records inside cemetery rules, and ceremony rules.
    {"ClosedDays", round_trip<ClosedDays>, R"({"from":"2026-12-24","to":"2026-12-24"})",
     R"({"from":"2026-12-24","to":"2026-12-24"})"},
    {"ClosedDays", round_trip<ClosedDays>, R"({"from":"2026-12-24","to":"2026-12-26","note":""})",
     R"({"from":"2026-12-24","to":"2026-12-26"})"},
    {"ClosedDays", round_trip<ClosedDays>, "{}", R"({"from":"","to":""})"},
    {"ClosedDays", round_trip<ClosedDays>, R"(["2026-12-24"])", R"({"from":"2026-12-24","to":""})"},
    {"BurialCapacity", round_trip<BurialCapacity>, "{}", "{}"},
    {"BurialCapacity", round_trip<BurialCapacity>, R"({"urns":null,"coffins":3,"noon":"12:00"})", R"({"coffins":3})"},
    {"BurialCapacity", round_trip<BurialCapacity>, R"({"urns":0,"mixed":true,"noon":"13:00"})",
     R"({"urns":0,"mixed":true,"noon":"13:00"})"},
    {"BurialCapacity", round_trip<BurialCapacity>, R"({"urns":-1})", "error: invalid value: integer `-1`"},
    {"FixedWay", round_trip<FixedWay>, "{}", R"({"from":"","minutes":0})"},
    {"FixedWay", round_trip<FixedWay>, R"({"minutes":4294967296})", "error: invalid value: integer `4294967296`"},
    {"CeremonyRules", round_trip<CeremonyRules>, "{}", "{}"},
    {"CeremonyRules", round_trip<CeremonyRules>, R"({"window":"09:00-17:00","cemetery_hours":false})",
     R"({"window":"09:00-17:00"})"},
    {"CeremonyRules", round_trip<CeremonyRules>, R"({"window":null,"cemetery_hours":true})",
     R"({"cemetery_hours":true})"},

    // Free days carry all three keys; the day is "MM-DD" or "YYYY-MM-DD".
    {"FreeDay", round_trip<std::vector<FreeDay>>, R"([{"date":"12-24","name":"Heiligabend","half":true}])",
     R"([{"date":"12-24","name":"Heiligabend","half":true}])"},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"2026-12-24","name":"x","half":false})",
     R"({"date":"2026-12-24","name":"x","half":false})"},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"02-29","name":"x","half":false})",
     R"({"date":"02-29","name":"x","half":false})"},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"2026-12-4","name":"x","half":false})",
     "error: Das Datum „2026-12-4“ ist ungültig."},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"02-30","name":"x","half":false})",
     "error: Das Datum „02-30“ ist ungültig."},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"13-01","name":"x","half":false})",
     "error: Das Datum „13-01“ ist ungültig."},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"2027-02-29","name":"x","half":false})",
     "error: Das Datum „2027-02-29“ ist ungültig."},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"24.12.2026","name":"x","half":false})",
     "error: Das Datum „24.12.2026“ ist ungültig."},
    {"FreeDay", round_trip<FreeDay>, R"({"date":"12-24","name":"Heiligabend"})", "error: missing field `half`"},
    {"FreeDay", round_trip<FreeDay>, R"(["12-24","Heiligabend"])", "error: invalid length 2"},

    // Working hours need both ends; chain settings leave out what is unset.
    {"WorkHours", round_trip<WorkHours>, R"({"from":"07:30","to":"16:00"})", R"({"from":"07:30","to":"16:00"})"},
    {"WorkHours", round_trip<WorkHours>, R"({"from":"07:30"})", "error: missing field `to`"},
    {"CremationChainSettings", round_trip<CremationChainSettings>, "{}", "{}"},
    {"CremationChainSettings", round_trip<CremationChainSettings>,
     R"({"vehicle_id":"v","coroner_weekday":0,"registry_workdays":null})", R"({"coroner_weekday":0,"vehicle_id":"v"})"},
    {"CremationChainSettings", round_trip<CremationChainSettings>, R"({"coroner_weekday":300})",
     "error: invalid value: integer `300`"},
};

INSTANTIATE_TEST_SUITE_P(Places, ColumnForms, testing::ValuesIn(kCases), testing_support::case_name);

TEST(PlaceColumns, LenientColumnsReadDamagedTextAsEmpty) {
  const char* damaged[] = {"", "nicht json", "{", "[", "true", "\"x\""};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(grave_kinds_of(text).empty());
    EXPECT_TRUE(contacts_of(text).empty());
    EXPECT_TRUE(place_works_of(text).empty());
    EXPECT_TRUE(kind_works_of(text).empty());
    EXPECT_TRUE(place_areas_of(text).empty());
    EXPECT_EQ(place_rota_of(text), PlaceRota{});
    EXPECT_EQ(place_times_of(text), PlaceTimes{});
    EXPECT_EQ(place_trips_of(text), PlaceTrips{});
    EXPECT_EQ(ceremony_rules_of(text), CeremonyRules{});
    EXPECT_EQ(work_hours_of(text), WorkHours{});
    EXPECT_EQ(cremation_chain_of(text), CremationChainSettings{});
  }
  EXPECT_TRUE(grave_kinds_of(R"([{"key":"a"},{"years":65536}])").empty());
  EXPECT_EQ(grave_kinds_of("[{}]"), std::vector<GraveKind>{GraveKind{}});
  EXPECT_FALSE(crematorium_rules_of("[").has_value());
  EXPECT_EQ(crematorium_rules_of("{}"), CrematoriumRules{});
}

TEST(PlaceColumns, OneBadElementEmptiesTheWholeList) {
  EXPECT_TRUE(place_areas_of(R"([{"name":"a","towns":["x"]},{"towns":["y"]}])").empty());
  EXPECT_TRUE(kind_works_of(R"([{"key":"a","label":"A"},{"key":"b"}])").empty());
  EXPECT_TRUE(place_works_of(R"([{"work":"a","who":"friedhof"},{"work":"b","who":"place"}])").empty());
  ASSERT_EQ(place_works_of(R"([{"work":"a","who":{"place":"p1"}}])").size(), 1u);
  EXPECT_EQ(place_works_of(R"([{"work":"a","who":{"place":"p1"}}])")[0].who,
            PlaceWorkWho::place("p1"));
  EXPECT_EQ(work_hours_of(R"({"from":"07:30","to":"16:00"})"), (WorkHours{"07:30", "16:00"}));
}

TEST(PlaceColumns, TownPartsAndFreeDaysReportDamagedText) {
  auto parts = town_parts_of("[{}]");
  ASSERT_FALSE(parts.has_value());
  EXPECT_EQ(parts.error().code(), ErrorCode::Encoding);
  EXPECT_NE(parts.error().message().find("missing field `name`"), std::string::npos) << parts.error().message();
  ASSERT_TRUE(town_parts_of("[]").has_value());
  EXPECT_TRUE(town_parts_of("[]")->empty());

  auto days = free_days_of(R"([{"date":"12-24","name":"Heiligabend"}])");
  ASSERT_FALSE(days.has_value());
  EXPECT_EQ(days.error().code(), ErrorCode::Encoding);
  ASSERT_TRUE(free_days_of("[]").has_value());
}

TEST(PlaceColumns, WorkWeek) {
  struct Row {
    const char* text;
    int days;  // -1: refused with the work-week message
  };
  const Row rows[] = {{"[1,2,3,4,5]", 0x1F}, {"[5,1,1]", 0x11}, {"[7]", 0x40},
                      {"[]", -1},           {"[0,1]", -1},      {"[8]", -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    auto week = read_work_week(row.text);
    if (row.days < 0) {
      ASSERT_FALSE(week.has_value());
      EXPECT_EQ(week.error().message, "Mindestens ein Arbeitstag von Montag bis Sonntag.");
    } else {
      ASSERT_TRUE(week.has_value());
      EXPECT_EQ(*week, row.days);
    }
  }
  EXPECT_FALSE(read_work_week("[256]").has_value());
  EXPECT_EQ(write_work_week(0x11), "[1,5]");
}

}  // namespace
}  // namespace pelora::store
