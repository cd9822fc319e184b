#include "support/io/atomic_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace pelora::io {
namespace {

thread_local std::optional<testing::FailurePlan> t_plan;

IoError error_of(int err, const char* operation, const std::filesystem::path& path) {
  return IoError{std::error_code(err, std::generic_category()), operation, path};
}

// Closes the descriptor on every path out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

std::expected<void, IoError> write_all(int fd, ByteView bytes, const std::filesystem::path& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t chunk = bytes.size() - done;
    if (t_plan && t_plan->fail_after_bytes) {
      if (done >= *t_plan->fail_after_bytes) return std::unexpected(error_of(ENOSPC, "write", path));
      chunk = std::min(chunk, *t_plan->fail_after_bytes - done);
    }
    const ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(error_of(errno, "write", path));
    }
    if (n == 0) return std::unexpected(error_of(EIO, "write", path));  // wrote nothing: never loop forever
    done += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace

std::string IoError::message() const {
  return fmt::format("{} {}: {}", operation, path.string(), code.message());
}

std::filesystem::path temp_path_for(const std::filesystem::path& target) {
  std::filesystem::path temp = target;
  temp += ".tmp";
  return temp;
}

std::expected<void, IoError> write_atomic(const std::filesystem::path& target, const std::filesystem::path& temp,
                                          ByteView bytes) {
  Fd file;
  do {
    file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  } while (file.fd < 0 && errno == EINTR);
  if (file.fd < 0) return std::unexpected(error_of(errno, "open", temp));

  if (auto written = write_all(file.fd, bytes, temp); !written) return written;
  if ((t_plan && t_plan->fail_sync) || ::fsync(file.fd) != 0) {
    return std::unexpected(error_of(t_plan && t_plan->fail_sync ? EIO : errno, "sync", temp));
  }
  if (::close(file.release()) != 0) return std::unexpected(error_of(errno, "close", temp));
  if ((t_plan && t_plan->fail_rename) || std::rename(temp.c_str(), target.c_str()) != 0) {
    return std::unexpected(error_of(t_plan && t_plan->fail_rename ? EIO : errno, "rename", target));
  }

  // Make the rename itself durable. File systems that cannot sync a folder say so with EINVAL.
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  Fd dir;
  dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir.fd < 0) return std::unexpected(error_of(errno, "open folder", folder));
  if (::fsync(dir.fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
    return std::unexpected(error_of(errno, "sync folder", folder));
  }
  return {};
}

std::expected<Bytes, IoError> read_file(const std::filesystem::path& path) {
  Fd file;
  do {
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (file.fd < 0 && errno == EINTR);
  if (file.fd < 0) return std::unexpected(error_of(errno, "open", path));
  Bytes out;
  struct stat st {};
  if (::fstat(file.fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  std::uint8_t buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(error_of(errno, "read", path));
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

namespace testing {

ScopedWriteFailure::ScopedWriteFailure(FailurePlan plan) : previous_(t_plan) {
  t_plan = plan;
}
ScopedWriteFailure::~ScopedWriteFailure() {
  t_plan = previous_;
}

}  // namespace testing
}  // namespace pelora::io
