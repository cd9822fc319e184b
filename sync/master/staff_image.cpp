#include "sync/master/staff_image.hpp"

#include <algorithm>

#include "support/json/codec_field.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

namespace {

// Work weeks in ascending order of `from`; of several with the same date the
// last one in the list stays.
void normalize_work_weeks(std::vector<domain::WorkWeekFrom>& weeks) {
  std::stable_sort(weeks.begin(), weeks.end(), [](const auto& a, const auto& b) { return a.from < b.from; });
  std::vector<domain::WorkWeekFrom> kept;
  for (auto& w : weeks) {
    if (!kept.empty() && kept.back().from == w.from)
      kept.back() = std::move(w);
    else
      kept.push_back(std::move(w));
  }
  weeks = std::move(kept);
}

struct WorkWeeksCodec {
  using List = std::vector<domain::WorkWeekFrom>;
  static bool read(json::TextReader& r, List& out) {
    if (!json::Codec<List>::read(r, out)) return false;
    normalize_work_weeks(out);
    return true;
  }
  static bool read(const json::Value& v, List& out, json::TreeReader& t) {
    if (!json::Codec<List>::read(v, out, t)) return false;
    normalize_work_weeks(out);
    return true;
  }
  static void write(json::Writer& w, const List& weeks) { json::Codec<List>::write(w, weeks); }
};

}  // namespace

const json::Record& json_record(json::Type<StaffImage>) {
  using S = StaffImage;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::name>("name"),
      json::field<&S::active>("active"),
      json::field<&S::change_seq>("change_seq"),
      json::field<&S::activities>("activities").defaulted(),
      json::field<&S::approvers>("approvers").defaulted(),
      json::codec_field<&S::workweeks, WorkWeeksCodec>("workweeks", json::Presence::defaulted),
      json::field<&S::company_id>("company_id").defaulted(),
      json::field<&S::branch_ids>("branch_ids").defaulted(),
      json::field<&S::task_types>("task_types").defaulted(),
      json::field<&S::phone>("phone").defaulted(),
      json::field<&S::email>("email").defaulted(),
      json::field<&S::employment>("employment").defaulted(),
  };
  static constexpr json::Record record{"StaffImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ActivityImage>) {
  using A = ActivityImage;
  static constexpr json::Field fields[] = {
      json::field<&A::id>("id"),
      json::field<&A::key>("key"),
      json::field<&A::name>("name"),
      json::field<&A::active>("active"),
      json::field<&A::created_at>("created_at"),
      json::field<&A::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"ActivityImage", fields};
  return record;
}

const json::Record& json_record(json::Type<AbsenceImage>) {
  using A = AbsenceImage;
  static constexpr json::Field fields[] = {
      json::field<&A::id>("id"),
      json::field<&A::staff_id>("staff_id"),
      json::field<&A::kind>("kind"),
      json::field<&A::from_date>("from_date"),
      json::field<&A::to_date>("to_date"),
      json::field<&A::state>("state"),
      json::field<&A::deputy_id>("deputy_id"),
      json::field<&A::waiting_for>("waiting_for"),
      json::field<&A::requested_by>("requested_by"),
      json::field<&A::requested_at>("requested_at"),
      json::field<&A::decided_by>("decided_by"),
      json::field<&A::decided_at>("decided_at"),
      json::field<&A::note>("note"),
      json::field<&A::change_seq>("change_seq"),
      json::field<&A::half>("half").defaulted(),
  };
  static constexpr json::Record record{"AbsenceImage", fields};
  return record;
}

const json::Record& json_record(json::Type<LeaveEntitlementImage>) {
  using L = LeaveEntitlementImage;
  static constexpr json::Field fields[] = {
      json::field<&L::staff_id>("staff_id"),
      json::field<&L::year>("year"),
      json::field<&L::days>("days"),
      json::field<&L::carry_over>("carry_over"),
      json::field<&L::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"LeaveEntitlementImage", fields};
  return record;
}

}  // namespace pelora::sync
