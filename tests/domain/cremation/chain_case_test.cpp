#include "domain/cremation/chain_case.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

Date mar(int d) { return make_date(2025, 3, d); }
DateTime at_(Date d, int h, int m = 0) { return DateTime{d, time::TimeOfDay(h, m)}; }
FieldValue berlin(Date d, int h, int m = 0) {
  return FieldValue::date_time(time::OffsetDateTime{at_(d, h, m), time::UtcOffset::hm(1)});
}

struct ChainCaseTest : ::testing::Test {
  FieldValues values;
  std::optional<FieldValue> get(std::string_view key) const { return field_values::get(values, key); }
  ValueLookup lookup() const { return lookup_fn; }
  std::function<std::optional<FieldValue>(std::string_view)> lookup_fn = [this](std::string_view k) { return get(k); };
  WorkCalendar cal;
  ChainRules rules() const {
    ChainRules r;
    r.delivery_weekdays = r.urn_weekdays = {0, 1, 2, 3, 4};
    r.coroner_weekday = 1;
    r.coroner_time = time::TimeOfDay(10, 0);
    r.registry_workdays = 1;
    r.cremation_offset_workdays = 1;
    return r;
  }
};

TEST_F(ChainCaseTest, Moments) {
  values["a"] = FieldValue::date(mar(3));
  values["b"] = FieldValue::date_time(time::OffsetDateTime{at_(mar(3), 23, 30), time::UtcOffset::utc()});
  values["c"] = FieldValue::text("2025-03-03");
  EXPECT_EQ(read_moment(lookup(), "a"), (Moment{mar(3), std::nullopt}));
  EXPECT_EQ(read_moment(lookup(), "b"), (Moment{mar(4), time::TimeOfDay(0, 30)}));
  EXPECT_EQ(read_moment(lookup(), "c"), std::nullopt);
  EXPECT_EQ(read_moment(lookup(), "d"), std::nullopt);
  EXPECT_EQ(earliest_moment({read_moment(lookup(), "b"), std::nullopt, read_moment(lookup(), "a")}), at_(mar(3), 0));
  EXPECT_EQ(earliest_moment({std::nullopt}), std::nullopt);
}

TEST_F(ChainCaseTest, RegistryFacts) {
  ChainFollow follow;
  follow.registry_workdays = {"x", "y", "z"};
  follow.no_stamp = "nostamp";
  struct Case {
    std::optional<FieldValue> x, y;
    std::optional<std::uint32_t> want;
  } cases[] = {
      {FieldValue::text("+5"), FieldValue::text("7"), 5},
      {FieldValue::text(" 12 "), std::nullopt, 12},
      {FieldValue::text("61"), FieldValue::text("7"), std::nullopt},
      {FieldValue::text("abc"), FieldValue::text("7"), 7},
      {FieldValue::boolean(true), FieldValue::text("8"), 8},
      {FieldValue::text("99999999999"), FieldValue::text("9"), 9},
  };
  for (const auto& c : cases) {
    values.clear();
    if (c.x) values["x"] = *c.x;
    if (c.y) values["y"] = *c.y;
    EXPECT_EQ(registry_facts(lookup(), follow).registry_workdays, c.want);
  }
  EXPECT_FALSE(registry_facts(lookup(), follow).no_stamp);
  values["nostamp"] = FieldValue::boolean(true);
  EXPECT_TRUE(registry_facts(lookup(), follow).no_stamp);
  EXPECT_EQ(registry_facts(lookup(), std::nullopt), RegistryFacts{});
}

TEST_F(ChainCaseTest, DoctorPapersAndSlot) {
  EXPECT_EQ(doctor_papers_state(lookup(), {}), DoctorPapers{});
  values["transfer.doctor_papers"] = FieldValue::boolean(false);
  EXPECT_EQ(doctor_papers_state(lookup(), {}), (DoctorPapers{true, std::nullopt}));
  values["transfer.doctor_papers"] = FieldValue::boolean(true);
  EXPECT_EQ(doctor_papers_state(lookup(), {"2025-03-03T09:00:00Z"}), DoctorPapers{});
  EXPECT_EQ(doctor_papers_state(lookup(), {"2025-03-03T09:00:00Z", "2025-03-04T09:00:00Z"}),
            (DoctorPapers{true, at_(mar(4), 10)}));
  EXPECT_EQ(doctor_papers_state(lookup(), {"x", "kaputt"}), (DoctorPapers{true, std::nullopt}));
  values["transfer.doctor_papers_at"] = FieldValue::date(mar(2));
  EXPECT_EQ(doctor_papers_state(lookup(), {}), (DoctorPapers{true, at_(mar(2), 0)}));

  values["slip"] = FieldValue::text("2025-03-04T10:00|2025-03-04T10:30");
  EXPECT_EQ(inspection_range(lookup(), "slip"), std::nullopt);
  values["cremation.inspection_at"] = berlin(mar(4), 10, 1);
  EXPECT_EQ(inspection_range(lookup(), "slip"), std::nullopt);
  values["cremation.inspection_at"] = berlin(mar(4), 10);
  EXPECT_EQ(inspection_range(lookup(), "slip"), (std::pair{at_(mar(4), 10), at_(mar(4), 10, 30)}));
  values["slip"] = FieldValue::text("2025-03-04T10:00");
  EXPECT_EQ(inspection_range(lookup(), "slip"), std::nullopt);

  EXPECT_EQ(cremation_day(lookup()), std::nullopt);
  values["cremation.planned_at"] = FieldValue::date(mar(7));
  EXPECT_EQ(cremation_day(lookup()), mar(7));
  values["cremation.cremated_on"] = FieldValue::date(mar(6));
  EXPECT_EQ(cremation_day(lookup()), mar(6));
}

TEST_F(ChainCaseTest, Evaluate) {
  ChainFacts facts;
  facts.plan_only = true;
  const DateTime now = at_(mar(3), 12);
  EXPECT_FALSE(cremation_chain::evaluate(lookup(), rules(), facts, now, cal));
  values["transfer.planned_at"] = berlin(mar(3), 8);
  auto out = cremation_chain::evaluate(lookup(), rules(), facts, now, cal);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->appointment, at_(mar(4), 10));
  EXPECT_EQ(out->plan.delivery_on, mar(4));

  // Police: nothing until the release; then neither delivery nor window before it.
  values["transfer.police"] = FieldValue::boolean(true);
  EXPECT_FALSE(cremation_chain::evaluate(lookup(), rules(), facts, now, cal));
  values["custody.released_at"] = FieldValue::date(mar(10));
  out = cremation_chain::evaluate(lookup(), rules(), facts, now, cal);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->appointment, std::nullopt);
  EXPECT_EQ(out->plan.delivery_on, mar(10));

  // No stamp needed: the stamp is the start's day.
  values.erase("transfer.police");
  facts.no_stamp = true;
  out = cremation_chain::evaluate(lookup(), rules(), facts, now, cal);
  EXPECT_EQ(out->plan.stamped_on, mar(3));

  // The follow-up runs while the chain is open.
  facts.plan_only = false;
  values["transfer.taken_over_at"] = berlin(mar(3), 8);
  out = cremation_chain::evaluate(lookup(), rules(), facts, at_(mar(5), 9), cal);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->missed, std::nullopt);
  EXPECT_EQ(out->readiness, CoronerReadiness::Ready);
  // An entered inspection without clock time takes the coroner's time.
  values["cremation.inspection_at"] = FieldValue::date(mar(11));
  out = cremation_chain::evaluate(lookup(), rules(), facts, at_(mar(5), 9), cal);
  EXPECT_EQ(out->appointment, at_(mar(11), 10));
}

}  // namespace
}  // namespace pelora::domain
