#include "desktop/records/invoices/invoice_draft.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<RecipientView>) {
  static constexpr json::Field fields[] = {
      json::field<&RecipientView::name>("name"),     json::field<&RecipientView::address_extra>("address_extra"),
      json::field<&RecipientView::street>("street"), json::field<&RecipientView::postcode>("postcode"),
      json::field<&RecipientView::city>("city"),     json::field<&RecipientView::country>("country"),
      json::field<&RecipientView::email>("email"),
  };
  static constexpr json::Record record{"RecipientView", fields};
  return record;
}

const json::Record& json_record(json::Type<InvoiceLineView>) {
  static constexpr json::Field fields[] = {
      json::field<&InvoiceLineView::kind>("kind"),
      json::field<&InvoiceLineView::product_id>("product_id"),
      json::field<&InvoiceLineView::number>("number"),
      json::field<&InvoiceLineView::name>("name"),
      json::field<&InvoiceLineView::quantity>("quantity"),
      json::field<&InvoiceLineView::unit_price>("unit_price"),
      json::field<&InvoiceLineView::vat_rate_bp>("vat_rate_bp"),
      json::field<&InvoiceLineView::price_missing>("price_missing"),
      json::field<&InvoiceLineView::total>("total"),
      json::field<&InvoiceLineView::price_note>("price_note").defaulted(),
      json::field<&InvoiceLineView::combined>("combined"),
  };
  static constexpr json::Record record{"InvoiceLineView", fields};
  return record;
}

const json::Record& json_record(json::Type<DraftArgs>) {
  static constexpr json::Field fields[] = {
      json::field<&DraftArgs::recipient>("recipient"),
      json::field<&DraftArgs::customer_id>("customer_id"),
      json::field<&DraftArgs::service_date>("service_date"),
      json::field<&DraftArgs::intro_text>("intro_text"),
      json::field<&DraftArgs::lines>("lines"),
      json::field<&DraftArgs::e_invoice>("e_invoice"),
      json::field<&DraftArgs::buyer_reference>("buyer_reference"),
      json::field<&DraftArgs::combined>("combined"),
  };
  static constexpr json::Record record{"DraftArgs", fields};
  return record;
}

}  // namespace pelora::desktop
