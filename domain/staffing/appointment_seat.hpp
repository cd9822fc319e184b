#pragma once
// The numbered staff seats of an appointment: refitting them to a new need or
// a changed staff list, numbering, filling all seats at once, the staffing
// state, and merges of staff-id lists.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/staffing/staffing_need.hpp"

namespace pelora::domain {

enum class SeatOrigin : std::uint8_t { Need, Hand };
enum class SeatStatus : std::uint8_t { Open, ByHand, Automatic, Asked, Accepted };
enum class StaffingState : std::uint8_t { Open, Staffed, StaffedWithReserve, NotStaffed, NotStaffedDecided };

std::string_view seat_origin_word(SeatOrigin o);      // "need", "hand"
std::string_view seat_status_word(SeatStatus s);      // "open", "by_hand", "automatic", "asked", "accepted"
std::string_view staffing_state_word(StaffingState s);  // "open", "staffed", …

struct AppointmentSeat {
  std::uint32_t id = 0;
  std::vector<std::string> activity_ids;
  std::vector<StaffEmployment> employments;
  std::vector<SeatPart> parts;
  std::optional<std::string> staff_id;
  SeatOrigin origin = SeatOrigin::Need;
  SeatStatus status = SeatStatus::Open;
  bool speech = false;
  bool operator==(const AppointmentSeat&) const = default;

  bool accepts(const std::vector<std::string>& activities, StaffEmployment employment) const;
  bool accepts_any_reserve(const std::vector<std::string>& activities, StaffEmployment employment) const;
};

struct FlowSeats {
  std::vector<AppointmentSeat> seats;
  std::uint32_t helpers = 0;
  bool video = false;
  bool video_unplaced = false;
  std::uint32_t next_seat = 0;  // 0: none handed out yet (see next_seat_number)
  std::optional<std::string> at;  // a time text carried along, never parsed
  bool operator==(const FlowSeats&) const = default;
};

using SeatFits = std::function<bool(std::string_view person, const AppointmentSeat& seat)>;

const json::Words& json_words(json::Type<SeatOrigin>);
const json::Words& json_words(json::Type<SeatStatus>);
const json::Words& json_words(json::Type<StaffingState>);
const json::Record& json_record(json::Type<AppointmentSeat>);
const json::Record& json_record(json::Type<FlowSeats>);

std::uint32_t next_seat_number(const std::vector<AppointmentSeat>& seats, std::uint32_t stored);

std::vector<AppointmentSeat> refit_to_need(const std::vector<AppointmentSeat>& current,
                                           const std::vector<SeatNeed>& needs, const std::vector<std::string>& staff,
                                           const SeatFits& fits, std::uint32_t& counter);
std::vector<AppointmentSeat> refit_to_staff(const std::vector<AppointmentSeat>& current,
                                            const std::vector<std::string>& staff, const SeatFits& fits,
                                            std::uint32_t& counter);

// Whether every seat can get its own person from its candidates.
bool can_fill_all(const std::vector<std::vector<std::string>>& candidates);

// The person holds another seat of the same kind (normal or speech).
bool seated_elsewhere(const std::vector<AppointmentSeat>& seats, const AppointmentSeat& seat, std::string_view person);

using PersonTest = std::function<bool(std::string_view person, const AppointmentSeat& seat)>;
std::optional<StaffingState> seat_check(const std::vector<AppointmentSeat>& seats, bool all_fillable,
                                        const PersonTest& cannot_serve, const PersonTest& is_reserve);

std::vector<std::string> staff_in_seat_order(const std::vector<AppointmentSeat>& seats,
                                             const std::vector<std::string>& staff);
std::vector<std::optional<std::string>> assign_slots(std::vector<std::optional<std::string>> slots,
                                                     const std::vector<std::string>& staff);
std::vector<std::string> seated_staff_except(const std::vector<AppointmentSeat>& seats,
                                             const std::vector<std::string>& excluded,
                                             const std::vector<std::string>& added);
std::vector<std::uint32_t> new_open_seat_ids(const std::vector<AppointmentSeat>& fresh,
                                             const std::vector<AppointmentSeat>& old);

}  // namespace pelora::domain
