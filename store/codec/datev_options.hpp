#pragma once
// A firm's further DATEV export choices (companies.datev_options, default
// '{}'): debtor accounts per customer from a number range, and payments
// exported as bookings with their cash and transit accounts.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

struct DatevOptions {
  bool per_customer = false;
  std::uint32_t debtor_from = 0;
  std::uint32_t debtor_to = 0;
  bool payments = false;
  std::string cash_account;
  std::string transit_account;
  bool operator==(const DatevOptions&) const = default;
};

const json::Record& json_record(json::Type<DatevOptions>);

std::expected<DatevOptions, json::Error> read_datev_options(std::string_view text);
// The options of a firm's profile: a text that does not read gives the defaults.
DatevOptions datev_options_of(std::string_view column);

}  // namespace pelora::store
