#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>

#include "support/io/io_error.hpp"
#include "support/text/bytes.hpp"

namespace pelora::io {

// The temporary file that replaces a target: the target's name with ".tmp" appended, in the same
// folder (device.json is written through device.json.tmp, users.vault through users.vault.tmp).
std::filesystem::path temp_path_for(const std::filesystem::path& target);

// Replaces the target file in one step: creates or truncates the temporary file, writes all bytes
// (an interrupted write is repeated), flushes the file to the disk, closes it, renames it over the
// target and flushes the folder. Returns the error of the first step that failed. Until the rename
// the target keeps its old content; a temporary file left by a failure is overwritten next time.
std::expected<void, IoError> write_atomic(const std::filesystem::path& target, const std::filesystem::path& temp,
                                          ByteView bytes);
inline std::expected<void, IoError> write_atomic(const std::filesystem::path& target, ByteView bytes) {
  return write_atomic(target, temp_path_for(target), bytes);
}

// The whole content of a file.
std::expected<Bytes, IoError> read_file(const std::filesystem::path& path);

namespace testing {

// Where writes on the current thread are made to fail, to show what a full disk or a pulled cable
// leaves behind. Only tests install one.
struct FailurePlan {
  std::optional<std::size_t> fail_after_bytes;  // the file write fails once this many bytes are written
  bool fail_sync = false;
  bool fail_rename = false;
};

// Installs the plan for the current thread while the object lives.
class ScopedWriteFailure {
 public:
  explicit ScopedWriteFailure(FailurePlan plan);
  ~ScopedWriteFailure();
  ScopedWriteFailure(const ScopedWriteFailure&) = delete;
  ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;

 private:
  std::optional<FailurePlan> previous_;
};

}  // namespace testing
}  // namespace pelora::io
