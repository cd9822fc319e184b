#pragma once
// The settings of the card commands for printing and sharing: newspapers that print
// // notices, print shops with their prices and orders to them, the own printers, and the
// // texts and recipients of a shared card. Lengths are millimetres, amounts cents.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

// The edge a sheet is turned over for printing on both sides.
enum class Flip { lange_kante, kurze_kante };
const json::Words& json_words(json::Type<Flip>);

struct NewspaperInput {
  std::optional<std::string> location_id;
  std::string name;
  std::string email;
  double column_mm = 0;
  double gap_mm = 0;
  bool greyscale = false;
  std::optional<std::vector<std::string>> company_ids;
  bool operator==(const NewspaperInput&) const = default;
};
const json::Record& json_record(json::Type<NewspaperInput>);

// The price of a number of copies of a format.
struct PriceRow {
  std::string format;
  std::uint32_t quantity = 0;
  std::int64_t price_cents = 0;
  bool operator==(const PriceRow&) const = default;
};
const json::Record& json_record(json::Type<PriceRow>);

struct PrintShopInput {
  std::string name;
  std::string email;
  std::uint32_t delivery_days = 0;
  std::vector<std::string> papers;
  std::vector<PriceRow> prices;
  bool is_default = false;
  std::optional<std::vector<std::string>> company_ids;
  bool operator==(const PrintShopInput&) const = default;
};
const json::Record& json_record(json::Type<PrintShopInput>);

struct PrintOrder {
  std::string shop;
  std::string email;
  std::uint32_t quantity = 0;
  std::string paper;
  std::string address;
  std::string delivery_on;
  std::optional<std::int64_t> price_cents;
  std::string note;
  bool operator==(const PrintOrder&) const = default;
};
const json::Record& json_record(json::Type<PrintOrder>);

struct PrinterInput {
  std::string name;
  double offset_x_mm = 0;
  double offset_y_mm = 0;
  Flip flip = Flip::lange_kante;
  std::optional<std::vector<std::string>> company_ids;
  bool operator==(const PrinterInput&) const = default;
};
const json::Record& json_record(json::Type<PrinterInput>);

struct ShareText {
  std::string subject;
  std::string body;
  std::uint32_t days = 0;
  bool operator==(const ShareText&) const = default;
};
const json::Record& json_record(json::Type<ShareText>);

struct ShareSettings {
  std::string subject;
  std::string body;
  std::uint32_t days = 0;
  bool mail_set_up = false;
  std::optional<ShareText> all_firms;
  bool operator==(const ShareSettings&) const = default;
};
const json::Record& json_record(json::Type<ShareSettings>);

struct ShareRecipient {
  std::string name;
  std::optional<std::string> email;
  bool operator==(const ShareRecipient&) const = default;
};
const json::Record& json_record(json::Type<ShareRecipient>);

}  // namespace pelora::desktop
