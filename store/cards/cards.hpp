#pragma once

// Mourning cards of a case (and the other printed matter of the same
// editor), the links that show them to the family and the settings those
// links go out with. Cards are designed online: these tables live on the
// server, and a device store refuses every call with `CardsServerOnly`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/db/store.hpp"

namespace pelora::store::cards {

// Validity offered for a new link when no setting names one.
inline constexpr std::int64_t kDefaultShareDays = 14;

// The link settings that apply to a firm's cases: each value from the firm's
// own row when set there, else from the row for all firms, else built in
// (absent texts and logo: the server's built-in texts and the topmost image
// of a published document layout).
struct ShareSettings {
  std::optional<std::string> subject;
  std::optional<std::string> body;
  std::int64_t days = kDefaultShareDays;
  std::optional<std::string> logo_sha;
  bool operator==(const ShareSettings&) const = default;
};
Result<ShareSettings> share_settings(Store& store, std::string_view tenant, std::string_view company_id);

// Saves draft 1 of a card written from revision `revision`; gives the new
// revision. A card that is unknown or deleted is `UnknownCard`; a save from
// an older revision is refused with `CardChanged` naming who changed it last.
Result<std::int64_t> save_draft(Store& store, std::string_view tenant, std::string_view card_id, std::int64_t revision,
                                std::string_view draft_json, std::string_view by, std::string_view at);

// Deletes a card: stamps it deleted and removes its drafts 2 and 3, its links
// and their comments, in one transaction; its versions stay. `UnknownCard`
// when unknown or already deleted.
Status delete_card(Store& store, std::string_view tenant, std::string_view card_id, std::string_view at);

// A link as its visitor sees it, found by the SHA-256 of its token.
struct SharedLink {
  std::string id;
  std::string card_id;
  std::string docs_json;
  std::string values_json;
  std::string expires_at;
  std::optional<std::string> released_at;
  std::optional<std::int64_t> released_variant;
  // A release or print of the card after the link went out closes it.
  bool closed = false;
  bool operator==(const SharedLink&) const = default;
};
// `UnknownCardShare` for a token of no link, and for a link revoked or
// expired at `now`.
Result<SharedLink> shared_link(Store& store, std::string_view tenant, std::string_view token_hash,
                               std::string_view now);

// Where a family's comment sits: pinned to a panel of one draft at (x, y) in
// 0..1, or general (no panel, no position; a draft or all drafts).
bool comment_placement_valid(const std::optional<std::string>& panel, std::optional<std::int64_t> variant,
                             std::optional<double> x, std::optional<double> y);

namespace detail {
// `CardsServerOnly` on a device.
Result<Tenant> server_only(Store& store, std::string_view tenant);
}  // namespace detail

}  // namespace pelora::store::cards
