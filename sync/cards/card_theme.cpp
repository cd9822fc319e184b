#include "sync/cards/card_theme.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Words& json_words(json::Type<Spacing>) {
  static constexpr auto words =
      json::word_table<Spacing>({{Spacing::kompakt, "kompakt"}, {Spacing::normal, "normal"}, {Spacing::luftig, "luftig"}});
  static constexpr json::Words w{"Spacing", words};
  return w;
}

const json::Words& json_words(json::Type<BorderKind>) {
  static constexpr auto words = json::word_table<BorderKind>({{BorderKind::band, "band"},
                                                              {BorderKind::linie, "linie"},
                                                              {BorderKind::doppellinie, "doppellinie"},
                                                              {BorderKind::ecken, "ecken"}});
  static constexpr json::Words w{"BorderKind", words};
  return w;
}

namespace backgrounds {
const json::Record& json_record(json::Type<Color>) {
  static constexpr json::Field fields[] = {json::field<&Color::color>("color")};
  static constexpr json::Record record{"Background::Color", fields, true};
  return record;
}
const json::Record& json_record(json::Type<Image>) {
  static constexpr json::Field fields[] = {json::field<&Image::asset>("asset")};
  static constexpr json::Record record{"Background::Image", fields, true};
  return record;
}
}  // namespace backgrounds

const json::Tagged& json_tagged(json::Type<Background>) {
  static constexpr std::string_view words[] = {"color", "image"};
  static constexpr auto variants = json::variants<Background>(words);
  static constexpr json::Tagged t{"Background", json::Tagging::internal, "type", {}, words, variants};
  return t;
}

const json::Record& json_record(json::Type<Border>) {
  static constexpr json::Field fields[] = {
      json::field<&Border::id>("id"),
      json::field<&Border::color>("color"),
  };
  static constexpr json::Record record{"Border", fields};
  return record;
}

const json::Record& json_record(json::Type<Theme>) {
  using T = Theme;
  static constexpr json::Field fields[] = {
      json::field<&T::fonts>("fonts"),
      json::field<&T::ink>("ink"),
      json::field<&T::accent>("accent"),
      json::field<&T::border>("border"),
      json::field<&T::background>("background"),
      json::field<&T::symbol>("symbol"),
      json::field<&T::spacing>("spacing"),
      json::field<&T::margin_mm>("margin_mm"),
  };
  static constexpr json::Record record{"Theme", fields};
  return record;
}

const json::Record& json_record(json::Type<FontSpec>) {
  static constexpr json::Field fields[] = {
      json::field<&FontSpec::family>("family"),
      json::field<&FontSpec::size_pt>("size_pt"),
      json::field<&FontSpec::min_pt>("min_pt"),
  };
  static constexpr json::Record record{"FontSpec", fields};
  return record;
}

const json::Record& json_record(json::Type<FontPair>) {
  using P = FontPair;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
      json::field<&P::ueberschrift>("ueberschrift"),
      json::field<&P::text>("text"),
      json::field<&P::schreibschrift>("schreibschrift"),
  };
  static constexpr json::Record record{"FontPair", fields};
  return record;
}

const json::Record& json_record(json::Type<BorderDef>) {
  static constexpr json::Field fields[] = {
      json::field<&BorderDef::id>("id"),
      json::field<&BorderDef::name>("name"),
      json::field<&BorderDef::kind>("kind"),
  };
  static constexpr json::Record record{"BorderDef", fields};
  return record;
}

}  // namespace pelora::sync::cards
