#include "desktop/records/invoices/company_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<CompanyView>) {
  static constexpr json::Field fields[] = {
      json::field<&CompanyView::company_name>("company_name"),
      json::field<&CompanyView::legal_form>("legal_form").defaulted(),
      json::field<&CompanyView::street>("street"),
      json::field<&CompanyView::postcode>("postcode"),
      json::field<&CompanyView::city>("city"),
      json::field<&CompanyView::country>("country").defaulted(),
      json::field<&CompanyView::phone>("phone"),
      json::field<&CompanyView::email>("email"),
      json::field<&CompanyView::website>("website").defaulted(),
      json::field<&CompanyView::register_court>("register_court").defaulted(),
      json::field<&CompanyView::register_number>("register_number").defaulted(),
      json::field<&CompanyView::managers>("managers").defaulted(),
      json::field<&CompanyView::tax_number>("tax_number"),
      json::field<&CompanyView::vat_id>("vat_id"),
      json::field<&CompanyView::small_business>("small_business").defaulted(),
      json::field<&CompanyView::country_locked>("country_locked").defaulted(),
  };
  static constexpr json::Record record{"CompanyView", fields};
  return record;
}

const json::Record& json_record(json::Type<BankAccountInputView>) {
  static constexpr json::Field fields[] = {
      json::field<&BankAccountInputView::label>("label"),
      json::field<&BankAccountInputView::iban>("iban"),
      json::field<&BankAccountInputView::bic>("bic").defaulted(),
      json::field<&BankAccountInputView::bank_name>("bank_name").defaulted(),
      json::field<&BankAccountInputView::is_default>("is_default").defaulted(),
      json::field<&BankAccountInputView::qr_iban>("qr_iban").defaulted(),
  };
  static constexpr json::Record record{"BankAccountInputView", fields};
  return record;
}

}  // namespace pelora::desktop
