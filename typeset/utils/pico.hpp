#pragma once
// Interned names: one 64-bit word per text. Short names of lower-case
// letters, `-` and the digits 1 to 4 are packed into the word itself; a few
// longer fixed names have fixed numbers; every other text is entered once
// into a process-wide table and keeps its number for the life of the process.
#include <cstdint>
#include <string_view>

namespace morvel {

class ResolvedPicoStr {
 public:
  std::string_view as_str() const { return stored_.data() ? stored_ : std::string_view(buffer_, len_); }
  bool operator==(const ResolvedPicoStr& o) const { return as_str() == o.as_str(); }

 private:
  friend class PicoStr;
  std::string_view stored_;
  char buffer_[12] = {};
  std::uint8_t len_ = 0;
};

class PicoStr {
 public:
  static PicoStr intern(std::string_view text);
  // For fixed names in the engine's own code: inline or pre-interned only;
  // any other text ends the run.
  static PicoStr constant(std::string_view text);
  static constexpr PicoStr from_raw(std::uint64_t raw) { return PicoStr(raw); }

  ResolvedPicoStr resolve() const;
  std::uint64_t value() const { return value_; }
  bool is_inline() const { return (value_ >> 63) != 0; }
  bool operator==(const PicoStr&) const = default;

 private:
  constexpr explicit PicoStr(std::uint64_t value) : value_(value) {}
  std::uint64_t value_;
};

}  // namespace morvel
