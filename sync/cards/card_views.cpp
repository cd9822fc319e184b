#include "sync/cards/card_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Words& json_words(json::Type<CardStatus>) {
  static constexpr auto words = json::word_table<CardStatus>({{CardStatus::entwurf, "entwurf"}, {CardStatus::bei_familie, "bei_familie"}, {CardStatus::aenderungswunsch, "aenderungswunsch"}, {CardStatus::freigegeben, "freigegeben"}, {CardStatus::gedruckt, "gedruckt"}});
  static constexpr json::Words w{"CardStatus", words};
  return w;
}

const json::Record& json_record(json::Type<CardRow>) {
  using C = CardRow;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::case_id>("case_id"),
      json::field<&C::case_name>("case_name"),
      json::field<&C::product>("product"),
      json::field<&C::title>("title"),
      json::field<&C::status>("status"),
      json::field<&C::status_note>("status_note"),
      json::field<&C::updated_at>("updated_at"),
      json::field<&C::updated_by>("updated_by"),
      json::field<&C::ceremony_at>("ceremony_at"),
      json::field<&C::open_comments>("open_comments").defaulted(),
  };
  static constexpr json::Record record{"CardRow", fields};
  return record;
}

const json::Record& json_record(json::Type<CardVersionView>) {
  using C = CardVersionView;
  static constexpr json::Field fields[] = {
      json::field<&C::version>("version"),
      json::field<&C::milestone>("milestone"),
      json::field<&C::by>("by"),
      json::field<&C::at>("at"),
      json::field<&C::note>("note"),
      json::field<&C::attachment_id>("attachment_id"),
  };
  static constexpr json::Record record{"CardVersionView", fields};
  return record;
}

const json::Record& json_record(json::Type<ChangedValue>) {
  using C = ChangedValue;
  static constexpr json::Field fields[] = {
      json::field<&C::label>("label"),
      json::field<&C::from>("from"),
      json::field<&C::to>("to"),
  };
  static constexpr json::Record record{"ChangedValue", fields};
  return record;
}

const json::Record& json_record(json::Type<CardView>) {
  using C = CardView;
  static constexpr json::Field fields[] = {
      json::field<&C::row>("row"),
      json::field<&C::doc>("doc"),
      json::field<&C::revision>("revision"),
      json::field<&C::versions>("versions"),
      json::field<&C::missing>("missing"),
      json::field<&C::a4_fits>("a4_fits"),
      json::field<&C::open_mm>("open_mm"),
      json::field<&C::paper_sheet_mm>("paper_sheet_mm").defaulted(),
      json::field<&C::case_key>("case_key").defaulted(),
      json::field<&C::changed>("changed"),
      json::field<&C::company_id>("company_id").defaulted(),
  };
  static constexpr json::Record record{"CardView", fields};
  return record;
}

const json::Record& json_record(json::Type<Warning>) {
  using W = Warning;
  static constexpr json::Field fields[] = {
      json::field<&W::block_id>("block_id"),
      json::field<&W::text>("text"),
  };
  static constexpr json::Record record{"Warning", fields};
  return record;
}

const json::Record& json_record(json::Type<PanelPreview>) {
  using P = PanelPreview;
  static constexpr json::Field fields[] = {
      json::field<&P::panel>("panel"),
      json::field<&P::w_mm>("w_mm"),
      json::field<&P::h_mm>("h_mm"),
      json::field<&P::svg>("svg"),
      json::field<&P::boxes>("boxes"),
      json::field<&P::warnings>("warnings"),
      json::field<&P::fits_h_mm>("fits_h_mm").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"PanelPreview", fields};
  return record;
}

namespace bound {
const json::Record& json_record(json::Type<Missing>) {
  using M = Missing;
  static constexpr json::Field fields[] = {
      json::field<&M::label>("label"),
  };
  static constexpr json::Record record{"BoundValue::Missing", fields, true};
  return record;
}
}  // namespace bound

const json::Tagged& json_tagged(json::Type<BoundValue>) {
  static constexpr std::string_view words[] = {"text", "missing"};
  static constexpr auto variants = json::variants<BoundValue>(words);
  static constexpr json::Tagged t{"BoundValue", json::Tagging::external, {}, {}, words, variants};
  return t;
}

const json::Record& json_record(json::Type<CardPreview>) {
  using C = CardPreview;
  static constexpr json::Field fields[] = {
      json::field<&C::panels>("panels"),
      json::field<&C::values>("values"),
      json::field<&C::missing>("missing"),
  };
  static constexpr json::Record record{"CardPreview", fields};
  return record;
}

const json::Record& json_record(json::Type<CardPhoto>) {
  using C = CardPhoto;
  static constexpr json::Field fields[] = {
      json::field<&C::sha256>("sha256"),
      json::field<&C::width>("width"),
      json::field<&C::height>("height"),
  };
  static constexpr json::Record record{"CardPhoto", fields};
  return record;
}

const json::Record& json_record(json::Type<EditResult>) {
  using E = EditResult;
  static constexpr json::Field fields[] = {
      json::field<&E::doc>("doc"),
      json::field<&E::explanation>("explanation"),
  };
  static constexpr json::Record record{"EditResult", fields};
  return record;
}

const json::Record& json_record(json::Type<CheckItem>) {
  using C = CheckItem;
  static constexpr json::Field fields[] = {
      json::field<&C::block_id>("block_id"),
      json::field<&C::text>("text"),
  };
  static constexpr json::Record record{"CheckItem", fields};
  return record;
}

const json::Record& json_record(json::Type<CardCheck>) {
  using C = CardCheck;
  static constexpr json::Field fields[] = {
      json::field<&C::errors>("errors"),
      json::field<&C::warnings>("warnings"),
  };
  static constexpr json::Record record{"CardCheck", fields};
  return record;
}

}  // namespace pelora::sync::cards
