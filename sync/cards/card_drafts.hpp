#pragma once

// Drafts, variants and previews of card designs as the card service sends
// them, a file it hands out, and its answer after a card was shared.
// Pictures and file bytes stay base64 text; only their consumer decodes them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/cards/card_doc.hpp"

namespace pelora::sync::cards {

struct CardShareSent {
  std::string share_id;
  std::string link;
  std::string qr_svg;  // a QR code as an SVG document
  std::string expires_at;
  std::optional<std::string> mail_error;
  bool operator==(const CardShareSent&) const = default;
};

struct WireCardFile {
  std::string name;
  std::string mime;
  std::string bytes_b64;
  bool operator==(const WireCardFile&) const = default;
};

struct WireDesignPreview {
  std::string design_id;
  std::string name;
  std::vector<std::string> missing;
  std::string png_b64;
  std::optional<std::string> picture_note;
  bool operator==(const WireDesignPreview&) const = default;
};

struct WireCardDraft {
  std::string label;
  std::string design_id;
  CardDoc doc;
  std::vector<std::string> missing;
  std::string png_b64;
  std::optional<std::string> picture_note;
  bool operator==(const WireCardDraft&) const = default;
};

struct WireCardVariant {
  std::uint8_t variant = 0;
  CardDoc doc;
  std::string created_by;
  std::string created_at;
  std::string png_b64;
  bool operator==(const WireCardVariant&) const = default;
};

const json::Record& json_record(json::Type<CardShareSent>);
const json::Record& json_record(json::Type<WireCardFile>);
const json::Record& json_record(json::Type<WireDesignPreview>);
const json::Record& json_record(json::Type<WireCardDraft>);
const json::Record& json_record(json::Type<WireCardVariant>);

}  // namespace pelora::sync::cards
