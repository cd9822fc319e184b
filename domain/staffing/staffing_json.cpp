// The JSON forms of the staffing, seat, transfer-pricing and payer-price records.
#include "domain/json/json_fields.hpp"
#include "domain/staffing/appointment_seat.hpp"
#include "domain/staffing/seat_request.hpp"
#include "domain/staffing/staffing_need.hpp"
#include "domain/staffing/transfer_pricing.hpp"
#include "support/time/time_json.hpp"

namespace pelora::domain {

const json::Words& json_words(json::Type<StaffEmployment>) {
  static constexpr auto words = json::word_table<StaffEmployment>({{StaffEmployment::Fest, "fest"},
                                                                   {StaffEmployment::Aushilfe, "aushilfe"},
                                                                   {StaffEmployment::Reserve, "reserve"}});
  static constexpr json::Words w{"StaffEmployment", words};
  return w;
}

const json::Record& json_record(json::Type<SeatPartAt>) {
  static constexpr json::Field fields[] = {
      json::field<&SeatPartAt::at>("at").defaulted().skip_if_none(),
      json::field<&SeatPartAt::minutes>("minutes"),
  };
  static constexpr json::Record record{"SeatPart::At", fields, true};
  return record;
}

const json::Record& json_record(json::Type<SeatPartAfterAppointment>) {
  static constexpr json::Field fields[] = {
      json::field<&SeatPartAfterAppointment::minutes>("minutes"),
  };
  static constexpr json::Record record{"SeatPart::AfterAppointment", fields, true};
  return record;
}

const json::Tagged& json_tagged(json::Type<SeatPart>) {
  static constexpr std::string_view words[] = {"appointment", "at", "after_appointment"};
  static constexpr auto variants = json::variants<SeatPart>(words);
  static constexpr json::Tagged t{"SeatPart", json::Tagging::internal, "kind", {}, words, variants};
  return t;
}

const json::Record& json_record(json::Type<StaffingSeat>) {
  static constexpr json::Field fields[] = {
      json::field<&StaffingSeat::activity_id>("activity_id"),
      json::field<&StaffingSeat::employments>("employments"),
      json::field<&StaffingSeat::parts>("parts").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"StaffingSeat", fields};
  return record;
}

const json::Record& json_record(json::Type<HelperSeat>) {
  static constexpr json::Field fields[] = {
      json::field<&HelperSeat::activity_id>("activity_id"),
      json::field<&HelperSeat::employments>("employments"),
  };
  static constexpr json::Record record{"HelperSeat", fields};
  return record;
}

const json::Record& json_record(json::Type<ShiftBlock>) {
  static constexpr json::Field fields[] = {
      json::field<&ShiftBlock::days>("days"),
      json::field<&ShiftBlock::from>("from"),
      json::field<&ShiftBlock::to>("to"),
  };
  static constexpr json::Record record{"ShiftBlock", fields};
  return record;
}

const json::Record& json_record(json::Type<MainJobLeave>) {
  static constexpr json::Field fields[] = {
      json::field<&MainJobLeave::from>("from"),
      json::field<&MainJobLeave::to>("to"),
  };
  static constexpr json::Record record{"MainJobLeave", fields};
  return record;
}

const json::Record& json_record(json::Type<StaffShiftPlan>) {
  static constexpr json::Field fields[] = {
      json::field<&StaffShiftPlan::blocks>("blocks").defaulted().skip_if_empty(),
      json::field<&StaffShiftPlan::main_job_leave>("main_job_leave").defaulted().skip_if_empty(),
      json::field<&StaffShiftPlan::leave_only_activities>("leave_only_activities").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"StaffShiftPlan", fields};
  return record;
}

const json::Words& json_words(json::Type<SeatOrigin>) {
  static constexpr auto words = json::word_table<SeatOrigin>({{SeatOrigin::Need, "need"}, {SeatOrigin::Hand, "hand"}});
  static constexpr json::Words w{"SeatOrigin", words};
  return w;
}

const json::Words& json_words(json::Type<SeatStatus>) {
  static constexpr auto words = json::word_table<SeatStatus>({{SeatStatus::Open, "open"},
                                                              {SeatStatus::ByHand, "by_hand"},
                                                              {SeatStatus::Automatic, "automatic"},
                                                              {SeatStatus::Asked, "asked"},
                                                              {SeatStatus::Accepted, "accepted"}});
  static constexpr json::Words w{"SeatStatus", words};
  return w;
}

const json::Words& json_words(json::Type<StaffingState>) {
  static constexpr auto words =
      json::word_table<StaffingState>({{StaffingState::Open, "open"},
                                       {StaffingState::Staffed, "staffed"},
                                       {StaffingState::StaffedWithReserve, "staffed_with_reserve"},
                                       {StaffingState::NotStaffed, "not_staffed"},
                                       {StaffingState::NotStaffedDecided, "not_staffed_decided"}});
  static constexpr json::Words w{"StaffingState", words};
  return w;
}

const json::Record& json_record(json::Type<AppointmentSeat>) {
  static constexpr json::Field fields[] = {
      json::field<&AppointmentSeat::id>("id"),
      json::field<&AppointmentSeat::activity_ids>("activity_ids"),
      json::field<&AppointmentSeat::employments>("employments"),
      json::field<&AppointmentSeat::parts>("parts"),
      json::field<&AppointmentSeat::staff_id>("staff_id").defaulted(),
      json::field<&AppointmentSeat::origin>("origin"),
      json::field<&AppointmentSeat::status>("status"),
      json::field<&AppointmentSeat::speech>("speech").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"AppointmentSeat", fields};
  return record;
}

const json::Record& json_record(json::Type<FlowSeats>) {
  static constexpr json::Field fields[] = {
      json::field<&FlowSeats::seats>("seats"),
      json::field<&FlowSeats::helpers>("helpers").defaulted().skip_if_zero(),
      json::field<&FlowSeats::video>("video").defaulted().skip_if_false(),
      json::field<&FlowSeats::video_unplaced>("video_unplaced").defaulted().skip_if_false(),
      json::field<&FlowSeats::next_seat>("next_seat").defaulted(),
      json::field<&FlowSeats::at>("at").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"FlowSeats", fields};
  return record;
}

const json::Record& json_record(json::Type<PlacePrice>) {
  static constexpr json::Field fields[] = {
      json::field<&PlacePrice::location_id>("location_id"),
      json::field<&PlacePrice::price_cents>("price_cents"),
  };
  static constexpr json::Record record{"PlacePrice", fields};
  return record;
}

const json::Record& json_record(json::Type<DistanceZone>) {
  static constexpr json::Field fields[] = {
      json::field<&DistanceZone::up_to_km>("up_to_km"),
      json::field<&DistanceZone::price_cents>("price_cents"),
  };
  static constexpr json::Record record{"DistanceZone", fields};
  return record;
}

const json::Record& json_record(json::Type<TransferPricing>) {
  static constexpr json::Field fields[] = {
      json::field<&TransferPricing::product_id>("product_id").defaulted().skip_if_none(),
      json::field<&TransferPricing::places>("places").defaulted().skip_if_empty(),
      json::field<&TransferPricing::zones>("zones").defaulted().skip_if_empty(),
      json::field<&TransferPricing::per_km_cents>("per_km_cents").defaulted().skip_if_none(),
      json::field<&TransferPricing::fixed_cents>("fixed_cents").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"TransferPricing", fields};
  return record;
}

const json::Record& json_record(json::Type<PayerPrice>) {
  static constexpr json::Field fields[] = {
      json::field<&PayerPrice::payer_id>("payer_id"),
      json::field<&PayerPrice::funeral_kind>("funeral_kind").defaulted(),
      json::field<&PayerPrice::price_cents>("price_cents"),
  };
  static constexpr json::Record record{"PayerPrice", fields};
  return record;
}

}  // namespace pelora::domain
