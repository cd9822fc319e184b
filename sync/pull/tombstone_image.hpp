#pragma once

// A row deleted on the server, named by its kind, its id and the change
// number of the deletion.

#include <cstdint>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::sync {

struct TombstoneImage {
  // "customer", "invoice", "layout_slot", ... or the name of a master table
  // ("locations", "products", ...); taken as sent, the store's table checks it.
  std::string kind;
  // For "layout_firm_slot" "<firm id>:<slot>", for "appointment_types" the key.
  std::string id;
  std::int64_t change_seq = 0;
  bool operator==(const TombstoneImage&) const = default;
};

const json::Record& json_record(json::Type<TombstoneImage>);

}  // namespace pelora::sync
