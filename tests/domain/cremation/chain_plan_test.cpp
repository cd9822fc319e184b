#include "domain/cremation/chain_plan.hpp"

#include <gtest/gtest.h>

#include "domain/cremation/chain_documents.hpp"

namespace pelora::domain {
namespace {

// March 2025: the 3rd is a Monday.
Date mar(int d) { return make_date(2025, 3, d); }
DateTime at_(Date d, int h, int m = 0) { return DateTime{d, time::TimeOfDay(h, m)}; }

ChainRules rules(std::optional<int> coroner_weekday, std::uint32_t registry = 2, std::uint32_t offset = 1) {
  ChainRules r;
  r.delivery_weekdays = r.urn_weekdays = {0, 1, 2, 3, 4};
  if (coroner_weekday) {
    r.coroner_weekday = static_cast<std::uint8_t>(*coroner_weekday);
    r.coroner_time = time::TimeOfDay(10, 0);
  }
  r.registry_workdays = registry;
  r.cremation_offset_workdays = offset;
  return r;
}

TEST(ChainPlan, WorkingDays) {
  WorkCalendar cal;
  EXPECT_EQ(workdays_after(cal, mar(7), 1), mar(10));
  EXPECT_EQ(workdays_after(cal, mar(7), 0), mar(7));
  EXPECT_EQ(workdays_before(cal, mar(10), 1), mar(7));
  EXPECT_EQ(workdays_before(cal, mar(10), 2), mar(6));
  EXPECT_EQ(workdays_after(cal, mar(7), 1073741814), std::nullopt);
  EXPECT_EQ(workdays_before(cal, mar(7), 1073741779), std::nullopt);
  EXPECT_EQ(next_chain_day(cal, mar(8), {2}), mar(12));
  EXPECT_EQ(next_chain_day(cal, make_date(2200, 12, 1), {5}), std::nullopt);
  // A holiday Wednesday is skipped.
  EXPECT_EQ(next_chain_day(cal, make_date(2024, 12, 26), {2}), make_date(2025, 1, 8));
}

TEST(ChainPlan, Plan) {
  WorkCalendar cal;
  ChainRules wed = rules(2);
  auto p = plan_chain(at_(mar(3), 8), wed, {}, cal);
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, (ChainPlan{mar(5), mar(5), mar(6), mar(7), mar(5), mar(5), at_(mar(5), 10)}));

  // The coroner's day is the start's day only when the start is before the coroner time.
  EXPECT_EQ(plan_chain(at_(mar(5), 9), wed, {}, cal)->coroner, at_(mar(5), 10));
  EXPECT_EQ(plan_chain(at_(mar(5), 10), wed, {}, cal)->coroner, at_(mar(12), 10));
  // An entered inspection before the start is ignored.
  ChainDates early;
  early.inspection = at_(mar(3), 7);
  EXPECT_EQ(plan_chain(at_(mar(3), 8), wed, early, cal)->coroner, at_(mar(5), 10));

  struct Case {
    const char* what;
    ChainDates dates;
    ChainRules rules;
    Date delivery, cremation, urn, stamp;
  } cases[] = {
      {"transfer before the coroner day is replaced", {.transfer_on = mar(4)}, wed, mar(5), mar(6), mar(7), mar(5)},
      {"transfer after it stays", {.transfer_on = mar(10)}, wed, mar(10), mar(11), mar(12), mar(5)},
      {"planned cremation before delivery ignored", {.planned_on = mar(4)}, wed, mar(5), mar(6), mar(7), mar(5)},
      {"cremated always wins", {.cremated_on = mar(4)}, wed, mar(5), mar(4), mar(5), mar(5)},
      {"urn pickup before cremation ignored", {.urn_pickup_on = mar(5)}, wed, mar(5), mar(6), mar(7), mar(5)},
      {"urn received always wins", {.urn_received_on = mar(1)}, wed, mar(5), mar(6), mar(1), mar(5)},
      {"zero registry days: stamp on the start day", {}, rules(std::nullopt, 0), mar(3), mar(4), mar(5), mar(3)},
      {"stamp known", {.stamped_on = mar(11)}, wed, mar(11), mar(12), mar(13), mar(11)},
      {"not before release", {.not_before = mar(10), .window_from = mar(10)}, rules(std::nullopt), mar(10), mar(11),
       mar(12), mar(5)},
      {"inspection at the crematorium on Thursday",
       {.fixed_inspection = at_(mar(6), 10)}, rules(std::nullopt), mar(6), mar(7), mar(10), mar(5)},
  };
  for (const auto& c : cases) {
    auto plan = plan_chain(at_(mar(3), 8), c.rules, c.dates, cal);
    ASSERT_TRUE(plan) << c.what;
    EXPECT_EQ(plan->delivery_on, c.delivery) << c.what;
    EXPECT_EQ(plan->cremation_on, c.cremation) << c.what;
    EXPECT_EQ(plan->urn_on, c.urn) << c.what;
    EXPECT_EQ(plan->stamped_on, c.stamp) << c.what;
  }
  // Outside the holiday years there are no working days.
  EXPECT_FALSE(plan_chain(at_(make_date(2200, 12, 20), 8), wed, {}, cal));
}

TEST(CoronerFollowUp, Outcomes) {
  WorkCalendar cal;
  ChainRules tue = rules(1, 1);
  DateTime start = at_(mar(3), 8);
  using R = CoronerReadiness;
  struct Case {
    const char* what;
    std::optional<DateTime> custody;
    DoctorPapers papers;
    DateTime now;
    std::optional<DateTime> missed;
    R reason, readiness;
    std::optional<DateTime> inspection;
  } cases[] = {
      {"ahead, nobody in custody yet", std::nullopt, {}, at_(mar(3), 12), std::nullopt, R::Ready, R::NotInCustody,
       at_(mar(4), 10)},
      {"passed and held", at_(make_date(2025, 2, 28), 9), {}, at_(mar(5), 9), std::nullopt, R::Ready, R::Ready,
       at_(mar(4), 10)},
      {"custody exactly at the appointment", at_(mar(4), 10), {}, at_(mar(5), 9), std::nullopt, R::Ready, R::Ready,
       at_(mar(4), 10)},
      {"missed, not in custody", at_(mar(4), 11), {}, at_(mar(5), 9), at_(mar(4), 10), R::NotInCustody, R::Ready,
       at_(mar(11), 10)},
      {"never in custody", std::nullopt, {}, at_(mar(5), 9), at_(mar(4), 10), R::NotInCustody, R::NotInCustody,
       at_(mar(11), 10)},
      {"papers never there", at_(make_date(2025, 2, 28), 9), {true, std::nullopt}, at_(mar(5), 9), at_(mar(4), 10),
       R::PapersMissing, R::PapersMissing, at_(mar(11), 10)},
      {"two Tuesdays in vain, the third held", at_(make_date(2025, 2, 28), 9), {true, at_(mar(18), 9)},
       at_(mar(20), 9), at_(mar(11), 10), R::PapersMissing, R::Ready, at_(mar(18), 10)},
  };
  for (const auto& c : cases) {
    auto out = coroner_follow_up(start, tue, {}, c.custody, c.papers, c.now, cal);
    ASSERT_TRUE(out) << c.what;
    EXPECT_EQ(out->appointment, at_(mar(4), 10)) << c.what;
    EXPECT_EQ(out->missed, c.missed) << c.what;
    EXPECT_EQ(out->reason, c.reason) << c.what;
    EXPECT_EQ(out->readiness, c.readiness) << c.what;
    EXPECT_EQ(out->plan.coroner, c.inspection) << c.what;
    EXPECT_EQ(out->planned_delivery_on, mar(4)) << c.what;
    if (c.missed) {
      // The delivery moves with the appointment.
      EXPECT_GE(out->plan.delivery_on, out->plan.coroner->date) << c.what;
      EXPECT_EQ(out->earliest.delivery_on, c.inspection->date) << c.what;
    }
  }
  EXPECT_FALSE(coroner_follow_up(at_(make_date(2200, 12, 20), 8), tue, {}, std::nullopt, {},
                                 at_(make_date(2201, 1, 10), 8), cal));
}

TEST(ChainDocuments, Matching) {
  using W = CremationDocumentWay;
  std::vector<CremationDocument> docs{{"Totenschein", W::Paper}, {"Sterbeurkunde", W::Mail}};
  EXPECT_FALSE(document_matches({"TOTENSCHEIN"}, docs[0]));
  EXPECT_FALSE(document_matches({"TOTENSCHEIN"}, docs[1]));
  EXPECT_EQ(find_document(docs, {"TOTENSCHEIN"}), nullptr);
  EXPECT_EQ(find_listed_document(docs, {"TOTENSCHEIN"}), &docs[0]);
  EXPECT_TRUE(document_matches({"urkunde"}, docs[1]));
  EXPECT_EQ(find_document(docs, {"urkunde"}), &docs[1]);
  EXPECT_EQ(find_listed_document(docs, {"urkunde"}), &docs[1]);
  EXPECT_FALSE(document_matches({}, docs[1]));
  EXPECT_TRUE(document_matches({""}, docs[1]));

  EXPECT_FALSE(deadline_applies({"Urkunde"}, true, {}));
  EXPECT_TRUE(deadline_applies({"Urkunde"}, false, {}));
  EXPECT_TRUE(deadline_applies({}, false, docs));
  EXPECT_FALSE(deadline_applies({"Ausweis"}, false, docs));
  EXPECT_FALSE(deadline_applies_for({"urkunde"}, false, true, docs, true));
  EXPECT_TRUE(deadline_applies_for({"urkunde"}, false, true, docs, false));
}

TEST(ChainDocuments, DeadlinesAndPickup) {
  WorkCalendar cal;
  using W = CremationDocumentWay;
  Date monday = mar(10);
  std::vector<CremationDocument> two_days{{"Urkunde", W::Mail, CremationDeadline{2, false}}};
  std::vector<CremationDocument> two_workdays{{"Urkunde", W::Mail, CremationDeadline{2, true}}};
  EXPECT_EQ(document_deadline(false, monday, two_days, {"urkunde"}, cal), mar(8));
  EXPECT_EQ(document_deadline(false, monday, two_workdays, {"urkunde"}, cal), mar(6));
  EXPECT_EQ(document_deadline(true, monday, two_days, {"ausweis"}, cal), mar(9));
  EXPECT_EQ(document_deadline(false, monday, two_days, {"ausweis"}, cal), mar(7));
  std::vector<CremationDocument> huge{{"Urkunde", W::Mail, CremationDeadline{2147483648u, false}}};
  EXPECT_EQ(document_deadline(false, monday, huge, {"urkunde"}, cal), std::nullopt);

  using K = PickupDay::Kind;
  Date wednesday = mar(5);
  EXPECT_EQ(pickup_day(wednesday, {mar(3), mar(7), time::TimeOfDay(14, 0)}, cal), (PickupDay{K::Day, mar(4)}));
  EXPECT_EQ(pickup_day(wednesday, {mar(4), mar(7), time::TimeOfDay(14, 0)}, cal),
            (PickupDay{K::Day, mar(4), time::TimeOfDay(14, 0)}));
  EXPECT_EQ(pickup_day(wednesday, {mar(5), mar(7)}, cal).kind, K::OnFirstDay);
  EXPECT_EQ(pickup_day(wednesday, {mar(6), mar(7)}, cal).kind, K::BeforeFirstDay);
  EXPECT_EQ(pickup_day(wednesday, {mar(3), mar(4)}, cal).kind, K::AfterLastDay);
  EXPECT_EQ(pickup_day(wednesday, {mar(4), mar(7)}, cal), (PickupDay{K::Day, wednesday}));
}

TEST(ChainDocuments, TripNumbers) {
  using O = std::vector<std::optional<std::uint32_t>>;
  using N = std::vector<std::uint32_t>;
  auto a = number_trips(2, O{std::nullopt, std::nullopt, std::nullopt}, O{1});
  EXPECT_EQ(a.first, (O{1, 2, 2}));
  EXPECT_EQ(a.second, (N{1}));
  auto b = number_trips(std::nullopt, O{std::nullopt, 0, 3}, O{0, std::nullopt});
  EXPECT_EQ(b.first, (O{1, std::nullopt, 3}));
  EXPECT_EQ(b.second, (N{1, 1}));
  auto c = number_trips(0, O{std::nullopt, std::nullopt}, O{});
  EXPECT_EQ(c.first, (O{1, 2}));
}

}  // namespace
}  // namespace pelora::domain
