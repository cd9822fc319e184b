#pragma once

#include <cstdint>
#include <expected>
#include <new>
#include <string>
#include <string_view>
#include <utility>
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

  Value() noexcept : u_(0) {}
  Value(std::nullptr_t) noexcept : u_(0) {}
  Value(bool b) noexcept : kind_(Kind::boolean), u_(0) { b_ = b; }
  Value(std::uint64_t u) noexcept : kind_(Kind::unsigned_int), u_(u) {}
  Value(std::int64_t i) noexcept : kind_(Kind::signed_int), i_(i) {}
  // A non-negative int is unsigned, as the reader classes such a literal.
  Value(int i) noexcept : kind_(i >= 0 ? Kind::unsigned_int : Kind::signed_int), i_(i) {}
  Value(double f) noexcept : kind_(Kind::floating), f_(f) {}
  Value(std::string s) : kind_(Kind::string), s_(std::move(s)) {}
  Value(std::string_view s) : kind_(Kind::string), s_(s) {}
  Value(const char* s) : kind_(Kind::string), s_(s) {}
  Value(Array a) : kind_(Kind::array), a_(std::move(a)) {}
  Value(Object o) : kind_(Kind::object), o_(std::move(o)) {}
  Value(const Value& other) : u_(0) { copy_from(other); }
  Value(Value&& other) noexcept : u_(0) { move_from(std::move(other)); }
  Value& operator=(const Value& other) {
    if (this != &other) {
      Value copy(other);
      destroy();
      move_from(std::move(copy));
    }
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this != &other) {
      destroy();
      move_from(std::move(other));
    }
    return *this;
  }
  ~Value() { destroy(); }

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::null; }
  bool is_bool() const { return kind_ == Kind::boolean; }
  bool is_number() const { return kind_ >= Kind::unsigned_int && kind_ <= Kind::floating; }
  bool is_string() const { return kind_ == Kind::string; }
  bool is_array() const { return kind_ == Kind::array; }
  bool is_object() const { return kind_ == Kind::object; }

  // Accessors; calling one for another kind is a programming error.
  bool as_bool() const { return check(Kind::boolean), b_; }
  std::uint64_t as_unsigned() const { return check(Kind::unsigned_int), u_; }
  std::int64_t as_signed() const { return check(Kind::signed_int), i_; }
  double as_double() const { return check(Kind::floating), f_; }
  const std::string& as_string() const { return check(Kind::string), s_; }
  std::string& as_string() { return check(Kind::string), s_; }
  const Array& as_array() const { return check(Kind::array), a_; }
  Array& as_array() { return check(Kind::array), a_; }
  const Object& as_object() const { return check(Kind::object), o_; }
  Object& as_object() { return check(Kind::object), o_; }

  // Replace the value in place and return the new content.
  void set_null() { reset(Kind::null); }
  void set_bool(bool b) {
    reset(Kind::boolean);
    b_ = b;
  }
  void set_unsigned(std::uint64_t u) {
    reset(Kind::unsigned_int);
    u_ = u;
  }
  void set_signed(std::int64_t i) {
    reset(Kind::signed_int);
    i_ = i;
  }
  void set_double(double f) {
    reset(Kind::floating);
    f_ = f;
  }
  std::string& set_string(std::string_view s) {
    reset(Kind::null);
    new (&s_) std::string(s);
    kind_ = Kind::string;
    return s_;
  }
  Array& set_array() {
    reset(Kind::null);
    new (&a_) Array();
    kind_ = Kind::array;
    return a_;
  }
  Object& set_object() {
    reset(Kind::null);
    new (&o_) Object();
    kind_ = Kind::object;
    return o_;
  }

  // The member under `key` of a parsed object (binary search), or nullptr.
  const Value* find(std::string_view key) const;

  // Puts an object's members into the order of a parsed value: sorted by
  // key bytes, the last of equal keys kept.
  static void normalise(Object& members);
  // Keeps each key once, at the place where it first occurs, with the value
  // of its last occurrence (for readers that keep input order).
  static void merge_repeated_keys(Object& members);

  friend bool operator==(const Value& a, const Value& b);

 private:
  void check(Kind k) const {
    if (kind_ != k) wrong_kind();
  }
  [[noreturn]] static void wrong_kind();
  void reset(Kind k) noexcept {
    destroy();
    kind_ = k;
    u_ = 0;
  }
  void destroy() noexcept {
    switch (kind_) {
      case Kind::string:
        s_.~basic_string();
        break;
      case Kind::array:
        a_.~Array();
        break;
      case Kind::object:
        o_.~Object();
        break;
      default:
        break;
    }
    kind_ = Kind::null;
  }
  void move_from(Value&& o) noexcept {
    switch (o.kind_) {
      case Kind::string:
        new (&s_) std::string(std::move(o.s_));
        break;
      case Kind::array:
        new (&a_) Array(std::move(o.a_));
        break;
      case Kind::object:
        new (&o_) Object(std::move(o.o_));
        break;
      default:
        u_ = o.u_;
        break;
    }
    kind_ = o.kind_;
  }
  void copy_from(const Value& o) {
    switch (o.kind_) {
      case Kind::string:
        new (&s_) std::string(o.s_);
        break;
      case Kind::array:
        new (&a_) Array(o.a_);
        break;
      case Kind::object:
        new (&o_) Object(o.o_);
        break;
      default:
        u_ = o.u_;
        break;
    }
    kind_ = o.kind_;
  }

  Kind kind_ = Kind::null;
  union {
    bool b_;
    std::uint64_t u_;
    std::int64_t i_;
    double f_;
    std::string s_;
    Array a_;
    Object o_;
  };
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
