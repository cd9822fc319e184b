#pragma once
// A date-time of the tests, written as RFC 3339 text.
#include <string_view>

#include "support/time/iso_text.hpp"

namespace pelora::workflow::test {

inline time::OffsetDateTime at(std::string_view text) {
  return *time::parse_rfc3339(text);
}

}  // namespace pelora::workflow::test
