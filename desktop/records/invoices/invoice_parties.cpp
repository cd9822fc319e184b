#include "desktop/records/invoices/invoice_parties.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<CustomerView>) {
  static constexpr json::Field fields[] = {
      json::field<&CustomerView::id>("id"),
      json::field<&CustomerView::name>("name"),
      json::field<&CustomerView::address_extra>("address_extra"),
      json::field<&CustomerView::street>("street"),
      json::field<&CustomerView::postcode>("postcode"),
      json::field<&CustomerView::city>("city"),
      json::field<&CustomerView::country>("country"),
      json::field<&CustomerView::email>("email"),
      json::field<&CustomerView::phone>("phone"),
      json::field<&CustomerView::e_invoice>("e_invoice"),
      json::field<&CustomerView::buyer_reference>("buyer_reference"),
      json::field<&CustomerView::company_ids>("company_ids"),
  };
  static constexpr json::Record record{"CustomerView", fields};
  return record;
}

const json::Record& json_record(json::Type<PayerArgs>) {
  static constexpr json::Field fields[] = {
      json::field<&PayerArgs::kind>("kind"),
      json::field<&PayerArgs::name>("name"),
      json::field<&PayerArgs::clerk>("clerk").defaulted(),
      json::field<&PayerArgs::salutation>("salutation").defaulted(),
      json::field<&PayerArgs::address_extra>("address_extra").defaulted(),
      json::field<&PayerArgs::street>("street").defaulted(),
      json::field<&PayerArgs::postcode>("postcode").defaulted(),
      json::field<&PayerArgs::city>("city").defaulted(),
      json::field<&PayerArgs::country>("country").defaulted(),
      json::field<&PayerArgs::phone>("phone").defaulted(),
      json::field<&PayerArgs::email>("email").defaulted(),
      json::field<&PayerArgs::e_invoice>("e_invoice").defaulted(),
      json::field<&PayerArgs::buyer_reference>("buyer_reference").defaulted(),
      json::field<&PayerArgs::note>("note").defaulted(),
      json::field<&PayerArgs::company_ids>("company_ids"),
  };
  static constexpr json::Record record{"PayerArgs", fields};
  return record;
}

const json::Record& json_record(json::Type<SupplierArgs>) {
  static constexpr json::Field fields[] = {
      json::field<&SupplierArgs::name>("name"),
      json::field<&SupplierArgs::customer_number>("customer_number").defaulted(),
      json::field<&SupplierArgs::contact_name>("contact_name").defaulted(),
      json::field<&SupplierArgs::phone>("phone").defaulted(),
      json::field<&SupplierArgs::email>("email").defaulted(),
      json::field<&SupplierArgs::street>("street").defaulted(),
      json::field<&SupplierArgs::postcode>("postcode").defaulted(),
      json::field<&SupplierArgs::city>("city").defaulted(),
      json::field<&SupplierArgs::country>("country"),
      json::field<&SupplierArgs::note>("note").defaulted(),
      json::field<&SupplierArgs::company_ids>("company_ids"),
  };
  static constexpr json::Record record{"SupplierArgs", fields};
  return record;
}

}  // namespace pelora::desktop
