#include "sync/invoices/invoice_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<InvoiceLineImage>) {
  using L = InvoiceLineImage;
  static constexpr json::Field fields[] = {
      json::field<&L::position>("position"),
      json::field<&L::kind>("kind"),
      json::field<&L::product_id>("product_id"),
      json::field<&L::number>("number"),
      json::field<&L::name>("name"),
      json::field<&L::quantity_hundredths>("quantity_hundredths"),
      json::field<&L::unit_price_cents>("unit_price_cents"),
      json::field<&L::vat_rate_bp>("vat_rate_bp"),
      json::field<&L::price_missing>("price_missing"),
      json::field<&L::line_total_cents>("line_total_cents"),
      json::field<&L::price_note>("price_note").defaulted(),
      json::field<&L::combined>("combined").defaulted(),
  };
  static constexpr json::Record record{"InvoiceLineImage", fields};
  return record;
}

const json::Record& json_record(json::Type<PaymentImage>) {
  using P = PaymentImage;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::paid_on>("paid_on"),
      json::field<&P::amount_cents>("amount_cents"),
      json::field<&P::method>("method"),
      json::field<&P::note>("note"),
      json::field<&P::created_at>("created_at"),
      json::field<&P::created_by>("created_by"),
      json::field<&P::removed_at>("removed_at"),
      json::field<&P::removed_by>("removed_by"),
      json::field<&P::transferred_from>("transferred_from"),
  };
  static constexpr json::Record record{"PaymentImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ReminderImage>) {
  using R = ReminderImage;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::level>("level"),
      json::field<&R::way>("way"),
      json::field<&R::sent_at>("sent_at"),
      json::field<&R::deadline>("deadline"),
      json::field<&R::open_cents>("open_cents"),
      json::field<&R::recipient>("recipient"),
      json::field<&R::with_copy>("with_copy"),
      json::field<&R::pdf_sha256>("pdf_sha256"),
      json::field<&R::created_at>("created_at"),
      json::field<&R::created_by>("created_by"),
      json::field<&R::removed_at>("removed_at"),
      json::field<&R::removed_by>("removed_by"),
  };
  static constexpr json::Record record{"ReminderImage", fields};
  return record;
}

const json::Record& json_record(json::Type<InvoiceImage>) {
  using I = InvoiceImage;
  static constexpr json::Field fields[] = {
      json::field<&I::id>("id"),
      json::field<&I::case_id>("case_id"),
      json::field<&I::company_id>("company_id"),
      json::field<&I::kind>("kind"),
      json::field<&I::status>("status"),
      json::field<&I::number>("number"),
      json::field<&I::issued_at>("issued_at"),
      json::field<&I::service_date>("service_date"),
      json::field<&I::recipient_name>("recipient_name"),
      json::field<&I::recipient_address_extra>("recipient_address_extra"),
      json::field<&I::recipient_street>("recipient_street"),
      json::field<&I::recipient_postcode>("recipient_postcode"),
      json::field<&I::recipient_city>("recipient_city"),
      json::field<&I::recipient_email>("recipient_email"),
      json::field<&I::recipient_country>("recipient_country").defaulted(),
      json::field<&I::customer_id>("customer_id"),
      json::field<&I::intro_text>("intro_text"),
      json::field<&I::total_gross_cents>("total_gross_cents"),
      json::field<&I::totals_json>("totals_json"),
      json::field<&I::cancels_id>("cancels_id"),
      json::field<&I::cancelled_by_id>("cancelled_by_id"),
      json::field<&I::snapshot_sha256>("snapshot_sha256"),
      json::field<&I::pdf_sha256>("pdf_sha256"),
      json::field<&I::rendered_with>("rendered_with"),
      json::field<&I::render_error>("render_error"),
      json::field<&I::sent_at>("sent_at"),
      json::field<&I::print_json>("print_json"),
      json::field<&I::customer_update_declined>("customer_update_declined").defaulted(),
      json::field<&I::version>("version"),
      json::field<&I::created_at>("created_at"),
      json::field<&I::created_by>("created_by"),
      json::field<&I::change_seq>("change_seq"),
      json::field<&I::lines>("lines"),
      json::field<&I::payments>("payments").defaulted(),
      json::field<&I::reminders>("reminders").defaulted(),
      json::field<&I::e_invoice>("e_invoice").defaulted(),
      json::field<&I::buyer_reference>("buyer_reference").defaulted(),
      json::field<&I::xml>("xml").defaulted(),
      json::field<&I::currency>("currency").defaulted(),
      json::field<&I::payment_reference>("payment_reference").defaulted(),
      json::field<&I::deposit>("deposit").defaulted(),
      json::field<&I::deductions>("deductions").defaulted(),
  };
  static constexpr json::Record record{"InvoiceImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ProfileImage>) {
  using P = ProfileImage;
  static constexpr json::Field fields[] = {
      json::field<&P::company_id>("company_id"),
      json::field<&P::company_name>("company_name"),
      json::field<&P::street>("street"),
      json::field<&P::postcode>("postcode"),
      json::field<&P::city>("city"),
      json::field<&P::country>("country"),
      json::field<&P::phone>("phone"),
      json::field<&P::email>("email"),
      json::field<&P::tax_number>("tax_number"),
      json::field<&P::vat_id>("vat_id"),
      json::field<&P::payment_days>("payment_days"),
      json::field<&P::footer_text>("footer_text"),
      json::field<&P::number_pattern>("number_pattern"),
      json::field<&P::start_number>("start_number"),
      json::field<&P::change_seq>("change_seq"),
      json::field<&P::mail_subject>("mail_subject").defaulted(),
      json::field<&P::mail_body>("mail_body").defaulted(),
      json::field<&P::datev_advisor>("datev_advisor").defaulted(),
      json::field<&P::datev_client>("datev_client").defaulted(),
      json::field<&P::datev_chart>("datev_chart").defaulted(),
      json::field<&P::datev_account_length>("datev_account_length").defaulted(),
      json::field<&P::datev_fiscal_start>("datev_fiscal_start").defaulted(),
      json::field<&P::datev_debtor>("datev_debtor").defaulted(),
      json::field<&P::datev_revenue_normal>("datev_revenue_normal").defaulted(),
      json::field<&P::datev_revenue_reduced>("datev_revenue_reduced").defaulted(),
      json::field<&P::datev_revenue_reduced2>("datev_revenue_reduced2").defaulted(),
      json::field<&P::datev_revenue_exempt>("datev_revenue_exempt").defaulted(),
      json::field<&P::datev_outlay>("datev_outlay").defaulted(),
      json::field<&P::offer_title>("offer_title").defaulted(),
      json::field<&P::datev_options>("datev_options").defaulted(),
      json::field<&P::zugferd>("zugferd").defaulted(),
  };
  static constexpr json::Record record{"ProfileImage", fields};
  return record;
}

}  // namespace pelora::sync
