#pragma once

// Helpers shared by the store tests: a fresh folder per test and keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "store/db/store.hpp"

namespace pelora::store::testing {

using Key = std::array<std::uint8_t, 32>;

// The value of a result a test expects to succeed; a failure is reported and
// reads as the empty value, so the test goes on to its other checks.
template <class T>
T ok(Result<T> r) {
  EXPECT_TRUE(r) << r.error().debug();
  return r ? std::move(*r) : T{};
}

inline Bytes bytes_of(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// A clock that stands at 2026-01-01T00:00:00Z, for stores whose tests read no
// time.
inline const time::Clock& still_clock() {
  static const time::ManualClock clock;
  return clock;
}

inline Key key_of(std::uint8_t seed) {
  Key k{};
  for (std::size_t i = 0; i < k.size(); ++i) k[i] = static_cast<std::uint8_t>(seed * 31 + i);
  return k;
}

// A folder of its own under the build's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    const auto* info = unit->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name()
                            : std::string(unit->current_test_suite()->name());
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / ("pelora-store-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace pelora::store::testing
