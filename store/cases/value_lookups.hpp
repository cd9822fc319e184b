#pragma once
// Lookups of cases by the value of one field. The probe value is written with
// the one writer of field values and compared with the stored text, which is
// sound because that writer gives exactly one text per value.
#include <optional>
#include <string_view>

#include "domain/cases/field_value.hpp"
#include "store/places/place_checks.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// Whether any case holds, under `key`, a reference to `record_id`.
Result<bool> field_value_in_use(Connection& c, std::string_view tenant_id, std::string_view key,
                                std::string_view record_id);

// The first other live case (lowest number) that holds `value` under `key` and
// has no value under `left_key`; for the occupant of a cooling place
// ("cooling.place" without "cooling.removed_at").
Result<std::optional<places::OtherCase>> case_with_field_value(Connection& c, std::string_view tenant_id,
                                                               std::string_view key, const domain::FieldValue& value,
                                                               std::string_view except_case_id,
                                                               std::string_view left_key);

// The moment under `key` when the stored value is a date-time; otherwise none.
std::optional<time::OffsetDateTime> date_time_field(const domain::FieldValues& values, std::string_view key);

}  // namespace pelora::store
