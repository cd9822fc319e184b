#pragma once
// The filter of the statistics reports. Dates stay the texts the interface sends.
#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

// What the figures are compared with: the preceding period, the same period a
// year earlier, or nothing.
enum class Compare { prev, year, none };
const json::Words& json_words(json::Type<Compare>);

// Whether the figures count invoices or payments.
enum class Basis { invoice, payment };
const json::Words& json_words(json::Type<Basis>);

struct StatsFilter {
  std::string from;
  std::string to;
  Compare compare = Compare::prev;
  Basis basis = Basis::invoice;
  std::optional<std::string> company;
  std::optional<std::string> branch;
  std::optional<std::string> stichtag;
  std::optional<std::string> list;
  bool operator==(const StatsFilter&) const = default;
};
const json::Record& json_record(json::Type<StatsFilter>);

}  // namespace pelora::desktop
