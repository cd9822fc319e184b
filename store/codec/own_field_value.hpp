#pragma once
// The value of one own field of a master record: yes/no, a whole number or a
// text, told apart by the JSON type alone (own_field_values.field_values,
// locations.features).
#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "support/json/codec.hpp"
#include "support/json/error.hpp"

namespace pelora::store {

struct OwnFieldValue : std::variant<bool, std::int64_t, std::string> {
  using variant::variant;
};

using OwnFieldValues = std::map<std::string, OwnFieldValue>;

std::string write_own_field_values(const OwnFieldValues& values);
std::expected<OwnFieldValues, json::Error> read_own_field_values(std::string_view text);
// One value that does not read empties the whole object; so does a text that
// is no object. The stores then show the record without values.
OwnFieldValues own_field_values_of(std::string_view column);

}  // namespace pelora::store

namespace pelora::json {
template <>
struct Codec<store::OwnFieldValue> {
  static bool read(TextReader& r, store::OwnFieldValue& out);
  static bool read(const Value& v, store::OwnFieldValue& out, TreeReader& t);
  static void write(Writer& w, const store::OwnFieldValue& in);
};
}  // namespace pelora::json
