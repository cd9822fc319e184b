#include "store/sight/sealed_cells.hpp"

#include <fmt/format.h>

#include <variant>

#include "support/text/base64.hpp"

namespace pelora::store::sealed {

Result<std::vector<SqlCell>> row_cells(const Row& row) {
  std::vector<SqlCell> cells;
  const int n = row.column_count();
  cells.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto value = row.value(i);
    if (!value) return std::unexpected(std::move(value.error()));
    std::visit(
        [&](auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::monostate>)
            cells.emplace_back(SqlNull{});
          else if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, double>)
            cells.emplace_back(v);
          else if constexpr (std::is_same_v<V, std::string>)
            cells.push_back(SqlCell::text(std::move(v)));
          else
            cells.push_back(SqlCell::blob(text::to_base64(v)));
        },
        value->v);
  }
  return cells;
}

Result<Value> cell_value(const SqlCell& cell) {
  Value out;
  if (const auto* i = std::get_if<1>(&cell)) {
    out.v = *i;
  } else if (const auto* d = std::get_if<2>(&cell)) {
    out.v = *d;
  } else if (const auto* t = std::get_if<3>(&cell)) {
    out.v = *t;
  } else if (const auto* b = std::get_if<4>(&cell)) {
    auto bytes = text::from_base64(*b);
    if (!bytes) return std::unexpected(Error::encoding(std::string(text::message(bytes.error()))));
    out.v = Bytes(bytes->begin(), bytes->end());
  }
  return out;
}

std::string quoted_name(std::string_view name) {
  std::string out = "\"";
  for (char ch : name)
    if (ch != '"') out += ch;
  out += '"';
  return out;
}

std::vector<std::string> quoted_column_names(std::span<const std::string> names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& n : names) out.push_back(quoted_name(n));
  return out;
}

std::string restore_insert_sql(const TableRows& rows) {
  std::string names;
  std::string slots;
  for (std::size_t i = 0; i < rows.columns.size(); ++i) {
    if (i > 0) {
      names += ", ";
      slots += ", ";
    }
    names += quoted_name(rows.columns[i]);
    slots += fmt::format("?{}", i + 1);
  }
  return fmt::format("INSERT INTO {} ({}) VALUES ({})", quoted_name(rows.table), names, slots);
}

Result<std::int64_t> restore_rows(Connection& c, const TableRows& rows) {
  if (rows.rows.empty()) return 0;
  auto s = prepare_statement(c, restore_insert_sql(rows));
  if (!s) return std::unexpected(std::move(s.error()));
  std::int64_t inserted = 0;
  for (const auto& row : rows.rows) {
    Params params;
    params.reserve(row.size());
    for (const SqlCell& cell : row) {
      auto value = cell_value(cell);
      if (!value) return std::unexpected(std::move(value.error()));
      params.push_back(std::move(*value));
    }
    auto n = execute_statement(*s, params);
    if (!n) return std::unexpected(std::move(n.error()));
    inserted += *n;
  }
  return inserted;
}

}  // namespace pelora::store::sealed
