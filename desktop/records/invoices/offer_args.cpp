#include "desktop/records/invoices/offer_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<OfferArgs>) {
  static constexpr json::Field fields[] = {
      json::field<&OfferArgs::recipient>("recipient"),       json::field<&OfferArgs::customer_id>("customer_id"),
      json::field<&OfferArgs::valid_until>("valid_until"),   json::field<&OfferArgs::intro_text>("intro_text"),
      json::field<&OfferArgs::closing_text>("closing_text"), json::field<&OfferArgs::lines>("lines"),
  };
  static constexpr json::Record record{"OfferArgs", fields};
  return record;
}

const json::Record& json_record(json::Type<OfferSettingsView>) {
  static constexpr json::Field fields[] = {
      json::field<&OfferSettingsView::pattern>("pattern"),
      json::field<&OfferSettingsView::title>("title"),
      json::field<&OfferSettingsView::valid_days>("valid_days"),
      json::field<&OfferSettingsView::mail_subject>("mail_subject"),
      json::field<&OfferSettingsView::mail_body>("mail_body"),
      json::field<&OfferSettingsView::intro>("intro"),
      json::field<&OfferSettingsView::closing>("closing"),
  };
  static constexpr json::Record record{"OfferSettingsView", fields};
  return record;
}

}  // namespace pelora::desktop
