#include "sync/views/catalogue_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<StockBookingView>) {
  using B = StockBookingView;
  static constexpr json::Field fields[] = {
      json::field<&B::kind>("kind"),
      json::field<&B::delta>("delta"),
      json::field<&B::counted>("counted"),
      json::field<&B::before_stock>("before_stock"),
      json::field<&B::after_stock>("after_stock"),
      json::field<&B::note>("note"),
      json::field<&B::user_name>("user_name"),
      json::field<&B::at>("at"),
  };
  static constexpr json::Record record{"StockBookingView", fields};
  return record;
}

const json::Record& json_record(json::Type<StockCaseView>) {
  using C = StockCaseView;
  static constexpr json::Field fields[] = {
      json::field<&C::case_id>("case_id"),
      json::field<&C::number>("number"),
      json::field<&C::name>("name"),
  };
  static constexpr json::Record record{"StockCaseView", fields};
  return record;
}

const json::Record& json_record(json::Type<ProductCostsView>) {
  using P = ProductCostsView;
  static constexpr json::Field fields[] = {
      json::field<&P::purchase_price>("purchase_price"),
      json::field<&P::purchase_price_input>("purchase_price_input"),
      json::field<&P::landed_cost>("landed_cost"),
      json::field<&P::landed_cost_input>("landed_cost_input"),
  };
  static constexpr json::Record record{"ProductCostsView", fields};
  return record;
}

}  // namespace pelora::sync
