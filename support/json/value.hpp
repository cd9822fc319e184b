#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "support/json/error.hpp"

namespace pelora::json {

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
// The members of an object. In a parsed value they are ordered by the bytes
// of their keys, each key once (a later duplicate replaced the earlier); in a
// buffered value they stand in input order, duplicates kept.
using Object = std::vector<Member>;

// A JSON value held in memory. Numbers keep their class: unsigned and signed
// 64-bit integers and doubles are kept apart.
class Value {
 public:
  enum class Kind : std::uint8_t { null, boolean, unsigned_int, signed_int, floating, string, array, object };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(std::uint64_t u) : v_(u) {}
  Value(std::int64_t i) : v_(i) {}
  Value(int i) : v_(static_cast<std::int64_t>(i)) {
    if (i >= 0) v_ = static_cast<std::uint64_t>(i);
  }
  Value(double f) : v_(f) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(Array a) : v_(std::move(a)) {}
  Value(Object o) : v_(std::move(o)) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is_null() const { return kind() == Kind::null; }
  bool is_bool() const { return kind() == Kind::boolean; }
  bool is_number() const { return kind() >= Kind::unsigned_int && kind() <= Kind::floating; }
  bool is_string() const { return kind() == Kind::string; }
  bool is_array() const { return kind() == Kind::array; }
  bool is_object() const { return kind() == Kind::object; }

  bool as_bool() const { return std::get<bool>(v_); }
  std::uint64_t as_unsigned() const { return std::get<std::uint64_t>(v_); }
  std::int64_t as_signed() const { return std::get<std::int64_t>(v_); }
  double as_double() const { return std::get<double>(v_); }
  const std::string& as_string() const { return std::get<std::string>(v_); }
  std::string& as_string() { return std::get<std::string>(v_); }
  const Array& as_array() const { return std::get<Array>(v_); }
  Array& as_array() { return std::get<Array>(v_); }
  const Object& as_object() const { return std::get<Object>(v_); }
  Object& as_object() { return std::get<Object>(v_); }

  // The member under `key` of a parsed object (binary search), or nullptr.
  const Value* find(std::string_view key) const;

  // Puts an object's members into the order of a parsed value: sorted by
  // key bytes, the last of equal keys kept.
  static void normalise(Object& members);

  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, bool, std::uint64_t, std::int64_t, double, std::string, Array, Object> v_;
};

// Parses one whole JSON text into a parsed value (objects sorted, later
// duplicates win). Nesting deeper than 127 fails with "recursion limit exceeded".
std::expected<Value, Error> parse(std::string_view text);
// Parses into a buffered value: objects keep input order and duplicates.
std::expected<Value, Error> parse_buffered(std::string_view text);

// Compact and pretty text of a value; object members in their stored order.
std::string to_text(const Value& v);
std::string to_pretty_text(const Value& v);

// "null", "boolean `true`", "integer `1`", "floating point `1.5`",
// "string \"x\"", "sequence" or "map".
std::string describe(const Value& v);

class TextReader;
class Writer;
// The building blocks behind the functions above, for readers and writers
// that hold a JSON value inside a record.
bool read_value(TextReader& r, Value& out, bool buffered = false);
void write_value(Writer& w, const Value& v);

}  // namespace pelora::json
