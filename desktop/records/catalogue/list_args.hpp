#pragma once
// Small list entries of the settings and purchasing commands: where a room stands on
// the cooling page, the invoice number counters of a firm, and the lines of a purchase
// order or delivery. Ranges are the commands' concern.
#include <cstdint>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct RoomCell {
  std::string id;  // of the room
  std::uint32_t row = 0;
  std::uint32_t column = 0;
  bool operator==(const RoomCell&) const = default;
};

struct InvoiceCounter {
  std::string company_id;
  std::int32_t year = 0;
  std::int64_t last_number = 0;  // the last number used in that year
  bool operator==(const InvoiceCounter&) const = default;
};

struct OrderLine {
  std::string product_id;
  std::int64_t quantity = 0;  // in the product's units
  bool operator==(const OrderLine&) const = default;
};

const json::Record& json_record(json::Type<RoomCell>);
const json::Record& json_record(json::Type<InvoiceCounter>);
const json::Record& json_record(json::Type<OrderLine>);

}  // namespace pelora::desktop
