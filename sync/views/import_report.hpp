#pragma once

// The server's report on a product import, or on its preview: what it
// creates, changes, leaves alone and skips, and the column mapping it used.
// Column numbers count the report's header from 0.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::sync {

// Where each row's category comes from: a column, or one fixed category id.
struct CategorySource : std::variant<std::uint64_t, std::string> {
  using variant::variant;
};

struct ImportMapping {
  std::uint64_t number = 0;
  std::uint64_t name = 0;
  CategorySource category;
  std::optional<std::uint64_t> price;
  std::optional<std::uint64_t> vat;
  std::optional<std::uint64_t> currency;
  std::optional<std::uint64_t> supplier;
  std::optional<std::uint64_t> supplier_article;
  std::optional<std::uint64_t> purchase;
  std::optional<std::uint64_t> landed;
  std::optional<std::uint64_t> image;
  bool operator==(const ImportMapping&) const = default;
};

// A row the import skips.
struct RowProblem {
  std::uint64_t line = 0;
  std::string reason;
  bool operator==(const RowProblem&) const = default;
};

struct ImportReport {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> sample;
  ImportMapping mapping;
  std::uint64_t new_products = 0;
  std::uint64_t changed = 0;
  std::uint64_t unchanged = 0;
  std::vector<std::string> new_categories;
  std::vector<std::string> new_suppliers;
  std::vector<std::string> retired_suppliers;
  std::vector<std::string> retired;
  std::vector<RowProblem> problems;
  bool applied = false;  // false for a preview
  bool template_used = false;
  std::optional<std::uint32_t> markup_bp;  // hundredths of a percent
  std::uint64_t priced_by_markup = 0;
  std::uint64_t photos = 0;
  std::vector<std::string> photo_notes;
  bool operator==(const ImportReport&) const = default;
};

const json::Tagged& json_tagged(json::Type<CategorySource>);
const json::Record& json_record(json::Type<ImportMapping>);
const json::Record& json_record(json::Type<RowProblem>);
const json::Record& json_record(json::Type<ImportReport>);

}  // namespace pelora::sync
