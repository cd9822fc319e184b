#pragma once

// Attachments the server refused to take, kept on the device with their
// bytes ("Nicht übernommen") until the person discards them, so that a photo
// taken offline is never lost to a refusal; and the notices that say why.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cases/case_records.hpp"
#include "store/db/store.hpp"

namespace pelora::store::attachments {

struct RefusedAttachment {
  std::string id;
  std::string case_id;
  std::optional<std::string> field;
  std::string art;
  std::string name;
  std::string mime;
  std::string sha256;
  std::optional<std::string> thumb_sha256;
  std::int64_t size = 0;
  std::string created_at;
  std::string created_by;
  std::string created_by_name;
  std::string detail;  // the notice's text; '' without a notice
  std::optional<std::string> title;
  bool operator==(const RefusedAttachment&) const = default;
};
// The refused attachments of a case in the order they were refused.
Result<std::vector<RefusedAttachment>> refused_attachments(Store& store, std::string_view tenant,
                                                           std::string_view case_id);
// The case of a refused attachment; absent when there is none.
Result<std::optional<std::string>> refused_case(Store& store, std::string_view tenant, std::string_view id);

// A refusal as it arrives: the attachment, when, and the notice naming why.
struct Refusal {
  RefusedAttachment attachment;  // `detail` is not stored
  std::string refused_at;
  std::optional<std::string> conflict_id;
  std::string op_id;  // the queued add the server refused
};
// Keeps the refused attachment (a second arrival changes nothing) and
// acknowledges the queued add, in one transaction.
Status record_refusal(Store& store, std::string_view tenant, const Refusal& refusal);

// The person discards a refused attachment: its row goes, and with it the
// device's attachment row of the same id unless an unsent queued action
// still names that row. False when there was nothing to discard.
Result<bool> discard_refused(Store& store, std::string_view tenant, std::string_view id);

// One notice by id; absent when there is none.
Result<std::optional<ConflictRecord>> notice(Store& store, std::string_view tenant, std::string_view id);

}  // namespace pelora::store::attachments
