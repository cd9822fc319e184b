#pragma once

#include <string>
#include <string_view>

namespace pelora::ids {

// The mark id of a value within a tenant: "m" followed by 32 lower-case hex digits, the first 16
// bytes of SHA-256 over the label "pelora-mark", the tenant id and the value, each followed by a
// zero byte. A one-way, tenant-bound name of an id that a device may no longer hold in clear. The
// label never changes: mark ids are compared with mark ids stored long ago.
std::string mark_id(std::string_view tenant_id, std::string_view value);

// Whether a stored or received value is already a mark id: 33 bytes, "m", then 32 hex digits of
// either case. Every other value is a plain id.
bool is_mark_id(std::string_view value);

}  // namespace pelora::ids
