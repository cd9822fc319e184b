#pragma once

// A card's theme, and what the card catalogue offers it: font pairs and
// border definitions.

#include <optional>
#include <string>
#include <variant>

#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::sync::cards {

enum class Spacing : unsigned char { kompakt, normal, luftig };
enum class BorderKind : unsigned char { band, linie, doppellinie, ecken };

namespace backgrounds {
struct Color {
  std::string color;
  bool operator==(const Color&) const = default;
};
struct Image {
  std::string asset;
  bool operator==(const Image&) const = default;
};
}  // namespace backgrounds

// A background colour or a background image, tagged under "type".
struct Background : std::variant<backgrounds::Color, backgrounds::Image> {
  using variant::variant;
};

struct Border {
  std::string id;  // the border definition's id
  std::string color;
  bool operator==(const Border&) const = default;
};

struct Theme {
  std::string fonts;  // the font pair's id
  std::string ink;
  std::string accent;
  std::optional<Border> border;
  std::optional<Background> background;
  std::optional<std::string> symbol;
  Spacing spacing = Spacing::normal;
  double margin_mm = 0;
  bool operator==(const Theme&) const = default;
};

struct FontSpec {
  std::string family;
  double size_pt = 0;
  double min_pt = 0;
  bool operator==(const FontSpec&) const = default;
};

// One font for each font role of the card's blocks.
struct FontPair {
  std::string id;
  std::string name;
  FontSpec ueberschrift;
  FontSpec text;
  FontSpec schreibschrift;
  bool operator==(const FontPair&) const = default;
};

struct BorderDef {
  std::string id;
  std::string name;
  BorderKind kind = BorderKind::linie;
  bool operator==(const BorderDef&) const = default;
};

const json::Words& json_words(json::Type<Spacing>);
const json::Words& json_words(json::Type<BorderKind>);
const json::Tagged& json_tagged(json::Type<Background>);
const json::Record& json_record(json::Type<Border>);
const json::Record& json_record(json::Type<Theme>);
const json::Record& json_record(json::Type<FontSpec>);
const json::Record& json_record(json::Type<FontPair>);
const json::Record& json_record(json::Type<BorderDef>);

namespace backgrounds {
const json::Record& json_record(json::Type<Color>);
const json::Record& json_record(json::Type<Image>);
}  // namespace backgrounds

}  // namespace pelora::sync::cards
