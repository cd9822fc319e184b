#include "typeset/syntax/span.hpp"

#include <algorithm>

#include "typeset/utils/fatal.hpp"

namespace morvel {

Span Span::from_range(FileIdValue id, std::uint64_t start, std::uint64_t end) {
  return Span((static_cast<std::uint64_t>(id) << 48) | (3ull << 46) | (std::min(start, kRangeMax) << 23) |
              std::min(end, kRangeMax));
}

DiagLocation span_to_diag_location(Span span) { return DiagLocation{span, 0}; }

DiagLocation diag_location_from_raw_range(FileIdValue id, std::uint64_t start, std::uint64_t end) {
  Span span((static_cast<std::uint64_t>(id) << 48) | (2ull << 46) | std::min(start, Span::kRawMax));
  return DiagLocation{span, std::min(end, Span::kRawMax)};
}

ResolvedLocation resolve(const DiagLocation& location) {
  const Span span = location.span;
  if (span.is_detached()) return ResolvedDetached{};
  const std::uint64_t hi = location.extra >> 32;
  const std::uint64_t lo = location.extra & 0xFFFFFFFFull;
  if (span.is_range()) {
    if (lo != 0) return ResolvedRange{span.id(), span.range_start() + hi, span.range_start() + lo};
    return ResolvedRange{span.id(), span.range_start(), span.range_end()};
  }
  if (span.is_raw_start()) return ResolvedRange{span.id(), span.raw_start(), location.extra};
  ResolvedNumbered out{span.id(), span.number(), std::nullopt};
  if (lo != 0) out.sub_range = std::pair{static_cast<std::uint32_t>(hi), static_cast<std::uint32_t>(lo)};
  return out;
}

std::uint64_t SpanMapper::map_start(std::uint64_t t) const {
  // The pair with the largest text offset at most t.
  auto it = std::upper_bound(pairs_.begin(), pairs_.end(), t, [](std::uint64_t v, const auto& p) { return v < p.first; });
  if (it == pairs_.begin()) return pairs_.empty() ? t : pairs_.front().second;
  --it;
  return t - it->first + it->second;
}

std::uint64_t SpanMapper::map_end(std::uint64_t t) const {
  // The pair with the largest text offset strictly below t.
  if (pairs_.empty()) return t;
  if (t == 0) return pairs_.front().second;
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), t, [](const auto& p, std::uint64_t v) { return p.first < v; });
  if (it == pairs_.begin()) return pairs_.front().second;
  --it;
  return t - it->first + it->second;
}

std::pair<std::uint64_t, std::uint64_t> SpanMapper::map_range(std::uint64_t start, std::uint64_t end) const {
  if (end == 0) {
    std::uint64_t f = pairs_.empty() ? 0 : pairs_.front().second;
    return {f, f};
  }
  if (start == end) {
    std::uint64_t e = map_end(end);
    return {e, e};
  }
  return {map_start(start), map_end(end)};
}

std::pair<std::uint32_t, std::uint32_t> SpanMapper::map_sub_range(std::uint64_t node_start, std::uint64_t rel_start,
                                                                  std::uint64_t rel_end) const {
  std::uint64_t base = map_start(node_start);
  std::uint64_t s = map_start(node_start + rel_start);
  std::uint64_t e = map_end(node_start + rel_end);
  std::uint64_t rs = s >= base ? s - base : 0;
  std::uint64_t re = e >= base ? e - base : 0;
  rs = std::min<std::uint64_t>(rs, 0xFFFFFFFFull);
  re = std::min<std::uint64_t>(re, 0xFFFFFFFFull);
  if (rs >= re) fatal("mapped sub-range is empty");
  return {static_cast<std::uint32_t>(rs), static_cast<std::uint32_t>(re)};
}

}  // namespace morvel
