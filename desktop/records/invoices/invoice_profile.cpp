#include "desktop/records/invoices/invoice_profile.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<DatevRevenueView>) {
  static constexpr json::Field fields[] = {
      json::field<&DatevRevenueView::vat_class>("class"),
      json::field<&DatevRevenueView::account>("account"),
      json::field<&DatevRevenueView::label>("label").defaulted(),
  };
  static constexpr json::Record record{"DatevRevenueView", fields};
  return record;
}

const json::Record& json_record(json::Type<DatevAccountsView>) {
  static constexpr json::Field fields[] = {
      json::field<&DatevAccountsView::debtor>("debtor"),
      json::field<&DatevAccountsView::revenue>("revenue"),
      json::field<&DatevAccountsView::outlay>("outlay"),
  };
  static constexpr json::Record record{"DatevAccountsView", fields};
  return record;
}

const json::Record& json_record(json::Type<DatevOptionsView>) {
  static constexpr json::Field fields[] = {
      json::field<&DatevOptionsView::per_customer>("per_customer").defaulted(),
      json::field<&DatevOptionsView::debtor_from>("debtor_from").defaulted(),
      json::field<&DatevOptionsView::debtor_to>("debtor_to").defaulted(),
      json::field<&DatevOptionsView::payments>("payments").defaulted(),
      json::field<&DatevOptionsView::cash_account>("cash_account").defaulted(),
      json::field<&DatevOptionsView::transit_account>("transit_account").defaulted(),
  };
  static constexpr json::Record record{"DatevOptionsView", fields};
  return record;
}

const json::Record& json_record(json::Type<DatevView>) {
  static constexpr json::Field fields[] = {
      json::field<&DatevView::advisor>("advisor"),
      json::field<&DatevView::client>("client"),
      json::field<&DatevView::chart>("chart"),
      json::field<&DatevView::account_length>("account_length"),
      json::field<&DatevView::fiscal_start_month>("fiscal_start_month"),
      json::field<&DatevView::accounts>("accounts"),
      json::field<&DatevView::unavailable>("unavailable").defaulted(),
      json::field<&DatevView::options>("options").defaulted(),
  };
  static constexpr json::Record record{"DatevView", fields};
  return record;
}

const json::Record& json_record(json::Type<InvoiceProfileView>) {
  static constexpr json::Field fields[] = {
      json::field<&InvoiceProfileView::company_name>("company_name"),
      json::field<&InvoiceProfileView::street>("street"),
      json::field<&InvoiceProfileView::postcode>("postcode"),
      json::field<&InvoiceProfileView::city>("city"),
      json::field<&InvoiceProfileView::country>("country").defaulted(),
      json::field<&InvoiceProfileView::phone>("phone"),
      json::field<&InvoiceProfileView::email>("email"),
      json::field<&InvoiceProfileView::tax_number>("tax_number"),
      json::field<&InvoiceProfileView::vat_id>("vat_id"),
      json::field<&InvoiceProfileView::iban>("iban"),
      json::field<&InvoiceProfileView::bic>("bic"),
      json::field<&InvoiceProfileView::bank_name>("bank_name"),
      json::field<&InvoiceProfileView::payment_days>("payment_days"),
      json::field<&InvoiceProfileView::footer_text>("footer_text"),
      json::field<&InvoiceProfileView::number_pattern>("number_pattern"),
      json::field<&InvoiceProfileView::start_number>("start_number"),
      json::field<&InvoiceProfileView::mail_subject>("mail_subject").defaulted(),
      json::field<&InvoiceProfileView::mail_body>("mail_body").defaulted(),
      json::field<&InvoiceProfileView::numbering_locked>("numbering_locked").defaulted(),
      json::field<&InvoiceProfileView::next_number_preview>("next_number_preview").defaulted(),
      json::field<&InvoiceProfileView::numbering_problems>("numbering_problems").defaulted(),
      json::field<&InvoiceProfileView::datev>("datev"),
      json::field<&InvoiceProfileView::zugferd>("zugferd").defaulted(),
  };
  static constexpr json::Record record{"InvoiceProfileView", fields};
  return record;
}

}  // namespace pelora::desktop
