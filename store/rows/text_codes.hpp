#pragma once
// Enumerations that store rows keep as plain text codes, and the two value
// columns of a conflict. `kind`, `resolution` and a reminder's `way` are
// strict: an unknown text fails the row ("unknown conflict kind `x`"); a task
// series' `rhythm` is lenient and reads anything it does not know as daily.
#include <optional>
#include <string>
#include <string_view>

#include "domain/cases/field_value.hpp"
#include "store/codec/action.hpp"
#include "store/db/statement.hpp"
#include "support/time/date.hpp"

namespace pelora::store {

enum class ConflictKind : unsigned char { field, action, duplicate, document };
enum class ReminderWay : unsigned char { email, letter };
enum class Rhythm : unsigned char { daily, weekly, monthly };

// An unknown text of a strict code: what the code is ("conflict kind",
// "resolution", "reminder way") and the text met. It travels inside the
// conversion failure of its column.
struct UnknownText {
  std::string what;
  std::string value;
  std::string to_string() const;  // "unknown resolution `Kept_current`"
};

// The conversion failure of column `i`, as the query that met it reports it
// (`Sqlite`, wrong type), carrying `message`.
Error conversion_failure(int i, std::string_view message);

std::string_view code_text(ConflictKind kind);
std::string_view code_text(Resolution resolution);
std::string_view code_text(ReminderWay way);
std::string_view code_text(Rhythm rhythm);

// Column `i` of the row as a code.
Result<ConflictKind> conflict_kind_at(const Row& row, int i);
Result<std::optional<Resolution>> resolution_at(const Row& row, int i);  // NULL: still open
Result<ReminderWay> reminder_way_at(const Row& row, int i);
Result<Rhythm> rhythm_at(const Row& row, int i);  // never fails on the text
// Column `i` as a date ("2025-03-01"); a text that is no date is a
// conversion failure of the column.
Result<time::Date> date_at(const Row& row, int i);

// What a conflict's `server_value_json` or `device_value_json` holds: SQL
// NULL for conflicts that are not about a field, the text null for a side
// without a value, else the field value's JSON.
Value conflict_value_column(ConflictKind kind, const std::optional<domain::FieldValue>& value);
// SQL NULL and the text null are no value; a text that does not read fails
// the row.
Result<std::optional<domain::FieldValue>> conflict_value_at(const Row& row, int i);

}  // namespace pelora::store
