#include "typeset/syntax/span.hpp"

#include <gtest/gtest.h>

namespace morvel {
namespace {

TEST(Span, Resolve) {
  // Any span without a file id is detached, whatever its lower bits.
  EXPECT_EQ(resolve({Span(0x0000FFFFFFFFFFFFull), 0}), ResolvedLocation(ResolvedDetached{}));
  EXPECT_TRUE(Span::detached().is_detached());
  // Range spans cap offsets at 2^23 - 1.
  EXPECT_EQ(resolve(span_to_diag_location(Span::from_range(3, 5, 10'000'000))),
            ResolvedLocation(ResolvedRange{3, 5, 8'388'607}));
  EXPECT_EQ(resolve({Span::from_range(3, 5, 20), (2ull << 32) | 4}), ResolvedLocation(ResolvedRange{3, 7, 9}));
  EXPECT_EQ(resolve(diag_location_from_raw_range(4, 10, 20)), ResolvedLocation(ResolvedRange{4, 10, 20}));
  EXPECT_EQ(resolve(diag_location_from_raw_range(4, 1ull << 50, 1ull << 50)),
            ResolvedLocation(ResolvedRange{4, (1ull << 46) - 1, (1ull << 46) - 1}));
  const Span numbered = Span::from_number(7, 1234);
  EXPECT_EQ(resolve({numbered, (3ull << 32) | 7}),
            ResolvedLocation(ResolvedNumbered{7, 1234, std::pair<std::uint32_t, std::uint32_t>{3, 7}}));
  EXPECT_EQ(resolve({numbered, 0}), ResolvedLocation(ResolvedNumbered{7, 1234, std::nullopt}));
}

TEST(SpanMapper, MapsRangesAcrossPieces) {
  SpanMapper mapper({{0, 100}, {5, 200}}, 10);
  using R = std::pair<std::uint64_t, std::uint64_t>;
  EXPECT_EQ(mapper.map_range(0, 5), (R{100, 105}));
  EXPECT_EQ(mapper.map_range(5, 6), (R{200, 201}));
  EXPECT_EQ(mapper.map_range(5, 5), (R{105, 105}));
  EXPECT_EQ(mapper.map_range(0, 0), (R{100, 100}));
  EXPECT_EQ(mapper.map_sub_range(4, 0, 2), (std::pair<std::uint32_t, std::uint32_t>{0, 97}));
}

}  // namespace
}  // namespace morvel
