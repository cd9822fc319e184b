#include "sync/pull/pull_page.hpp"

#include "domain/rights/rights_json.hpp"
#include "support/json/fields.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

// Five fields are required: `definitions`, `branches`, `cases`, `cursor` and
// `more`. Every optional field is none when absent or null; a field with any
// other default takes it only when absent, null there is refused.
const json::Record& json_record(json::Type<PullPage>) {
  using P = PullPage;
  static constexpr json::Field fields[] = {
      json::field<&P::definitions>("definitions"),
      json::field<&P::branches>("branches"),
      json::field<&P::vehicles>("vehicles").defaulted(),
      json::field<&P::vehicle_kinds>("vehicle_kinds").defaulted(),
      json::field<&P::parish_offices>("parish_offices").defaulted(),
      json::field<&P::clergy>("clergy").defaulted(),
      json::field<&P::cemetery_offices>("cemetery_offices").defaulted(),
      json::field<&P::cemetery_assignments>("cemetery_assignments").defaulted(),
      json::field<&P::vehicle_papers>("vehicle_papers").defaulted(),
      json::field<&P::rooms>("rooms").defaulted(),
      json::field<&P::carriers>("carriers").defaulted(),
      json::field<&P::location_kinds>("location_kinds").defaulted(),
      json::field<&P::grave_kinds>("grave_kinds").defaulted(),
      json::field<&P::locations>("locations").defaulted(),
      json::field<&P::product_categories>("product_categories").defaulted(),
      json::field<&P::suppliers>("suppliers").defaulted(),
      json::field<&P::payers>("payers").defaulted(),
      json::field<&P::own_field_sets>("own_field_sets").defaulted(),
      json::field<&P::own_field_values>("own_field_values").defaulted(),
      json::field<&P::task_series>("task_series").defaulted(),
      json::field<&P::products>("products").defaulted(),
      json::field<&P::staff>("staff").defaulted(),
      json::field<&P::activities>("activities").defaulted(),
      json::field<&P::absences>("absences").defaulted(),
      json::field<&P::leave_entitlements>("leave_entitlements").defaulted(),
      json::field<&P::task_types>("task_types").defaulted(),
      json::field<&P::appointment_types>("appointment_types").defaulted(),
      json::field<&P::travel_times>("travel_times").defaulted(),
      json::field<&P::rotation_turns>("rotation_turns").defaulted(),
      json::field<&P::flow_appointment_types>("flow_appointment_types").defaulted(),
      json::field<&P::choice_values>("choice_values").defaulted(),
      json::field<&P::tasks>("tasks").defaulted(),
      json::field<&P::appointments>("appointments").defaulted(),
      json::field<&P::customers>("customers").defaulted(),
      json::field<&P::invoices>("invoices").defaulted(),
      json::field<&P::offers>("offers").defaulted(),
      json::field<&P::case_payers>("case_payers").defaulted(),
      json::field<&P::profiles>("profiles").defaulted(),
      json::field<&P::tombstones>("tombstones").defaulted(),
      json::field<&P::invoice_sequence>("invoice_sequence").defaulted(),
      json::field<&P::processes>("processes").defaulted(),
      json::field<&P::layouts>("layouts").defaulted(),
      json::field<&P::layout_slots>("layout_slots").defaulted(),
      json::field<&P::companies>("companies").defaulted(),
      json::field<&P::bank_accounts>("bank_accounts").defaulted(),
      json::field<&P::tenant_settings>("tenant_settings").defaulted(),
      json::field<&P::cases>("cases"),
      json::field<&P::cursor>("cursor"),
      json::field<&P::master_cursor>("master_cursor").defaulted(),
      json::field<&P::more>("more"),
      json::field<&P::restored_at>("restored_at").defaulted(),
      json::unused_position(),
      json::field<&P::prices>("prices").defaulted(),
      json::field<&P::currency>("currency").defaulted(),
      json::field<&P::price_list>("price_list").defaulted(),
      json::field<&P::invoice_cursor>("invoice_cursor").defaulted(),
      json::field<&P::rights>("rights").defaulted(),
      json::field<&P::roles>("roles").defaulted(),
      json::field<&P::mail_ready>("mail_ready").defaulted(),
      json::field<&P::invoice_viewers>("invoice_viewers").defaulted(),
      json::field<&P::invoice_viewers_by_firm>("invoice_viewers_by_firm").defaulted(),
      json::field<&P::staffing_groups>("staffing_groups").defaulted(),
      json::field<&P::access>("access").defaulted(),
      json::field<&P::visibility>("visibility").defaulted(),
      json::field<&P::fingerprint>("fingerprint").defaulted(),
      json::field<&P::masked>("masked").defaulted(),
      json::field<&P::masked_tasks>("masked_tasks").defaulted(),
      json::field<&P::masked_appointments>("masked_appointments").defaulted(),
      json::field<&P::masked_bookings>("masked_bookings").defaulted(),
      json::field<&P::masked_absences>("masked_absences").defaulted(),
      json::field<&P::outside_busy>("outside_busy").defaulted(),
      json::field<&P::people>("people").defaulted(),
  };
  static_assert(std::size(fields) == 72);
  static constexpr json::Record record{"PullPage", fields};
  return record;
}

}  // namespace pelora::sync
