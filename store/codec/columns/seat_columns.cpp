#include "store/codec/columns/seat_columns.hpp"

#include "store/codec/column_errors.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

namespace {

template <class T>
T or_empty(std::string_view column) {
  auto read = json::from_text<T>(column);
  return read ? std::move(*read) : T{};
}

}  // namespace

std::expected<std::vector<domain::StaffingSeat>, Error> staffing_seats_of(std::string_view column) {
  auto read = json::from_text<std::vector<domain::StaffingSeat>>(column);
  if (!read) return std::unexpected(encoding_error(read.error()));
  return std::move(*read);
}

std::expected<std::optional<domain::HelperSeat>, Error> helper_seat_of(std::optional<std::string_view> column) {
  if (!column) return std::nullopt;
  // A JSON null is no helper seat but a damaged cell: only SQL NULL is none.
  auto read = json::from_text<domain::HelperSeat>(*column);
  if (!read) return std::unexpected(encoding_error(read.error()));
  return std::optional<domain::HelperSeat>(std::move(*read));
}

std::vector<domain::AppointmentSeat> appointment_seats_of(std::string_view column) {
  return or_empty<std::vector<domain::AppointmentSeat>>(column);
}

std::string write_appointment_seats(const std::vector<domain::AppointmentSeat>& seats) { return json::to_text(seats); }

FlowSeatMap flow_seats_of(std::string_view column) { return or_empty<FlowSeatMap>(column); }

std::string write_flow_seats(const FlowSeatMap& seats) { return json::to_text(seats); }

domain::StaffShiftPlan shift_plan_of(std::string_view column) { return or_empty<domain::StaffShiftPlan>(column); }

domain::CemeteryRules cemetery_rules_of(std::string_view column) { return or_empty<domain::CemeteryRules>(column); }

std::string write_transfer_pricing(const domain::TransferPricing& pricing) {
  if (!pricing.product_id) return {};
  return json::to_text(pricing);
}

domain::TransferPricing transfer_pricing_of(std::string_view column) {
  return or_empty<domain::TransferPricing>(column);
}

}  // namespace pelora::store
