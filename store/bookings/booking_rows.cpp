#include "store/bookings/booking_rows.hpp"

#include <utility>

namespace pelora::store::bookings {

Result<std::optional<AppointmentTypeRow>> appointment_type(Connection& c, std::string_view tenant_id,
                                                           std::string_view key) {
  return query_optional_row(c,
                            "SELECT name, before, after, needs_case, active FROM appointment_types "
                            "WHERE tenant_id = ?1 AND key = ?2",
                            {tenant_id, key}, [](const Row& r) -> Result<AppointmentTypeRow> {
                              Columns k(r);
                              AppointmentTypeRow t{k.text(0), k.u32(1), k.u32(2), k.flag(3), k.flag(4)};
                              return k.done(std::move(t));
                            });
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

Result<std::optional<CalendarCase>> calendar_case(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_optional_row(c,
                            "SELECT number, definition_id, definition_version FROM cases "
                            "WHERE tenant_id = ?1 AND id = ?2 AND trashed_at IS NULL",
                            {tenant_id, case_id}, [](const Row& r) -> Result<CalendarCase> {
                              Columns k(r);
                              CalendarCase h{k.optional_text(0), k.text(1), k.u32(2)};
                              return k.done(std::move(h));
                            });
}

}  // namespace pelora::store::bookings
