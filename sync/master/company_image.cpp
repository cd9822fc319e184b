#include "sync/master/company_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<CompanyImage>) {
  using C = CompanyImage;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::name>("name"),
      json::field<&C::position>("position"),
      json::field<&C::created_at>("created_at"),
      json::field<&C::deactivated_at>("deactivated_at"),
      json::field<&C::company_name>("company_name"),
      json::field<&C::street>("street"),
      json::field<&C::postcode>("postcode"),
      json::field<&C::city>("city"),
      json::field<&C::country>("country"),
      json::field<&C::phone>("phone"),
      json::field<&C::email>("email"),
      json::field<&C::tax_number>("tax_number"),
      json::field<&C::vat_id>("vat_id"),
      json::field<&C::case_prefix>("case_prefix").defaulted(),
      json::field<&C::legal_form>("legal_form").defaulted(),
      json::field<&C::register_court>("register_court").defaulted(),
      json::field<&C::register_number>("register_number").defaulted(),
      json::field<&C::managers>("managers").defaulted(),
      json::field<&C::website>("website").defaulted(),
      json::field<&C::small_business>("small_business").defaulted(),
      json::field<&C::change_seq>("change_seq"),
      json::flatten<&C::place>(),
  };
  static constexpr json::Record record{"CompanyImage", fields};
  return record;
}

}  // namespace pelora::sync
