#pragma once

// Reads of a case's attachments ("Anhänge"): what the attachment actions
// check before they act, the live attachments of a field, the case's
// Papierkorb, the attachment hints of field options and the mails that sent
// attachments. A removed attachment keeps its row; a purged one has lost
// its bytes for good.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::attachments {

// A case holds at most this many live attachments.
inline constexpr std::int64_t kMaxLiveAttachments = 100;
// A preview image is at most this long.
inline constexpr std::int64_t kMaxThumbBytes = 262144;

// What the executor of the attachment actions needs of one attachment.
struct AttachmentState {
  std::string case_id;
  std::optional<std::string> field;
  std::string art;
  std::string name;
  std::string sha256;
  std::optional<std::string> thumb_sha256;
  bool removed = false;
  bool purged = false;
  bool operator==(const AttachmentState&) const = default;
};
Result<std::optional<AttachmentState>> attachment_state(Store& store, std::string_view tenant, std::string_view id);

// What a removal names in the case's history.
struct BeforeRemoval {
  std::string case_id;
  std::optional<std::string> field;
  std::string art;
  std::string name;
  std::string mime;
  bool removed = false;
  bool operator==(const BeforeRemoval&) const = default;
};
Result<std::optional<BeforeRemoval>> before_removal(Store& store, std::string_view tenant, std::string_view id);

struct BeforeTitle {
  std::string case_id;
  std::string art;
  std::optional<std::string> title;
  bool removed = false;
  bool operator==(const BeforeTitle&) const = default;
};
Result<std::optional<BeforeTitle>> before_title(Store& store, std::string_view tenant, std::string_view id);

// Whether the id is an attachment, live or removed.
Result<bool> attachment_exists(Store& store, std::string_view tenant, std::string_view id);
Result<bool> attachment_removed(Store& store, std::string_view tenant, std::string_view id);
// Live attachments of the case (removed ones do not count).
Result<std::int64_t> live_attachment_count(Store& store, std::string_view tenant, std::string_view case_id);

struct FieldAttachment {
  std::string id;
  std::string art;
  bool operator==(const FieldAttachment&) const = default;
};
// The live attachments of one attachments field, in the order they came.
Result<std::vector<FieldAttachment>> field_attachments(Store& store, std::string_view tenant, std::string_view case_id,
                                                       std::string_view field);

// Attachment hint of a field option: whether the case has a live attachment
// of the field with that art, and whether the hint was confirmed already.
Result<bool> has_field_attachment(Store& store, std::string_view tenant, std::string_view case_id,
                                  std::string_view field, std::string_view art);
Result<bool> hint_confirmed(Store& store, std::string_view tenant, std::string_view case_id, std::string_view field,
                            std::string_view option);

// One entry of the case's Papierkorb.
struct TrashedAttachment {
  std::string id;
  std::optional<std::string> field;
  std::string art;
  std::optional<std::string> title;
  std::string name;
  std::string mime;
  std::string removed_at;
  std::string removed_by_name;  // '' when not recorded
  bool bytes_present = false;
  bool operator==(const TrashedAttachment&) const = default;
};
// Removed and not purged, newest removal first.
Result<std::vector<TrashedAttachment>> papierkorb(Store& store, std::string_view tenant, std::string_view case_id);

// Whether an attachment removed at or after `cutoff`, and not purged, still
// names the file as its bytes or preview.
Result<bool> kept_in_papierkorb(Store& store, std::string_view tenant, std::string_view sha256,
                                std::string_view cutoff);

// A mail that sent an attachment of the case, as its history records it.
struct AttachmentMail {
  std::string attachment_id;
  std::string place;
  std::string to;
  std::string recorded_at;
  std::string actor;
  bool operator==(const AttachmentMail&) const = default;
};
// In the order recorded; an entry that lacks the attachment, place or
// addressee fails the read.
Result<std::vector<AttachmentMail>> attachment_mails(Store& store, std::string_view tenant, std::string_view case_id);

}  // namespace pelora::store::attachments
