#include "domain/invoice/payment_state.hpp"

namespace pelora::domain {

std::string_view payment_state_word(PaymentState::Kind kind) {
  switch (kind) {
    case PaymentState::Kind::Open:
      return "open";
    case PaymentState::Kind::Overdue:
      return "overdue";
    case PaymentState::Kind::Partly:
      return "partly";
    case PaymentState::Kind::Paid:
      return "paid";
    case PaymentState::Kind::Credit:
      return "credit";
    case PaymentState::Kind::Cancelled:
      return "cancelled";
  }
  return "open";
}

std::uint64_t ReminderStep::packed() const {
  std::uint64_t days = 0;
  if (date) days = static_cast<std::uint32_t>(static_cast<std::int32_t>(date->days()));
  return static_cast<std::uint64_t>(code) | (static_cast<std::uint64_t>(level) << 8) | (days << 32);
}

std::int64_t paid_cents(const std::vector<Payment>& payments) {
  std::int64_t sum = 0;
  for (const auto& p : payments)
    if (!p.removed) sum += p.amount_cents;
  return sum;
}

std::optional<std::int64_t> open_amount(std::string_view kind, std::string_view status, std::int64_t total,
                                        const std::vector<Payment>& payments) {
  if (kind != "invoice") return std::nullopt;
  if (status == "issued") return total - paid_cents(payments);
  if (status == "cancelled") return -paid_cents(payments);
  return std::nullopt;
}

std::optional<PaymentState> payment_state(std::string_view kind, std::string_view status, std::int64_t total,
                                          const std::vector<Payment>& payments, std::optional<Date> due_on,
                                          Date today) {
  if (kind != "invoice" || (status != "issued" && status != "cancelled")) return std::nullopt;
  bool cancelled = status == "cancelled";
  if (cancelled) total = 0;
  std::int64_t paid = paid_cents(payments);
  PaymentState s;
  if (paid > total) {
    s.kind = PaymentState::Kind::Credit;
    s.amount_cents = paid - total;
  } else if (cancelled) {
    s.kind = PaymentState::Kind::Cancelled;
  } else if (paid == total && paid > 0) {
    s.kind = PaymentState::Kind::Paid;
    for (const auto& p : payments)
      if (!p.removed && p.amount_cents > 0 && (!s.paid_on || p.paid_on > *s.paid_on)) s.paid_on = p.paid_on;
  } else if (due_on && *due_on < today && paid != total) {
    s.kind = PaymentState::Kind::Overdue;
    s.days = due_on->days_until(today);
  } else if (paid != total && paid > 0) {
    s.kind = PaymentState::Kind::Partly;
    s.amount_cents = total - paid;
  } else {
    s.kind = PaymentState::Kind::Open;
    s.due_on = due_on;
  }
  return s;
}

ReminderStep reminder_step(bool issued, const std::vector<Reminder>& reminders, Date today) {
  if (!issued) return {};
  const Reminder* last = nullptr;
  for (const auto& r : reminders)
    if (!r.removed) last = &r;
  if (last == nullptr) return ReminderStep{ReminderStep::Code::Due, 1, std::nullopt};
  if (today <= last->deadline) return ReminderStep{ReminderStep::Code::Waiting, last->level, last->deadline};
  if (last->level == 1 || last->level == 2)
    return ReminderStep{ReminderStep::Code::Due, static_cast<std::uint8_t>(last->level + 1), last->deadline};
  return ReminderStep{ReminderStep::Code::Done, last->level, last->deadline};
}

}  // namespace pelora::domain
