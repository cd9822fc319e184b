#include "workflow/requests/request_context.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "tests/workflow/definition/fixture.hpp"
#include "tests/workflow/time_text.hpp"
#include "workflow/requests/termin_text.hpp"

namespace pelora::workflow::requests {
namespace {

using domain::FieldValue;

using test::at;

TEST(TerminText, GermanShortFormInBerlin) {
  EXPECT_EQ(format_termin(at("2026-03-05T13:30:00Z")), "Do 05.03.2026, 14:30");
  EXPECT_EQ(format_termin(at("2026-07-01T10:05:59Z")), "Mi 01.07.2026, 12:05");
  EXPECT_EQ(format_termin(at("2026-07-01T12:05:59+02:00")), "Mi 01.07.2026, 12:05");
  EXPECT_EQ(format_termin(at("2026-03-05T23:30:00Z")), "Fr 06.03.2026, 00:30");
  EXPECT_TRUE(same_instant(at("2026-07-01T10:05:59Z"), at("2026-07-01T12:05:59+02:00")));
  EXPECT_FALSE(same_instant(at("2026-07-01T10:05:59Z"), at("2026-07-01T10:05:59.5Z")));
  EXPECT_EQ(termin_texts("{termin} oder {termin}, {neu}", {"Mo", "Di"}, "neu"),
            (std::vector<std::string>{"Mo oder Mo, neu", "Di oder Di, neu"}));
  EXPECT_TRUE(termin_texts("{termin}", {}, "").empty());
}

// The request block of the funeral home's definition: the ceremony (first
// round falls back on the ceremony date) and the burial, which may be
// handled apart with its own fixed date.
struct Requests : ::testing::Test {
  Definition definition =
      workflow::test::read_definition(workflow::test::read_file(workflow::test::data_dir() / "bestattungshaus.json"));
  domain::Schema schema = definition.field_schema();
  domain::FieldValues values;
  std::set<std::string, std::less<>> own_calendar;
  std::function<std::optional<FieldValue>(std::string_view)> get = [this](std::string_view key) {
    return domain::field_values::get(values, key);
  };
  RequestContext ctx{&*definition.requests, &schema, get, &own_calendar, std::nullopt};
  const RequestPart& feier = definition.requests->parts[0];
  const RequestPart& burial = definition.requests->parts[1];
};

TEST_F(Requests, RoundDatesComeFromListedFieldsThenTheFollowOn) {
  EXPECT_EQ(round_pair(ctx), (std::pair<Date, Date>{}));
  values.emplace("ceremony.date", FieldValue::date_time(at("2026-03-10T11:00:00+01:00")));
  EXPECT_FALSE(part_round_date(ctx, feier, Round::First).has_value());  // its condition is undecided
  values.emplace("ceremony.wanted", FieldValue::boolean(true));
  EXPECT_EQ(part_round_date(ctx, feier, Round::First), at("2026-03-10T10:00:00Z"));
  EXPECT_FALSE(listed_round_date(ctx, feier, Round::First).has_value());
  values.emplace("request.ceremony_first", FieldValue::date(time::Date(2026, 3, 9)));  // a date is passed over
  EXPECT_EQ(part_round_date(ctx, feier, Round::First), at("2026-03-10T10:00:00Z"));
  values.insert_or_assign("request.ceremony_first", FieldValue::date_time(at("2026-03-09T14:00:00+01:00")));
  values.emplace("request.burial_first", FieldValue::date_time(at("2026-03-11T10:00:00+01:00")));
  EXPECT_EQ(context_round_date(ctx, Round::First), at("2026-03-09T13:00:00Z"));
  EXPECT_EQ(latest_first_round_date(ctx), at("2026-03-11T09:00:00Z"));
  EXPECT_EQ(first_round_date_of(ctx, "beisetzung"), at("2026-03-11T09:00:00Z"));
  EXPECT_FALSE(first_round_date_of(ctx, "keins").has_value());
}

TEST_F(Requests, APartSwitchedOnApartHasItsOwnEntryAndFixedDate) {
  values.emplace("request.burial_first", FieldValue::date_time(at("2026-03-11T10:00:00+01:00")));
  values.emplace("burial.apart", FieldValue::text("true"));  // only yes switches it on
  EXPECT_EQ(part_entries(ctx).size(), 1u);
  EXPECT_EQ(focus_part(ctx, "beisetzung").focus, std::nullopt);
  EXPECT_EQ(context_round_date(ctx, Round::First), at("2026-03-11T09:00:00Z"));

  values.insert_or_assign("burial.apart", FieldValue::boolean(true));
  const auto entries = part_entries(ctx.with_focus("beisetzung"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].focus, std::nullopt);
  EXPECT_EQ(entries[1].focus, "beisetzung");
  EXPECT_FALSE(context_round_date(ctx, Round::First).has_value());  // no longer in the joint request
  EXPECT_TRUE(latest_first_round_date(ctx).has_value());
  const RequestContext own = focus_part(ctx, "beisetzung");
  EXPECT_EQ(context_round_date(own, Round::First), at("2026-03-11T09:00:00Z"));
  EXPECT_EQ(fixed_key(own), "burial.date");
  EXPECT_EQ(fixed_key(ctx), "request.fixed");

  // The own second round, and the fixed date matched to a round.
  values.emplace("request.burial_second", FieldValue::date_time(at("2026-03-12T10:00:00+01:00")));
  values.emplace("burial.date", FieldValue::date_time(at("2026-03-12T09:00:00Z")));
  EXPECT_EQ(part_round_date(own, burial, Round::Second), at("2026-03-12T09:00:00Z"));
  EXPECT_EQ(fixed_round(own), Round::Second);
  values.insert_or_assign("burial.date", FieldValue::date(time::Date(2026, 3, 12)));
  EXPECT_EQ(fixed_round(own), std::nullopt);
}

TEST_F(Requests, CoveredPartsFollowConditionsPlacesAndFocus) {
  const RequestParty& friedhof = *party(*definition.requests, "friedhof");
  const RequestParty& pfarrei = *party(*definition.requests, "pfarrei");
  EXPECT_EQ(party(*definition.requests, "niemand"), nullptr);
  values.emplace("request.burial_first", FieldValue::date_time(at("2026-03-11T10:00:00+01:00")));
  EXPECT_TRUE(covered_parts_of(ctx, friedhof).empty());  // its place is not chosen yet
  values.emplace("burial.cemetery", FieldValue::ref("fh-nord"));
  EXPECT_EQ(covered_parts_of(ctx, friedhof),
            (std::vector<CoveredPart>{{at("2026-03-11T09:00:00Z"), std::nullopt, "beisetzung", "Beisetzung"}}));
  EXPECT_TRUE(covered_parts_of(ctx, pfarrei).empty());  // the ceremony has no date
  values.emplace("burial.apart", FieldValue::boolean(true));
  EXPECT_TRUE(covered_parts_of(ctx, friedhof).empty());
  EXPECT_EQ(covered_parts_of(focus_part(ctx, "beisetzung"), friedhof).size(), 1u);
}

}  // namespace
}  // namespace pelora::workflow::requests
