#include "desktop/records/calendar/staffing_views.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<StaffingStatus>) {
  static constexpr auto words =
      json::word_table<StaffingStatus>({{StaffingStatus::open, "open"},
                                        {StaffingStatus::staffed, "staffed"},
                                        {StaffingStatus::staffed_with_reserve, "staffed_with_reserve"},
                                        {StaffingStatus::not_staffed, "not_staffed"},
                                        {StaffingStatus::not_staffed_decided, "not_staffed_decided"}});
  static constexpr json::Words w{"StaffingStatus", words};
  return w;
}

const json::Words& json_words(json::Type<SeatOrigin>) {
  static constexpr auto words = json::word_table<SeatOrigin>({{SeatOrigin::need, "need"}, {SeatOrigin::hand, "hand"}});
  static constexpr json::Words w{"SeatOrigin", words};
  return w;
}

const json::Words& json_words(json::Type<SeatStatus>) {
  static constexpr auto words = json::word_table<SeatStatus>({{SeatStatus::open, "open"},
                                                              {SeatStatus::by_hand, "by_hand"},
                                                              {SeatStatus::automatic, "automatic"},
                                                              {SeatStatus::asked, "asked"},
                                                              {SeatStatus::accepted, "accepted"}});
  static constexpr json::Words w{"SeatStatus", words};
  return w;
}

const json::Words& json_words(json::Type<Availability>) {
  static constexpr auto words = json::word_table<Availability>({{Availability::free, "free"},
                                                                {Availability::combined, "combined"},
                                                                {Availability::booked, "booked"},
                                                                {Availability::absent, "absent"}});
  static constexpr json::Words w{"Availability", words};
  return w;
}

const json::Record& json_record(json::Type<StaffRef>) {
  using R = StaffRef;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::name>("name"),
      json::field<&R::company_name>("company_name").skip_if_none(),
  };
  static constexpr json::Record record{"StaffRef", fields};
  return record;
}

const json::Record& json_record(json::Type<StaffSeatView>) {
  using R = StaffSeatView;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::roles>("roles"),
      json::field<&R::times>("times"),
      json::field<&R::staff>("staff"),
      json::field<&R::origin>("origin"),
      json::field<&R::status>("status"),
      json::field<&R::misfit>("misfit"),
      json::field<&R::retired>("retired"),
      json::field<&R::hint>("hint"),
      json::field<&R::writes_case>("writes_case"),
      json::field<&R::speech>("speech").defaulted().skip_if_false(),
      json::field<&R::unchecked>("unchecked").defaulted().skip_if_false(),
      json::field<&R::clash>("clash"),
      json::field<&R::nobody_left>("nobody_left").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"StaffSeatView", fields};
  return record;
}

const json::Record& json_record(json::Type<StaffingView>) {
  using R = StaffingView;
  static constexpr json::Field fields[] = {
      json::field<&R::status>("status"),
      json::field<&R::filled>("filled"),
      json::field<&R::free>("free"),
      json::field<&R::seats>("seats"),
      json::field<&R::helpers>("helpers"),
      json::field<&R::video>("video"),
      json::field<&R::video_unplaced>("video_unplaced"),
  };
  static constexpr json::Record record{"StaffingView", fields};
  return record;
}

const json::Record& json_record(json::Type<CalendarStaffing>) {
  using R = CalendarStaffing;
  static constexpr json::Field fields[] = {
      json::field<&R::status>("status"),
      json::field<&R::video_unplaced>("video_unplaced"),
  };
  static constexpr json::Record record{"CalendarStaffing", fields};
  return record;
}

const json::Record& json_record(json::Type<FlowStaffingView>) {
  using R = FlowStaffingView;
  static constexpr json::Field fields[] = {
      json::field<&R::field>("field"), json::field<&R::title>("title"),       json::field<&R::at>("at"),
      json::field<&R::until>("until"), json::field<&R::staffing>("staffing"),
  };
  static constexpr json::Record record{"FlowStaffingView", fields};
  return record;
}

const json::Record& json_record(json::Type<SeatCandidate>) {
  using R = SeatCandidate;
  static constexpr json::Field fields[] = {
      json::field<&R::staff_id>("staff_id"),         json::field<&R::name>("name"),
      json::field<&R::employment>("employment"),     json::field<&R::fits>("fits"),
      json::field<&R::availability>("availability"), json::field<&R::off_day>("off_day"),
      json::field<&R::retired>("retired"),
  };
  static constexpr json::Record record{"SeatCandidate", fields};
  return record;
}

const json::Record& json_record(json::Type<RightRequestView>) {
  using R = RightRequestView;
  static constexpr json::Field fields[] = {
      json::field<&R::task_id>("task_id"),       json::field<&R::need>("need"),
      json::field<&R::label>("label"),           json::field<&R::status>("status"),
      json::field<&R::created_at>("created_at"), json::field<&R::closed_at>("closed_at"),
      json::field<&R::given>("given"),           json::field<&R::note>("note"),
  };
  static constexpr json::Record record{"RightRequestView", fields};
  return record;
}

const json::Record& json_record(json::Type<MailPlace>) {
  using R = MailPlace;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::name>("name"),
      json::field<&R::emails>("emails"),
  };
  static constexpr json::Record record{"MailPlace", fields};
  return record;
}

const json::Record& json_record(json::Type<BookedCreditView>) {
  using R = BookedCreditView;
  static constexpr json::Field fields[] = {
      json::field<&R::credit_id>("credit_id"), json::field<&R::invoice_id>("invoice_id"),
      json::field<&R::number>("number"),       json::field<&R::amount>("amount"),
      json::field<&R::debtor>("debtor"),
  };
  static constexpr json::Record record{"BookedCreditView", fields};
  return record;
}

const json::Record& json_record(json::Type<BankCreditView>) {
  using R = BankCreditView;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::company_id>("company_id"),
      json::field<&R::booked_on>("booked_on"),
      json::field<&R::amount>("amount"),
      json::field<&R::amount_cents>("amount_cents"),
      json::field<&R::currency>("currency"),
      json::field<&R::reference>("reference"),
      json::field<&R::text>("text"),
      json::field<&R::debtor>("debtor"),
      json::field<&R::reason>("reason"),
      json::field<&R::status>("status"),
      json::field<&R::invoice_id>("invoice_id"),
      json::field<&R::imported_at>("imported_at"),
      json::field<&R::imported_by>("imported_by"),
      json::field<&R::done_at>("done_at"),
      json::field<&R::done_by>("done_by"),
  };
  static constexpr json::Record record{"BankCreditView", fields};
  return record;
}

}  // namespace pelora::desktop
