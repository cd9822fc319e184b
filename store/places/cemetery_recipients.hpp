#pragma once
// Who is told of what concerns a cemetery: its administration's recipients
// and its own, combined by the cemetery's mode.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/seat_records.hpp"
#include "store/db/store.hpp"

namespace pelora::store::places {

struct CemeteryRecipients {
  std::optional<std::string> office_id;  // the active administration the cemetery is assigned to
  std::vector<CemeteryRecipient> recipients;
  bool operator==(const CemeteryRecipients&) const = default;
};

// The administration's list first (unless the cemetery's own list replaces
// it), then the cemetery's own list; a recipient reached on the same channel
// at the same address or number comes once, as first listed. A cemetery
// without an assignment has neither an administration nor recipients; lists
// that do not read count as empty.
Result<CemeteryRecipients> cemetery_recipients(Store& store, std::string_view tenant, std::string_view place_id);

// The form in which two recipients count as the same: an e-mail address in
// lower case, a phone number without blanks, no-break spaces and the signs
// "-", "/", ".", "(" and ")".
std::string recipient_key(const CemeteryRecipient& r);

}  // namespace pelora::store::places
