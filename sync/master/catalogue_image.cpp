#include "sync/master/catalogue_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<ProductCategoryImage>) {
  using C = ProductCategoryImage;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::key>("key"),
      json::field<&C::name>("name"),
      json::field<&C::active>("active"),
      json::field<&C::line_kind>("line_kind").defaulted(),
      json::field<&C::created_at>("created_at"),
      json::field<&C::change_seq>("change_seq"),
      json::field<&C::company_ids>("company_ids").defaulted(),
  };
  static constexpr json::Record record{"ProductCategoryImage", fields};
  return record;
}

const json::Record& json_record(json::Type<SupplierImage>) {
  using S = SupplierImage;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::name>("name"),
      json::field<&S::customer_number>("customer_number"),
      json::field<&S::contact_name>("contact_name"),
      json::field<&S::phone>("phone"),
      json::field<&S::email>("email"),
      json::field<&S::street>("street"),
      json::field<&S::postcode>("postcode"),
      json::field<&S::city>("city"),
      json::field<&S::note>("note"),
      json::field<&S::active>("active"),
      json::field<&S::created_at>("created_at"),
      json::field<&S::updated_at>("updated_at"),
      json::field<&S::change_seq>("change_seq"),
      json::field<&S::company_ids>("company_ids").defaulted(),
      json::field<&S::country>("country").defaulted(),
  };
  static constexpr json::Record record{"SupplierImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ProductImage>) {
  using P = ProductImage;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::number>("number"),
      json::field<&P::name>("name"),
      json::field<&P::category_id>("category_id"),
      json::field<&P::price_cents>("price_cents"),
      json::field<&P::photo_sha256>("photo_sha256"),
      json::field<&P::thumb_sha256>("thumb_sha256").defaulted(),
      json::field<&P::vat_class>("vat_class").defaulted(),
      json::field<&P::currency>("currency").defaulted(),
      json::field<&P::supplier_id>("supplier_id").defaulted(),
      json::field<&P::supplier_article>("supplier_article").defaulted(),
      json::field<&P::active>("active"),
      json::field<&P::created_at>("created_at"),
      json::field<&P::change_seq>("change_seq"),
      json::field<&P::company_ids>("company_ids").defaulted(),
      json::field<&P::stock_tracked>("stock_tracked").defaulted(),
      json::field<&P::stock_booked>("stock_booked").defaulted(),
      json::field<&P::reorder_point>("reorder_point").defaulted(),
      json::field<&P::min_stock>("min_stock").defaulted(),
      json::field<&P::order_quantity>("order_quantity").defaulted(),
      json::field<&P::payer_prices>("payer_prices").defaulted(),
  };
  static constexpr json::Record record{"ProductImage", fields};
  return record;
}

}  // namespace pelora::sync
