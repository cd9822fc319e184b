#pragma once
// A person's busy times from an outside calendar, kept per person as a JSON
// array of [start, end] pairs of unix seconds, in the order the server sent.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::store {

using BusyBlock = std::pair<std::int64_t, std::int64_t>;

// The busy times of one person as a row of a pulled page.
struct OutsideBusy {
  std::string staff_id;
  std::vector<BusyBlock> blocks;
  std::int64_t change_seq = 0;
  bool operator==(const OutsideBusy&) const = default;
};

const json::Record& json_record(json::Type<OutsideBusy>);

// The blocks of a stored text; a text that does not read whole gives no
// blocks at all (never a part of them), since the next pull replaces it.
std::vector<BusyBlock> read_busy_blocks(std::string_view text);

// Compact form: [[start,end],[start,end]].
std::string write_busy_blocks(std::span<const BusyBlock> blocks);

}  // namespace pelora::store
