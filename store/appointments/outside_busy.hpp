#pragma once
// The busy times of people's outside calendars as the device keeps them: one
// row of `outside_busy` per person, its blocks a JSON array of [start, end]
// pairs of unix seconds, synced by change number like the master data.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "store/codec/busy_blocks.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// Stores each person's row in turn (replacing the one stored); the first
// failure ends the storing.
Status store_outside_busy(Connection& c, std::string_view tenant_id, std::span<const OutsideBusy> people);

// The rows changed after `after`, in ascending change number; blocks that
// do not read give no blocks and no error.
Result<std::vector<OutsideBusy>> outside_busy_changes(Connection& c, std::string_view tenant_id, std::int64_t after);

}  // namespace pelora::store
