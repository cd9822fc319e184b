#pragma once
// Answer times of seat requests, payer kinds with their labels, the prices
// agreed with a payer and the address of the scan page.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/fwd.hpp"
#include "support/time/date_time.hpp"

namespace pelora::domain {

struct AnswerTimes {
  std::uint32_t answer_hours = 24;
  std::uint32_t answer_short_hours = 4;
  std::uint32_t answer_short_workdays = 3;
  std::uint32_t answer_edge_minutes = 60;
  std::string edge_from = "17:00";
  static AnswerTimes default_times() { return {}; }
  bool operator==(const AnswerTimes&) const = default;
};

// The earlier of start + answer time (civil arithmetic in the start's offset)
// and the latest moment.
time::OffsetDateTime answer_deadline(const time::OffsetDateTime& start, std::chrono::nanoseconds answer_time,
                                     const time::OffsetDateTime& latest);

struct PayerKind {
  std::string_view key;
  std::string_view label;
};
std::span<const PayerKind> payer_kinds();
std::optional<std::string_view> payer_kind_label(std::string_view key);

struct PayerPrice {
  std::string payer_id;
  std::optional<std::string> funeral_kind;
  std::int64_t price_cents = 0;
  bool operator==(const PayerPrice&) const = default;
};

std::optional<std::int64_t> payer_price(const std::vector<PayerPrice>& prices, std::string_view payer_id,
                                        const std::optional<std::string>& funeral_kind);

const json::Record& json_record(json::Type<PayerPrice>);

// base (trailing slashes removed) + "/#/scan/" + token.
std::string scan_link(std::string_view base, std::string_view token);

}  // namespace pelora::domain
