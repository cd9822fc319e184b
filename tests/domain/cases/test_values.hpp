#pragma once
// Short builders of field values for the tests of cases and patches.

#include "domain/cases/field_value.hpp"

namespace pelora::domain::testing {

inline FieldValue txt(std::string t) { return FieldValue::text(std::move(t)); }
inline FieldValue ref(std::string id) { return FieldValue::ref(std::move(id)); }
inline FieldValue day(int y, int m, int d) { return FieldValue::date(time::Date(y, m, d)); }
inline FieldValue at(int y, int mo, int d, int h, int mi, int offset_hours = 0) {
  return FieldValue::date_time(
      time::OffsetDateTime{time::DateTime{time::Date(y, mo, d), time::TimeOfDay(h, mi)}, time::UtcOffset::hm(offset_hours)});
}
inline ListRow row(std::string id, std::map<std::string, FieldValue, std::less<>> values) {
  return ListRow{std::move(id), std::move(values)};
}
inline FieldValue rows(std::vector<ListRow> r) { return FieldValue::list(std::move(r)); }

}  // namespace pelora::domain::testing
