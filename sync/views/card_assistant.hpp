#pragma once

// The card service's answers about a card's texts and layout: what the text
// assistant wrote, found and counted, and the measured boxes of the text
// blocks in a card preview.

#include <cstdint>
#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::sync {

// A text the assistant wrote, with its source line as the card library's own
// texts carry it.
struct WrittenText {
  std::string text;
  std::optional<std::string> source;
  bool operator==(const WrittenText&) const = default;
};

// A proposed correction in one text block of the card.
struct Finding {
  std::string block_id;
  std::string original;
  std::string corrected;
  std::string reason;
  bool bound = false;  // the wording comes from the case, not typed on the card
  bool operator==(const Finding&) const = default;
};

struct CardAiUsage {
  std::int64_t used = 0;
  std::int64_t limit = 0;
  std::string month_label;
  bool configured = false;  // the assistant is set up on the server
  bool operator==(const CardAiUsage&) const = default;
};

// A laid-out text block on a card panel; lengths in millimetres.
struct BlockBox {
  std::string block_id;
  double x_mm = 0;
  double y_mm = 0;
  double w_mm = 0;
  double h_mm = 0;
  double rotate_deg = 0;
  std::optional<double> fitted_pt;  // text size after fitting, in points
  bool clipped = false;
  std::optional<double> drawn_w_mm;
  bool operator==(const BlockBox&) const = default;
};

const json::Record& json_record(json::Type<WrittenText>);
const json::Record& json_record(json::Type<Finding>);
const json::Record& json_record(json::Type<CardAiUsage>);
const json::Record& json_record(json::Type<BlockBox>);

}  // namespace pelora::sync
