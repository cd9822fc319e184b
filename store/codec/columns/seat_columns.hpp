#pragma once
// The JSON columns of seats, staffing needs, staff shift plans, cemetery rules
// and branch transfer pricing.
//
// Seats of appointments and of a case's process appointments, shift plans,
// cemetery rules and transfer pricing read leniently (a damaged text gives the
// empty value, nothing is reported). Staffing needs are the exception: a
// damaged seat list or helper seat fails the listing with `Encoding`.
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/places/place_rules.hpp"
#include "domain/staffing/appointment_seat.hpp"
#include "domain/staffing/staffing_need.hpp"
#include "domain/staffing/transfer_pricing.hpp"
#include "store/codec/error.hpp"

namespace pelora::store {

// `staffing_needs.seats` and `staffing_needs.helper` (NULL: no helper seat).
std::expected<std::vector<domain::StaffingSeat>, Error> staffing_seats_of(std::string_view column);
std::expected<std::optional<domain::HelperSeat>, Error> helper_seat_of(std::optional<std::string_view> column);

// `appointments.seats`.
std::vector<domain::AppointmentSeat> appointment_seats_of(std::string_view column);
std::string write_appointment_seats(const std::vector<domain::AppointmentSeat>& seats);

// `cases.flow_seats`: keyed by the case field (or "list field#row id"); the
// writer gives the keys in ascending byte order, "{}" for none.
using FlowSeatMap = std::map<std::string, domain::FlowSeats>;
FlowSeatMap flow_seats_of(std::string_view column);
std::string write_flow_seats(const FlowSeatMap& seats);

// `staff.shift_plan`.
domain::StaffShiftPlan shift_plan_of(std::string_view column);

// `locations.cemetery_rules`.
domain::CemeteryRules cemetery_rules_of(std::string_view column);

// `branches.transfer_pricing`: a pricing without a product is stored as the
// empty text, which reads back as no pricing.
std::string write_transfer_pricing(const domain::TransferPricing& pricing);
domain::TransferPricing transfer_pricing_of(std::string_view column);

}  // namespace pelora::store
