#pragma once

// What the card service keeps for printing: papers with their sheets,
// placements and motif areas, the funeral home's own printers, newspapers and
// print shops with their prices, the defaults of a print order and the mail
// of a newspaper notice. Managed entries are retired, not deleted: a set
// `retired_at` marks a retired one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/cards/card_doc.hpp"

namespace pelora::sync::cards {

enum class Flip : unsigned char { lange_kante, kurze_kante };

struct SheetSize {
  double w_mm = 0;
  double h_mm = 0;
  bool operator==(const SheetSize&) const = default;
};

// One position on a paper's sheet.
struct Placement {
  double x_mm = 0;
  double y_mm = 0;
  bool operator==(const Placement&) const = default;
};

// A rectangle on one side of a paper's sheet that holds its motif.
struct MotifArea {
  SheetSide side = SheetSide::aussen;
  double x_mm = 0;
  double y_mm = 0;
  double w_mm = 0;
  double h_mm = 0;
  bool operator==(const MotifArea&) const = default;
};

struct PaperView {
  std::string id;
  std::string name;
  std::string manufacturer;
  std::string article_no;
  FormatRef format;
  SheetSize sheet;
  std::vector<Placement> placements;
  std::optional<std::string> motif_outside;
  std::optional<std::string> motif_inside;
  std::vector<MotifArea> areas;
  std::vector<std::string> company_ids;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> retired_at;
  bool operator==(const PaperView&) const = default;
};

// A printer of the funeral home's own, with the offsets of its print.
struct PrinterView {
  std::string id;
  std::string name;
  double offset_x_mm = 0;
  double offset_y_mm = 0;
  Flip flip = Flip::lange_kante;  // the edge it turns a sheet about for the back side
  std::vector<std::string> company_ids;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> retired_at;
  bool operator==(const PrinterView&) const = default;
};

// A newspaper that takes death notices, with its column grid.
struct NewspaperView {
  std::string id;
  std::string location_id;
  std::string name;
  std::string email;
  double column_mm = 0;
  double gap_mm = 0;
  bool greyscale = false;
  std::vector<std::string> company_ids;
  std::string created_by;
  std::string created_at;
  std::optional<std::string> retired_at;
  bool operator==(const NewspaperView&) const = default;
};

// The gross selling price of a quantity of one catalogue format.
struct PriceRow {
  std::string format;
  std::uint32_t quantity = 0;
  std::int64_t price_cents = 0;
  bool operator==(const PriceRow&) const = default;
};

struct PrintShopView {
  std::string id;
  std::string name;
  std::string email;
  std::uint32_t delivery_days = 0;  // working days
  std::vector<std::string> papers;  // the first is the one suggested
  std::vector<PriceRow> prices;
  bool is_default = false;
  std::vector<std::string> company_ids;  // empty: every firm
  std::string created_by;
  std::string created_at;
  std::optional<std::string> retired_at;
  bool operator==(const PrintShopView&) const = default;
};

// What a print order starts with.
struct PrintOrderDefaults {
  std::optional<std::string> shop;
  std::optional<std::string> format;
  std::string format_name;
  std::string address;
  bool mail_set_up = false;
  bool open_drafts = false;
  std::string currency;
  bool operator==(const PrintOrderDefaults&) const = default;
};

struct CardPapersView {
  std::vector<PaperView> papers;
  std::vector<PrinterView> printers;
  std::vector<NewspaperView> newspapers;
  std::vector<PrintShopView> print_shops;
  bool operator==(const CardPapersView&) const = default;
};

// The mail that takes a notice to a newspaper.
struct NewspaperMail {
  std::optional<std::string> newspaper;  // none: no newspaper proposed
  std::string email;
  std::string subject;
  std::string body;
  bool mail_set_up = false;
  bool operator==(const NewspaperMail&) const = default;
};

const json::Words& json_words(json::Type<Flip>);
const json::Record& json_record(json::Type<SheetSize>);
const json::Record& json_record(json::Type<Placement>);
const json::Record& json_record(json::Type<MotifArea>);
const json::Record& json_record(json::Type<PaperView>);
const json::Record& json_record(json::Type<PrinterView>);
const json::Record& json_record(json::Type<NewspaperView>);
const json::Record& json_record(json::Type<PriceRow>);
const json::Record& json_record(json::Type<PrintShopView>);
const json::Record& json_record(json::Type<PrintOrderDefaults>);
const json::Record& json_record(json::Type<CardPapersView>);
const json::Record& json_record(json::Type<NewspaperMail>);

}  // namespace pelora::sync::cards
