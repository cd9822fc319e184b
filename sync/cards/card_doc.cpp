#include "sync/cards/card_doc.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Words& json_words(json::Type<Product>) {
  static constexpr auto words = json::word_table<Product>({{Product::trauerkarte, "trauerkarte"}, {Product::danksagung, "danksagung"}, {Product::einleger, "einleger"}, {Product::sterbebild, "sterbebild"}, {Product::gedenkbild, "gedenkbild"}, {Product::anzeige, "anzeige"}, {Product::digital, "digital"}, {Product::programmheft, "programmheft"}});
  static constexpr json::Words w{"Product", words};
  return w;
}

const json::Words& json_words(json::Type<PanelId>) {
  static constexpr auto words = json::word_table<PanelId>({{PanelId::vorderseite, "vorderseite"}, {PanelId::rueckseite, "rueckseite"}, {PanelId::innen_links, "innen_links"}, {PanelId::innen_rechts, "innen_rechts"}, {PanelId::innen_mitte, "innen_mitte"}, {PanelId::innen_oben, "innen_oben"}, {PanelId::innen_unten, "innen_unten"}, {PanelId::klappe, "klappe"}, {PanelId::klappe_links, "klappe_links"}, {PanelId::klappe_rechts, "klappe_rechts"}, {PanelId::seite3, "seite3"}, {PanelId::seite4, "seite4"}, {PanelId::seite5, "seite5"}, {PanelId::seite6, "seite6"}});
  static constexpr json::Words w{"PanelId", words};
  return w;
}

const json::Words& json_words(json::Type<SheetSide>) {
  static constexpr auto words = json::word_table<SheetSide>({{SheetSide::aussen, "aussen"}, {SheetSide::innen, "innen"}});
  static constexpr json::Words w{"SheetSide", words};
  return w;
}

const json::Words& json_words(json::Type<PanelHalf>) {
  static constexpr auto words = json::word_table<PanelHalf>({{PanelHalf::left, "left"}, {PanelHalf::right, "right"}});
  static constexpr json::Words w{"PanelHalf", words};
  return w;
}

const json::Words& json_words(json::Type<Axis>) {
  static constexpr auto words = json::word_table<Axis>({{Axis::senkrecht, "senkrecht"}, {Axis::waagerecht, "waagerecht"}});
  static constexpr json::Words w{"Axis", words};
  return w;
}

const json::Words& json_words(json::Type<VAlign>) {
  static constexpr auto words = json::word_table<VAlign>({{VAlign::oben, "oben"}, {VAlign::mitte, "mitte"}, {VAlign::unten, "unten"}, {VAlign::verteilt, "verteilt"}});
  static constexpr json::Words w{"VAlign", words};
  return w;
}

const json::Words& json_words(json::Type<BlockRole>) {
  static constexpr auto words = json::word_table<BlockRole>({{BlockRole::symbol, "symbol"}, {BlockRole::verse, "verse"}, {BlockRole::name, "name"}, {BlockRole::dates, "dates"}, {BlockRole::photo, "photo"}, {BlockRole::text, "text"}, {BlockRole::mourners, "mourners"}, {BlockRole::service, "service"}, {BlockRole::donation, "donation"}, {BlockRole::custom, "custom"}, {BlockRole::line, "line"}, {BlockRole::spacer, "spacer"}});
  static constexpr json::Words w{"Role", words};
  return w;
}

const json::Words& json_words(json::Type<FontRole>) {
  static constexpr auto words = json::word_table<FontRole>({{FontRole::ueberschrift, "ueberschrift"}, {FontRole::text, "text"}, {FontRole::schreibschrift, "schreibschrift"}});
  static constexpr json::Words w{"FontRole", words};
  return w;
}

const json::Words& json_words(json::Type<Align>) {
  static constexpr auto words = json::word_table<Align>({{Align::links, "links"}, {Align::mitte, "mitte"}, {Align::rechts, "rechts"}});
  static constexpr json::Words w{"Align", words};
  return w;
}

const json::Words& json_words(json::Type<Tint>) {
  static constexpr auto words = json::word_table<Tint>({{Tint::ink, "ink"}, {Tint::accent, "accent"}});
  static constexpr json::Words w{"Tint", words};
  return w;
}

const json::Words& json_words(json::Type<Size>) {
  static constexpr auto words = json::word_table<Size>({{Size::S, "S"}, {Size::M, "M"}, {Size::L, "L"}});
  static constexpr json::Words w{"Size", words};
  return w;
}

const json::Words& json_words(json::Type<PhotoShape>) {
  static constexpr auto words = json::word_table<PhotoShape>({{PhotoShape::rechteck, "rechteck"}, {PhotoShape::abgerundet, "abgerundet"}, {PhotoShape::oval, "oval"}, {PhotoShape::bogen, "bogen"}});
  static constexpr json::Words w{"PhotoShape", words};
  return w;
}

const json::Words& json_words(json::Type<Tone>) {
  static constexpr auto words = json::word_table<Tone>({{Tone::original, "original"}, {Tone::schwarzweiss, "schwarzweiss"}, {Tone::sepia, "sepia"}});
  static constexpr json::Words w{"Tone", words};
  return w;
}

const json::Words& json_words(json::Type<LineStyle>) {
  static constexpr auto words = json::word_table<LineStyle>({{LineStyle::fein, "fein"}, {LineStyle::doppelt, "doppelt"}, {LineStyle::ornament, "ornament"}});
  static constexpr json::Words w{"LineStyle", words};
  return w;
}

namespace folds {
const json::Record& json_record(json::Type<Mittel>) {
  static constexpr json::Field fields[] = {
      json::field<&Mittel::axis>("axis"),
  };
  static constexpr json::Record record{"Fold::Mittel", fields, true};
  return record;
}
}  // namespace folds

namespace formats {
const json::Record& json_record(json::Type<Catalogue>) {
  static constexpr json::Field fields[] = {
      json::field<&Catalogue::id>("id"),
  };
  static constexpr json::Record record{"FormatRef::Catalogue", fields, true};
  return record;
}
}  // namespace formats

namespace formats {
const json::Record& json_record(json::Type<Custom>) {
  static constexpr json::Field fields[] = {
      json::field<&Custom::w_mm>("w_mm"),
      json::field<&Custom::h_mm>("h_mm"),
      json::field<&Custom::fold>("fold"),
  };
  static constexpr json::Record record{"FormatRef::Custom", fields, true};
  return record;
}
}  // namespace formats

namespace contents {
const json::Record& json_record(json::Type<Bound>) {
  static constexpr json::Field fields[] = {
      json::field<&Bound::binding>("binding"),
      json::field<&Bound::variant>("variant"),
  };
  static constexpr json::Record record{"Content::Bound", fields, true};
  return record;
}
}  // namespace contents

namespace contents {
const json::Record& json_record(json::Type<Text>) {
  static constexpr json::Field fields[] = {
      json::field<&Text::runs>("runs"),
      json::field<&Text::source>("source").defaulted(),
  };
  static constexpr json::Record record{"Content::Text", fields, true};
  return record;
}
}  // namespace contents

namespace contents {
const json::Record& json_record(json::Type<Photo>) {
  static constexpr json::Field fields[] = {
      json::field<&Photo::asset>("asset"),
      json::field<&Photo::crop>("crop"),
      json::field<&Photo::shape>("shape"),
      json::field<&Photo::tone>("tone"),
      json::field<&Photo::brightness>("brightness"),
      json::field<&Photo::contrast>("contrast"),
      json::field<&Photo::width>("width"),
  };
  static constexpr json::Record record{"Content::Photo", fields, true};
  return record;
}
}  // namespace contents

namespace contents {
const json::Record& json_record(json::Type<Symbol>) {
  static constexpr json::Field fields[] = {
      json::field<&Symbol::symbol>("symbol"),
      json::field<&Symbol::size>("size"),
  };
  static constexpr json::Record record{"Content::Symbol", fields, true};
  return record;
}
}  // namespace contents

namespace contents {
const json::Record& json_record(json::Type<Line>) {
  static constexpr json::Field fields[] = {
      json::field<&Line::style>("style"),
  };
  static constexpr json::Record record{"Content::Line", fields, true};
  return record;
}
}  // namespace contents

namespace contents {
const json::Record& json_record(json::Type<Spacer>) {
  static constexpr json::Field fields[] = {
      json::field<&Spacer::size>("size"),
  };
  static constexpr json::Record record{"Content::Spacer", fields, true};
  return record;
}
}  // namespace contents

namespace panel_layouts {
const json::Record& json_record(json::Type<Flow>) {
  static constexpr json::Field fields[] = {
      json::field<&Flow::valign>("valign"),
      json::field<&Flow::blocks>("blocks"),
  };
  static constexpr json::Record record{"PanelLayout::Flow", fields, true};
  return record;
}
}  // namespace panel_layouts

namespace panel_layouts {
const json::Record& json_record(json::Type<Free>) {
  static constexpr json::Field fields[] = {
      json::field<&Free::elements>("elements"),
      json::field<&Free::valign>("valign").defaulted(),
  };
  static constexpr json::Record record{"PanelLayout::Free", fields, true};
  return record;
}
}  // namespace panel_layouts

const json::Tagged& json_tagged(json::Type<Fold>) {
  static constexpr std::string_view words[] = {"keine", "mittel", "altar", "wickel", "heft"};
  static constexpr auto variants = json::variants<Fold>(words);
  static constexpr json::Tagged t{"Fold", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Tagged& json_tagged(json::Type<FormatRef>) {
  static constexpr std::string_view words[] = {"catalogue", "custom"};
  static constexpr auto variants = json::variants<FormatRef>(words);
  static constexpr json::Tagged t{"FormatRef", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Tagged& json_tagged(json::Type<Content>) {
  static constexpr std::string_view words[] = {"bound", "text", "photo", "symbol", "line", "spacer"};
  static constexpr auto variants = json::variants<Content>(words);
  static constexpr json::Tagged t{"Content", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Tagged& json_tagged(json::Type<PanelLayout>) {
  static constexpr std::string_view words[] = {"flow", "free"};
  static constexpr auto variants = json::variants<PanelLayout>(words);
  static constexpr json::Tagged t{"PanelLayout", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Record& json_record(json::Type<Run>) {
  static constexpr json::Field fields[] = {
      json::field<&Run::text>("text"),
      json::field<&Run::bold>("bold"),
      json::field<&Run::italic>("italic"),
  };
  static constexpr json::Record record{"Run", fields};
  return record;
}

const json::Record& json_record(json::Type<Crop>) {
  static constexpr json::Field fields[] = {
      json::field<&Crop::x>("x"),
      json::field<&Crop::y>("y"),
      json::field<&Crop::w>("w"),
      json::field<&Crop::h>("h"),
  };
  static constexpr json::Record record{"Crop", fields};
  return record;
}

const json::Record& json_record(json::Type<BlockStyle>) {
  static constexpr json::Field fields[] = {
      json::field<&BlockStyle::size_step>("size_step"),
      json::field<&BlockStyle::font>("font"),
      json::field<&BlockStyle::align>("align"),
      json::field<&BlockStyle::color>("color"),
      json::field<&BlockStyle::space_before>("space_before"),
  };
  static constexpr json::Record record{"BlockStyle", fields};
  return record;
}

const json::Record& json_record(json::Type<Block>) {
  static constexpr json::Field fields[] = {
      json::field<&Block::id>("id"),
      json::field<&Block::role>("role"),
      json::field<&Block::content>("content"),
      json::field<&Block::style>("style"),
      json::field<&Block::hidden>("hidden").defaulted(),
  };
  static constexpr json::Record record{"Block", fields};
  return record;
}

const json::Record& json_record(json::Type<Placed>) {
  static constexpr json::Field fields[] = {
      json::field<&Placed::block>("block"),
      json::field<&Placed::x_mm>("x_mm"),
      json::field<&Placed::y_mm>("y_mm"),
      json::field<&Placed::w_mm>("w_mm"),
      json::field<&Placed::h_mm>("h_mm"),
      json::field<&Placed::rotate_deg>("rotate_deg"),
  };
  static constexpr json::Record record{"Placed", fields};
  return record;
}

const json::Record& json_record(json::Type<Panel>) {
  static constexpr json::Field fields[] = {
      json::field<&Panel::id>("id"),
      json::field<&Panel::layout>("layout"),
  };
  static constexpr json::Record record{"Panel", fields};
  return record;
}

const json::Record& json_record(json::Type<CardDoc>) {
  static constexpr json::Field fields[] = {
      json::field<&CardDoc::version>("version"),
      json::field<&CardDoc::product>("product"),
      json::field<&CardDoc::format>("format"),
      json::field<&CardDoc::paper>("paper"),
      json::field<&CardDoc::newspaper>("newspaper"),
      json::field<&CardDoc::theme>("theme"),
      json::field<&CardDoc::panels>("panels"),
  };
  static constexpr json::Record record{"CardDoc", fields};
  return record;
}

const json::Record& json_record(json::Type<SheetPanel>) {
  static constexpr json::Field fields[] = {
      json::field<&SheetPanel::panel>("panel"),
      json::field<&SheetPanel::x_mm>("x_mm"),
      json::field<&SheetPanel::y_mm>("y_mm"),
      json::field<&SheetPanel::w_mm>("w_mm"),
      json::field<&SheetPanel::h_mm>("h_mm"),
      json::field<&SheetPanel::rotate_180>("rotate_180"),
      json::field<&SheetPanel::half>("half").defaulted(),
  };
  static constexpr json::Record record{"SheetPanel", fields};
  return record;
}

const json::Record& json_record(json::Type<FoldLine>) {
  static constexpr json::Field fields[] = {
      json::field<&FoldLine::axis>("axis"),
      json::field<&FoldLine::at_mm>("at_mm"),
  };
  static constexpr json::Record record{"FoldLine", fields};
  return record;
}

const json::Record& json_record(json::Type<Sheet>) {
  static constexpr json::Field fields[] = {
      json::field<&Sheet::side>("side"),
      json::field<&Sheet::size_mm>("size_mm"),
      json::field<&Sheet::panels>("panels"),
      json::field<&Sheet::folds>("folds"),
  };
  static constexpr json::Record record{"Sheet", fields};
  return record;
}

}  // namespace pelora::sync::cards
