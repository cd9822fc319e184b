#pragma once
// Splitting a free-text address block (several lines, or one line with
// commas) into the parts letters and invoices need, and telling whether it
// lies abroad.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelora::domain::address {

struct ParsedAddress {
  std::string address_extra;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  bool operator==(const ParsedAddress&) const = default;
};

enum class Prefix { None, D, A, CH };

struct PostcodeLine {
  Prefix prefix;
  std::string_view postcode;
  std::string_view city;
};

struct PostcodeStart {
  Prefix prefix;
  std::size_t length;
};

// A line that starts with an optional D-, A- or CH- and 4 or 5 digits that end
// the line or are followed by white space.
std::optional<PostcodeLine> postcode_line(std::string_view line);
std::optional<PostcodeStart> postcode_start(std::string_view line);

ParsedAddress parse_block(std::string_view block);
std::optional<bool> is_abroad(std::string_view block);

}  // namespace pelora::domain::address
