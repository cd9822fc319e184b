#include <gtest/gtest.h>

#include "domain/staffing/appointment_seat.hpp"
#include "domain/staffing/seat_request.hpp"
#include "domain/staffing/staffing_need.hpp"
#include "domain/staffing/transfer_pricing.hpp"

namespace pelora::domain {
namespace {

using E = StaffEmployment;
using S = TransferPrice::Source;

TEST(TransferPricing, Prices) {
  TransferPricing rules{"p1", {{"loc-a", 3000}}, {{10, 5000}, {30, 9000}}, 150, std::nullopt};
  struct Case {
    std::optional<std::string> place;
    std::optional<std::uint32_t> km;
    std::optional<std::int64_t> product;
    std::optional<TransferPrice> want;
  } cases[] = {
      {std::nullopt, 10, std::nullopt, TransferPrice{5000, S::FromZone, 10}},
      {std::nullopt, 11, std::nullopt, TransferPrice{9000, S::FromZone, 30}},
      {std::nullopt, 45, std::nullopt, TransferPrice{11250, S::FromZonePlusKm, 30, 15}},
      {"loc-a", 45, 6500, TransferPrice{3000, S::FromPlace}},
      {"loc-b", std::nullopt, 6500, TransferPrice{6500, S::FromProduct}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(rules.price(c.place, c.km, c.product), c.want);

  rules.per_km_cents.reset();
  rules.fixed_cents = 7000;
  EXPECT_EQ(rules.price(std::nullopt, 45, 6500), (TransferPrice{7000, S::FromFixed}));
  rules.fixed_cents.reset();
  EXPECT_EQ(rules.price(std::nullopt, 45, 6500), (TransferPrice{6500, S::FromProduct}));

  TransferPricing zero{"p1", {}, {{0, 100}}, std::nullopt, std::nullopt};
  EXPECT_EQ(zero.price(std::nullopt, 0, std::nullopt), (TransferPrice{100, S::FromZone, 0}));
  TransferPricing huge{"p1", {}, {{0, 100}}, INT64_MAX / 2, 7};
  EXPECT_EQ(huge.price(std::nullopt, 4, std::nullopt), std::nullopt);
}

TEST(TransferPricing, Checks) {
  struct Case {
    TransferPricing rules;
    std::optional<std::string> message;
  } cases[] = {
      {{"p1", {{"a", 1}}, {{10, 1}, {10, 2}}, 5, 7}, std::nullopt},
      {{std::nullopt}, "transfer rules need a product"},
      {{"p1", {{"a", -1}}}, "a price is negative"},
      {{"p1", {}, {{10, 1}}, std::nullopt, -5}, "a price is negative"},
      {{"p1", {}, {{30, 1}, {10, 2}}}, "the zones do not ascend by km"},
      {{"p1", {}, {}, 150}, "a price per further km needs a zone"},
      {{"p1", {{"a", 1}, {"b", 2}, {"a", 3}}}, "place `a` has two prices"},
  };
  for (const auto& c : cases) {
    auto e = c.rules.check();
    EXPECT_EQ(e ? std::optional<std::string>(e->message()) : std::nullopt, c.message);
  }
}

TEST(SeatRequest, AnswerTimesPayersAndLinks) {
  EXPECT_EQ(AnswerTimes::default_times(), (AnswerTimes{24, 4, 3, 60, "17:00"}));
  auto berlin = [](int h) {
    return time::OffsetDateTime{{time::Date(2025, 3, 10), time::TimeOfDay(h, 0)}, time::UtcOffset::hm(1)};
  };
  EXPECT_EQ(answer_deadline(berlin(8), std::chrono::hours{4}, berlin(17)), berlin(12));
  EXPECT_EQ(answer_deadline(berlin(15), std::chrono::hours{4}, berlin(17)), berlin(17));

  EXPECT_EQ(payer_kind_label("sonstiger"), "Sonstiger");
  EXPECT_EQ(payer_kind_label("Heim"), std::nullopt);
  EXPECT_EQ(payer_kind_label(""), std::nullopt);
  EXPECT_EQ(payer_kinds().size(), 9u);

  std::vector<PayerPrice> prices{{"p1", std::nullopt, 9000}, {"p1", "K", 8000}};
  EXPECT_EQ(payer_price(prices, "p1", "K"), 8000);
  EXPECT_EQ(payer_price(prices, "p1", "L"), 9000);
  EXPECT_EQ(payer_price(prices, "p1", std::nullopt), 9000);
  EXPECT_EQ(payer_price(prices, "p2", std::nullopt), std::nullopt);

  EXPECT_EQ(scan_link("https://app.example//", "t0k"), "https://app.example/#/scan/t0k");
  EXPECT_EQ(scan_link("https://app.example", "t0k"), "https://app.example/#/scan/t0k");
}

StaffingSeat seat(const char* activity, std::vector<SeatPart> parts = {}) {
  return StaffingSeat{activity, {E::Fest}, std::move(parts)};
}

TEST(StaffingNeed, SeatNeeds) {
  Staffing base{{seat("bearer"), seat("driver"), seat("speaker")}, HelperSeat{"bearer", {E::Aushilfe}}};
  auto r = seat_needs_of(base, std::nullopt, 2, false, std::nullopt);
  ASSERT_EQ(r.needs.size(), 5u);
  EXPECT_EQ(r.needs[4], (SeatNeed{{"bearer"}, {E::Aushilfe}, {SeatPart{}}, false}));
  EXPECT_FALSE(r.video_unplaced);

  Staffing nineteen{std::vector<StaffingSeat>(19, seat("x")), std::nullopt};
  EXPECT_EQ(seat_needs_of(nineteen, std::nullopt, 5, false, std::nullopt).needs.size(), 20u);
  Staffing twenty{std::vector<StaffingSeat>(20, seat("x")), std::nullopt};
  EXPECT_EQ(seat_needs_of(twenty, std::nullopt, 5, false, std::nullopt).needs.size(), 20u);
  Staffing many{std::vector<StaffingSeat>(25, seat("x")), std::nullopt};
  EXPECT_EQ(seat_needs_of(many, std::nullopt, 5, false, std::nullopt).needs.size(), 25u);

  // Own staffing without seats: helpers copy the base list's appointment seat.
  SeatPart at10{SeatPartAt{"10:00", 30}};
  Staffing base2{{seat("late", {at10}), seat("main")}, std::nullopt};
  auto own = seat_needs_of(base2, Staffing{}, 2, false, std::nullopt);
  EXPECT_EQ(own.needs, (std::vector<SeatNeed>(2, SeatNeed{{"main"}, {E::Fest}, {SeatPart{}}, false})));

  auto video = seat_needs_of(base2, std::nullopt, 0, true, "video");
  EXPECT_FALSE(video.video_unplaced);
  EXPECT_EQ(video.needs[1].activity_ids, (std::vector<std::string>{"main", "video"}));
  EXPECT_EQ(video.needs[0].parts, std::vector<SeatPart>{at10});
  EXPECT_TRUE(seat_needs_of(Staffing{}, std::nullopt, 0, true, "video").video_unplaced);
  EXPECT_TRUE(seat_needs_of(base2, std::nullopt, 0, true, std::nullopt).video_unplaced);
  EXPECT_EQ(SeatNeed::speech_seat("rede"), (SeatNeed{{"rede"}, {E::Fest, E::Aushilfe}, {SeatPart{}}, true}));
}

TEST(StaffingNeed, BusyWindows) {
  StaffShiftPlan plan{{{{1}, "08:00", "12:00"}, {{1}, "12:00", "16:00"}, {{1}, "18:00", "24:00"}, {{1}, "8:00", "09:00"}},
                      {{make_date(2025, 3, 17), make_date(2025, 3, 21)}},
                      {"nachtdienst"}};
  using W = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(plan.busy_windows(make_date(2025, 3, 10), std::nullopt), (W{{480, 960}, {1080, 1440}}));
  EXPECT_EQ(plan.busy_windows(make_date(2025, 3, 17), "nachtdienst"), W{});
  EXPECT_EQ(plan.busy_windows(make_date(2025, 3, 11), "nachtdienst"), (W{{0, 1440}}));
  EXPECT_EQ(plan.busy_windows(make_date(2025, 3, 11), std::nullopt), W{});
}

AppointmentSeat need_seat(std::uint32_t id, const char* activity, std::optional<std::string> person = std::nullopt) {
  AppointmentSeat s;
  s.id = id;
  s.activity_ids = {activity};
  s.employments = {E::Fest};
  s.parts = {SeatPart{}};
  s.staff_id = std::move(person);
  return s;
}

TEST(AppointmentSeats, RefitToNeed) {
  auto s1 = need_seat(1, "bearer", "Anna");
  s1.status = SeatStatus::Accepted;
  auto s2 = need_seat(2, "driver");
  AppointmentSeat s3;
  s3.id = 3;
  s3.origin = SeatOrigin::Hand;
  s3.staff_id = "Ben";
  s3.status = SeatStatus::ByHand;
  SeatNeed bearer{{"bearer"}, {E::Fest}, {SeatPart{}}, false};
  SeatNeed driver{{"driver"}, {E::Fest}, {SeatPart{}}, false};
  SeatFits fits = [](std::string_view person, const AppointmentSeat& s) {
    return person == "Ben" && s.activity_ids == std::vector<std::string>{"bearer"};
  };
  std::uint32_t counter = 4;
  auto out = refit_to_need({s1, s2, s3}, {bearer, driver, bearer}, {"Anna", "Ben", "Carl"}, fits, counter);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], s1);
  EXPECT_EQ(out[1].id, 2u);
  EXPECT_EQ(out[1].staff_id, "Carl");
  EXPECT_EQ(out[2].id, 4u);
  EXPECT_EQ(out[2].staff_id, "Ben");
  EXPECT_EQ(out[2].status, SeatStatus::ByHand);
  EXPECT_EQ(counter, 5u);

  // Nothing before and nothing needed: empty, whatever the staff list.
  EXPECT_TRUE(refit_to_need({}, {}, {"Anna"}, fits, counter).empty());
  // Speech seats match whatever they hold.
  auto speech = need_seat(7, "old");
  speech.speech = true;
  auto kept = refit_to_need({speech}, {SeatNeed::speech_seat("rede")}, {}, fits, counter);
  EXPECT_EQ(kept[0].id, 7u);
  EXPECT_EQ(kept[0].activity_ids, std::vector<std::string>{"rede"});
  EXPECT_EQ(kept[0].employments, std::vector<E>{E::Fest});
}

TEST(AppointmentSeats, RefitToStaffAndNumbers) {
  auto s1 = need_seat(1, "bearer", "Anna");
  AppointmentSeat hand;
  hand.id = 2;
  hand.origin = SeatOrigin::Hand;
  hand.staff_id = "Ben";
  SeatFits none = [](std::string_view, const AppointmentSeat&) { return false; };
  std::uint32_t counter = 3;
  auto out = refit_to_staff({s1, hand}, {}, none, counter);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].staff_id, std::nullopt);
  EXPECT_EQ(out[0].status, SeatStatus::Open);
  // A new person without a free seat gets a hand seat.
  out = refit_to_staff({s1}, {"Anna", "Dora"}, none, counter);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].id, 3u);
  EXPECT_EQ(out[1].origin, SeatOrigin::Hand);
  EXPECT_EQ(out[1].staff_id, "Dora");
  EXPECT_TRUE(refit_to_staff({}, {"Anna"}, none, counter).empty());

  EXPECT_EQ(next_seat_number({need_seat(1, "a"), need_seat(2, "a"), need_seat(7, "a")}, 5), 8u);
  EXPECT_EQ(next_seat_number({}, 0), 1u);
  EXPECT_EQ(next_seat_number({}, 9), 9u);

  AppointmentSeat h;
  h.id = 5;
  h.origin = SeatOrigin::Hand;
  EXPECT_EQ(new_open_seat_ids({need_seat(1, "a", "Anna"), need_seat(2, "a"), need_seat(4, "a"), h},
                              {need_seat(1, "a"), need_seat(2, "a"), need_seat(3, "a")}),
            std::vector<std::uint32_t>{4});
}

TEST(AppointmentSeats, PersonFit) {
  AppointmentSeat s = need_seat(1, "bearer");
  s.activity_ids = {"bearer", "driver"};
  struct Case {
    std::vector<std::string> activities;
    E employment;
    bool accepts, any_reserve;
  } cases[] = {
      {{"driver", "bearer", "clerk"}, E::Fest, true, true},
      {{"bearer"}, E::Fest, false, false},
      {{"bearer", "driver"}, E::Reserve, false, true},
      {{}, E::Fest, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(s.accepts(c.activities, c.employment), c.accepts);
    EXPECT_EQ(s.accepts_any_reserve(c.activities, c.employment), c.any_reserve);
  }
  s.origin = SeatOrigin::Hand;
  EXPECT_TRUE(s.accepts({}, E::Aushilfe));
  AppointmentSeat open = need_seat(2, "x");
  open.activity_ids.clear();
  EXPECT_TRUE(open.accepts({}, E::Fest));
}

TEST(AppointmentSeats, FillingAndState) {
  EXPECT_TRUE(can_fill_all({{"p1", "p2"}, {"p1"}}));
  EXPECT_FALSE(can_fill_all({{"p1"}, {"p1"}}));
  EXPECT_TRUE(can_fill_all({}));
  EXPECT_TRUE(can_fill_all({{"a", "b"}, {"a", "c"}, {"a"}}));

  auto a = need_seat(1, "x", "Anna"), b = need_seat(2, "x", "Ben");
  auto speech = need_seat(3, "rede", "Anna");
  speech.speech = true;
  std::vector<AppointmentSeat> seats{a, b, speech};
  EXPECT_FALSE(seated_elsewhere(seats, a, "Anna"));
  EXPECT_TRUE(seated_elsewhere(seats, b, "Anna"));
  EXPECT_FALSE(seated_elsewhere({a, speech}, need_seat(9, "x"), "Carl"));
  EXPECT_FALSE(seated_elsewhere({speech}, a, "Anna"));

  PersonTest never = [](std::string_view, const AppointmentSeat&) { return false; };
  PersonTest ben = [](std::string_view p, const AppointmentSeat&) { return p == "Ben"; };
  EXPECT_EQ(seat_check({}, true, never, never), std::nullopt);
  EXPECT_EQ(seat_check({a, b}, true, never, never), StaffingState::Staffed);
  EXPECT_EQ(seat_check({a, b}, true, never, ben), StaffingState::StaffedWithReserve);
  auto asked = b;
  asked.status = SeatStatus::Asked;
  EXPECT_EQ(seat_check({a, asked}, true, never, never), StaffingState::Open);
  EXPECT_EQ(seat_check({a, asked}, false, never, never), StaffingState::NotStaffed);
  EXPECT_EQ(seat_check({a, b}, false, ben, never), StaffingState::NotStaffed);
  EXPECT_EQ(staffing_state_word(StaffingState::StaffedWithReserve), "staffed_with_reserve");
}

TEST(AppointmentSeats, StaffIdMerges) {
  auto a = need_seat(1, "x", "Anna"), c = need_seat(2, "x", "Carl");
  auto speech = need_seat(3, "rede", "Dora");
  speech.speech = true;
  EXPECT_EQ(staff_in_seat_order({a, c, speech}, {"Carl", "Eve", "Anna"}),
            (std::vector<std::string>{"Carl", "Anna", "Dora"}));
  EXPECT_EQ(assign_slots({"Anna", "Ben", std::nullopt}, {"Ben", "Carl", "Dora"}),
            (std::vector<std::optional<std::string>>{"Carl", "Ben", "Dora"}));
  EXPECT_EQ(assign_slots({std::nullopt}, {"Ben", "Carl"}), (std::vector<std::optional<std::string>>{"Ben"}));
  EXPECT_EQ(seated_staff_except({a, c, speech}, {"Carl"}, {"Eve", "Anna"}),
            (std::vector<std::string>{"Anna", "Eve"}));
}

}  // namespace
}  // namespace pelora::domain
