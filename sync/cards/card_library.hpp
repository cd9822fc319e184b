#pragma once

// The card catalogue of the card service (products, formats with their print
// sheets, designs, fonts, borders, symbols, library texts and bindings) and
// the funeral home's own library beside it: own designs, texts and symbols.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/cards/card_doc.hpp"
#include "sync/cards/card_theme.hpp"

namespace pelora::sync::cards {

// The section of the text library a text is filed under.
enum class LibraryCategory : unsigned char { sprueche, bibel, trost, dank, angaben, lieder };

struct ProductView {
  Product id = Product::trauerkarte;
  std::string name;
  bool operator==(const ProductView&) const = default;
};

// A card format of the catalogue.
struct Format {
  std::string id;
  std::string name;
  std::vector<Product> products;
  std::array<double, 2> trim_mm{};
  Fold fold;
  std::uint8_t sides = 0;
  std::vector<PanelId> panels;
  bool operator==(const Format&) const = default;
};

// A format with the sheets its panels are printed on; the format's keys
// stand beside `sheets`.
struct FormatView {
  Format format;
  std::vector<Sheet> sheets;
  bool operator==(const FormatView&) const = default;
};

struct SymbolDef {
  std::string id;
  std::string name;
  std::string category;  // free text
  bool operator==(const SymbolDef&) const = default;
};

struct SymbolView {
  SymbolDef symbol;
  bool own = false;
  std::string svg;
  bool operator==(const SymbolView&) const = default;
};

struct LibraryText {
  std::string id;
  LibraryCategory category = LibraryCategory::sprueche;
  std::string text;
  std::string source;
  bool operator==(const LibraryText&) const = default;
};

struct LibraryTextView {
  LibraryText text;
  bool own = false;
  bool operator==(const LibraryTextView&) const = default;
};

struct DesignView {
  std::string id;
  std::string name;
  std::string style;
  std::vector<Product> products;
  bool has_photo = false;
  bool own = false;  // one of the funeral home's own designs
  std::optional<std::string> only_format_id;
  bool operator==(const DesignView&) const = default;
};

// A font file the card editor loads.
struct FontFaceView {
  std::string file;
  std::string family;
  bool bold = false;
  bool italic = false;
  std::optional<std::array<double, 2>> metrics_em;
  bool operator==(const FontFaceView&) const = default;
};

// A case field a bound text draws on.
struct CaseFieldRef {
  std::string path;
  std::string label;
  bool operator==(const CaseFieldRef&) const = default;
};

// One form a bound text can take.
struct VariantView {
  std::string id;
  std::string label;
  std::vector<CaseFieldRef> fields;
  bool operator==(const VariantView&) const = default;
};

// A kind of card text filled from the case data.
struct BindingView {
  std::string id;
  std::string label;
  std::vector<VariantView> variants;
  bool operator==(const BindingView&) const = default;
};

struct CatalogueView {
  std::vector<ProductView> products;
  std::vector<FormatView> formats;
  std::vector<DesignView> designs;
  std::vector<FontPair> font_pairs;
  std::vector<BorderDef> borders;
  std::vector<SymbolView> symbols;
  std::vector<SymbolView> retired_symbols;
  std::vector<LibraryTextView> library;
  std::vector<BindingView> bindings;
  std::vector<FontFaceView> font_faces;
  bool operator==(const CatalogueView&) const = default;
};

struct OwnDesignView {
  std::string id;
  std::string name;
  std::vector<Product> products;
  bool has_photo = false;
  std::optional<std::string> only_format;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> retired_at;
  bool operator==(const OwnDesignView&) const = default;
};

struct OwnTextView {
  std::string id;
  LibraryCategory category = LibraryCategory::sprueche;
  std::string text;
  std::string source;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> retired_at;
  bool operator==(const OwnTextView&) const = default;
};

struct OwnSymbolView {
  std::string id;
  std::string name;
  std::string category;  // free text
  std::string svg;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> retired_at;
  bool operator==(const OwnSymbolView&) const = default;
};

struct CardLibraryView {
  std::vector<OwnDesignView> designs;
  std::vector<OwnTextView> texts;
  std::vector<OwnSymbolView> symbols;
  std::vector<std::string> symbol_categories;
  bool operator==(const CardLibraryView&) const = default;
};

const json::Words& json_words(json::Type<LibraryCategory>);
const json::Record& json_record(json::Type<ProductView>);
const json::Record& json_record(json::Type<Format>);
const json::Record& json_record(json::Type<FormatView>);
const json::Record& json_record(json::Type<SymbolDef>);
const json::Record& json_record(json::Type<SymbolView>);
const json::Record& json_record(json::Type<LibraryText>);
const json::Record& json_record(json::Type<LibraryTextView>);
const json::Record& json_record(json::Type<DesignView>);
const json::Record& json_record(json::Type<FontFaceView>);
const json::Record& json_record(json::Type<CaseFieldRef>);
const json::Record& json_record(json::Type<VariantView>);
const json::Record& json_record(json::Type<BindingView>);
const json::Record& json_record(json::Type<CatalogueView>);
const json::Record& json_record(json::Type<OwnDesignView>);
const json::Record& json_record(json::Type<OwnTextView>);
const json::Record& json_record(json::Type<OwnSymbolView>);
const json::Record& json_record(json::Type<CardLibraryView>);

}  // namespace pelora::sync::cards
