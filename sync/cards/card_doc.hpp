#pragma once

// The card document: which product a card is, its format, paper, newspaper,
// theme and what stands on each panel; and the print sheets of a catalogue
// format, which say where each panel is printed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/cards/card_theme.hpp"

namespace pelora::sync::cards {

enum class Product : unsigned char {
  trauerkarte,
  danksagung,
  einleger,
  sterbebild,
  gedenkbild,
  anzeige,
  digital,
  programmheft
};
enum class PanelId : unsigned char {
  vorderseite,
  rueckseite,
  innen_links,
  innen_rechts,
  innen_mitte,
  innen_oben,
  innen_unten,
  klappe,
  klappe_links,
  klappe_rechts,
  seite3,
  seite4,
  seite5,
  seite6
};
enum class SheetSide : unsigned char { aussen, innen };
enum class PanelHalf : unsigned char { left, right };
enum class Axis : unsigned char { senkrecht, waagerecht };
enum class VAlign : unsigned char { oben, mitte, unten, verteilt };
enum class BlockRole : unsigned char {
  symbol,
  verse,
  name,
  dates,
  photo,
  text,
  mourners,
  service,
  donation,
  custom,
  line,
  spacer
};
enum class FontRole : unsigned char { ueberschrift, text, schreibschrift };
enum class Align : unsigned char { links, mitte, rechts };
enum class Tint : unsigned char { ink, accent };
enum class Size : unsigned char { S, M, L };
enum class PhotoShape : unsigned char { rechteck, abgerundet, oval, bogen };
enum class Tone : unsigned char { original, schwarzweiss, sepia };
enum class LineStyle : unsigned char { fein, doppelt, ornament };

namespace folds {
struct Keine {
  bool operator==(const Keine&) const = default;
};
struct Mittel {
  Axis axis = Axis::senkrecht;
  bool operator==(const Mittel&) const = default;
};
struct Altar {
  bool operator==(const Altar&) const = default;
};
struct Wickel {
  bool operator==(const Wickel&) const = default;
};
struct Heft {
  bool operator==(const Heft&) const = default;
};
}  // namespace folds

struct Fold : std::variant<folds::Keine, folds::Mittel, folds::Altar, folds::Wickel, folds::Heft> {
  using variant::variant;
};

namespace formats {
struct Catalogue {
  std::string id;  // a format of the card catalogue
  bool operator==(const Catalogue&) const = default;
};
struct Custom {
  double w_mm = 0;
  double h_mm = 0;
  Fold fold;
  bool operator==(const Custom&) const = default;
};
}  // namespace formats

struct FormatRef : std::variant<formats::Catalogue, formats::Custom> {
  using variant::variant;
};

struct Run {
  std::string text;
  bool bold = false;
  bool italic = false;
  bool operator==(const Run&) const = default;
};

struct Crop {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool operator==(const Crop&) const = default;
};

namespace contents {
struct Bound {
  std::string binding;
  std::string variant;
  bool operator==(const Bound&) const = default;
};
struct Text {
  std::vector<Run> runs;
  std::optional<std::string> source;
  bool operator==(const Text&) const = default;
};
struct Photo {
  std::string asset;
  Crop crop;
  PhotoShape shape = PhotoShape::rechteck;
  Tone tone = Tone::original;
  std::int8_t brightness = 0;
  std::int8_t contrast = 0;
  Size width = Size::M;
  bool operator==(const Photo&) const = default;
};
struct Symbol {
  std::string symbol;
  Size size = Size::M;
  bool operator==(const Symbol&) const = default;
};
struct Line {
  LineStyle style = LineStyle::fein;
  bool operator==(const Line&) const = default;
};
struct Spacer {
  Size size = Size::M;
  bool operator==(const Spacer&) const = default;
};
}  // namespace contents

// What a block shows, tagged under "type".
struct Content
    : std::variant<contents::Bound, contents::Text, contents::Photo, contents::Symbol, contents::Line, contents::Spacer> {
  using variant::variant;
};

struct BlockStyle {
  std::int8_t size_step = 0;
  FontRole font = FontRole::text;
  Align align = Align::mitte;
  Tint color = Tint::ink;
  Size space_before = Size::M;
  bool operator==(const BlockStyle&) const = default;
};

struct Block {
  std::string id;
  BlockRole role = BlockRole::text;
  Content content;
  BlockStyle style;
  bool hidden = false;
  bool operator==(const Block&) const = default;
};

// A block placed freely on a panel; millimetres and degrees.
struct Placed {
  Block block;
  double x_mm = 0;
  double y_mm = 0;
  double w_mm = 0;
  double h_mm = 0;
  double rotate_deg = 0;
  bool operator==(const Placed&) const = default;
};

namespace panel_layouts {
struct Flow {
  VAlign valign = VAlign::oben;
  std::vector<Block> blocks;
  bool operator==(const Flow&) const = default;
};
struct Free {
  std::vector<Placed> elements;
  std::optional<VAlign> valign;
  bool operator==(const Free&) const = default;
};
}  // namespace panel_layouts

// Blocks one after the other, or placed at positions; tagged under "type".
struct PanelLayout : std::variant<panel_layouts::Flow, panel_layouts::Free> {
  using variant::variant;
};

struct Panel {
  PanelId id = PanelId::vorderseite;
  PanelLayout layout;
  bool operator==(const Panel&) const = default;
};

struct CardDoc {
  std::uint32_t version = 0;
  Product product = Product::trauerkarte;
  FormatRef format;
  std::optional<std::string> paper;
  std::optional<std::string> newspaper;
  Theme theme;
  std::vector<Panel> panels;
  bool operator==(const CardDoc&) const = default;
};

// Where one panel of the card is printed on a sheet.
struct SheetPanel {
  PanelId panel = PanelId::vorderseite;
  double x_mm = 0;
  double y_mm = 0;
  double w_mm = 0;
  double h_mm = 0;
  bool rotate_180 = false;
  std::optional<PanelHalf> half;
  bool operator==(const SheetPanel&) const = default;
};

struct FoldLine {
  Axis axis = Axis::senkrecht;
  double at_mm = 0;
  bool operator==(const FoldLine&) const = default;
};

// One side of a printed sheet of a catalogue format.
struct Sheet {
  SheetSide side = SheetSide::aussen;
  std::array<double, 2> size_mm{};  // width, height
  std::vector<SheetPanel> panels;
  std::vector<FoldLine> folds;
  bool operator==(const Sheet&) const = default;
};

const json::Words& json_words(json::Type<Product>);
const json::Words& json_words(json::Type<PanelId>);
const json::Words& json_words(json::Type<SheetSide>);
const json::Words& json_words(json::Type<PanelHalf>);
const json::Words& json_words(json::Type<Axis>);
const json::Words& json_words(json::Type<VAlign>);
const json::Words& json_words(json::Type<BlockRole>);
const json::Words& json_words(json::Type<FontRole>);
const json::Words& json_words(json::Type<Align>);
const json::Words& json_words(json::Type<Tint>);
const json::Words& json_words(json::Type<Size>);
const json::Words& json_words(json::Type<PhotoShape>);
const json::Words& json_words(json::Type<Tone>);
const json::Words& json_words(json::Type<LineStyle>);
const json::Tagged& json_tagged(json::Type<Fold>);
const json::Tagged& json_tagged(json::Type<FormatRef>);
const json::Tagged& json_tagged(json::Type<Content>);
const json::Tagged& json_tagged(json::Type<PanelLayout>);
const json::Record& json_record(json::Type<Run>);
const json::Record& json_record(json::Type<Crop>);
const json::Record& json_record(json::Type<BlockStyle>);
const json::Record& json_record(json::Type<Block>);
const json::Record& json_record(json::Type<Placed>);
const json::Record& json_record(json::Type<Panel>);
const json::Record& json_record(json::Type<CardDoc>);
const json::Record& json_record(json::Type<SheetPanel>);
const json::Record& json_record(json::Type<FoldLine>);
const json::Record& json_record(json::Type<Sheet>);

namespace folds {
const json::Record& json_record(json::Type<Mittel>);
}
namespace formats {
const json::Record& json_record(json::Type<Catalogue>);
const json::Record& json_record(json::Type<Custom>);
}  // namespace formats
namespace contents {
const json::Record& json_record(json::Type<Bound>);
const json::Record& json_record(json::Type<Text>);
const json::Record& json_record(json::Type<Photo>);
const json::Record& json_record(json::Type<Symbol>);
const json::Record& json_record(json::Type<Line>);
const json::Record& json_record(json::Type<Spacer>);
}  // namespace contents
namespace panel_layouts {
const json::Record& json_record(json::Type<Flow>);
const json::Record& json_record(json::Type<Free>);
}  // namespace panel_layouts

}  // namespace pelora::sync::cards
