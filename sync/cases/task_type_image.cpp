#include "sync/cases/task_type_image.hpp"

#include "domain/schema/field_decl_json.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<ActionChannel>) {
  static constexpr auto words = json::word_table<ActionChannel>({{ActionChannel::email, "email"}});
  static constexpr json::Words w{"ActionChannel", words};
  return w;
}

const json::Words& json_words(json::Type<Rhythm>) {
  static constexpr auto words = json::word_table<Rhythm>({{Rhythm::daily, "daily"}, {Rhythm::weekly, "weekly"}, {Rhythm::monthly, "monthly"}});
  static constexpr json::Words w{"Rhythm", words};
  return w;
}

const json::Words& json_words(json::Type<NextWhen>) {
  static constexpr auto words = json::word_table<NextWhen>({{NextWhen::done, "done"}, {NextWhen::due, "due"}});
  static constexpr json::Words w{"NextWhen", words};
  return w;
}

const json::Record& json_record(json::Type<TaskAction>) {
  static constexpr json::Field fields[] = {
      json::field<&TaskAction::channel>("channel"),
      json::field<&TaskAction::to>("to"),
      json::field<&TaskAction::subject>("subject"),
      json::field<&TaskAction::body>("body"),
      json::field<&TaskAction::attach_auto>("attach_auto").defaulted(),
  };
  static constexpr json::Record record{"TaskAction", fields};
  return record;
}

// Positions 5 to 11 have defaults; the array form may not end among them,
// since `subject` follows without one.
const json::Record& json_record(json::Type<TaskTypeImage>) {
  using T = TaskTypeImage;
  static constexpr json::Field fields[] = {
      json::field<&T::id>("id"),
      json::field<&T::key>("key"),
      json::field<&T::name>("name"),
      json::field<&T::activity_id>("activity_id"),
      json::field<&T::kind>("kind"),
      json::field<&T::action>("action").defaulted(),
      json::field<&T::call_contact>("call_contact").defaulted(),
      json::field<&T::remind_before_hours>("remind_before_hours").defaulted(),
      json::field<&T::escalate_after_hours>("escalate_after_hours").defaulted(),
      json::field<&T::tuev_days_before>("tuev_days_before").defaulted(),
      json::field<&T::invoice_overdue_days>("invoice_overdue_days").defaulted(),
      json::field<&T::stock_low>("stock_low").defaulted(),
      json::field<&T::subject>("subject"),
      json::field<&T::active>("active"),
      json::field<&T::created_at>("created_at"),
      json::field<&T::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"TaskTypeImage", fields};
  return record;
}

const json::Record& json_record(json::Type<TaskSeriesRow>) {
  using S = TaskSeriesRow;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::title>("title"),
      json::field<&S::type_key>("type_key"),
      json::field<&S::assignee_id>("assignee_id"),
      json::field<&S::location_id>("location_id"),
      json::field<&S::note>("note"),
      json::field<&S::subject_kind>("subject_kind"),
      json::field<&S::subject_id>("subject_id"),
      json::field<&S::rhythm>("rhythm"),
      json::field<&S::first_due>("first_due"),
      json::field<&S::until_date>("until_date"),
      json::field<&S::next_when>("next_when"),
      json::field<&S::active>("active"),
      json::field<&S::created_by>("created_by"),
      json::field<&S::created_at>("created_at"),
      json::field<&S::branch_id>("branch_id"),
      json::field<&S::company_id>("company_id"),
      json::field<&S::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"TaskSeriesRow", fields};
  return record;
}

const json::Record& json_record(json::Type<AppointmentTypeImage>) {
  using A = AppointmentTypeImage;
  static constexpr json::Field fields[] = {
      json::field<&A::key>("key"),
      json::field<&A::name>("name"),
      json::field<&A::minutes>("minutes"),
      json::field<&A::before>("before"),
      json::field<&A::after>("after"),
      json::field<&A::color>("color"),
      json::field<&A::needs_case>("needs_case"),
      json::field<&A::active>("active"),
      json::field<&A::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"AppointmentTypeImage", fields};
  return record;
}

const json::Record& json_record(json::Type<FlowAppointmentTypeImage>) {
  using F = FlowAppointmentTypeImage;
  static constexpr json::Field fields[] = {
      json::field<&F::field>("field"),
      json::field<&F::title>("title"),
      json::field<&F::color>("color"),
      json::field<&F::minutes>("minutes"),
      json::field<&F::before>("before"),
      json::field<&F::after>("after"),
      json::field<&F::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"FlowAppointmentTypeImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ChoiceValueImage>) {
  using C = ChoiceValueImage;
  static constexpr json::Field fields[] = {
      json::field<&C::field>("field"),
      json::field<&C::key>("key"),
      json::field<&C::label>("label"),
      json::field<&C::removed>("removed").defaulted(),
      json::field<&C::added_by>("added_by").defaulted(),
      json::field<&C::added_at>("added_at").defaulted(),
      json::field<&C::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"ChoiceValueImage", fields};
  return record;
}

const json::Record& json_record(json::Type<TravelTimeImage>) {
  using T = TravelTimeImage;
  static constexpr json::Field fields[] = {
      json::field<&T::from_key>("from_key"),
      json::field<&T::to_key>("to_key"),
      json::field<&T::minutes>("minutes"),
      json::field<&T::meters>("meters"),
      json::field<&T::fetched_at>("fetched_at"),
      json::field<&T::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"TravelTimeImage", fields};
  return record;
}

const json::Record& json_record(json::Type<RotationTurnImage>) {
  static constexpr json::Field fields[] = {
      json::field<&RotationTurnImage::field>("field"),
      json::field<&RotationTurnImage::turns>("turns"),
      json::field<&RotationTurnImage::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"RotationTurnImage", fields};
  return record;
}

}  // namespace pelora::sync
