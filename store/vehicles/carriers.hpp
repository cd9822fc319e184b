#pragma once

// Reads of the carriers on which a deceased is moved and kept (stretcher,
// coffin, recovery tub and the like). Retired carriers are read too. The
// kinds of vehicle are read with the settings (`store::vehicle_kinds`).

#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::vehicles {

struct Carrier {
  std::string id, name;
  bool active = true;
  std::string cooling_label;  // as stored; empty: the cooling page shows the name
  bool is_default = false;
  bool operator==(const Carrier&) const = default;
};

// Every carrier in creation order (by id).
Result<std::vector<Carrier>> carriers(Store& store, std::string_view tenant);

}  // namespace pelora::store::vehicles
