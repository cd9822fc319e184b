#include "sync/views/document_layout.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::layouts {

const json::Words& json_words(json::Type<Font>) {
  static constexpr auto words = json::word_table<Font>({{Font::sans, "sans"}});
  static constexpr json::Words w{"Font", words};
  return w;
}

const json::Words& json_words(json::Type<LayoutAlign>) {
  static constexpr auto words = json::word_table<LayoutAlign>({{LayoutAlign::left, "left"}, {LayoutAlign::center, "center"}, {LayoutAlign::right, "right"}});
  static constexpr json::Words w{"LayoutAlign", words};
  return w;
}

const json::Words& json_words(json::Type<FieldPart>) {
  static constexpr auto words = json::word_table<FieldPart>({{FieldPart::name, "name"}, {FieldPart::number, "number"}, {FieldPart::photo, "photo"}});
  static constexpr json::Words w{"FieldPart", words};
  return w;
}

const json::Words& json_words(json::Type<TickMode>) {
  static constexpr auto words = json::word_table<TickMode>({{TickMode::boxes, "boxes"}, {TickMode::words, "words"}});
  static constexpr json::Words w{"TickMode", words};
  return w;
}

namespace images {
const json::Record& json_record(json::Type<Asset>) {
  static constexpr json::Field fields[] = {
      json::field<&Asset::sha>("sha"),
  };
  static constexpr json::Record record{"ImageSource::Asset", fields, true};
  return record;
}
}  // namespace images

namespace images {
const json::Record& json_record(json::Type<ProductImage>) {
  static constexpr json::Field fields[] = {
      json::field<&ProductImage::path>("path"),
  };
  static constexpr json::Record record{"ImageSource::Product", fields, true};
  return record;
}
}  // namespace images

namespace kinds {
const json::Record& json_record(json::Type<Text>) {
  static constexpr json::Field fields[] = {
      json::field<&Text::text>("text"),
      json::field<&Text::hide_empty>("hide_empty").defaulted(),
  };
  static constexpr json::Record record{"Kind::Text", fields, true};
  return record;
}
}  // namespace kinds

namespace kinds {
const json::Record& json_record(json::Type<Field>) {
  static constexpr json::Field fields[] = {
      json::field<&Field::path>("path"),
      json::field<&Field::part>("part").defaulted(),
      json::field<&Field::date_only>("date_only").defaulted(),
      json::field<&Field::time_only>("time_only").defaulted(),
      json::field<&Field::label>("label").defaulted(),
      json::field<&Field::label_mm>("label_mm").defaulted(),
      json::field<&Field::line>("line").defaulted(),
      json::field<&Field::fallback>("fallback").defaulted(),
      json::field<&Field::hide_empty>("hide_empty").defaulted(),
  };
  static constexpr json::Record record{"Kind::Field", fields, true};
  return record;
}
}  // namespace kinds

namespace kinds {
const json::Record& json_record(json::Type<Ticks>) {
  static constexpr json::Field fields[] = {
      json::field<&Ticks::path>("path"),
      json::field<&Ticks::option>("option").defaulted(),
      json::field<&Ticks::mode>("mode"),
  };
  static constexpr json::Record record{"Kind::Ticks", fields, true};
  return record;
}
}  // namespace kinds

namespace kinds {
const json::Record& json_record(json::Type<Image>) {
  static constexpr json::Field fields[] = {
      json::field<&Image::source>("source"),
  };
  static constexpr json::Record record{"Kind::Image", fields, true};
  return record;
}
}  // namespace kinds

namespace kinds {
const json::Record& json_record(json::Type<Rect>) {
  static constexpr json::Field fields[] = {
      json::field<&Rect::stroke_pt>("stroke_pt"),
      json::field<&Rect::fill>("fill").defaulted(),
  };
  static constexpr json::Record record{"Kind::Rect", fields, true};
  return record;
}
}  // namespace kinds

namespace kinds {
const json::Record& json_record(json::Type<Signature>) {
  static constexpr json::Field fields[] = {
      json::field<&Signature::role>("role"),
  };
  static constexpr json::Record record{"Kind::Signature", fields, true};
  return record;
}
}  // namespace kinds

namespace flows {
const json::Record& json_record(json::Type<Table>) {
  static constexpr json::Field fields[] = {
      json::field<&Table::path>("path"),
      json::field<&Table::columns>("columns"),
  };
  static constexpr json::Record record{"FlowKind::Table", fields, true};
  return record;
}
}  // namespace flows

const json::Tagged& json_tagged(json::Type<ImageSource>) {
  static constexpr std::string_view words[] = {"asset", "product"};
  static constexpr auto variants = json::variants<ImageSource>(words);
  static constexpr json::Tagged t{"ImageSource", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Tagged& json_tagged(json::Type<Kind>) {
  static constexpr std::string_view words[] = {"text", "field", "ticks", "image", "line", "rect", "signature", "case_code"};
  static constexpr auto variants = json::variants<Kind>(words);
  static constexpr json::Tagged t{"Kind", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Tagged& json_tagged(json::Type<BackgroundKind>) {
  static constexpr std::string_view words[] = {"raster"};
  static constexpr auto variants = json::variants<BackgroundKind>(words);
  static constexpr json::Tagged t{"BackgroundKind", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Tagged& json_tagged(json::Type<FlowKind>) {
  static constexpr std::string_view words[] = {"table", "field_list"};
  static constexpr auto variants = json::variants<FlowKind>(words);
  static constexpr json::Tagged t{"FlowKind", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Record& json_record(json::Type<Style>) {
  static constexpr json::Field fields[] = {
      json::field<&Style::font>("font").defaulted(),
      json::field<&Style::size_pt>("size_pt").defaulted(),
      json::field<&Style::bold>("bold").defaulted(),
      json::field<&Style::italic>("italic").defaulted(),
      json::field<&Style::underline>("underline").defaulted(),
      json::field<&Style::strike>("strike").defaulted(),
      json::field<&Style::align>("align").defaulted(),
      json::field<&Style::color>("color").defaulted(),
  };
  static constexpr json::Record record{"Style", fields};
  return record;
}

const json::Record& json_record(json::Type<OnlyWhen>) {
  static constexpr json::Field fields[] = {
      json::field<&OnlyWhen::key>("key"),
      json::field<&OnlyWhen::value>("value"),
  };
  static constexpr json::Record record{"OnlyWhen", fields};
  return record;
}

const json::Record& json_record(json::Type<Element>) {
  static constexpr json::Field fields[] = {
      json::field<&Element::id>("id"),
      json::field<&Element::x>("x"),
      json::field<&Element::y>("y"),
      json::field<&Element::w>("w"),
      json::field<&Element::h>("h"),
      json::field<&Element::style>("style").defaulted(),
      json::field<&Element::only_when>("only_when").defaulted(),
      json::field<&Element::kind>("kind"),
  };
  static constexpr json::Record record{"Element", fields};
  return record;
}

const json::Record& json_record(json::Type<PageBackground>) {
  static constexpr json::Field fields[] = {
      json::field<&PageBackground::asset>("asset"),
      json::field<&PageBackground::kind>("kind"),
      json::field<&PageBackground::preview>("preview").defaulted(),
  };
  static constexpr json::Record record{"PageBackground", fields};
  return record;
}

const json::Record& json_record(json::Type<Page>) {
  static constexpr json::Field fields[] = {
      json::field<&Page::size_mm>("size_mm"),
      json::field<&Page::background>("background").defaulted(),
      json::field<&Page::elements>("elements"),
  };
  static constexpr json::Record record{"Page", fields};
  return record;
}

const json::Record& json_record(json::Type<Column>) {
  static constexpr json::Field fields[] = {
      json::field<&Column::sub_key>("sub_key"),
      json::field<&Column::header>("header"),
      json::field<&Column::width_mm>("width_mm").defaulted(),
      json::field<&Column::part>("part").defaulted(),
  };
  static constexpr json::Record record{"Column", fields};
  return record;
}

const json::Record& json_record(json::Type<Flow>) {
  static constexpr json::Field fields[] = {
      json::field<&Flow::x>("x"),
      json::field<&Flow::y>("y"),
      json::field<&Flow::w>("w"),
      json::field<&Flow::h_first>("h_first"),
      json::field<&Flow::h_next>("h_next"),
      json::field<&Flow::style>("style").defaulted(),
      json::field<&Flow::kind>("kind"),
  };
  static constexpr json::Record record{"Flow", fields};
  return record;
}

const json::Record& json_record(json::Type<Layout>) {
  static constexpr json::Field fields[] = {
      json::field<&Layout::version>("version"),
      json::field<&Layout::name>("name"),
      json::field<&Layout::pages>("pages"),
      json::field<&Layout::every_page>("every_page").defaulted(),
      json::field<&Layout::flow>("flow").defaulted(),
  };
  static constexpr json::Record record{"Layout", fields};
  return record;
}

}  // namespace pelora::sync::layouts
