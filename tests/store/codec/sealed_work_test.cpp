// Payloads of refused work sealed on a shared device.
#include <gtest/gtest.h>

#include "store/codec/sealed_work.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(SealedWorkJson, ReadersAndWriters) {
  test::run_text_cases("sealed_op_read.txt", read_sealed_op, write_sealed_op);
  test::run_text_cases("sealed_rows_read.txt", read_sealed_rows, write_sealed_rows);
}

TEST(SealedWorkJson, CellsReadToTheirVariants) {
  auto rows = read_sealed_rows(
      R"({"tables":[{"table":"t","columns":["a"],"rows":[["Null",{"Null":null},{"Real":3},{"Text":"x"},{"Blob":"x"}]]}],"files":[]})");
  ASSERT_TRUE(rows.has_value()) << rows.error().to_string();
  const auto& row = rows->tables.at(0).rows.at(0);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[0], SqlCell(SqlNull{}));
  EXPECT_EQ(row[1], SqlCell(SqlNull{}));
  EXPECT_EQ(row[2], SqlCell(3.0));
  EXPECT_EQ(row[3], SqlCell::text("x"));
  EXPECT_EQ(row[4], SqlCell::blob("x"));
  EXPECT_NE(row[3], row[4]);
}

TEST(SealedWorkJson, OnlyFileTablesAreRestored) {
  EXPECT_TRUE(restorable_file_table("pdf_files"));
  EXPECT_TRUE(restorable_file_table("attachment_files"));
  EXPECT_FALSE(restorable_file_table("cases"));
  EXPECT_FALSE(restorable_file_table("PDF_FILES"));
}

}  // namespace
}  // namespace pelora::store
