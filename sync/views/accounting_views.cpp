#include "sync/views/accounting_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<DatevPreview>) {
  using D = DatevPreview;
  static constexpr json::Field fields[] = {
      json::field<&D::invoices>("invoices"),
      json::field<&D::stornos>("stornos"),
      json::field<&D::total>("total"),
      json::field<&D::earlier>("earlier"),
      json::field<&D::blocked>("blocked"),
      json::field<&D::payments>("payments").defaulted(),
      json::field<&D::new_debtors>("new_debtors").defaulted(),
      json::field<&D::cash>("cash").defaulted(),
  };
  static constexpr json::Record record{"DatevPreview", fields};
  return record;
}

const json::Record& json_record(json::Type<BankAccountView>) {
  using B = BankAccountView;
  static constexpr json::Field fields[] = {
      json::field<&B::id>("id"),
      json::field<&B::company_id>("company_id"),
      json::field<&B::label>("label"),
      json::field<&B::iban>("iban"),
      json::field<&B::bic>("bic"),
      json::field<&B::bank_name>("bank_name"),
      json::field<&B::qr_iban>("qr_iban"),
      json::field<&B::is_default>("is_default"),
      json::field<&B::used_by>("used_by"),
  };
  static constexpr json::Record record{"BankAccountView", fields};
  return record;
}

}  // namespace pelora::sync
