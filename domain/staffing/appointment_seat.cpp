#include "domain/staffing/appointment_seat.hpp"

#include <algorithm>
#include <map>

namespace pelora::domain {

namespace {

template <class C, class T>
bool contains(const C& c, const T& v) {
  return std::find(c.begin(), c.end(), v) != c.end();
}

bool accepts_with(const AppointmentSeat& seat, const std::vector<std::string>& activities, StaffEmployment e,
                  bool reserve_passes) {
  if (seat.origin == SeatOrigin::Hand) return true;
  bool employment_ok = contains(seat.employments, e) || (reserve_passes && e == StaffEmployment::Reserve);
  if (!employment_ok) return false;
  if (seat.activity_ids.empty()) return true;
  if (activities.empty()) return false;
  for (const auto& a : seat.activity_ids)
    if (!contains(activities, a)) return false;
  return true;
}

bool holds_normal_seat(const std::vector<AppointmentSeat>& seats, const std::string& person) {
  for (const auto& s : seats)
    if (!s.speech && s.staff_id == person) return true;
  return false;
}

void staff_passes(std::vector<AppointmentSeat>& seats, const std::vector<std::string>& staff, const SeatFits& fits,
                  std::uint32_t& counter) {
  // 1. People put on by hand move to a free need seat that fits them.
  for (std::size_t i = 0; i < seats.size();) {
    if (seats[i].origin == SeatOrigin::Hand && seats[i].staff_id) {
      std::string person = *seats[i].staff_id;
      auto target = std::find_if(seats.begin(), seats.end(), [&](const AppointmentSeat& s) {
        return s.origin == SeatOrigin::Need && !s.speech && !s.staff_id && fits(person, s);
      });
      if (target != seats.end()) {
        target->staff_id = person;
        target->status = SeatStatus::ByHand;
        seats.erase(seats.begin() + static_cast<long>(i));
        continue;
      }
    }
    ++i;
  }
  // 2. Everyone of the staff list without a normal seat takes the first free one that fits.
  for (const auto& person : staff) {
    if (holds_normal_seat(seats, person)) continue;
    for (auto& s : seats)
      if (!s.speech && !s.staff_id && fits(person, s)) {
        s.staff_id = person;
        s.status = SeatStatus::ByHand;
        break;
      }
  }
  // 3. Then any free normal seat, or a new hand seat.
  for (const auto& person : staff) {
    if (holds_normal_seat(seats, person)) continue;
    auto free = std::find_if(seats.begin(), seats.end(),
                             [](const AppointmentSeat& s) { return !s.speech && !s.staff_id; });
    if (free != seats.end()) {
      free->staff_id = person;
      free->status = SeatStatus::ByHand;
    } else {
      AppointmentSeat seat;
      seat.id = counter++;
      seat.parts = {SeatPart{}};
      seat.staff_id = person;
      seat.origin = SeatOrigin::Hand;
      seat.status = SeatStatus::ByHand;
      seats.push_back(std::move(seat));
    }
  }
}

bool try_seat(std::size_t seat, const std::vector<std::vector<std::string>>& candidates,
              std::map<std::string, std::size_t>& matched, std::vector<std::string>& visited) {
  for (const auto& person : candidates[seat]) {
    if (contains(visited, person)) continue;
    visited.push_back(person);
    auto it = matched.find(person);
    if (it == matched.end() || try_seat(it->second, candidates, matched, visited)) {
      matched[person] = seat;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view seat_origin_word(SeatOrigin o) { return o == SeatOrigin::Need ? "need" : "hand"; }

std::string_view seat_status_word(SeatStatus s) {
  switch (s) {
    case SeatStatus::Open:
      return "open";
    case SeatStatus::ByHand:
      return "by_hand";
    case SeatStatus::Automatic:
      return "automatic";
    case SeatStatus::Asked:
      return "asked";
    case SeatStatus::Accepted:
      return "accepted";
  }
  return "open";
}

std::string_view staffing_state_word(StaffingState s) {
  switch (s) {
    case StaffingState::Open:
      return "open";
    case StaffingState::Staffed:
      return "staffed";
    case StaffingState::StaffedWithReserve:
      return "staffed_with_reserve";
    case StaffingState::NotStaffed:
      return "not_staffed";
    case StaffingState::NotStaffedDecided:
      return "not_staffed_decided";
  }
  return "open";
}

bool AppointmentSeat::accepts(const std::vector<std::string>& activities, StaffEmployment e) const {
  return accepts_with(*this, activities, e, false);
}

bool AppointmentSeat::accepts_any_reserve(const std::vector<std::string>& activities, StaffEmployment e) const {
  return accepts_with(*this, activities, e, true);
}

std::uint32_t next_seat_number(const std::vector<AppointmentSeat>& seats, std::uint32_t stored) {
  std::uint32_t next = 1;
  if (!seats.empty()) {
    std::uint32_t highest = 0;
    for (const auto& s : seats) highest = std::max(highest, s.id);
    next = highest + 1;
  }
  std::uint32_t result = std::max(stored, next);
  return result == 0 ? 1 : result;
}

std::vector<AppointmentSeat> refit_to_need(const std::vector<AppointmentSeat>& current,
                                           const std::vector<SeatNeed>& needs, const std::vector<std::string>& staff,
                                           const SeatFits& fits, std::uint32_t& counter) {
  std::vector<const AppointmentSeat*> candidates;
  for (const auto& s : current)
    if (s.origin == SeatOrigin::Need) candidates.push_back(&s);
  std::vector<AppointmentSeat> out;
  for (const auto& need : needs) {
    auto match = std::find_if(candidates.begin(), candidates.end(), [&](const AppointmentSeat* s) {
      if (s->speech && need.speech) return true;
      return s->speech == need.speech && s->activity_ids == need.activity_ids &&
             s->employments == need.employments && s->parts == need.parts;
    });
    if (match != candidates.end()) {
      AppointmentSeat kept = **match;
      kept.activity_ids = need.activity_ids;
      out.push_back(std::move(kept));
      candidates.erase(match);
    } else {
      AppointmentSeat seat;
      seat.id = counter++;
      seat.activity_ids = need.activity_ids;
      seat.employments = need.employments;
      seat.parts = need.parts;
      seat.speech = need.speech;
      out.push_back(std::move(seat));
    }
  }
  for (const auto& s : current)
    if (s.origin == SeatOrigin::Hand) out.push_back(s);
  if (current.empty() && out.empty()) return {};
  staff_passes(out, staff, fits, counter);
  return out;
}

std::vector<AppointmentSeat> refit_to_staff(const std::vector<AppointmentSeat>& current,
                                            const std::vector<std::string>& staff, const SeatFits& fits,
                                            std::uint32_t& counter) {
  if (current.empty()) return {};
  std::vector<AppointmentSeat> out;
  for (const auto& s : current) {
    if (!s.staff_id || s.speech || contains(staff, *s.staff_id)) {
      out.push_back(s);
    } else if (s.origin == SeatOrigin::Need) {
      AppointmentSeat emptied = s;
      emptied.staff_id.reset();
      emptied.status = SeatStatus::Open;
      out.push_back(std::move(emptied));
    }
  }
  staff_passes(out, staff, fits, counter);
  return out;
}

bool can_fill_all(const std::vector<std::vector<std::string>>& candidates) {
  std::map<std::string, std::size_t> matched;
  for (std::size_t seat = 0; seat < candidates.size(); ++seat) {
    std::vector<std::string> visited;
    if (!try_seat(seat, candidates, matched, visited)) return false;
  }
  return true;
}

bool seated_elsewhere(const std::vector<AppointmentSeat>& seats, const AppointmentSeat& seat, std::string_view person) {
  for (const auto& s : seats)
    if (s.id != seat.id && s.speech == seat.speech && s.staff_id && *s.staff_id == person) return true;
  return false;
}

std::optional<StaffingState> seat_check(const std::vector<AppointmentSeat>& seats, bool all_fillable,
                                        const PersonTest& cannot_serve, const PersonTest& is_reserve) {
  if (seats.empty()) return std::nullopt;
  for (const auto& s : seats)
    if (!s.staff_id || s.status == SeatStatus::Asked || cannot_serve(*s.staff_id, s))
      return all_fillable ? StaffingState::Open : StaffingState::NotStaffed;
  for (const auto& s : seats)
    if (is_reserve(*s.staff_id, s)) return StaffingState::StaffedWithReserve;
  return StaffingState::Staffed;
}

std::vector<std::string> staff_in_seat_order(const std::vector<AppointmentSeat>& seats,
                                             const std::vector<std::string>& staff) {
  std::vector<std::string> out;
  for (const auto& person : staff) {
    bool seated = std::any_of(seats.begin(), seats.end(), [&](auto& s) { return s.staff_id == person; });
    if (seated && !contains(out, person)) out.push_back(person);
  }
  for (const auto& s : seats)
    if (s.staff_id && !contains(out, *s.staff_id)) out.push_back(*s.staff_id);
  return out;
}

std::vector<std::optional<std::string>> assign_slots(std::vector<std::optional<std::string>> slots,
                                                     const std::vector<std::string>& staff) {
  for (auto& slot : slots)
    if (slot && !contains(staff, *slot)) slot.reset();
  auto next = staff.begin();
  for (auto& slot : slots) {
    if (slot) continue;
    while (next != staff.end() && contains(slots, std::optional<std::string>(*next))) ++next;
    if (next == staff.end()) break;
    slot = *next++;
  }
  return slots;
}

std::vector<std::string> seated_staff_except(const std::vector<AppointmentSeat>& seats,
                                             const std::vector<std::string>& excluded,
                                             const std::vector<std::string>& added) {
  std::vector<std::string> out;
  for (const auto& s : seats)
    if (!s.speech && s.staff_id && !contains(excluded, *s.staff_id)) out.push_back(*s.staff_id);
  for (const auto& a : added)
    if (!contains(out, a)) out.push_back(a);
  return out;
}

std::vector<std::uint32_t> new_open_seat_ids(const std::vector<AppointmentSeat>& fresh,
                                             const std::vector<AppointmentSeat>& old) {
  std::vector<std::uint32_t> out;
  for (const auto& s : fresh) {
    if (s.origin != SeatOrigin::Need || s.staff_id) continue;
    bool known = std::any_of(old.begin(), old.end(), [&](auto& o) { return o.id == s.id; });
    if (!known) out.push_back(s.id);
  }
  return out;
}

}  // namespace pelora::domain
