#include "store/codec/master_records.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

const json::Record& json_record(json::Type<RoomLayout>) {
  static constexpr json::Field fields[] = {
      json::field<&RoomLayout::columns>("columns"),
      json::field<&RoomLayout::rows>("rows"),
      json::field<&RoomLayout::cells>("cells"),
  };
  static constexpr json::Record record{"RoomLayout", fields};
  return record;
}

const json::Record& json_record(json::Type<OtherRecipient>) {
  static constexpr json::Field fields[] = {
      json::field<&OtherRecipient::name>("name"),
      json::field<&OtherRecipient::address_extra>("address_extra").defaulted(),
      json::field<&OtherRecipient::street>("street").defaulted(),
      json::field<&OtherRecipient::postcode>("postcode").defaulted(),
      json::field<&OtherRecipient::city>("city").defaulted(),
      json::field<&OtherRecipient::country>("country").defaulted(),
      json::field<&OtherRecipient::email>("email").defaulted(),
  };
  static constexpr json::Record record{"OtherRecipient", fields};
  return record;
}

const json::Record& json_record(json::Type<Approval>) {
  static constexpr json::Field fields[] = {
      json::field<&Approval::staff_id>("staff_id"),
      json::field<&Approval::at>("at"),
  };
  static constexpr json::Record record{"Approval", fields};
  return record;
}

std::optional<std::string> write_room_layout(const std::optional<RoomLayout>& layout) {
  if (!layout) return std::nullopt;
  return json::to_text(*layout);
}

std::expected<RoomLayout, json::Error> read_room_layout(std::string_view text) {
  return json::from_text<RoomLayout>(text);
}

std::optional<RoomLayout> room_layout_of(const std::optional<std::string>& column) {
  if (!column) return std::nullopt;
  auto layout = read_room_layout(*column);
  if (!layout) return std::nullopt;
  return std::move(*layout);
}

std::optional<RoomLayout> fit_room_layout(std::uint32_t places, std::optional<RoomLayout> layout) {
  if (!layout) return layout;
  std::vector<bool> held(static_cast<std::size_t>(places) + 1, false);
  for (auto& cell : layout->cells) {
    if (cell && *cell > places) cell.reset();
    if (cell) held[*cell] = true;
  }
  std::uint32_t next = 1;
  const auto next_missing = [&]() -> std::optional<std::uint32_t> {
    while (next <= places && held[next]) ++next;
    if (next > places) return std::nullopt;
    return next++;
  };
  for (auto& cell : layout->cells) {
    if (cell) continue;
    cell = next_missing();
    if (!cell) break;
  }
  const std::uint32_t width = layout->columns == 0 ? 1 : layout->columns;
  for (auto missing = next_missing(); missing;) {
    for (std::uint32_t i = 0; i < width; ++i) {
      layout->cells.push_back(missing);
      if (missing) missing = next_missing();
    }
    ++layout->rows;
  }
  return layout;
}

std::string write_other_recipient(const std::optional<OtherRecipient>& recipient) {
  return recipient ? json::to_text(*recipient) : std::string();
}

std::expected<OtherRecipient, json::Error> read_other_recipient(std::string_view text) {
  return json::from_text<OtherRecipient>(text);
}

std::optional<OtherRecipient> other_recipient_of(std::string_view column) {
  auto recipient = read_other_recipient(column);
  if (!recipient) return std::nullopt;
  return std::move(*recipient);
}

std::expected<std::vector<Approval>, json::Error> read_approvals(std::string_view text) {
  return json::from_text<std::vector<Approval>>(text);
}

std::vector<Approval> approvals_of(std::string_view column) {
  auto list = read_approvals(column);
  return list ? std::move(*list) : std::vector<Approval>{};
}

}  // namespace pelora::store
