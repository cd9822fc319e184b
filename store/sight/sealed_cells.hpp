#pragma once
// Table rows copied into sealed records and written back when the person
// they were sealed for opens them again: SQL values to cells and back, the
// quoted column names of the restoring insert.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/sealed_work.hpp"
#include "store/db/statement.hpp"

namespace pelora::store::sealed {

// The cells of the current row, one per column of the statement, each of
// its own SQL kind; a blob's bytes become padded base64 text. A text that is
// not UTF-8 fails with the row reader's UTF-8 error.
Result<std::vector<SqlCell>> row_cells(const Row& row);

// The value to bind for a cell. A `Blob` cell whose text is not base64 is
// `Encoding` with the decoder's message.
Result<Value> cell_value(const SqlCell& cell);

// Every double quote dropped, the rest put in double quotes: no name can
// leave its quotes.
std::string quoted_name(std::string_view name);
std::vector<std::string> quoted_column_names(std::span<const std::string> names);

// INSERT INTO "table" ("a", "b") VALUES (?1, ?2)
std::string restore_insert_sql(const TableRows& rows);

// Writes every row of the copy back into its table on the caller's
// connection (inside the caller's transaction); the rows inserted. The first
// failing row (a bad blob, a row of the wrong length, a SQL failure) stops it.
Result<std::int64_t> restore_rows(Connection& c, const TableRows& rows);

}  // namespace pelora::store::sealed
