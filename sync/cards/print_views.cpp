#include "sync/cards/print_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Words& json_words(json::Type<Flip>) {
  static constexpr auto words = json::word_table<Flip>({{Flip::lange_kante, "lange_kante"}, {Flip::kurze_kante, "kurze_kante"}});
  static constexpr json::Words w{"Flip", words};
  return w;
}

const json::Record& json_record(json::Type<SheetSize>) {
  using S = SheetSize;
  static constexpr json::Field fields[] = {
      json::field<&S::w_mm>("w_mm"),
      json::field<&S::h_mm>("h_mm"),
  };
  static constexpr json::Record record{"SheetSize", fields};
  return record;
}

const json::Record& json_record(json::Type<Placement>) {
  using P = Placement;
  static constexpr json::Field fields[] = {
      json::field<&P::x_mm>("x_mm"),
      json::field<&P::y_mm>("y_mm"),
  };
  static constexpr json::Record record{"Placement", fields};
  return record;
}

const json::Record& json_record(json::Type<MotifArea>) {
  using M = MotifArea;
  static constexpr json::Field fields[] = {
      json::field<&M::side>("side"),
      json::field<&M::x_mm>("x_mm"),
      json::field<&M::y_mm>("y_mm"),
      json::field<&M::w_mm>("w_mm"),
      json::field<&M::h_mm>("h_mm"),
  };
  static constexpr json::Record record{"MotifArea", fields};
  return record;
}

const json::Record& json_record(json::Type<PaperView>) {
  using P = PaperView;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
      json::field<&P::manufacturer>("manufacturer"),
      json::field<&P::article_no>("article_no"),
      json::field<&P::format>("format"),
      json::field<&P::sheet>("sheet"),
      json::field<&P::placements>("placements"),
      json::field<&P::motif_outside>("motif_outside"),
      json::field<&P::motif_inside>("motif_inside"),
      json::field<&P::areas>("areas"),
      json::field<&P::company_ids>("company_ids"),
      json::field<&P::created_by>("created_by"),
      json::field<&P::created_at>("created_at"),
      json::field<&P::retired_at>("retired_at"),
  };
  static constexpr json::Record record{"PaperView", fields};
  return record;
}

const json::Record& json_record(json::Type<PrinterView>) {
  using P = PrinterView;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
      json::field<&P::offset_x_mm>("offset_x_mm"),
      json::field<&P::offset_y_mm>("offset_y_mm"),
      json::field<&P::flip>("flip"),
      json::field<&P::company_ids>("company_ids"),
      json::field<&P::created_by>("created_by"),
      json::field<&P::created_at>("created_at"),
      json::field<&P::retired_at>("retired_at"),
  };
  static constexpr json::Record record{"PrinterView", fields};
  return record;
}

const json::Record& json_record(json::Type<NewspaperView>) {
  using N = NewspaperView;
  static constexpr json::Field fields[] = {
      json::field<&N::id>("id"),
      json::field<&N::location_id>("location_id"),
      json::field<&N::name>("name"),
      json::field<&N::email>("email"),
      json::field<&N::column_mm>("column_mm"),
      json::field<&N::gap_mm>("gap_mm"),
      json::field<&N::greyscale>("greyscale"),
      json::field<&N::company_ids>("company_ids"),
      json::field<&N::created_by>("created_by"),
      json::field<&N::created_at>("created_at"),
      json::field<&N::retired_at>("retired_at"),
  };
  static constexpr json::Record record{"NewspaperView", fields};
  return record;
}

const json::Record& json_record(json::Type<PriceRow>) {
  using P = PriceRow;
  static constexpr json::Field fields[] = {
      json::field<&P::format>("format"),
      json::field<&P::quantity>("quantity"),
      json::field<&P::price_cents>("price_cents"),
  };
  static constexpr json::Record record{"PriceRow", fields};
  return record;
}

const json::Record& json_record(json::Type<PrintShopView>) {
  using P = PrintShopView;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
      json::field<&P::email>("email"),
      json::field<&P::delivery_days>("delivery_days"),
      json::field<&P::papers>("papers"),
      json::field<&P::prices>("prices"),
      json::field<&P::is_default>("is_default"),
      json::field<&P::company_ids>("company_ids"),
      json::field<&P::created_by>("created_by"),
      json::field<&P::created_at>("created_at"),
      json::field<&P::retired_at>("retired_at"),
  };
  static constexpr json::Record record{"PrintShopView", fields};
  return record;
}

const json::Record& json_record(json::Type<PrintOrderDefaults>) {
  using P = PrintOrderDefaults;
  static constexpr json::Field fields[] = {
      json::field<&P::shop>("shop"),
      json::field<&P::format>("format"),
      json::field<&P::format_name>("format_name"),
      json::field<&P::address>("address"),
      json::field<&P::mail_set_up>("mail_set_up"),
      json::field<&P::open_drafts>("open_drafts"),
      json::field<&P::currency>("currency"),
  };
  static constexpr json::Record record{"PrintOrderDefaults", fields};
  return record;
}

const json::Record& json_record(json::Type<CardPapersView>) {
  using C = CardPapersView;
  static constexpr json::Field fields[] = {
      json::field<&C::papers>("papers"),
      json::field<&C::printers>("printers"),
      json::field<&C::newspapers>("newspapers"),
      json::field<&C::print_shops>("print_shops").defaulted(),
  };
  static constexpr json::Record record{"CardPapersView", fields};
  return record;
}

const json::Record& json_record(json::Type<NewspaperMail>) {
  using N = NewspaperMail;
  static constexpr json::Field fields[] = {
      json::field<&N::newspaper>("newspaper"),
      json::field<&N::email>("email"),
      json::field<&N::subject>("subject"),
      json::field<&N::body>("body"),
      json::field<&N::mail_set_up>("mail_set_up"),
  };
  static constexpr json::Record record{"NewspaperMail", fields};
  return record;
}

}  // namespace pelora::sync::cards
