#pragma once
// The value of one case field and the rows of list fields.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/time/date.hpp"
#include "support/time/date_time.hpp"

namespace pelora::domain {

struct ListRow;

struct FieldValue {
  enum class Kind : std::uint8_t { Text = 0, Date, DateTime, Ref, Bool, Unknown, None, List };

  struct Text {
    std::string text;
    bool operator==(const Text&) const = default;
  };
  struct Ref {
    std::string id;
    bool operator==(const Ref&) const = default;
  };
  struct Unknown {
    bool operator==(const Unknown&) const = default;
  };
  struct None {
    bool operator==(const None&) const = default;
  };
  using Rows = std::vector<ListRow>;

  // Alternatives in the order of Kind. Date-times compare as instants.
  std::variant<Text, time::Date, time::OffsetDateTime, Ref, bool, Unknown, None, Rows> value;

  // Defined after ListRow, which the payload needs complete.
  static FieldValue text(std::string t);
  static FieldValue ref(std::string id);
  static FieldValue date(time::Date d);
  static FieldValue date_time(time::OffsetDateTime t);
  static FieldValue boolean(bool b);
  static FieldValue unknown();
  static FieldValue none();
  static FieldValue list(Rows rows);

  Kind kind() const { return static_cast<Kind>(value.index()); }
  bool is(Kind k) const { return kind() == k; }
  // The payload when the value is of that kind, else null.
  const std::string* as_text() const;
  const std::string* as_ref() const;
  const time::Date* as_date() const { return std::get_if<time::Date>(&value); }
  const time::OffsetDateTime* as_date_time() const { return std::get_if<time::OffsetDateTime>(&value); }
  const bool* as_bool() const { return std::get_if<bool>(&value); }
  const Rows* as_list() const { return std::get_if<Rows>(&value); }

  // Same kind and equal payload; date-times as the same instant, lists row by row.
  bool operator==(const FieldValue&) const;
};

// One row of a list field: a stable id and the cells by column key.
struct ListRow {
  std::string id;
  std::map<std::string, FieldValue, std::less<>> values;
  bool operator==(const ListRow&) const = default;
};

inline FieldValue FieldValue::text(std::string t) {
  return {Text{std::move(t)}};
}
inline FieldValue FieldValue::ref(std::string id) {
  return {Ref{std::move(id)}};
}
inline FieldValue FieldValue::date(time::Date d) {
  return {d};
}
inline FieldValue FieldValue::date_time(time::OffsetDateTime t) {
  return {t};
}
inline FieldValue FieldValue::boolean(bool b) {
  return {b};
}
inline FieldValue FieldValue::unknown() {
  return {Unknown{}};
}
inline FieldValue FieldValue::none() {
  return {None{}};
}
inline FieldValue FieldValue::list(Rows rows) {
  return {std::move(rows)};
}

// The equality of field values, as a free function.
inline bool equals(const FieldValue& a, const FieldValue& b) {
  return a == b;
}

// Both absent, or both present and equal.
bool same_value(const std::optional<FieldValue>& a, const std::optional<FieldValue>& b);

// The stored values of a case by field key.
using FieldValues = std::map<std::string, FieldValue, std::less<>>;

}  // namespace pelora::domain
