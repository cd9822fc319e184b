#pragma once
// The value of Morvel code: a tagged union of 30 kinds in a fixed order.
// Copying a value never copies a string buffer, vector, map or record: the
// shared parts count their owners and are copied only before a change while
// other owners hold them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "typeset/syntax/span.hpp"

namespace morvel {

class Value;
struct TypeRecord;
struct ContentRecord;
struct FuncRecord;
struct ModuleRecord;
struct DictRecord;
struct Arg;

enum class Kind : std::uint8_t {
  None, Auto, Bool, Int, Float, Length, Angle, Ratio, Relative, Fraction, Color, Gradient, Tiling, Symbol,
  Version, Str, Bytes, Label, Datetime, Decimal, Duration, Content, Styles, Array, Dict, Func, Args, Type,
  Module, Dynamic
};

struct NoneValue {};
struct AutoValue {};

// Lengths hold an absolute part in units of 1/127 point and an em part.
inline constexpr double kUnitsPerPt = 127.0;
struct Length {
  double abs = 0;
  double em = 0;
  bool is_zero() const { return abs == 0 && em == 0; }
};
struct Angle {
  double rad = 0;
};
struct Ratio {
  double v = 0;
};
struct Rel {
  Length len;
  double ratio = 0;
};
struct Fr {
  double v = 0;
};
struct Color {
  std::uint8_t space = 0;  // 0 luma, 1 oklab, 2 oklch, 3 rgb, 4 cmyk, 5 linear-rgb, 6 hsl, 7 hsv
  float c[4] = {0, 0, 0, 1};
};
// Gradients and tilings are built by the visualisation library; until it
// exists they have no constructor and carry an opaque record.
struct Gradient {
  std::shared_ptr<const void> record;
};
struct Tiling {
  std::shared_ptr<const void> record;
};

// A shared string, copied on write. The empty string allocates nothing.
class Str {
 public:
  Str() = default;
  Str(std::string_view s) : p_(s.empty() ? nullptr : std::make_shared<std::string>(s)) {}  // NOLINT
  Str(std::string&& s) : p_(s.empty() ? nullptr : std::make_shared<std::string>(std::move(s))) {}  // NOLINT
  Str(const char* s) : Str(std::string_view(s)) {}  // NOLINT
  Str(const std::string& s) : Str(std::string_view(s)) {}  // NOLINT
  std::string_view view() const { return p_ ? std::string_view(*p_) : std::string_view(); }
  std::size_t size() const { return p_ ? p_->size() : 0; }
  bool empty() const { return size() == 0; }
  // The text of this string alone, copied first when shared.
  std::string& make_mut() {
    if (!p_)
      p_ = std::make_shared<std::string>();
    else if (p_.use_count() > 1)
      p_ = std::make_shared<std::string>(*p_);
    return *p_;
  }
  bool operator==(const Str& o) const { return view() == o.view(); }

 private:
  std::shared_ptr<std::string> p_;
};

struct Symbol {
  Str text;
};
struct Version {
  std::shared_ptr<const std::vector<std::uint32_t>> parts;
  const std::vector<std::uint32_t>& components() const;
};
struct Bytes {
  std::shared_ptr<const std::string> data;
  std::string_view view() const { return data ? std::string_view(*data) : std::string_view(); }
};
struct Label {
  Str name;
};
struct Date {
  std::int32_t year;
  std::uint8_t month, day;
  bool operator==(const Date&) const = default;
  auto operator<=>(const Date&) const = default;
};
struct Time {
  std::uint8_t hour, minute, second;
  bool operator==(const Time&) const = default;
  auto operator<=>(const Time&) const = default;
};
struct Datetime {
  std::optional<Date> date;
  std::optional<Time> time;
  bool operator==(const Datetime&) const = default;
};
// A fixed-point decimal: mantissa / 10^scale.
struct Decimal {
  __int128 mantissa = 0;
  std::uint8_t scale = 0;
};
struct Duration {
  std::int64_t seconds = 0;
  std::int32_t nanos = 0;
};

// A piece of content: a handle to a shared element record and a span.
class Content {
 public:
  Content() = default;
  explicit Content(std::shared_ptr<ContentRecord> r) : r_(std::move(r)) {}
  const ContentRecord& record() const { return *r_; }
  ContentRecord& make_mut();
  const std::shared_ptr<ContentRecord>& ptr() const { return r_; }
  bool valid() const { return r_ != nullptr; }

 private:
  std::shared_ptr<ContentRecord> r_;
};

struct StyleEntry {
  const struct ElementKind* element = nullptr;
  std::string field;
  std::shared_ptr<const Value> value;  // none for a show-rule recipe
  std::shared_ptr<const struct Recipe> recipe;
  Span span;
};
struct Styles {
  std::shared_ptr<const std::vector<StyleEntry>> entries;
};

class Array {
 public:
  Array() = default;
  explicit Array(std::vector<Value> items);
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const std::vector<Value>& items() const;
  std::vector<Value>& make_mut();
  // The items, moved out when this is the only owner.
  std::vector<Value> take();

 private:
  std::shared_ptr<std::vector<Value>> p_;
};

// A map from strings to values in insertion order.
class Dict {
 public:
  Dict() = default;
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Value* find(std::string_view key) const;
  Value* find_mut(std::string_view key);
  void insert(Str key, Value value);
  std::optional<Value> remove(std::string_view key);
  const std::vector<std::pair<Str, Value>>& entries() const;

 private:
  DictRecord& make_mut();
  std::shared_ptr<DictRecord> p_;
};

class Func {
 public:
  Func() = default;
  explicit Func(std::shared_ptr<const FuncRecord> r, Span span = Span::detached()) : r_(std::move(r)), span_(span) {}
  const FuncRecord& record() const { return *r_; }
  const std::shared_ptr<const FuncRecord>& ptr() const { return r_; }
  Span span() const { return span_; }
  void set_span(Span s) { span_ = s; }
  std::optional<std::string_view> name() const;

 private:
  std::shared_ptr<const FuncRecord> r_;
  Span span_ = Span::detached();
};

class Args {
 public:
  Args() = default;
  Args(Span span, std::vector<Arg> items);
  Span span = Span::detached();
  const std::vector<Arg>& items() const;
  std::vector<Arg>& make_mut();

 private:
  std::shared_ptr<std::vector<Arg>> p_;
};

struct TypeRef {
  const TypeRecord* record;
};

class Module {
 public:
  Module() = default;
  Module(Str name, std::shared_ptr<const ModuleRecord> r) : name_(std::move(name)), r_(std::move(r)) {}
  const Str& name() const { return name_; }
  const ModuleRecord& record() const { return *r_; }
  const std::shared_ptr<const ModuleRecord>& ptr() const { return r_; }

 private:
  Str name_;
  std::shared_ptr<const ModuleRecord> r_;
};

// A value of one of the further types (alignment, direction, regex ...).
struct DynamicPayload {
  virtual ~DynamicPayload() = default;
  virtual const TypeRecord& type() const = 0;
  virtual std::string repr() const = 0;
  virtual bool equals(const DynamicPayload& other) const = 0;
  virtual std::uint64_t hash() const = 0;
};
struct Dynamic {
  std::shared_ptr<const DynamicPayload> payload;
};

class Value {
 public:
  using Repr = std::variant<NoneValue, AutoValue, bool, std::int64_t, double, Length, Angle, Ratio, Rel, Fr, Color,
                            Gradient, Tiling, Symbol, Version, Str, Bytes, Label, Datetime, Decimal, Duration, Content,
                            Styles, Array, Dict, Func, Args, TypeRef, Module, Dynamic>;

  Value() = default;
  template <typename T>
    requires std::is_constructible_v<Repr, T&&> && (!std::is_same_v<std::decay_t<T>, Value>) &&
             (!std::is_same_v<std::decay_t<T>, int>) && (!std::is_same_v<std::decay_t<T>, const char*>)
  Value(T&& v) : v_(std::forward<T>(v)) {}  // NOLINT: every payload converts
  Value(int v) : v_(static_cast<std::int64_t>(v)) {}  // NOLINT
  Value(const char* s) : v_(Str(s)) {}  // NOLINT

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is(Kind k) const { return kind() == k; }
  template <typename T>
  bool holds() const {
    return std::holds_alternative<T>(v_);
  }
  template <typename T>
  const T& as() const {
    return *std::get_if<T>(&v_);
  }
  template <typename T>
  T& as_mut() {
    return *std::get_if<T>(&v_);
  }
  const Repr& repr_variant() const { return v_; }

  const TypeRecord& type() const;

 private:
  Repr v_;
};

// One argument of a call: its span, its name when named, and its value.
struct Arg {
  Span span;
  std::optional<Str> name;
  Value value;
  Span value_span;
};

struct DictRecord {
  std::vector<std::pair<Str, Value>> entries;
  std::unordered_map<std::string, std::size_t> index;
};

// ---- type records ----

struct TypeRecord {
  std::string_view name;
  std::string_view long_name;
  std::string_view title;
  std::string_view docs;
  std::string_view qualified_name;
};

const TypeRecord& type_of_kind(Kind kind);
inline const TypeRecord& Value::type() const {
  if (kind() == Kind::Dynamic) return as<Dynamic>().payload->type();
  return type_of_kind(kind());
}
inline std::string_view long_name(const Value& v) { return v.type().long_name; }

// Type records of the dynamic types, by name ("alignment", "regex" ...).
const TypeRecord& dynamic_type(std::string_view name);
// All type records, the 29 fixed kinds first.
const std::vector<const TypeRecord*>& all_types();

// ---- inline bodies that need the complete value ----

inline Array::Array(std::vector<Value> items) : p_(std::make_shared<std::vector<Value>>(std::move(items))) {}
inline std::size_t Array::size() const { return p_ ? p_->size() : 0; }
const std::vector<Value>& empty_values();
inline const std::vector<Value>& Array::items() const { return p_ ? *p_ : empty_values(); }
inline std::vector<Value>& Array::make_mut() {
  if (!p_)
    p_ = std::make_shared<std::vector<Value>>();
  else if (p_.use_count() > 1)
    p_ = std::make_shared<std::vector<Value>>(*p_);
  return *p_;
}
inline std::vector<Value> Array::take() {
  if (!p_) return {};
  if (p_.use_count() == 1) {
    auto out = std::move(*p_);
    p_.reset();
    return out;
  }
  return *p_;
}

}  // namespace morvel
