#pragma once

// Case numbers: the server counts them per series and year; a device draws
// them from blocks the server reserved for it. The series '' is the shared
// one, any other is a firm's prefix.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::numbers {

// "26-0001", or "K-26-0001" for the series K.
std::string format(std::string_view series, std::int32_t year, std::int64_t count);

// Draws the number of a new case inside the caller's transaction: on a
// device from its blocks (the firm's series, else the shared one), on the
// server from the handed-back numbers, else by counting on. A device without
// a block left fails with `NoFreeNumber`.
Result<std::string> allocate(Connection& c, std::string_view tenant_id, std::string_view series, std::int32_t year);

struct Block {
  std::string series;
  std::int32_t year = 0;
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  bool operator==(const Block&) const = default;
};

// Stores a block received from the server; a block received twice keeps its
// first row and its progress.
Status add_block(Connection& c, std::string_view tenant_id, const Block& block);
// The free numbers left in the device's blocks of a series and year.
Result<std::uint32_t> free_numbers(Connection& c, std::string_view tenant_id, std::string_view series,
                                   std::int32_t year);
Result<bool> has_single_number_block(Connection& c, std::string_view tenant_id, std::string_view series,
                                     std::int32_t year);
// The device's blocks in the order series, year, first.
Result<std::vector<Block>> blocks(Connection& c, std::string_view tenant_id);

}  // namespace pelora::store::numbers
