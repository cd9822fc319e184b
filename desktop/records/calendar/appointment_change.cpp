#include "desktop/records/calendar/appointment_change.hpp"

#include "store/codec/text_change_json.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<AppointmentChange>) {
  static constexpr json::Field fields[] = {
      json::field<&AppointmentChange::type_key>("type_key").defaulted().skip_if_empty(),
      json::field<&AppointmentChange::title>("title").defaulted().skip_if_none(),
      json::field<&AppointmentChange::at>("at").defaulted().skip_if_none(),
      json::field<&AppointmentChange::minutes>("minutes").defaulted().skip_if_none(),
      json::field<&AppointmentChange::staff>("staff").defaulted().skip_if_none(),
      json::field<&AppointmentChange::rooms>("rooms").defaulted().skip_if_none(),
      json::field<&AppointmentChange::location_id>("location_id").defaulted().skip_if_empty(),
      json::field<&AppointmentChange::note>("note").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"AppointmentChange", fields};
  return record;
}

store::actions::EditAppointment edit_of(std::string id, AppointmentChange change) {
  return {std::move(id),         std::move(change.type_key), std::move(change.title), std::move(change.at),
          change.minutes,        std::move(change.staff),    std::move(change.rooms), std::move(change.location_id),
          std::move(change.note)};
}

}  // namespace pelora::desktop
