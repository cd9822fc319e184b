#include "support/io/atomic_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ids/uuid.hpp"

namespace pelora::io {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string content(const fs::path& p) { return std::string(as_text(read_file(p).value())); }

  fs::path dir_ = fs::temp_directory_path() / ("pelora-io-" + ids::new_id());
  fs::path target_ = dir_ / "users.vault";
};

TEST_F(AtomicFile, TempPathAppendsTmp) {
  EXPECT_EQ(temp_path_for("/d/device.json"), fs::path("/d/device.json.tmp"));
  EXPECT_EQ(temp_path_for("/d/users.vault"), fs::path("/d/users.vault.tmp"));
  EXPECT_EQ(temp_path_for("/d/floor-pending"), fs::path("/d/floor-pending.tmp"));
}

TEST_F(AtomicFile, ReplacesTheTarget) {
  ASSERT_TRUE(write_atomic(target_, as_bytes("old")).has_value());
  ASSERT_TRUE(write_atomic(target_, as_bytes("new content")).has_value());
  EXPECT_EQ(content(target_), "new content");
  EXPECT_FALSE(fs::exists(temp_path_for(target_)));
  ASSERT_TRUE(write_atomic(target_, ByteView{}).has_value());
  EXPECT_EQ(content(target_), "");
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFile) {
  struct Case {
    const char* name;
    testing::FailurePlan plan;
    const char* operation;
  };
  const Case cases[] = {
      {"nothing written", {.fail_after_bytes = 0}, "write"},
      {"half written", {.fail_after_bytes = 4}, "write"},
      {"flush fails", {.fail_sync = true}, "sync"},
      {"rename fails", {.fail_rename = true}, "rename"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(write_atomic(target_, as_bytes("old content")).has_value());
    {
      testing::ScopedWriteFailure failure(c.plan);
      const auto result = write_atomic(target_, as_bytes("the new content"));
      ASSERT_FALSE(result.has_value()) << c.name;
      EXPECT_EQ(result.error().operation, c.operation) << c.name;
      EXPECT_FALSE(result.error().message().empty());
    }
    EXPECT_EQ(content(target_), "old content") << c.name;
    // The next write goes through the left-over temporary file.
    ASSERT_TRUE(write_atomic(target_, as_bytes("next")).has_value()) << c.name;
    EXPECT_EQ(content(target_), "next") << c.name;
  }
}

TEST_F(AtomicFile, AFailedFirstWriteCreatesNoTarget) {
  testing::ScopedWriteFailure failure({.fail_after_bytes = 2});
  EXPECT_FALSE(write_atomic(target_, as_bytes("content")).has_value());
  EXPECT_FALSE(fs::exists(target_));
}

TEST_F(AtomicFile, ReportsMissingFilesAndFolders) {
  const auto missing = read_file(dir_ / "absent");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().code, std::errc::no_such_file_or_directory);
  const auto no_folder = write_atomic(dir_ / "absent" / "device.json", as_bytes("{}"));
  ASSERT_FALSE(no_folder.has_value());
  EXPECT_EQ(no_folder.error().operation, "open");
}

}  // namespace
}  // namespace pelora::io
