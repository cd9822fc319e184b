#include "sync/cases/task_row.hpp"

#include "store/codec/op_seen_json.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<AutomationLevel>) {
  static constexpr auto words = json::word_table<AutomationLevel>({{AutomationLevel::automatic, "automatic"}, {AutomationLevel::prepare_and_confirm, "prepare_and_confirm"}, {AutomationLevel::human_required, "human_required"}});
  static constexpr json::Words w{"AutomationLevel", words};
  return w;
}

// The first nine positions of the array form must be there; from
// `subject_kind` on every position has a default.
const json::Record& json_record(json::Type<TaskRow>) {
  using T = TaskRow;
  static constexpr json::Field fields[] = {
      json::field<&T::id>("id"),
      json::field<&T::case_id>("case_id"),
      json::field<&T::step>("step"),
      json::field<&T::name>("name"),
      json::field<&T::automation>("automation"),
      json::field<&T::status>("status"),
      json::field<&T::idempotency_key>("idempotency_key"),
      json::field<&T::created_at>("created_at"),
      json::field<&T::closed_at>("closed_at"),
      json::field<&T::subject_kind>("subject_kind").defaulted(),
      json::field<&T::subject_id>("subject_id").defaulted(),
      json::field<&T::type_key>("type_key").defaulted(),
      json::field<&T::rule_id>("rule_id").defaulted(),
      json::field<&T::title>("title").defaulted(),
      json::field<&T::due_at>("due_at").defaulted(),
      json::field<&T::assignee_ids>("assignee_ids").defaulted(),
      json::field<&T::assignee_id>("assignee_id").defaulted(),
      json::field<&T::assignee_by_hand>("assignee_by_hand").defaulted(),
      json::field<&T::note>("note").defaulted(),
      json::field<&T::result>("result").defaulted(),
      json::field<&T::created_by>("created_by").defaulted(),
      json::field<&T::done_by>("done_by").defaulted(),
      json::field<&T::closed_by_rule>("closed_by_rule").defaulted(),
      json::field<&T::delivery>("delivery").defaulted(),
      json::field<&T::delivery_note>("delivery_note").defaulted(),
      json::field<&T::appointment_at>("appointment_at").defaulted(),
      json::field<&T::appointment_minutes>("appointment_minutes").defaulted(),
      json::field<&T::location_id>("location_id").defaulted(),
      json::field<&T::remind_at>("remind_at").defaulted(),
      json::field<&T::request_person>("request_person").defaulted(),
      json::field<&T::request_need>("request_need").defaulted(),
  };
  static constexpr json::Record record{"TaskRow", fields};
  return record;
}

const json::Record& json_record(json::Type<AppointmentRow>) {
  using A = AppointmentRow;
  static constexpr json::Field fields[] = {
      json::field<&A::id>("id"),
      json::field<&A::case_id>("case_id"),
      json::field<&A::type_key>("type_key"),
      json::field<&A::title>("title"),
      json::field<&A::at>("at"),
      json::field<&A::minutes>("minutes"),
      json::field<&A::before>("before"),
      json::field<&A::after>("after"),
      json::field<&A::staff>("staff"),
      json::field<&A::rooms>("rooms").defaulted(),
      json::field<&A::location_id>("location_id"),
      json::field<&A::note>("note"),
      json::field<&A::created_by>("created_by"),
      json::field<&A::created_at>("created_at"),
      json::field<&A::removed_at>("removed_at"),
      json::field<&A::seats>("seats").defaulted(),
      json::field<&A::helpers>("helpers").defaulted(),
      json::field<&A::video>("video").defaulted(),
      json::field<&A::video_unplaced>("video_unplaced").defaulted(),
      json::field<&A::next_seat>("next_seat").defaulted(),
  };
  static constexpr json::Record record{"AppointmentRow", fields};
  return record;
}

const json::Record& json_record(json::Type<TaskImage>) {
  static constexpr json::Field fields[] = {
      json::field<&TaskImage::task>("task"),
      json::field<&TaskImage::change_seq>("change_seq"),
      json::field<&TaskImage::branch_id>("branch_id").defaulted(),
      json::field<&TaskImage::company_id>("company_id").defaulted(),
  };
  static constexpr json::Record record{"TaskImage", fields};
  return record;
}

const json::Record& json_record(json::Type<AppointmentImage>) {
  static constexpr json::Field fields[] = {
      json::field<&AppointmentImage::appointment>("appointment"),
      json::field<&AppointmentImage::change_seq>("change_seq"),
      json::field<&AppointmentImage::branch_id>("branch_id").defaulted(),
      json::field<&AppointmentImage::company_id>("company_id").defaulted(),
  };
  static constexpr json::Record record{"AppointmentImage", fields};
  return record;
}

}  // namespace pelora::sync
