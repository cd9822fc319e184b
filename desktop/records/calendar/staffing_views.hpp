#pragma once
// The staffing of appointments as the staff and case commands answer it: seats with
// // the people in them, the candidates offered for a seat, requests for rights, places an
// // attachment can be mailed to, and bank credits.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/staffing/staffing_need.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

enum class StaffingStatus { open, staffed, staffed_with_reserve, not_staffed, not_staffed_decided };
const json::Words& json_words(json::Type<StaffingStatus>);

// Whether a seat comes from the staffing need or was added by hand.
enum class SeatOrigin { need, hand };
const json::Words& json_words(json::Type<SeatOrigin>);

enum class SeatStatus { open, by_hand, automatic, asked, accepted };
const json::Words& json_words(json::Type<SeatStatus>);

enum class Availability { free, combined, booked, absent };
const json::Words& json_words(json::Type<Availability>);

// The person in a seat.
struct StaffRef {
  std::string id;
  std::string name;
  std::optional<std::string> company_name;
  bool operator==(const StaffRef&) const = default;
};

struct StaffSeatView {
  std::uint32_t id = 0;
  std::vector<std::string> roles;
  std::vector<std::string> times;
  std::optional<StaffRef> staff;
  SeatOrigin origin = SeatOrigin::need;
  SeatStatus status = SeatStatus::open;
  bool misfit = false;
  bool retired = false;
  std::optional<std::string> hint;
  bool writes_case = false;
  bool speech = false;
  bool unchecked = false;
  bool clash = false;
  bool nobody_left = false;
  bool operator==(const StaffSeatView&) const = default;
};

// The staffing of one appointment.
struct StaffingView {
  std::optional<StaffingStatus> status;
  std::uint64_t filled = 0;
  std::uint64_t free = 0;
  std::vector<StaffSeatView> seats;
  std::uint32_t helpers = 0;
  bool video = false;
  bool video_unplaced = false;
  bool operator==(const StaffingView&) const = default;
};

// The short staffing mark of a calendar entry.
struct CalendarStaffing {
  std::optional<StaffingStatus> status;
  bool video_unplaced = false;
  bool operator==(const CalendarStaffing&) const = default;
};

// The staffing of an appointment of the case's process.
struct FlowStaffingView {
  std::string field;
  std::string title;
  std::string at;
  std::string until;
  StaffingView staffing;
  bool operator==(const FlowStaffingView&) const = default;
};

// A member of staff offered for a seat.
struct SeatCandidate {
  std::string staff_id;
  std::string name;
  domain::StaffEmployment employment = domain::StaffEmployment::Fest;
  bool fits = false;
  Availability availability = Availability::free;
  bool off_day = false;
  bool retired = false;
  bool operator==(const SeatCandidate&) const = default;
};

struct RightRequestView {
  std::string task_id;
  std::string need;
  std::string label;
  std::string status;
  std::string created_at;
  std::optional<std::string> closed_at;
  bool given = false;
  std::optional<std::string> note;
  bool operator==(const RightRequestView&) const = default;
};

// A place an attachment can be mailed to.
struct MailPlace {
  std::string id;
  std::string name;
  std::vector<std::string> emails;
  bool operator==(const MailPlace&) const = default;
};

// A bank credit booked against an invoice by a statement import.
struct BookedCreditView {
  std::string credit_id;
  std::string invoice_id;
  std::string number;
  std::string amount;
  std::string debtor;
  bool operator==(const BookedCreditView&) const = default;
};

struct BankCreditView {
  std::string id;
  std::string company_id;
  std::string booked_on;
  std::string amount;
  std::int64_t amount_cents = 0;
  std::string currency;
  std::string reference;
  std::string text;
  std::string debtor;
  std::string reason;
  std::string status;
  std::optional<std::string> invoice_id;
  std::string imported_at;
  std::string imported_by;
  std::optional<std::string> done_at;
  std::optional<std::string> done_by;
  bool operator==(const BankCreditView&) const = default;
};

const json::Record& json_record(json::Type<StaffRef>);
const json::Record& json_record(json::Type<StaffSeatView>);
const json::Record& json_record(json::Type<StaffingView>);
const json::Record& json_record(json::Type<CalendarStaffing>);
const json::Record& json_record(json::Type<FlowStaffingView>);
const json::Record& json_record(json::Type<SeatCandidate>);
const json::Record& json_record(json::Type<RightRequestView>);
const json::Record& json_record(json::Type<MailPlace>);
const json::Record& json_record(json::Type<BookedCreditView>);
const json::Record& json_record(json::Type<BankCreditView>);

}  // namespace pelora::desktop
