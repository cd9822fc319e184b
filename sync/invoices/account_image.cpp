#include "sync/invoices/account_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<BankAccountImage>) {
  using B = BankAccountImage;
  static constexpr json::Field fields[] = {
      json::field<&B::id>("id"),
      json::field<&B::company_id>("company_id"),
      json::field<&B::label>("label"),
      json::field<&B::iban>("iban"),
      json::field<&B::bic>("bic"),
      json::field<&B::bank_name>("bank_name"),
      json::field<&B::qr_iban>("qr_iban").defaulted(),
      json::field<&B::is_default>("is_default"),
      json::field<&B::position>("position"),
      json::field<&B::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"BankAccountImage", fields};
  return record;
}

const json::Record& json_record(json::Type<InvoiceSequenceImage>) {
  using S = InvoiceSequenceImage;
  static constexpr json::Field fields[] = {
      json::field<&S::company_id>("company_id"),
      json::field<&S::year>("year"),
      json::field<&S::last_number>("last_number"),
      json::field<&S::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"InvoiceSequenceImage", fields};
  return record;
}

const json::Record& json_record(json::Type<PayerImage>) {
  using P = PayerImage;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::kind>("kind"),
      json::field<&P::name>("name"),
      json::field<&P::clerk>("clerk"),
      json::field<&P::salutation>("salutation"),
      json::field<&P::address_extra>("address_extra"),
      json::field<&P::street>("street"),
      json::field<&P::postcode>("postcode"),
      json::field<&P::city>("city"),
      json::field<&P::country>("country"),
      json::field<&P::phone>("phone"),
      json::field<&P::email>("email"),
      json::field<&P::e_invoice>("e_invoice"),
      json::field<&P::buyer_reference>("buyer_reference"),
      json::field<&P::note>("note"),
      json::field<&P::active>("active"),
      json::field<&P::company_ids>("company_ids").defaulted(),
      json::field<&P::created_at>("created_at"),
      json::field<&P::updated_at>("updated_at"),
      json::field<&P::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"PayerImage", fields};
  return record;
}

const json::Record& json_record(json::Type<CasePayerImage>) {
  using C = CasePayerImage;
  static constexpr json::Field fields[] = {
      json::field<&C::case_id>("case_id"),
      json::field<&C::payer_id>("payer_id"),
      json::field<&C::reference>("reference"),
      json::field<&C::other_recipient>("other_recipient").defaulted(),
      json::field<&C::delivery>("delivery").defaulted(),
      json::field<&C::updated_at>("updated_at"),
      json::field<&C::updated_by>("updated_by"),
      json::field<&C::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"CasePayerImage", fields};
  return record;
}

}  // namespace pelora::sync
