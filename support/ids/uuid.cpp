#include "support/ids/uuid.hpp"

#include <chrono>

#include "support/crypto/hash.hpp"
#include "support/crypto/random.hpp"
#include "support/text/hex.hpp"

namespace pelora::ids {
namespace {

constexpr std::uint64_t kLowMask = (std::uint64_t{1} << 62) - 1;
constexpr std::int64_t kMaxMs = (std::int64_t{1} << 48) - 1;

std::uint64_t random_u64() {
  std::uint64_t v = 0;
  crypto::random_fill({reinterpret_cast<std::uint8_t*>(&v), sizeof v});
  return v;
}

}  // namespace

std::int64_t Uuid::unix_ms() const {
  std::int64_t ms = 0;
  for (int i = 0; i < 6; ++i) ms = ms << 8 | bytes[i];
  return ms;
}

std::string Uuid::to_string() const {
  const std::string hex = text::to_hex(bytes);
  std::string out;
  out.reserve(36);
  out.append(hex, 0, 8).append(1, '-');
  out.append(hex, 8, 4).append(1, '-');
  out.append(hex, 12, 4).append(1, '-');
  out.append(hex, 16, 4).append(1, '-');
  out.append(hex, 20, 12);
  return out;
}

std::expected<Uuid, text::DecodeError> parse_uuid(std::string_view text) {
  if (text.size() != 36) return std::unexpected(text::DecodeError::invalid_length);
  std::string hex;
  hex.reserve(32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash_place = i == 8 || i == 13 || i == 18 || i == 23;
    if ((text[i] == '-') != dash_place) return std::unexpected(text::DecodeError::invalid_character);
    if (!dash_place) hex += text[i];
  }
  Uuid id;
  auto n = text::from_hex_into(hex, id.bytes, text::HexCase::any);
  if (!n) return std::unexpected(n.error());
  return id;
}

Uuid stamp_version(std::array<std::uint8_t, 16> bytes, int version) {
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | (version & 0x0f) << 4);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  return Uuid{bytes};
}

Uuid uuid_v4() {
  std::array<std::uint8_t, 16> b{};
  crypto::random_fill(b);
  return stamp_version(b, 4);
}

Uuid uuid_v8_derived(std::string_view first, std::string_view second) {
  crypto::Sha256 h;
  static constexpr std::uint8_t zero = 0;
  h.update(first).update(ByteView{&zero, 1}).update(second);
  const auto digest = h.finish();
  std::array<std::uint8_t, 16> b{};
  std::copy_n(digest.begin(), 16, b.begin());
  return stamp_version(b, 8);
}

std::int64_t system_wall_clock_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

UuidV7Generator::UuidV7Generator(WallClockMs clock) : clock_(std::move(clock)) {}

Uuid UuidV7Generator::next() {
  std::int64_t now = clock_();
  if (now < 0) now = 0;
  if (now > kMaxMs) now = kMaxMs;
  std::lock_guard lock(mutex_);
  if (now > last_ms_) {
    last_ms_ = now;
    rand_high_ = random_u64() & 0x0fff;
    // Start in the lower half of the range so that many ids fit into one millisecond.
    rand_low_ = random_u64() & (kLowMask >> 1);
  } else {
    // Same millisecond, or the clock went back: continue after the last id.
    const std::uint64_t step = (random_u64() & 0xffffffff) + 1;
    rand_low_ += step;
    if (rand_low_ > kLowMask) {
      rand_low_ &= kLowMask;
      if (++rand_high_ > 0x0fff) {
        rand_high_ = 0;
        if (last_ms_ < kMaxMs) ++last_ms_;  // borrow the next millisecond rather than repeat an id
      }
    }
  }
  std::array<std::uint8_t, 16> b{};
  const auto ms = static_cast<std::uint64_t>(last_ms_);
  for (int i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(ms >> (40 - 8 * i));
  b[6] = static_cast<std::uint8_t>(rand_high_ >> 8);
  b[7] = static_cast<std::uint8_t>(rand_high_);
  for (int i = 0; i < 8; ++i) b[8 + i] = static_cast<std::uint8_t>(rand_low_ >> (56 - 8 * i));
  return stamp_version(b, 7);
}

Uuid uuid_v7() {
  static UuidV7Generator generator;
  return generator.next();
}

}  // namespace pelora::ids
