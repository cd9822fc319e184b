#pragma once
// Refused work sealed on a shared device, as the opened payload of an
// envelope: a queued action's own columns (SealedOp) or a refused case or
// attachment addition with all its rows (SealedRows), with their files.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "domain/rights/rights.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"
#include "support/json/tagged.hpp"

namespace pelora::store {

struct SqlNull {
  bool operator==(const SqlNull&) const = default;
};

// One SQL cell of a sealed table copy: Null, Int, Real, Text or Blob (its
// bytes as standard base64 text). Written externally tagged: "Null",
// {"Int":7}, {"Real":2.5} (a non-finite real as null), {"Text":"x"},
// {"Blob":"AAE="}.
struct SqlCell : std::variant<SqlNull, std::int64_t, double, std::string, std::string> {
  using variant::variant;
  static SqlCell text(std::string s) { return SqlCell(std::in_place_index<3>, std::move(s)); }
  static SqlCell blob(std::string base64) { return SqlCell(std::in_place_index<4>, std::move(base64)); }
};
const json::Tagged& json_tagged(json::Type<SqlCell>);

struct TableRows {
  std::string table;
  std::vector<std::string> columns;
  std::vector<std::vector<SqlCell>> rows;  // not checked against the columns
  bool operator==(const TableRows&) const = default;
};
const json::Record& json_record(json::Type<TableRows>);

struct SealedFile {
  std::string table;
  std::string sha256;
  std::string bytes;  // standard base64, decoded only when restored
  bool operator==(const SealedFile&) const = default;
};
const json::Record& json_record(json::Type<SealedFile>);

struct SealedOp {
  std::string case_id;
  std::string action_json;
  std::string seen_json;
  std::optional<domain::Place> place;  // absent: only the maker may restore it
  std::vector<SealedFile> files;
  bool operator==(const SealedOp&) const = default;
};
const json::Record& json_record(json::Type<SealedOp>);

struct SealedRows {
  std::optional<domain::Place> place;
  std::vector<TableRows> tables;
  std::vector<SealedFile> files;
  bool operator==(const SealedRows&) const = default;
};
const json::Record& json_record(json::Type<SealedRows>);

std::string write_sealed_op(const SealedOp& op);
std::expected<SealedOp, json::Error> read_sealed_op(std::string_view text);
std::string write_sealed_rows(const SealedRows& rows);
std::expected<SealedRows, json::Error> read_sealed_rows(std::string_view text);

// Only these file tables are restored from sealed work; other entries are passed over.
bool restorable_file_table(std::string_view table);

}  // namespace pelora::store
