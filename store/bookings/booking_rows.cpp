#include "store/bookings/booking_rows.hpp"

#include <utility>

#include "store/db/column_table.hpp"

namespace pelora::store::bookings {

constexpr auto kAppointmentTypeRow =
    column_table(column<&AppointmentTypeRow::name>("name"), column<&AppointmentTypeRow::before>("before"),
                 column<&AppointmentTypeRow::after>("after"), column<&AppointmentTypeRow::needs_case>("needs_case"),
                 column<&AppointmentTypeRow::active>("active"));

Result<std::optional<AppointmentTypeRow>> appointment_type(Connection& c, std::string_view tenant_id,
                                                           std::string_view key) {
  return query_optional_row(c, kAppointmentTypeRow.select("FROM appointment_types WHERE tenant_id = ?1 AND key = ?2"),
                            {tenant_id, key}, kAppointmentTypeRow);
}

Result<AppointmentTypeRow> check_booking_type(Connection& c, std::string_view tenant_id, std::string_view key,
                                              bool has_case) {
  auto row = appointment_type(c, tenant_id, key);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return std::unexpected(Error::make<ErrorCode::UnknownAppointmentType>(std::string(key)));
  AppointmentTypeRow& t = **row;
  if (!t.active) return std::unexpected(Error::make<ErrorCode::RetiredAppointmentType>(t.name));
  if (t.needs_case && !has_case) return std::unexpected(Error::make<ErrorCode::AppointmentNeedsCase>(t.name));
  return std::move(t);
}

constexpr auto kCalendarCaseRow =
    column_table(column<&CalendarCase::number>("number"), column<&CalendarCase::definition_id>("definition_id"),
                 column<&CalendarCase::definition_version>("definition_version"));

Result<std::optional<CalendarCase>> calendar_case(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_optional_row(
      c, kCalendarCaseRow.select("FROM cases WHERE tenant_id = ?1 AND id = ?2 AND trashed_at IS NULL"),
      {tenant_id, case_id}, kCalendarCaseRow);
}

}  // namespace pelora::store::bookings
