#include "domain/invoice/payment_state.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

constexpr Date d(int y, int m, int day) { return make_date(y, m, day); }

TEST(PaymentState, States) {
  using K = PaymentState::Kind;
  const Date today = d(2025, 3, 10);
  Payment p4000{4000, d(2025, 3, 1)}, p6000{6000, d(2025, 3, 5)};
  Payment p6000_removed{6000, d(2025, 3, 5), true};
  struct Case {
    const char* status;
    std::int64_t total;
    std::vector<Payment> payments;
    std::optional<Date> due;
    PaymentState want;
  } cases[] = {
      {"issued", 10000, {p4000, p6000}, std::nullopt, {K::Paid, {}, 0, 0, d(2025, 3, 5)}},
      {"issued", 10000, {p6000, p4000}, d(2025, 1, 1), {K::Paid, {}, 0, 0, d(2025, 3, 5)}},
      {"issued", 10000, {p4000, p6000_removed}, d(2025, 3, 20), {K::Partly, {}, 0, 6000, {}}},
      {"issued", 10000, {p4000, p6000_removed}, d(2025, 3, 9), {K::Overdue, {}, 1, 0, {}}},
      {"issued", 10000, {p4000, p6000_removed}, d(2025, 3, 10), {K::Partly, {}, 0, 6000, {}}},
      {"issued", 10000, {{12000, d(2025, 3, 1)}}, d(2025, 1, 1), {K::Credit, {}, 0, 2000, {}}},
      {"cancelled", 10000, {}, std::nullopt, {K::Cancelled, {}, 0, 0, {}}},
      {"cancelled", 10000, {{500, d(2025, 3, 1)}}, std::nullopt, {K::Credit, {}, 0, 500, {}}},
      {"issued", 0, {}, d(2025, 3, 20), {K::Open, d(2025, 3, 20), 0, 0, {}}},
      {"issued", -2500, {}, std::nullopt, {K::Credit, {}, 0, 2500, {}}},
      {"issued", 10000, {}, std::nullopt, {K::Open, {}, 0, 0, {}}},
      {"issued", 10000, {}, d(2025, 2, 8), {K::Overdue, {}, 30, 0, {}}},
  };
  for (const auto& c : cases) {
    auto s = payment_state("invoice", c.status, c.total, c.payments, c.due, today);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, c.want) << c.status << " " << c.total << " " << payment_state_word(s->kind);
  }
  EXPECT_FALSE(payment_state("invoice", "draft", 100, {}, std::nullopt, today));
  EXPECT_FALSE(payment_state("offer", "issued", 100, {}, std::nullopt, today));
}

TEST(PaymentState, OpenAmount) {
  std::vector<Payment> paid{{4000, d(2025, 3, 1)}, {6000, d(2025, 3, 5), true}};
  EXPECT_EQ(paid_cents(paid), 4000);
  EXPECT_EQ(open_amount("invoice", "issued", 10000, paid), 6000);
  EXPECT_EQ(open_amount("invoice", "cancelled", 10000, paid), -4000);
  EXPECT_EQ(open_amount("invoice", "draft", 10000, paid), std::nullopt);
  EXPECT_EQ(open_amount("credit", "issued", 10000, paid), std::nullopt);
}

TEST(ReminderStep, NextStep) {
  using C = ReminderStep::Code;
  const Date today = d(2025, 3, 10);
  Reminder past1{d(2025, 3, 1), 1}, future2{d(2025, 3, 20), 2}, past3{d(2025, 3, 1), 3};
  Reminder removed2{d(2025, 3, 20), 2, true}, today1{today, 1};
  struct Case {
    bool issued;
    std::vector<Reminder> reminders;
    ReminderStep want;
  } cases[] = {
      {false, {past1}, {C::None, 0, {}}},
      {true, {}, {C::Due, 1, {}}},
      {true, {past1}, {C::Due, 2, d(2025, 3, 1)}},
      {true, {future2}, {C::Waiting, 2, d(2025, 3, 20)}},
      {true, {today1}, {C::Waiting, 1, today}},
      {true, {past3}, {C::Done, 3, d(2025, 3, 1)}},
      {true, {past1, removed2}, {C::Due, 2, d(2025, 3, 1)}},
      {true, {future2, past1}, {C::Due, 2, d(2025, 3, 1)}},
  };
  for (const auto& c : cases) EXPECT_EQ(reminder_step(c.issued, c.reminders, today), c.want);

  ReminderStep s{C::Due, 2, make_date(1970, 1, 3)};
  EXPECT_EQ(s.packed(), 1u | (2u << 8) | (std::uint64_t{2} << 32));
}

}  // namespace
}  // namespace pelora::domain
