#pragma once

// A document layout: its pages with their size and background, the elements
// placed on each page and on every page, and the flowing part that fills the
// last page and continues onto further ones. Millimetres from the page's
// top-left corner; font sizes and strokes in points.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::sync::layouts {

enum class Font : unsigned char { sans };
enum class LayoutAlign : unsigned char { left, center, right };
// The part of a referenced value that a field or a column shows.
enum class FieldPart : unsigned char { name, number, photo };
enum class TickMode : unsigned char { boxes, words };

struct Style {
  Font font = Font::sans;
  double size_pt = 11.0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  LayoutAlign align = LayoutAlign::left;
  std::string color = "#000000";
  bool operator==(const Style&) const = default;
};

// The element is printed only when the document's value `key` is `value`.
struct OnlyWhen {
  std::string key;
  std::string value;
  bool operator==(const OnlyWhen&) const = default;
};

namespace images {
struct Asset {
  std::string sha;  // the stored file's name
  bool operator==(const Asset&) const = default;
};
struct ProductImage {
  std::string path;  // the value key of a product
  bool operator==(const ProductImage&) const = default;
};
}  // namespace images

struct ImageSource : std::variant<images::Asset, images::ProductImage> {
  using variant::variant;
};

namespace kinds {
struct Text {
  std::string text;  // a value key in braces stands for that value
  bool hide_empty = false;
  bool operator==(const Text&) const = default;
};
struct Field {
  std::string path;
  std::optional<FieldPart> part;
  bool date_only = false;
  bool time_only = false;
  std::optional<std::string> label;
  std::optional<double> label_mm;
  bool line = false;
  std::optional<std::string> fallback;  // a second value key
  bool hide_empty = false;
  bool operator==(const Field&) const = default;
};
struct Ticks {
  std::string path;
  std::optional<std::string> option;
  TickMode mode = TickMode::boxes;
  bool operator==(const Ticks&) const = default;
};
struct Image {
  ImageSource source;
  bool operator==(const Image&) const = default;
};
struct Line {
  bool operator==(const Line&) const = default;
};
struct Rect {
  double stroke_pt = 0;
  std::optional<std::string> fill;
  bool operator==(const Rect&) const = default;
};
struct Signature {
  std::string role;
  bool operator==(const Signature&) const = default;
};
struct CaseCode {
  bool operator==(const CaseCode&) const = default;
};
}  // namespace kinds

// What an element shows, tagged under "type".
struct Kind : std::variant<kinds::Text, kinds::Field, kinds::Ticks, kinds::Image, kinds::Line, kinds::Rect,
                           kinds::Signature, kinds::CaseCode> {
  using variant::variant;
};

struct Element {
  std::string id;
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  Style style;
  std::optional<OnlyWhen> only_when;  // none: always printed
  Kind kind;
  bool operator==(const Element&) const = default;
};

struct Raster {
  bool operator==(const Raster&) const = default;
};
// How a background asset is drawn; raster, stretched over the page, is the only way.
struct BackgroundKind : std::variant<Raster> {
  using variant::variant;
};

struct PageBackground {
  std::string asset;
  BackgroundKind kind;
  std::optional<std::string> preview;
  bool operator==(const PageBackground&) const = default;
};

struct Page {
  std::array<double, 2> size_mm{};  // width, height
  std::optional<PageBackground> background;
  std::vector<Element> elements;
  bool operator==(const Page&) const = default;
};

// A column of a flowing table.
struct Column {
  std::string sub_key;  // the cell's key within a row
  std::string header;
  std::optional<double> width_mm;
  std::optional<FieldPart> part;
  bool operator==(const Column&) const = default;
};

namespace flows {
struct Table {
  std::string path;  // the value key of the list that fills the table
  std::vector<Column> columns;
  bool operator==(const Table&) const = default;
};
struct FieldList {
  bool operator==(const FieldList&) const = default;
};
}  // namespace flows

struct FlowKind : std::variant<flows::Table, flows::FieldList> {
  using variant::variant;
};

// The flowing part: it starts on the layout's last page and continues on
// further pages, where its box ends at the same bottom edge.
struct Flow {
  double x = 0;
  double y = 0;
  double w = 0;
  double h_first = 0;
  double h_next = 0;
  Style style;
  FlowKind kind;
  bool operator==(const Flow&) const = default;
};

struct Layout {
  std::uint32_t version = 0;
  std::string name;
  std::vector<Page> pages;
  std::vector<Element> every_page;
  std::optional<Flow> flow;
  bool operator==(const Layout&) const = default;
};

const json::Words& json_words(json::Type<Font>);
const json::Words& json_words(json::Type<LayoutAlign>);
const json::Words& json_words(json::Type<FieldPart>);
const json::Words& json_words(json::Type<TickMode>);
const json::Tagged& json_tagged(json::Type<ImageSource>);
const json::Tagged& json_tagged(json::Type<Kind>);
const json::Tagged& json_tagged(json::Type<BackgroundKind>);
const json::Tagged& json_tagged(json::Type<FlowKind>);
const json::Record& json_record(json::Type<Style>);
const json::Record& json_record(json::Type<OnlyWhen>);
const json::Record& json_record(json::Type<Element>);
const json::Record& json_record(json::Type<PageBackground>);
const json::Record& json_record(json::Type<Page>);
const json::Record& json_record(json::Type<Column>);
const json::Record& json_record(json::Type<Flow>);
const json::Record& json_record(json::Type<Layout>);

namespace images {
const json::Record& json_record(json::Type<Asset>);
const json::Record& json_record(json::Type<ProductImage>);
}  // namespace images
namespace kinds {
const json::Record& json_record(json::Type<Text>);
const json::Record& json_record(json::Type<Field>);
const json::Record& json_record(json::Type<Ticks>);
const json::Record& json_record(json::Type<Image>);
const json::Record& json_record(json::Type<Rect>);
const json::Record& json_record(json::Type<Signature>);
}  // namespace kinds
namespace flows {
const json::Record& json_record(json::Type<Table>);
}

}  // namespace pelora::sync::layouts
