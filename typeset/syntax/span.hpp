#pragma once
// Where something came from: a numbered node of a file's tree, a byte range
// of a file, a raw start offset, or nowhere. One 64-bit word.
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace morvel {

using FileIdValue = std::uint16_t;

class Span {
 public:
  static constexpr std::uint64_t kDetached = 1;
  static constexpr std::uint64_t kRangeMax = (1ull << 23) - 1;
  static constexpr std::uint64_t kRawMax = (1ull << 46) - 1;
  static constexpr std::uint64_t kNumberMin = 2;
  static constexpr std::uint64_t kNumberEnd = 1ull << 47;

  constexpr Span() = default;
  constexpr explicit Span(std::uint64_t raw) : raw_(raw) {}
  static constexpr Span detached() { return Span(kDetached); }
  static Span from_number(FileIdValue id, std::uint64_t number) {
    return Span((static_cast<std::uint64_t>(id) << 48) | (number & ((1ull << 47) - 1)));
  }
  static Span from_range(FileIdValue id, std::uint64_t start, std::uint64_t end);

  constexpr std::uint64_t raw() const { return raw_; }
  constexpr FileIdValue id() const { return static_cast<FileIdValue>(raw_ >> 48); }
  constexpr bool is_detached() const { return id() == 0; }
  constexpr std::uint64_t low() const { return raw_ & ((1ull << 48) - 1); }
  constexpr bool is_range() const { return ((raw_ >> 46) & 3) == 3; }
  constexpr bool is_raw_start() const { return ((raw_ >> 46) & 3) == 2; }
  constexpr bool is_number() const { return ((raw_ >> 47) & 1) == 0; }
  // The node number; only meaningful for numbered spans.
  constexpr std::uint64_t number() const { return raw_ & ((1ull << 47) - 1); }
  constexpr std::uint64_t range_start() const { return (raw_ >> 23) & kRangeMax; }
  constexpr std::uint64_t range_end() const { return raw_ & kRangeMax; }
  constexpr std::uint64_t raw_start() const { return raw_ & kRawMax; }

  bool operator==(const Span&) const = default;

 private:
  std::uint64_t raw_ = kDetached;
};

// A span with an optional sub-range (relative start in the upper and
// relative end in the lower 32 bits of `extra`), or, for raw starts, the
// end offset.
struct DiagLocation {
  Span span;
  std::uint64_t extra = 0;
  bool operator==(const DiagLocation&) const = default;
};

DiagLocation span_to_diag_location(Span span);
DiagLocation diag_location_from_raw_range(FileIdValue id, std::uint64_t start, std::uint64_t end);

struct ResolvedDetached {
  bool operator==(const ResolvedDetached&) const = default;
};
struct ResolvedNumbered {
  FileIdValue id;
  std::uint64_t number;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> sub_range;
  bool operator==(const ResolvedNumbered&) const = default;
};
struct ResolvedRange {
  FileIdValue id;
  std::uint64_t start;
  std::uint64_t end;
  bool operator==(const ResolvedRange&) const = default;
};
using ResolvedLocation = std::variant<ResolvedDetached, ResolvedNumbered, ResolvedRange>;

ResolvedLocation resolve(const DiagLocation& location);

// Maps offsets of a text parsed on its own back to offsets of the file that
// it was cut from.
class SpanMapper {
 public:
  // `pairs` are (text offset, file offset), sorted, the first at text offset 0.
  SpanMapper(std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs, std::uint64_t len)
      : pairs_(std::move(pairs)), len_(len) {}

  std::uint64_t len() const { return len_; }
  std::pair<std::uint64_t, std::uint64_t> map_range(std::uint64_t start, std::uint64_t end) const;
  std::pair<std::uint32_t, std::uint32_t> map_sub_range(std::uint64_t node_start, std::uint64_t rel_start,
                                                        std::uint64_t rel_end) const;

 private:
  std::uint64_t map_start(std::uint64_t t) const;
  std::uint64_t map_end(std::uint64_t t) const;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs_;
  std::uint64_t len_;
};

}  // namespace morvel
