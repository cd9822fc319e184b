#pragma once

// Reads of the cemetery administrations and of which administration serves a
// cemetery, with the cemetery's own recipients of notices. A cemetery without
// an assignment of its own may be served through the place its rules group
// it with. JSON lists read leniently: one that does not read is empty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/seat_records.hpp"
#include "store/db/store.hpp"

namespace pelora::store::cemetery {

// How an administration takes date requests. Only the exact stored text
// "email" is e-mail; every other text is the calendar.
enum class RequestMode : unsigned char { calendar, email };

struct Administration {
  std::string id, name;
  RequestMode mode = RequestMode::calendar;
  std::vector<std::string> request_to;  // e-mail addresses, used in the e-mail mode only
  std::optional<std::string> contact, phone;
  std::vector<CemeteryRecipient> recipients;
  std::optional<std::string> note;
  bool active = true;
  std::optional<std::string> address;
  bool operator==(const Administration&) const = default;
};

struct Assignment {
  std::optional<std::string> office_id;
  std::vector<CemeteryRecipient> own_recipients;
  // The own recipients replace the administration's list; otherwise (any
  // text but exactly "replaces") they come in addition.
  bool replaces = false;
  bool operator==(const Assignment&) const = default;
};

// Every administration, retired ones included, in creation order (by id).
Result<std::vector<Administration>> administrations(Store& store, std::string_view tenant);
Result<std::optional<Administration>> administration(Store& store, std::string_view tenant, std::string_view id);
// The assignment of a cemetery; absent when it has neither administration
// nor recipients of its own.
Result<std::optional<Assignment>> assignment(Store& store, std::string_view tenant, std::string_view cemetery_id);
// The place named by `group_of` in a place's cemetery rules; absent when the
// rules do not read or name none.
Result<std::optional<std::string>> group_of(Store& store, std::string_view tenant, std::string_view place_id);
// The administration that serves a cemetery: its own, else the one of the
// place its rules group it with.
Result<std::optional<std::string>> administration_of(Store& store, std::string_view tenant,
                                                     std::string_view cemetery_id);

}  // namespace pelora::store::cemetery
