#pragma once
// Records of master-data and staff columns that the store reads leniently:
// a room's drawn layout, a case payer's other invoice recipient and the
// approvals of an absence request. A text that does not read is taken as no
// value (no layout, no recipient, no approvals), never as an error.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

// The cooling places of a room as a grid, row by row; a number is a place
// (from 1), none an empty cell.
struct RoomLayout {
  std::uint32_t columns = 0;
  std::uint32_t rows = 0;
  std::vector<std::optional<std::uint32_t>> cells;
  bool operator==(const RoomLayout&) const = default;
};

// The person or firm entered by hand to receive a case's invoices.
struct OtherRecipient {
  std::string name;
  std::string address_extra;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  std::string email;
  bool operator==(const OtherRecipient&) const = default;
};

struct Approval {
  std::string staff_id;
  std::string at;
  bool operator==(const Approval&) const = default;
};

const json::Record& json_record(json::Type<RoomLayout>);
const json::Record& json_record(json::Type<OtherRecipient>);
const json::Record& json_record(json::Type<Approval>);

// rooms.layout: none is NULL.
std::optional<std::string> write_room_layout(const std::optional<RoomLayout>& layout);
std::expected<RoomLayout, json::Error> read_room_layout(std::string_view text);
std::optional<RoomLayout> room_layout_of(const std::optional<std::string>& column);
// The layout fitted to a room of `places` places before it is drawn: cells
// naming a place beyond the room's count are emptied, the places that no cell
// holds fill the empty cells in ascending order row by row, and what is left
// goes into new rows at the end (`columns` cells each, one when `columns` is 0).
std::optional<RoomLayout> fit_room_layout(std::uint32_t places, std::optional<RoomLayout> layout);

// case_payers.other_recipient: none is the empty text.
std::string write_other_recipient(const std::optional<OtherRecipient>& recipient);
std::expected<OtherRecipient, json::Error> read_other_recipient(std::string_view text);
std::optional<OtherRecipient> other_recipient_of(std::string_view column);

// absences.approvals
std::expected<std::vector<Approval>, json::Error> read_approvals(std::string_view text);
std::vector<Approval> approvals_of(std::string_view column);

}  // namespace pelora::store
