#pragma once
// The seats an appointment needs (from its base or own staffing, extra
// helpers and a video recording), and the shift plans of staff who have a
// main job elsewhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "domain/calendar/civil.hpp"
#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::domain {

enum class StaffEmployment : std::uint8_t { Fest, Aushilfe, Reserve };
// "fest", "aushilfe", "reserve".
std::string_view employment_word(StaffEmployment e);
std::optional<StaffEmployment> employment_from_word(std::string_view word);

// The part of an appointment a seat covers: the appointment itself, a
// stretch from a clock time, or a stretch right after the appointment.
struct SeatPartAppointment {
  bool operator==(const SeatPartAppointment&) const = default;
};
struct SeatPartAt {
  std::optional<std::string> at;
  std::uint32_t minutes = 0;
  bool operator==(const SeatPartAt&) const = default;
};
struct SeatPartAfterAppointment {
  std::uint32_t minutes = 0;
  bool operator==(const SeatPartAfterAppointment&) const = default;
};
struct SeatPart : std::variant<SeatPartAppointment, SeatPartAt, SeatPartAfterAppointment> {
  using variant::variant;
  bool is_appointment() const { return index() == 0; }
  friend bool operator==(const SeatPart& a, const SeatPart& b) {
    return static_cast<const variant&>(a) == static_cast<const variant&>(b);
  }
};

struct StaffingSeat {
  std::string activity_id;
  std::vector<StaffEmployment> employments;
  std::vector<SeatPart> parts;  // empty: the whole appointment
  bool operator==(const StaffingSeat&) const = default;
};

struct HelperSeat {
  std::string activity_id;
  std::vector<StaffEmployment> employments;
  bool operator==(const HelperSeat&) const = default;
};

struct Staffing {
  std::vector<StaffingSeat> seats;
  std::optional<HelperSeat> helper;
};

struct SeatNeed {
  std::vector<std::string> activity_ids;
  std::vector<StaffEmployment> employments;
  std::vector<SeatPart> parts;  // never empty
  bool speech = false;
  bool operator==(const SeatNeed&) const = default;

  static SeatNeed speech_seat(std::string_view activity_id);
  static SeatNeed from_staffing_seat(const StaffingSeat& seat);
};

// Never more than this many seats come from helpers.
inline constexpr std::size_t kMaxSeatsWithHelpers = 20;

struct SeatNeeds {
  std::vector<SeatNeed> needs;
  bool video_unplaced = false;
  bool operator==(const SeatNeeds&) const = default;
};

SeatNeeds seat_needs_of(const Staffing& base, const std::optional<Staffing>& own, std::uint32_t helpers,
                        bool video_wanted, const std::optional<std::string>& video_activity_id);

struct ShiftBlock {
  std::vector<std::uint8_t> days;  // 1 = Monday … 7 = Sunday
  std::string from;
  std::string to;  // "24:00" is the end of the day
  bool operator==(const ShiftBlock&) const = default;
};

struct MainJobLeave {
  Date from;
  Date to;
  bool operator==(const MainJobLeave&) const = default;
};

struct StaffShiftPlan {
  std::vector<ShiftBlock> blocks;
  std::vector<MainJobLeave> main_job_leave;
  std::vector<std::string> leave_only_activities;
  bool operator==(const StaffShiftPlan&) const = default;

  // The times of the day, in minutes since midnight, the person is bound by
  // the main job: merged, ascending, free of overlaps.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> busy_windows(
      Date date, const std::optional<std::string>& activity_id) const;
};

// JSON forms; seat parts are tagged by `kind` ("appointment", "at",
// "after_appointment"), employments written as their words.
const json::Words& json_words(json::Type<StaffEmployment>);
const json::Record& json_record(json::Type<SeatPartAt>);
const json::Record& json_record(json::Type<SeatPartAfterAppointment>);
const json::Tagged& json_tagged(json::Type<SeatPart>);
const json::Record& json_record(json::Type<StaffingSeat>);
const json::Record& json_record(json::Type<HelperSeat>);
const json::Record& json_record(json::Type<ShiftBlock>);
const json::Record& json_record(json::Type<MainJobLeave>);
const json::Record& json_record(json::Type<StaffShiftPlan>);

}  // namespace pelora::domain
