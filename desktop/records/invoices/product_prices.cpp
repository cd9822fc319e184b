#include "desktop/records/invoices/product_prices.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<ProductCostsArgs>) {
  static constexpr json::Field fields[] = {
      json::field<&ProductCostsArgs::purchase_price>("purchase_price"),
      json::field<&ProductCostsArgs::landed_cost>("landed_cost"),
  };
  static constexpr json::Record record{"ProductCostsArgs", fields};
  return record;
}

const json::Record& json_record(json::Type<PayerPriceView>) {
  static constexpr json::Field fields[] = {
      json::field<&PayerPriceView::payer_id>("payer_id"),
      json::field<&PayerPriceView::funeral_kind>("funeral_kind"),
      json::field<&PayerPriceView::price>("price"),
  };
  static constexpr json::Record record{"PayerPriceView", fields};
  return record;
}

}  // namespace pelora::desktop
