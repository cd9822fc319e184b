#include "sync/views/absence_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<ApprovalView>) {
  static constexpr json::Field fields[] = {
      json::field<&ApprovalView::name>("name"),
      json::field<&ApprovalView::at>("at"),
  };
  static constexpr json::Record record{"ApprovalView", fields};
  return record;
}

const json::Record& json_record(json::Type<AbsenceConflict>) {
  using C = AbsenceConflict;
  static constexpr json::Field fields[] = {
      json::field<&C::group_id>("group_id"), json::field<&C::group>("group"), json::field<&C::from>("from"),
      json::field<&C::to>("to"),             json::field<&C::text>("text"),
  };
  static constexpr json::Record record{"AbsenceConflict", fields};
  return record;
}

const json::Record& json_record(json::Type<YearRemaining>) {
  static constexpr json::Field fields[] = {
      json::field<&YearRemaining::year>("year"),
      json::field<&YearRemaining::days>("days"),
  };
  static constexpr json::Record record{"YearRemaining", fields};
  return record;
}

const json::Record& json_record(json::Type<AbsenceItem>) {
  using A = AbsenceItem;
  static constexpr json::Field fields[] = {
      json::field<&A::id>("id"),
      json::field<&A::staff_id>("staff_id"),
      json::field<&A::name>("name"),
      json::field<&A::label>("label"),
      json::field<&A::from>("from"),
      json::field<&A::to>("to"),
      json::field<&A::state>("state"),
      json::field<&A::waiting_for>("waiting_for"),
      json::field<&A::deputy_id>("deputy_id"),
      json::field<&A::deputy>("deputy"),
      json::field<&A::note>("note"),
      json::field<&A::approvals>("approvals"),
      json::field<&A::conflicts>("conflicts"),
      json::field<&A::can_withdraw>("can_withdraw"),
      json::field<&A::workdays>("workdays"),
      json::field<&A::remaining_after>("remaining_after"),
      json::field<&A::half>("half"),
  };
  static constexpr json::Record record{"AbsenceItem", fields};
  return record;
}

const json::Record& json_record(json::Type<Understaffed>) {
  using U = Understaffed;
  static constexpr json::Field fields[] = {
      json::field<&U::group_id>("group_id"), json::field<&U::group>("group"),
      json::field<&U::from>("from"),         json::field<&U::to>("to"),
      json::field<&U::short_text>("short"),  json::field<&U::text>("text"),
      json::field<&U::pending>("pending"),   json::field<&U::members>("members"),
  };
  static constexpr json::Record record{"Understaffed", fields};
  return record;
}

const json::Record& json_record(json::Type<PersonOption>) {
  using P = PersonOption;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
      json::field<&P::company_id>("company_id").defaulted(),
      json::field<&P::branch_ids>("branch_ids").defaulted(),
      json::field<&P::company_name>("company_name").defaulted(),
  };
  static constexpr json::Record record{"PersonOption", fields};
  return record;
}

const json::Record& json_record(json::Type<RulePerson>) {
  static constexpr json::Field fields[] = {
      json::field<&RulePerson::id>("id"),
      json::field<&RulePerson::name>("name"),
      json::field<&RulePerson::active>("active"),
  };
  static constexpr json::Record record{"RulePerson", fields};
  return record;
}

const json::Record& json_record(json::Type<LeaveAccount>) {
  using L = LeaveAccount;
  static constexpr json::Field fields[] = {
      json::field<&L::year>("year"),
      json::field<&L::days>("days"),
      json::field<&L::carry_over>("carry_over"),
      json::field<&L::carry_over_auto>("carry_over_auto"),
      json::field<&L::carry_over_first_year>("carry_over_first_year").defaulted(),
      json::field<&L::total>("total"),
      json::field<&L::taken>("taken"),
      json::field<&L::planned>("planned"),
      json::field<&L::requested>("requested"),
      json::field<&L::remaining>("remaining"),
  };
  static constexpr json::Record record{"LeaveAccount", fields};
  return record;
}

const json::Record& json_record(json::Type<LeaveAccountRow>) {
  using L = LeaveAccountRow;
  static constexpr json::Field fields[] = {
      json::field<&L::staff_id>("staff_id"),
      json::field<&L::name>("name"),
      json::field<&L::days>("days"),
      json::field<&L::carry_over>("carry_over"),
      json::field<&L::carry_over_auto>("carry_over_auto"),
      json::field<&L::carry_over_first_year>("carry_over_first_year").defaulted(),
      json::field<&L::remaining>("remaining"),
  };
  static constexpr json::Record record{"LeaveAccountRow", fields};
  return record;
}

const json::Record& json_record(json::Type<TeamView>) {
  using T = TeamView;
  static constexpr json::Field fields[] = {
      json::field<&T::me>("me"),
      json::field<&T::person>("person"),
      json::field<&T::may_decide_all>("may_decide_all"),
      json::field<&T::may_manage_team>("may_manage_team"),
      json::field<&T::staff>("staff"),
      json::field<&T::requests>("requests"),
      json::field<&T::mine>("mine"),
      json::field<&T::upcoming>("upcoming"),
      json::field<&T::understaffed>("understaffed").defaulted(),
      json::field<&T::account>("account"),
      json::field<&T::has_absences>("has_absences").defaulted(),
  };
  static constexpr json::Record record{"TeamView", fields};
  return record;
}

const json::Record& json_record(json::Type<AbsenceHints>) {
  using H = AbsenceHints;
  static constexpr json::Field fields[] = {
      json::field<&H::conflicts>("conflicts"),
      json::field<&H::suggestions>("suggestions"),
      json::field<&H::others>("others"),
      json::field<&H::workdays>("workdays"),
      json::field<&H::remaining_after>("remaining_after"),
      json::field<&H::days_off>("days_off").defaulted(),
  };
  static constexpr json::Record record{"AbsenceHints", fields};
  return record;
}

const json::Record& json_record(json::Type<StaffingGroupView>) {
  using G = StaffingGroupView;
  static constexpr json::Field fields[] = {
      json::field<&G::id>("id"),
      json::field<&G::name>("name"),
      json::field<&G::min_present>("min_present"),
      json::field<&G::members>("members"),
  };
  static constexpr json::Record record{"StaffingGroupView", fields};
  return record;
}

const json::Record& json_record(json::Type<StaffingGroupsView>) {
  static constexpr json::Field fields[] = {
      json::field<&StaffingGroupsView::version>("version"),
      json::field<&StaffingGroupsView::groups>("groups"),
  };
  static constexpr json::Record record{"StaffingGroupsView", fields};
  return record;
}

}  // namespace pelora::sync
