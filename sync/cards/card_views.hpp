#pragma once

// Cards as the card service shows them: the rows of the card list, one card
// with its draft, revision, frozen versions and changed values, the preview
// of its panels with the values bound into them, a stored card photo, the
// result of a check and the card after an edit by the text assistant.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/cards/card_doc.hpp"
#include "sync/views/card_assistant.hpp"

namespace pelora::sync::cards {

enum class CardStatus : unsigned char { entwurf, bei_familie, aenderungswunsch, freigegeben, gedruckt };

struct CardRow {
  std::string id;
  std::string case_id;
  std::string case_name;
  Product product = Product::trauerkarte;
  std::string title;
  CardStatus status = CardStatus::entwurf;
  std::string status_note;  // empty: nothing to say
  std::string updated_at;
  std::string updated_by;
  std::optional<std::string> ceremony_at;
  std::uint32_t open_comments = 0;  // comments of the family not yet marked done
  bool operator==(const CardRow&) const = default;
};

// A milestone of a card, frozen with the case values it showed then.
struct CardVersionView {
  std::uint32_t version = 0;
  std::string milestone;  // "gesendet", "freigegeben" or "gedruckt"
  std::string by;
  std::string at;
  std::string note;
  std::optional<std::string> attachment_id;  // the PDF the version left in the case
  bool operator==(const CardVersionView&) const = default;
};

struct ChangedValue {
  std::string label;
  std::optional<std::string> from;
  std::optional<std::string> to;
  bool operator==(const ChangedValue&) const = default;
};

struct CardView {
  CardRow row;
  CardDoc doc;              // the editable draft
  std::int64_t revision = 0;  // counts every write; sent back to refuse stale writes
  std::vector<CardVersionView> versions;
  std::vector<std::string> missing;
  bool a4_fits = false;
  std::optional<std::array<double, 2>> open_mm;
  std::optional<std::array<double, 2>> paper_sheet_mm;
  std::string case_key;
  std::vector<ChangedValue> changed;
  std::string company_id;
  bool operator==(const CardView&) const = default;
};

struct Warning {
  std::string block_id;
  std::string text;
  bool operator==(const Warning&) const = default;
};

// One drawn panel of a card preview.
struct PanelPreview {
  PanelId panel = PanelId::vorderseite;
  double w_mm = 0;
  double h_mm = 0;
  std::string svg;
  std::vector<BlockBox> boxes;
  std::vector<Warning> warnings;
  std::optional<double> fits_h_mm;
  bool operator==(const PanelPreview&) const = default;
};

namespace bound {
struct Missing {
  std::string label;  // the label of a value the case does not have
  bool operator==(const Missing&) const = default;
};
}  // namespace bound

// A value bound into a card: its text, or the label of what is missing.
struct BoundValue : std::variant<std::string, bound::Missing> {
  using variant::variant;
};

struct CardPreview {
  std::vector<PanelPreview> panels;
  std::map<std::string, BoundValue> values;  // keyed "<binding>:<variant>"
  std::vector<std::string> missing;
  bool operator==(const CardPreview&) const = default;
};

// A picture stored for a card, named by its SHA-256.
struct CardPhoto {
  std::string sha256;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const CardPhoto&) const = default;
};

// The card after an edit instruction of the text assistant.
struct EditResult {
  CardDoc doc;
  std::string explanation;
  bool operator==(const EditResult&) const = default;
};

// A finding of a card check; none when it names no block.
struct CheckItem {
  std::optional<std::string> block_id;
  std::string text;
  bool operator==(const CheckItem&) const = default;
};

struct CardCheck {
  std::vector<CheckItem> errors;
  std::vector<CheckItem> warnings;
  bool operator==(const CardCheck&) const = default;
};

const json::Words& json_words(json::Type<CardStatus>);
const json::Record& json_record(json::Type<CardRow>);
const json::Record& json_record(json::Type<CardVersionView>);
const json::Record& json_record(json::Type<ChangedValue>);
const json::Record& json_record(json::Type<CardView>);
const json::Record& json_record(json::Type<Warning>);
const json::Record& json_record(json::Type<PanelPreview>);
const json::Tagged& json_tagged(json::Type<BoundValue>);
const json::Record& json_record(json::Type<CardPreview>);
const json::Record& json_record(json::Type<CardPhoto>);
const json::Record& json_record(json::Type<EditResult>);
const json::Record& json_record(json::Type<CheckItem>);
const json::Record& json_record(json::Type<CardCheck>);

namespace bound {
const json::Record& json_record(json::Type<Missing>);
}

}  // namespace pelora::sync::cards
