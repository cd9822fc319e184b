#include "store/codec/busy_blocks.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

std::vector<BusyBlock> read_busy_blocks(std::string_view text) {
  auto blocks = json::from_text<std::vector<BusyBlock>>(text);
  if (!blocks) return {};
  return std::move(*blocks);
}

std::string write_busy_blocks(std::span<const BusyBlock> blocks) {
  return json::to_text(std::vector<BusyBlock>(blocks.begin(), blocks.end()));
}

const json::Record& json_record(json::Type<OutsideBusy>) {
  static constexpr json::Field fields[] = {
      json::field<&OutsideBusy::staff_id>("staff_id"),
      json::field<&OutsideBusy::blocks>("blocks"),
      json::field<&OutsideBusy::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"OutsideBusyImage", fields};
  return record;
}

}  // namespace pelora::store
