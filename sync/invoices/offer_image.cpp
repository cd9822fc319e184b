#include "sync/invoices/offer_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<OfferImage>) {
  using O = OfferImage;
  static constexpr json::Field fields[] = {
      json::field<&O::id>("id"),
      json::field<&O::company_id>("company_id"),
      json::field<&O::case_id>("case_id"),
      json::field<&O::number>("number"),
      json::field<&O::status>("status"),
      json::field<&O::valid_until>("valid_until"),
      json::field<&O::recipient_name>("recipient_name"),
      json::field<&O::recipient_address_extra>("recipient_address_extra"),
      json::field<&O::recipient_street>("recipient_street"),
      json::field<&O::recipient_postcode>("recipient_postcode"),
      json::field<&O::recipient_city>("recipient_city"),
      json::field<&O::recipient_country>("recipient_country"),
      json::field<&O::recipient_email>("recipient_email"),
      json::field<&O::customer_id>("customer_id"),
      json::field<&O::customer_update_declined>("customer_update_declined"),
      json::field<&O::intro_text>("intro_text"),
      json::field<&O::closing_text>("closing_text"),
      json::field<&O::currency>("currency"),
      json::field<&O::total_gross_cents>("total_gross_cents"),
      json::field<&O::totals_json>("totals_json"),
      json::field<&O::invoice_id>("invoice_id"),
      json::field<&O::varies_from_id>("varies_from_id"),
      json::field<&O::sent_at>("sent_at"),
      json::field<&O::version>("version"),
      json::field<&O::created_at>("created_at"),
      json::field<&O::created_by>("created_by"),
      json::field<&O::change_seq>("change_seq"),
      json::field<&O::lines>("lines"),
  };
  static constexpr json::Record record{"OfferImage", fields};
  return record;
}

const json::Record& json_record(json::Type<CustomerImage>) {
  using C = CustomerImage;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::name>("name"),
      json::field<&C::name_key>("name_key"),
      json::field<&C::address_extra>("address_extra"),
      json::field<&C::street>("street"),
      json::field<&C::postcode>("postcode"),
      json::field<&C::city>("city"),
      json::field<&C::email>("email"),
      json::field<&C::phone>("phone"),
      json::field<&C::created_at>("created_at"),
      json::field<&C::change_seq>("change_seq"),
      json::field<&C::e_invoice>("e_invoice").defaulted(),
      json::field<&C::buyer_reference>("buyer_reference").defaulted(),
      json::field<&C::company_ids>("company_ids").defaulted(),
      json::field<&C::country>("country").defaulted(),
  };
  static constexpr json::Record record{"CustomerImage", fields};
  return record;
}

}  // namespace pelora::sync
