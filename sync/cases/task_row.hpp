#pragma once

// Tasks and appointments as the server sends them: a task of a case inside
// its case image, a free task or an appointment as a row of the pull page
// with the place at which it counts when the server filters what a device
// may see.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/staffing/appointment_seat.hpp"
#include "store/codec/step_state.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

enum class AutomationLevel : unsigned char { automatic, prepare_and_confirm, human_required };
using store::TaskStatus;

struct TaskRow {
  std::string id;
  std::optional<std::string> case_id;
  std::optional<std::string> step;
  std::string name;
  AutomationLevel automation = AutomationLevel::automatic;
  TaskStatus status = TaskStatus::open;
  std::string idempotency_key;  // one task per tenant and key
  std::string created_at;
  std::optional<std::string> closed_at;
  std::string subject_kind = "case";
  std::optional<std::string> subject_id;
  std::optional<std::string> type_key;
  std::optional<std::string> rule_id;
  std::string title;
  std::optional<std::string> due_at;
  std::vector<std::string> assignee_ids;
  std::optional<std::string> assignee_id;
  bool assignee_by_hand = false;
  std::optional<std::string> note;
  std::optional<std::string> result;
  std::optional<std::string> created_by;
  std::optional<std::string> done_by;
  bool closed_by_rule = false;
  std::optional<std::string> delivery;
  std::optional<std::string> delivery_note;
  std::optional<std::string> appointment_at;
  std::optional<std::uint32_t> appointment_minutes;
  std::optional<std::string> location_id;
  std::optional<std::string> remind_at;
  std::optional<std::string> request_person;
  std::optional<std::string> request_need;
  bool operator==(const TaskRow&) const = default;
};

struct AppointmentRow {
  std::string id;
  std::optional<std::string> case_id;
  std::optional<std::string> type_key;
  std::string title;
  std::string at;  // start, as time text
  std::uint32_t minutes = 0;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
  std::vector<std::string> staff;
  std::vector<std::string> rooms;
  std::optional<std::string> location_id;  // a location or a branch
  std::string note;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> removed_at;  // a removed appointment stays as a row
  std::vector<domain::AppointmentSeat> seats;
  std::uint32_t helpers = 0;
  bool video = false;
  bool video_unplaced = false;
  std::uint32_t next_seat = 0;
  bool operator==(const AppointmentRow&) const = default;
};

// A task that belongs to no case. Without branch and company it is shared.
struct TaskImage {
  TaskRow task;
  std::int64_t change_seq = 0;
  std::optional<std::string> branch_id;
  std::optional<std::string> company_id;
  bool operator==(const TaskImage&) const = default;
};

struct AppointmentImage {
  AppointmentRow appointment;
  std::int64_t change_seq = 0;
  std::optional<std::string> branch_id;
  std::optional<std::string> company_id;
  bool operator==(const AppointmentImage&) const = default;
};

const json::Words& json_words(json::Type<AutomationLevel>);
const json::Record& json_record(json::Type<TaskRow>);
const json::Record& json_record(json::Type<AppointmentRow>);
const json::Record& json_record(json::Type<TaskImage>);
const json::Record& json_record(json::Type<AppointmentImage>);

}  // namespace pelora::sync
