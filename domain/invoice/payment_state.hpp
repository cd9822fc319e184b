#pragma once
// What an issued invoice's payments and reminders amount to: paid, open,
// payment state and the next reminder step.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "domain/calendar/civil.hpp"

namespace pelora::domain {


struct Payment {
  std::int64_t amount_cents = 0;
  Date paid_on{};
  bool removed = false;
};

struct Reminder {
  Date deadline{};
  std::uint8_t level = 1;
  bool removed = false;
};

struct PaymentState {
  enum class Kind : std::uint8_t { Open = 0, Overdue = 1, Partly = 2, Paid = 3, Credit = 4, Cancelled = 5 };
  Kind kind = Kind::Open;
  std::optional<Date> due_on;     // Open
  std::int64_t days = 0;          // Overdue
  std::int64_t amount_cents = 0;  // Partly, Credit
  std::optional<Date> paid_on;    // Paid
  bool operator==(const PaymentState&) const = default;
};

// "open", "overdue", "partly", "paid", "credit", "cancelled".
std::string_view payment_state_word(PaymentState::Kind kind);

struct ReminderStep {
  enum class Code : std::uint8_t { None = 0, Due = 1, Waiting = 2, Done = 3 };
  Code code = Code::None;
  std::uint8_t level = 0;
  std::optional<Date> date;
  bool operator==(const ReminderStep&) const = default;
  // Code in the lowest byte, level in the next, the date (days since
  // 1970-01-01, two's complement) in the upper 32 bits.
  std::uint64_t packed() const;
};

std::int64_t paid_cents(const std::vector<Payment>& payments);
std::optional<std::int64_t> open_amount(std::string_view kind, std::string_view status, std::int64_t total_cents,
                                        const std::vector<Payment>& payments);
std::optional<PaymentState> payment_state(std::string_view kind, std::string_view status, std::int64_t total_cents,
                                          const std::vector<Payment>& payments, std::optional<Date> due_on,
                                          Date today);
ReminderStep reminder_step(bool issued, const std::vector<Reminder>& reminders, Date today);

}  // namespace pelora::domain
