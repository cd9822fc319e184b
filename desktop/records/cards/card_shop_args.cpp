#include "desktop/records/cards/card_shop_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<Flip>) {
  static constexpr auto words =
      json::word_table<Flip>({{Flip::lange_kante, "lange_kante"}, {Flip::kurze_kante, "kurze_kante"}});
  static constexpr json::Words w{"Flip", words};
  return w;
}

const json::Record& json_record(json::Type<NewspaperInput>) {
  using R = NewspaperInput;
  static constexpr json::Field fields[] = {
      json::field<&R::location_id>("location_id").defaulted(),
      json::field<&R::name>("name").defaulted(),
      json::field<&R::email>("email"),
      json::field<&R::column_mm>("column_mm"),
      json::field<&R::gap_mm>("gap_mm"),
      json::field<&R::greyscale>("greyscale"),
      json::field<&R::company_ids>("company_ids").defaulted(),
  };
  static constexpr json::Record record{"NewspaperInput", fields};
  return record;
}

const json::Record& json_record(json::Type<PriceRow>) {
  using R = PriceRow;
  static constexpr json::Field fields[] = {
      json::field<&R::format>("format"),
      json::field<&R::quantity>("quantity"),
      json::field<&R::price_cents>("price_cents"),
  };
  static constexpr json::Record record{"PriceRow", fields};
  return record;
}

const json::Record& json_record(json::Type<PrintShopInput>) {
  using R = PrintShopInput;
  static constexpr json::Field fields[] = {
      json::field<&R::name>("name"),
      json::field<&R::email>("email"),
      json::field<&R::delivery_days>("delivery_days"),
      json::field<&R::papers>("papers").defaulted(),
      json::field<&R::prices>("prices").defaulted(),
      json::field<&R::is_default>("is_default").defaulted(),
      json::field<&R::company_ids>("company_ids").defaulted(),
  };
  static constexpr json::Record record{"PrintShopInput", fields};
  return record;
}

const json::Record& json_record(json::Type<PrintOrder>) {
  using R = PrintOrder;
  static constexpr json::Field fields[] = {
      json::field<&R::shop>("shop"),
      json::field<&R::email>("email"),
      json::field<&R::quantity>("quantity"),
      json::field<&R::paper>("paper"),
      json::field<&R::address>("address"),
      json::field<&R::delivery_on>("delivery_on"),
      json::field<&R::price_cents>("price_cents").defaulted(),
      json::field<&R::note>("note").defaulted(),
  };
  static constexpr json::Record record{"PrintOrder", fields};
  return record;
}

const json::Record& json_record(json::Type<PrinterInput>) {
  using R = PrinterInput;
  static constexpr json::Field fields[] = {
      json::field<&R::name>("name"),
      json::field<&R::offset_x_mm>("offset_x_mm"),
      json::field<&R::offset_y_mm>("offset_y_mm"),
      json::field<&R::flip>("flip"),
      json::field<&R::company_ids>("company_ids").defaulted(),
  };
  static constexpr json::Record record{"PrinterInput", fields};
  return record;
}

const json::Record& json_record(json::Type<ShareText>) {
  using R = ShareText;
  static constexpr json::Field fields[] = {
      json::field<&R::subject>("subject"),
      json::field<&R::body>("body"),
      json::field<&R::days>("days"),
  };
  static constexpr json::Record record{"ShareText", fields};
  return record;
}

const json::Record& json_record(json::Type<ShareSettings>) {
  using R = ShareSettings;
  static constexpr json::Field fields[] = {
      json::field<&R::subject>("subject"),
      json::field<&R::body>("body"),
      json::field<&R::days>("days"),
      json::field<&R::mail_set_up>("mail_set_up").defaulted(),
      json::field<&R::all_firms>("all_firms").defaulted(),
  };
  static constexpr json::Record record{"ShareSettings", fields};
  return record;
}

const json::Record& json_record(json::Type<ShareRecipient>) {
  using R = ShareRecipient;
  static constexpr json::Field fields[] = {
      json::field<&R::name>("name").defaulted(),
      json::field<&R::email>("email").defaulted(),
  };
  static constexpr json::Record record{"ShareRecipient", fields};
  return record;
}

}  // namespace pelora::desktop
