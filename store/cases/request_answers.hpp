#pragma once

// The request blocks of a process: the refusal for a process without one and
// the reads of its status labels and entries.

#include <optional>
#include <string>
#include <vector>

#include "store/codec/error.hpp"

namespace pelora::store {

// The refusal of a request answer for a process without a request block.
Error no_request_block_error();

// True when every status label says that no request was sent or needed.
bool all_not_requested(const std::vector<std::string>& labels);

// The names in order without those equal to `leave_out`.
std::vector<std::string> other_entries(const std::vector<std::string>& names,
                                       const std::optional<std::string>& leave_out);

}  // namespace pelora::store
