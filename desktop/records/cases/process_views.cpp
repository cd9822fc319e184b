#include "desktop/records/cases/process_views.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<PositionView>) {
  static constexpr json::Field fields[] = {
      json::field<&PositionView::lat>("lat"),
      json::field<&PositionView::lon>("lon"),
  };
  static constexpr json::Record record{"PositionView", fields};
  return record;
}

const json::Record& json_record(json::Type<PersonCard>) {
  using P = PersonCard;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
      json::field<&P::active>("active"),
      json::field<&P::absent_until>("absent_until"),
      json::field<&P::deputy>("deputy"),
      json::field<&P::deputy_id>("deputy_id"),
      json::field<&P::phone>("phone").defaulted().skip_if_empty(),
      json::field<&P::email>("email").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"PersonCard", fields};
  return record;
}

const json::Record& json_record(json::Type<StaffCard>) {
  using S = StaffCard;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::name>("name"),
      json::field<&S::absent_until>("absent_until"),
      json::field<&S::deputy>("deputy"),
      json::field<&S::deputy_id>("deputy_id"),
      json::field<&S::company_name>("company_name"),
  };
  static constexpr json::Record record{"StaffCard", fields};
  return record;
}

const json::Record& json_record(json::Type<TaskTypeRef>) {
  static constexpr json::Field fields[] = {
      json::field<&TaskTypeRef::key>("key"),
      json::field<&TaskTypeRef::name>("name"),
      json::field<&TaskTypeRef::kind>("kind"),
  };
  static constexpr json::Record record{"TaskTypeRef", fields};
  return record;
}

const json::Record& json_record(json::Type<ActivityRef>) {
  static constexpr json::Field fields[] = {
      json::field<&ActivityRef::id>("id"),
      json::field<&ActivityRef::key>("key"),
      json::field<&ActivityRef::name>("name"),
  };
  static constexpr json::Record record{"ActivityRef", fields};
  return record;
}

const json::Record& json_record(json::Type<DoneWhenRow>) {
  static constexpr json::Field fields[] = {
      json::field<&DoneWhenRow::list>("list"),
      json::field<&DoneWhenRow::id>("id"),
      json::field<&DoneWhenRow::rows>("rows"),
  };
  static constexpr json::Record record{"DoneWhenRow", fields};
  return record;
}

const json::Record& json_record(json::Type<DoneWhenView>) {
  using D = DoneWhenView;
  static constexpr json::Field fields[] = {
      json::field<&D::path>("path"),
      json::field<&D::label>("label"),
      json::field<&D::in_time>("in_time"),
      json::field<&D::kind>("kind"),
      json::field<&D::value>("value"),
      json::field<&D::read_only>("read_only"),
      json::field<&D::waiting>("waiting"),
      json::field<&D::default_value>("default"),
      json::field<&D::row>("row").skip_if_none(),
  };
  static constexpr json::Record record{"DoneWhenView", fields};
  return record;
}

const json::Record& json_record(json::Type<TaskRequestRef>) {
  static constexpr json::Field fields[] = {
      json::field<&TaskRequestRef::person>("person"),
      json::field<&TaskRequestRef::name>("name"),
      json::field<&TaskRequestRef::need>("need"),
  };
  static constexpr json::Record record{"TaskRequestRef", fields};
  return record;
}

const json::Record& json_record(json::Type<LabelText>) {
  static constexpr json::Field fields[] = {
      json::field<&LabelText::label>("label"),
      json::field<&LabelText::text>("text"),
  };
  static constexpr json::Record record{"LabelText", fields};
  return record;
}

const json::Record& json_record(json::Type<CallView>) {
  static constexpr json::Field fields[] = {
      json::field<&CallView::label>("label"),
      json::field<&CallView::phone>("phone"),
  };
  static constexpr json::Record record{"CallView", fields};
  return record;
}

const json::Record& json_record(json::Type<PhoneView>) {
  static constexpr json::Field fields[] = {
      json::field<&PhoneView::value>("value"),
      json::field<&PhoneView::label>("label"),
  };
  static constexpr json::Record record{"PhoneView", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceCard>) {
  using P = PlaceCard;
  static constexpr json::Field fields[] = {
      json::field<&P::label>("label"),
      json::field<&P::name>("name"),
      json::field<&P::address>("address").skip_if_none(),
      json::field<&P::position>("position").skip_if_none(),
      json::field<&P::phones>("phones"),
      json::field<&P::phone_note>("phone_note"),
      json::field<&P::note_label>("note_label"),
      json::field<&P::note>("note"),
      json::field<&P::is_private>("private").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"PlaceCard", fields};
  return record;
}

const json::Record& json_record(json::Type<StepView>) {
  using S = StepView;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::name>("name"),
      json::field<&S::state>("state"),
      json::field<&S::notice>("notice"),
      json::field<&S::waiting_on>("waiting_on"),
      json::field<&S::missed>("missed"),
      json::field<&S::decide>("decide"),
  };
  static constexpr json::Record record{"StepView", fields};
  return record;
}

const json::Record& json_record(json::Type<CaseTaskView>) {
  using T = CaseTaskView;
  static constexpr json::Field fields[] = {
      json::field<&T::id>("id"),
      json::field<&T::step>("step"),
      json::field<&T::name>("name"),
      json::field<&T::automation>("automation"),
      json::field<&T::status>("status"),
      json::field<&T::state>("state"),
      json::field<&T::created_at>("created_at"),
      json::field<&T::closed_at>("closed_at"),
      json::field<&T::missing>("missing"),
      json::field<&T::finish_label>("finish_label"),
      json::field<&T::filled_on_issue>("filled_on_issue"),
      json::field<&T::cooling>("cooling").defaulted().skip_if_false(),
      json::field<&T::assignees>("assignees"),
      json::field<&T::assignee_auto>("assignee_auto"),
      json::field<&T::assignee_from_label>("assignee_from_label"),
      json::field<&T::assignee_field_people>("assignee_field_people"),
      json::field<&T::taken_over_by_me>("taken_over_by_me"),
      json::field<&T::activity>("activity"),
      json::field<&T::note>("note"),
      json::field<&T::done_by>("done_by"),
      json::field<&T::waiting_soft>("waiting_soft").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"CaseTaskView", fields};
  return record;
}

const json::Record& json_record(json::Type<TaskRowView>) {
  using T = TaskRowView;
  static constexpr json::Field fields[] = {
      json::field<&T::kind>("kind"),
      json::field<&T::task_id>("task_id"),
      json::field<&T::rule>("rule"),
      json::field<&T::case_id>("case_id"),
      json::field<&T::company_id>("company_id").skip_if_none(),
      json::field<&T::branch_id>("branch_id").skip_if_none(),
      json::field<&T::vehicle_id>("vehicle_id"),
      json::field<&T::series_id>("series_id").skip_if_none(),
      json::field<&T::series_label>("series_label").skip_if_none(),
      json::field<&T::case_number>("case_number"),
      json::field<&T::deceased_name>("deceased_name"),
      json::field<&T::subject>("subject"),
      json::field<&T::step>("step"),
      json::field<&T::name>("name"),
      json::field<&T::title>("title"),
      json::field<&T::automation>("automation"),
      json::field<&T::state>("state"),
      json::field<&T::status>("status"),
      json::field<&T::missing>("missing"),
      json::field<&T::waiting>("waiting"),
      json::field<&T::waiting_soft>("waiting_soft"),
      json::field<&T::missed>("missed"),
      json::field<&T::finish_label>("finish_label"),
      json::field<&T::filled_on_issue>("filled_on_issue"),
      json::field<&T::cooling>("cooling").defaulted().skip_if_false(),
      json::field<&T::assignees>("assignees"),
      json::field<&T::assignee_auto>("assignee_auto"),
      json::field<&T::assignee_from_label>("assignee_from_label"),
      json::field<&T::assignee_field_people>("assignee_field_people"),
      json::field<&T::taken_over_by_me>("taken_over_by_me"),
      json::field<&T::created_at>("created_at"),
      json::field<&T::due_at>("due_at"),
      json::field<&T::overdue>("overdue"),
      json::field<&T::appointment_at>("appointment_at"),
      json::field<&T::appointment_minutes>("appointment_minutes"),
      json::field<&T::type>("type"),
      json::field<&T::activity>("activity"),
      json::field<&T::note>("note"),
      json::field<&T::result>("result"),
      json::field<&T::done_when>("done_when"),
      json::field<&T::closed_by_rule>("closed_by_rule"),
      json::field<&T::created_by>("created_by"),
      json::field<&T::request>("request").skip_if_none(),
      json::field<&T::done_by>("done_by"),
      json::field<&T::closed_at>("closed_at"),
      json::field<&T::delivery>("delivery"),
      json::field<&T::delivery_note>("delivery_note"),
      json::field<&T::channel>("channel"),
      json::field<&T::call>("call"),
      json::field<&T::prepared>("prepared"),
      json::field<&T::reopenable>("reopenable"),
      json::field<&T::places>("places").defaulted().skip_if_empty(),
      json::field<&T::location_id>("location_id"),
      json::field<&T::remind_at>("remind_at"),
      json::field<&T::case_note>("case_note").skip_if_none(),
      json::field<&T::form_step>("form_step").skip_if_none(),
  };
  static constexpr json::Record record{"TaskRowView", fields};
  return record;
}

const json::Record& json_record(json::Type<LockView>) {
  static constexpr json::Field fields[] = {
      json::field<&LockView::label>("label"),         json::field<&LockView::step_id>("step_id"),
      json::field<&LockView::step>("step"),           json::field<&LockView::ready>("ready"),
      json::field<&LockView::waits_for>("waits_for"), json::field<&LockView::button>("button"),
  };
  static constexpr json::Record record{"LockView", fields};
  return record;
}

const json::Record& json_record(json::Type<PageValue>) {
  static constexpr json::Field fields[] = {
      json::field<&PageValue::label>("label"),
      json::field<&PageValue::value>("value"),
      json::field<&PageValue::kind>("kind"),
      json::field<&PageValue::position>("position").skip_if_none(),
  };
  static constexpr json::Record record{"PageValue", fields};
  return record;
}

const json::Record& json_record(json::Type<SectionPage>) {
  static constexpr json::Field fields[] = {
      json::field<&SectionPage::title>("title"),
      json::field<&SectionPage::short_title>("short_title").skip_if_none(),
      json::field<&SectionPage::values>("values"),
      json::field<&SectionPage::fields>("fields"),
  };
  static constexpr json::Record record{"SectionPage", fields};
  return record;
}

const json::Record& json_record(json::Type<SectionView>) {
  using S = SectionView;
  static constexpr json::Field fields[] = {
      json::field<&S::step>("step"),
      json::field<&S::name>("name"),
      json::field<&S::state>("state"),
      json::field<&S::filled>("filled"),
      json::field<&S::can_release>("can_release"),
      json::field<&S::cooling>("cooling").defaulted().skip_if_false(),
      json::field<&S::notice>("notice"),
      json::field<&S::pickup_note>("pickup_note").skip_if_none(),
      json::field<&S::destination_note>("destination_note").skip_if_none(),
      json::field<&S::pages>("pages"),
      json::field<&S::request_send_page>("request_send_page").skip_if_none(),
  };
  static constexpr json::Record record{"SectionView", fields};
  return record;
}

const json::Record& json_record(json::Type<ChoiceOptionView>) {
  static constexpr json::Field fields[] = {
      json::field<&ChoiceOptionView::step>("step"),
      json::field<&ChoiceOptionView::name>("name"),
      json::field<&ChoiceOptionView::automation>("automation"),
      json::field<&ChoiceOptionView::ready>("ready"),
  };
  static constexpr json::Record record{"ChoiceOptionView", fields};
  return record;
}

const json::Record& json_record(json::Type<ChoiceView>) {
  static constexpr json::Field fields[] = {
      json::field<&ChoiceView::id>("id"),           json::field<&ChoiceView::label>("label"),
      json::field<&ChoiceView::summary>("summary"), json::field<&ChoiceView::made>("made"),
      json::field<&ChoiceView::options>("options"),
  };
  static constexpr json::Record record{"ChoiceView", fields};
  return record;
}

}  // namespace pelora::desktop
