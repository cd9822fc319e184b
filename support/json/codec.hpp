#pragma once

// Value codecs: how one C++ type is read from JSON text, from a parsed or
// buffered value, and written. Scalars, texts, optional values, lists, maps
// and `Value` are here; records and enumerations come from their tables
// (record.hpp, words.hpp). A type of another layer (a date, an id, money)
// becomes readable and writable by specialising `Codec`:
//
//   template <> struct pelora::json::Codec<Date> {
//     static bool read(TextReader& r, Date& out);                 // from text
//     static bool read(const Value& v, Date& out, TreeReader& t); // from a value
//     static void write(Writer& w, const Date& d);
//   };
//
// Readers return false after recording the error in the reader.

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/json/boxed.hpp"
#include "support/json/fwd.hpp"
#include "support/json/reader.hpp"
#include "support/json/value.hpp"
#include "support/json/writer.hpp"

namespace pelora::json {

// The reading state over a parsed value or a buffered value. Errors from
// these sources carry no position.
class TreeReader {
 public:
  enum class Source : std::uint8_t { parsed, buffered };
  explicit TreeReader(Source source = Source::parsed) : source_(source) {}

  bool buffered() const { return source_ == Source::buffered; }
  bool fail(std::string message) {
    if (!failed_) {
      failed_ = true;
      error_.message = std::move(message);
    }
    return false;
  }
  bool invalid_type(const Value& found, std::string_view expected) {
    return fail(msg::invalid_type(describe(found), expected));
  }
  bool invalid_value(const Value& found, std::string_view expected) {
    return fail(msg::invalid_value(describe(found), expected));
  }
  bool failed() const { return failed_; }
  Error take_error() { return std::move(error_); }

  // The value being read belongs to this reading and is dropped after it (the
  // buffered rest of a tagged record): readers of its members may move texts
  // and values out of it instead of copying them. Each member is read once;
  // a reader that tries several readings of one value does so with readers
  // of its own, which do not consume.
  void set_consuming(bool consuming) { consuming_ = consuming; }
  bool consuming() const { return consuming_; }

  // Strict reading over a buffered value: the first key that its record does
  // not declare is kept as a path of keys and indexes joined by ".".
  void set_strict(bool strict) { strict_ = strict; }
  bool strict() const { return strict_; }
  void push_key(std::string_view key) {
    if (strict_) path_.emplace_back(key);
  }
  void push_index(std::size_t i) {
    if (strict_) path_.push_back(std::to_string(i));
  }
  void pop_path() {
    if (strict_) path_.pop_back();
  }
  void record_unknown(std::string_view key);
  const std::string& first_unknown() const { return first_unknown_; }
  bool has_unknown() const { return has_unknown_; }

 private:
  Source source_;
  bool failed_ = false;
  bool strict_ = false;
  bool consuming_ = false;
  bool has_unknown_ = false;
  Error error_;
  std::vector<std::string> path_;
  std::string first_unknown_;
};

template <class T>
struct Codec;

template <class T>
concept Readable = requires(TextReader& r, const Value& v, TreeReader& t, T& out) {
  { Codec<T>::read(r, out) } -> std::same_as<bool>;
  { Codec<T>::read(v, out, t) } -> std::same_as<bool>;
};

// Shared, non-template parts of the scalar codecs.
namespace detail {
bool read_bool(TextReader& r, bool& out);
bool read_bool(const Value& v, bool& out, TreeReader& t);
bool read_string(TextReader& r, std::string& out);
bool read_string(const Value& v, std::string& out, TreeReader& t);
// Reads an integer in [lo, hi]; negative values come back in `neg`.
bool read_int(TextReader& r, std::int64_t lo, std::uint64_t hi, std::string_view name, std::uint64_t& pos,
              std::int64_t& neg, bool& negative);
bool read_int(const Value& v, std::int64_t lo, std::uint64_t hi, std::string_view name, std::uint64_t& pos,
              std::int64_t& neg, bool& negative, TreeReader& t);
bool read_double(TextReader& r, double& out);
bool read_double(const Value& v, double& out, TreeReader& t);
// Null check for optional values: true with `is_null` set when the literal
// null was consumed.
bool read_null(TextReader& r, bool& is_null);
std::size_t reserve_count(std::size_t count, std::size_t element_size);

template <class T>
consteval std::string_view int_name() {
  if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) == 1) return "i8";
    if constexpr (sizeof(T) == 2) return "i16";
    if constexpr (sizeof(T) == 4) return "i32";
    if constexpr (sizeof(T) == 8) return "i64";
  } else {
    if constexpr (sizeof(T) == 1) return "u8";
    if constexpr (sizeof(T) == 2) return "u16";
    if constexpr (sizeof(T) == 4) return "u32";
    if constexpr (sizeof(T) == 8) return "u64";
  }
}
}  // namespace detail

template <>
struct Codec<bool> {
  static bool read(TextReader& r, bool& out) { return detail::read_bool(r, out); }
  static bool read(const Value& v, bool& out, TreeReader& t) { return detail::read_bool(v, out, t); }
  static void write(Writer& w, bool b) { w.boolean(b); }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) struct Codec<T> {
  static constexpr std::int64_t lo = static_cast<std::int64_t>(std::numeric_limits<T>::min());
  static constexpr std::uint64_t hi = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  static bool read(TextReader& r, T& out) {
    std::uint64_t pos;
    std::int64_t neg;
    bool negative;
    if (!detail::read_int(r, lo, hi, detail::int_name<T>(), pos, neg, negative)) return false;
    out = negative ? static_cast<T>(neg) : static_cast<T>(pos);
    return true;
  }
  static bool read(const Value& v, T& out, TreeReader& t) {
    std::uint64_t pos;
    std::int64_t neg;
    bool negative;
    if (!detail::read_int(v, lo, hi, detail::int_name<T>(), pos, neg, negative, t)) return false;
    out = negative ? static_cast<T>(neg) : static_cast<T>(pos);
    return true;
  }
  static void write(Writer& w, T v) { w.number(v); }
};

template <>
struct Codec<double> {
  static bool read(TextReader& r, double& out) { return detail::read_double(r, out); }
  static bool read(const Value& v, double& out, TreeReader& t) { return detail::read_double(v, out, t); }
  static void write(Writer& w, double d) { w.number(d); }
};

template <>
struct Codec<std::string> {
  static bool read(TextReader& r, std::string& out) { return detail::read_string(r, out); }
  static bool read(const Value& v, std::string& out, TreeReader& t) { return detail::read_string(v, out, t); }
  static void write(Writer& w, const std::string& s) { w.string(s); }
};

// Any JSON value, kept as it is.
template <>
struct Codec<Value> {
  static bool read(TextReader& r, Value& out) { return read_value(r, out); }
  static bool read(const Value& v, Value& out, TreeReader& t) {
    if (t.consuming())
      out = std::move(const_cast<Value&>(v));
    else
      out = v;
    return true;
  }
  static void write(Writer& w, const Value& v) { write_value(w, v); }
};

// Absent values: null reads as none, anything else goes to the inner reader;
// none writes as null.
template <class O>
struct OptionalCodec {
  using T = typename O::value_type;
  static bool read(TextReader& r, O& out) {
    bool is_null;
    if (!detail::read_null(r, is_null)) return false;
    if (is_null) {
      out.reset();
      return true;
    }
    return Codec<T>::read(r, out.emplace());
  }
  static bool read(const Value& v, O& out, TreeReader& t) {
    if (v.is_null()) {
      out.reset();
      return true;
    }
    return Codec<T>::read(v, out.emplace(), t);
  }
  static void write(Writer& w, const O& v) {
    if (v)
      Codec<T>::write(w, *v);
    else
      w.null();
  }
};

template <class T>
struct Codec<std::optional<T>> : OptionalCodec<std::optional<T>> {};
template <class T>
struct Codec<Boxed<T>> : OptionalCodec<Boxed<T>> {};

inline constexpr std::string_view expected_sequence = msg::expected_sequence;
inline constexpr std::string_view expected_map = msg::expected_map;

template <class T>
struct Codec<std::vector<T>> {
  static bool read(TextReader& r, std::vector<T>& out) {
    if (r.peek() != '[') return r.invalid_type(expected_sequence);
    if (!r.enter()) return false;
    r.bump();
    out.clear();
    bool first = true;
    for (;;) {
      const int k = r.next_element(first);
      if (k < 0) return false;
      if (k == 0) break;
      r.push_index(out.size());
      if (!Codec<T>::read(r, out.emplace_back())) {
        r.place_unplaced(']');
        return false;
      }
      r.pop_path();
    }
    r.leave();
    return r.end_array();
  }
  static bool read(const Value& v, std::vector<T>& out, TreeReader& t) {
    if (!v.is_array()) return t.invalid_type(v, expected_sequence);
    const Array& a = v.as_array();
    out.clear();
    out.reserve(detail::reserve_count(a.size(), sizeof(T)));
    for (const Value& e : a) {
      t.push_index(out.size());
      if (!Codec<T>::read(e, out.emplace_back(), t)) return false;
      t.pop_path();
    }
    return true;
  }
  static void write(Writer& w, const std::vector<T>& v) {
    w.begin_array();
    for (const T& e : v) Codec<T>::write(w, e);
    w.end_array();
  }
};

namespace detail {

// An object with free keys: `member(name)` reads each member's value, the
// reader standing after the colon.
template <class F>
bool read_members(TextReader& r, F member) {
  if (r.peek() != '{') return r.invalid_type(expected_map);
  if (!r.enter()) return false;
  r.bump();
  bool first = true;
  for (;;) {
    std::string_view key;
    const int k = r.next_key(first, key);
    if (k < 0) return false;
    if (k == 0) break;
    std::string name(key);
    if (!r.colon() || !member(std::move(name))) return false;
  }
  r.leave();
  return r.end_object();
}

}  // namespace detail

// An object with free keys; a repeated key replaces the earlier value.
template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
  using Map = std::map<std::string, T, Compare>;
  static bool read(TextReader& r, Map& out) {
    out.clear();
    return detail::read_members(r, [&](std::string name) {
      T value{};
      r.push_key(name);
      if (!Codec<T>::read(r, value)) {
        r.place_unplaced('}');
        return false;
      }
      r.pop_path();
      out.insert_or_assign(std::move(name), std::move(value));
      return true;
    });
  }
  static bool read(const Value& v, Map& out, TreeReader& t) {
    if (!v.is_object()) return t.invalid_type(v, expected_map);
    out.clear();
    for (const auto& [k, e] : v.as_object()) {
      T value{};
      t.push_key(k);
      if (!Codec<T>::read(e, value, t)) return false;
      t.pop_path();
      out.insert_or_assign(k, std::move(value));
    }
    return true;
  }
  static void write(Writer& w, const Map& m) {
    w.begin_object();
    for (const auto& [k, e] : m) {
      w.key(k);
      Codec<T>::write(w, e);
    }
    w.end_object();
  }
};

namespace detail {
// Elements of a fixed-length array, after its '[' was consumed: `read(i)`
// reads element i. Shorter arrays fail with "invalid length <given>,
// expected <expected>", longer ones with "trailing characters".
template <class F>
bool read_fixed(TextReader& r, std::size_t n, std::string_view expected, F read) {
  if (!r.enter()) return false;
  r.bump();
  bool first = true;
  for (std::size_t i = 0; i < n; ++i) {
    const int k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) return r.fail_closing(msg::invalid_length(i, expected), ']');
    r.push_index(i);
    if (!read(i)) {
      r.place_unplaced(']');
      return false;
    }
    r.pop_path();
  }
  r.leave();
  return r.end_array();
}
// The same over an array value; longer arrays fail as the record array form does.
template <class F>
bool read_fixed(const Value& v, std::size_t n, std::string_view expected, TreeReader& t, F read) {
  if (!v.is_array()) return t.invalid_type(v, expected);
  const Array& a = v.as_array();
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= a.size()) return t.fail(msg::invalid_length(a.size(), expected));
    t.push_index(i);
    if (!read(a[i])) return false;
    t.pop_path();
  }
  if (a.size() > n)
    return t.fail(
        msg::invalid_length(a.size(), t.buffered() ? msg::elements_in_sequence(n) : std::string(msg::fewer_elements)));
  return true;
}
using msg::array_of_length;
inline constexpr std::string_view tuple_of_two = msg::expected_pair;
}  // namespace detail

// A fixed-length list: an array of exactly N elements.
template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static bool read(TextReader& r, std::array<T, N>& out) {
    const std::string expected = detail::array_of_length(N);
    if (r.peek() != '[') return r.invalid_type(expected);
    return detail::read_fixed(r, N, expected, [&](std::size_t i) { return Codec<T>::read(r, out[i]); });
  }
  static bool read(const Value& v, std::array<T, N>& out, TreeReader& t) {
    return detail::read_fixed(v, N, detail::array_of_length(N), t, [&, i = std::size_t{0}](const Value& e) mutable {
      return Codec<T>::read(e, out[i++], t);
    });
  }
  static void write(Writer& w, const std::array<T, N>& a) {
    w.begin_array();
    for (const T& e : a) Codec<T>::write(w, e);
    w.end_array();
  }
};

// A pair: an array of exactly two elements.
template <class A, class B>
struct Codec<std::pair<A, B>> {
  static bool read(TextReader& r, std::pair<A, B>& out) {
    if (r.peek() != '[') return r.invalid_type(detail::tuple_of_two);
    return detail::read_fixed(r, 2, detail::tuple_of_two, [&](std::size_t i) {
      return i == 0 ? Codec<A>::read(r, out.first) : Codec<B>::read(r, out.second);
    });
  }
  static bool read(const Value& v, std::pair<A, B>& out, TreeReader& t) {
    return detail::read_fixed(v, 2, detail::tuple_of_two, t, [&, i = 0](const Value& e) mutable {
      return i++ == 0 ? Codec<A>::read(e, out.first, t) : Codec<B>::read(e, out.second, t);
    });
  }
  static void write(Writer& w, const std::pair<A, B>& p) {
    w.begin_array();
    Codec<A>::write(w, p.first);
    Codec<B>::write(w, p.second);
    w.end_array();
  }
};

// A set: an array whose repeated elements count once; written in order.
template <class T, class Compare>
struct Codec<std::set<T, Compare>> {
  static bool read(TextReader& r, std::set<T, Compare>& out) {
    std::vector<T> items;
    if (!Codec<std::vector<T>>::read(r, items)) return false;
    out = std::set<T, Compare>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return true;
  }
  static bool read(const Value& v, std::set<T, Compare>& out, TreeReader& t) {
    std::vector<T> items;
    if (!Codec<std::vector<T>>::read(v, items, t)) return false;
    out = std::set<T, Compare>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return true;
  }
  static void write(Writer& w, const std::set<T, Compare>& s) {
    w.begin_array();
    for (const T& e : s) Codec<T>::write(w, e);
    w.end_array();
  }
};

}  // namespace pelora::json
