#include "domain/staffing/staffing_need.hpp"

#include <algorithm>

#include "domain/places/place_rules.hpp"

namespace pelora::domain {

std::string_view employment_word(StaffEmployment e) {
  switch (e) {
    case StaffEmployment::Fest:
      return "fest";
    case StaffEmployment::Aushilfe:
      return "aushilfe";
    case StaffEmployment::Reserve:
      return "reserve";
  }
  return "fest";
}

std::optional<StaffEmployment> employment_from_word(std::string_view w) {
  for (auto e : {StaffEmployment::Fest, StaffEmployment::Aushilfe, StaffEmployment::Reserve})
    if (employment_word(e) == w) return e;
  return std::nullopt;
}

SeatNeed SeatNeed::speech_seat(std::string_view activity_id) {
  return SeatNeed{{std::string(activity_id)},
                  {StaffEmployment::Fest, StaffEmployment::Aushilfe},
                  {SeatPart{}},
                  true};
}

SeatNeed SeatNeed::from_staffing_seat(const StaffingSeat& seat) {
  return SeatNeed{{seat.activity_id},
                  seat.employments,
                  seat.parts.empty() ? std::vector<SeatPart>{SeatPart{}} : seat.parts,
                  false};
}

namespace {

bool covers_appointment(const StaffingSeat& s) {
  return s.parts.empty() ||
         std::any_of(s.parts.begin(), s.parts.end(), [](const SeatPart& p) { return p.is_appointment(); });
}

// The first seat covering the whole appointment, else the first seat.
const StaffingSeat* main_seat(const std::vector<StaffingSeat>& seats) {
  for (const auto& s : seats)
    if (covers_appointment(s)) return &s;
  return seats.empty() ? nullptr : &seats.front();
}

}  // namespace

SeatNeeds seat_needs_of(const Staffing& base, const std::optional<Staffing>& own, std::uint32_t helpers,
                        bool video_wanted, const std::optional<std::string>& video_activity_id) {
  const Staffing& chosen = own ? *own : base;
  std::optional<HelperSeat> helper = chosen.helper ? chosen.helper : base.helper;
  SeatNeeds out;
  for (const auto& s : chosen.seats) out.needs.push_back(SeatNeed::from_staffing_seat(s));

  if (video_wanted) {
    out.video_unplaced = true;
    if (const StaffingSeat* seat = main_seat(chosen.seats); seat && video_activity_id) {
      auto& need = out.needs[static_cast<std::size_t>(seat - chosen.seats.data())];
      if (std::find(need.activity_ids.begin(), need.activity_ids.end(), *video_activity_id) == need.activity_ids.end())
        need.activity_ids.push_back(*video_activity_id);
      out.video_unplaced = false;
    }
  }

  std::size_t n = out.needs.size();
  std::size_t add = n >= kMaxSeatsWithHelpers ? 0 : std::min<std::size_t>(helpers, kMaxSeatsWithHelpers - n);
  if (add > 0) {
    std::optional<SeatNeed> template_need;
    if (helper) {
      template_need = SeatNeed{{helper->activity_id}, helper->employments, {SeatPart{}}, false};
    } else {
      const StaffingSeat* seat = main_seat(chosen.seats);
      if (!seat) seat = main_seat(base.seats);
      if (seat) template_need = SeatNeed{{seat->activity_id}, seat->employments, {SeatPart{}}, false};
    }
    if (template_need)
      for (std::size_t i = 0; i < add; ++i) out.needs.push_back(*template_need);
  }
  return out;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> StaffShiftPlan::busy_windows(
    Date date, const std::optional<std::string>& activity_id) const {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> windows;
  for (const auto& leave : main_job_leave)
    if (leave.from <= date && date <= leave.to) return windows;
  if (activity_id &&
      std::find(leave_only_activities.begin(), leave_only_activities.end(), *activity_id) != leave_only_activities.end())
    return {{0, 1440}};
  const auto iso = static_cast<std::uint8_t>(weekday_index(date) + 1);
  for (const auto& b : blocks) {
    if (std::find(b.days.begin(), b.days.end(), iso) == b.days.end()) continue;
    auto from = clock_minutes(b.from);
    if (!from) continue;
    std::optional<std::uint32_t> to = b.to == "24:00" ? std::optional<std::uint32_t>(1440) : clock_minutes(b.to);
    if (!to) continue;
    windows.emplace_back(*from, *to);
  }
  std::sort(windows.begin(), windows.end());
  std::vector<std::pair<std::uint32_t, std::uint32_t>> merged;
  for (const auto& w : windows) {
    if (!merged.empty() && w.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, w.second);
    else
      merged.push_back(w);
  }
  return merged;
}

}  // namespace pelora::domain
