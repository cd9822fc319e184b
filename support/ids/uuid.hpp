#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "support/text/decode_error.hpp"

namespace pelora::ids {

// A UUID (RFC 9562) as its 16 bytes.
struct Uuid {
  std::array<std::uint8_t, 16> bytes{};

  int version() const { return bytes[6] >> 4; }
  // Milliseconds since the Unix epoch held by a version 7 UUID.
  std::int64_t unix_ms() const;
  // The usual lower-case hyphenated text, 36 characters: xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx.
  std::string to_string() const;

  friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

// Reads the hyphenated text (hex digits of either case, hyphens at 8, 13, 18 and 23).
std::expected<Uuid, text::DecodeError> parse_uuid(std::string_view text);

// Sets the version nibble of byte 6 and the RFC 9562 variant bits of byte 8.
Uuid stamp_version(std::array<std::uint8_t, 16> bytes, int version);

// A random UUID (version 4).
Uuid uuid_v4();

// A UUID of version 8 derived from two texts: the first 16 bytes of SHA-256 over the first text's
// bytes, one zero byte and the second text's bytes, stamped with version 8. The zero byte keeps
// ("ab", "c") and ("a", "bc") apart. Task ids are derived this way from the tenant id and the
// task's idempotency key, so every device and the server agree on them.
Uuid uuid_v8_derived(std::string_view first, std::string_view second);

// Milliseconds since the Unix epoch; the generator's only view of the time.
using WallClockMs = std::function<std::int64_t()>;
std::int64_t system_wall_clock_ms();

// Time-ordered UUIDs (version 7): 48 bits of Unix milliseconds, then 74 random bits. Within one
// millisecond, and when the clock steps back, each new id continues from the last one with a random
// increment, so that ids from one generator always sort in the order they were made. Thread-safe.
class UuidV7Generator {
 public:
  explicit UuidV7Generator(WallClockMs clock = system_wall_clock_ms);
  Uuid next();

 private:
  WallClockMs clock_;
  std::mutex mutex_;
  std::int64_t last_ms_ = -1;
  // The 74 bits after the time: rand_a (12 bits) in the high part, rand_b (62 bits) in the low part.
  std::uint64_t rand_high_ = 0;  // 12 bits
  std::uint64_t rand_low_ = 0;   // 62 bits
};

// The next id of the process-wide generator on the system clock.
Uuid uuid_v7();
inline std::string new_id() {
  return uuid_v7().to_string();
}

}  // namespace pelora::ids
