#pragma once

// A card shared with the family: the firm's share settings and logo, the
// shares of a card with their release, and the comments the recipients left.
// Drafts are numbered: 1 is the card's own document, any other number one of
// its further drafts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/cards/card_doc.hpp"

namespace pelora::sync::cards {

enum class ShareStatus : unsigned char { offen, aenderungen_gesendet, freigegeben, abgelaufen, widerrufen };

// A share mail's text with its number of days.
struct ShareText {
  std::string subject;
  std::string body;
  std::uint32_t days = 0;
  bool operator==(const ShareText&) const = default;
};

struct ShareSettings {
  std::string subject;
  std::string body;
  std::uint32_t days = 0;
  bool mail_set_up = false;
  std::optional<ShareText> all_firms;  // the text for all firms together
  bool operator==(const ShareSettings&) const = default;
};

struct ShareLogo {
  bool own = false;  // the firm's own logo
  std::string mime;
  std::string b64;  // passed on undecoded
  bool operator==(const ShareLogo&) const = default;
};

// The release of one variant of a share.
struct ShareRelease {
  std::uint8_t variant = 0;
  std::string by_name;
  std::string at;
  bool operator==(const ShareRelease&) const = default;
};

struct ShareView {
  std::string id;
  std::vector<std::uint8_t> variants;
  std::string recipient_name;
  std::string recipient_email;
  std::string created_by;
  std::string created_at;
  std::string expires_at;
  ShareStatus status = ShareStatus::offen;
  std::optional<std::string> revoked_at;
  std::optional<std::string> changes_sent_at;
  std::optional<ShareRelease> released;
  bool closed = false;
  std::uint32_t comments = 0;
  std::uint32_t open_comments = 0;
  bool operator==(const ShareView&) const = default;
};

// A comment on a shared card: on the whole card, on one draft, or pinned to
// a point of a panel given as fractions of its width and height.
struct CommentView {
  std::string id;
  std::string share_id;
  std::optional<std::uint8_t> variant;  // the draft's number when the share was sent
  std::optional<std::uint8_t> draft;    // the number that draft has now
  bool draft_gone = false;
  std::optional<std::string> draft_card;  // the title of the card the draft became
  std::optional<PanelId> panel;
  std::optional<double> x;
  std::optional<double> y;
  std::string text;
  std::string author_name;
  std::string created_at;
  std::optional<std::string> done_at;  // none while the comment is open
  std::optional<std::string> done_by;
  bool operator==(const CommentView&) const = default;
};

const json::Words& json_words(json::Type<ShareStatus>);
const json::Record& json_record(json::Type<ShareText>);
const json::Record& json_record(json::Type<ShareSettings>);
const json::Record& json_record(json::Type<ShareLogo>);
const json::Record& json_record(json::Type<ShareRelease>);
const json::Record& json_record(json::Type<ShareView>);
const json::Record& json_record(json::Type<CommentView>);

}  // namespace pelora::sync::cards
