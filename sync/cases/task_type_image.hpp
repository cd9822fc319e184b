#pragma once

// How work is planned, as the server sends it in a pull page: task types with
// their automatic message, recurring task series, appointment types and the
// tenant's own values for the appointments the process plans, the options
// the tenant added to choice fields, travel times and rotation turns.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/schema/field_decl.hpp"
#include "store/codec/task_type_action.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

enum class ActionChannel : unsigned char { email };

// The automatic message of a task type's tasks.
struct TaskAction {
  ActionChannel channel = ActionChannel::email;
  store::SendTo to = store::SendTo::assignee;
  std::string subject;  // templates
  std::string body;
  bool attach_auto = false;
  bool operator==(const TaskAction&) const = default;
};

struct TaskTypeImage {
  std::string id;
  std::string key;  // never changes
  std::string name;
  std::optional<std::string> activity_id;
  std::string kind;  // "manual": no automatic message
  std::optional<TaskAction> action;
  bool call_contact = false;
  std::optional<std::uint32_t> remind_before_hours;
  std::optional<std::uint32_t> escalate_after_hours;
  std::optional<std::uint32_t> tuev_days_before;
  std::optional<std::uint32_t> invoice_overdue_days;
  bool stock_low = false;
  std::string subject;  // "case", "vehicle", "invoice" or "none"
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  bool operator==(const TaskTypeImage&) const = default;
};

enum class Rhythm : unsigned char { daily, weekly, monthly };
enum class NextWhen : unsigned char { done, due };

// A recurring task series; every position of the array form must be there.
struct TaskSeriesRow {
  std::string id;
  std::string title;
  std::optional<std::string> type_key;
  std::optional<std::string> assignee_id;
  std::optional<std::string> location_id;
  std::optional<std::string> note;
  std::string subject_kind;
  std::optional<std::string> subject_id;
  Rhythm rhythm = Rhythm::daily;
  std::string first_due;
  std::optional<std::string> until_date;
  NextWhen next_when = NextWhen::done;
  bool active = false;
  std::optional<std::string> created_by;
  std::string created_at;
  std::optional<std::string> branch_id;
  std::optional<std::string> company_id;
  std::int64_t change_seq = 0;
  bool operator==(const TaskSeriesRow&) const = default;
};

struct AppointmentTypeImage {
  std::string key;  // appointments name their type by it
  std::string name;
  std::uint32_t minutes = 0;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
  std::string color;  // any word
  bool needs_case = false;
  bool active = false;
  std::int64_t change_seq = 0;
  bool operator==(const AppointmentTypeImage&) const = default;
};

// The tenant's own values for the appointment of one case field; none keeps
// the definition's value.
struct FlowAppointmentTypeImage {
  std::string field;
  std::optional<std::string> title;
  std::optional<domain::CalendarColor> color;
  std::optional<std::uint32_t> minutes;
  std::optional<std::uint32_t> before;
  std::optional<std::uint32_t> after;
  std::int64_t change_seq = 0;
  bool operator==(const FlowAppointmentTypeImage&) const = default;
};

// An option the tenant added to a choice field.
struct ChoiceValueImage {
  std::string field;
  std::string key;
  std::string label;
  bool removed = false;
  std::string added_by;
  std::string added_at;
  std::int64_t change_seq = 0;
  bool operator==(const ChoiceValueImage&) const = default;
};

// Driving time between two positions in one direction; only the server
// computes them.
struct TravelTimeImage {
  std::string from_key;
  std::string to_key;
  std::uint32_t minutes = 0;
  std::uint32_t meters = 0;
  std::string fetched_at;
  std::int64_t change_seq = 0;
  bool operator==(const TravelTimeImage&) const = default;
};

// How often a case took the option whose turn it was, per rotating field.
struct RotationTurnImage {
  std::string field;
  std::int64_t turns = 0;
  std::int64_t change_seq = 0;
  bool operator==(const RotationTurnImage&) const = default;
};

const json::Words& json_words(json::Type<ActionChannel>);
const json::Words& json_words(json::Type<Rhythm>);
const json::Words& json_words(json::Type<NextWhen>);
const json::Record& json_record(json::Type<TaskAction>);
const json::Record& json_record(json::Type<TaskTypeImage>);
const json::Record& json_record(json::Type<TaskSeriesRow>);
const json::Record& json_record(json::Type<AppointmentTypeImage>);
const json::Record& json_record(json::Type<FlowAppointmentTypeImage>);
const json::Record& json_record(json::Type<ChoiceValueImage>);
const json::Record& json_record(json::Type<TravelTimeImage>);
const json::Record& json_record(json::Type<RotationTurnImage>);

}  // namespace pelora::sync
