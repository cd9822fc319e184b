#include "typeset/utils/version.hpp"

#include <fmt/format.h>

#include "typeset/utils/fatal.hpp"

namespace morvel {

const PackageVersion& engine_version() {
  static const PackageVersion version = [] {
    auto v = PackageVersion::parse(kEngineVersionText);
    if (!v) fatal(fmt::format("failed to parse {} as semantic version number: {}", kEngineVersionText, v.error()));
    return *v;
  }();
  return version;
}

void SmallBitSet::insert(std::size_t i) {
  if (i < 64) {
    low_ |= 1ull << i;
    return;
  }
  const std::size_t w = (i - 64) / 64;
  if (heap_.size() <= w) {
    std::size_t target = std::max<std::size_t>(w + 1, std::max<std::size_t>(4, heap_.size() * 2));
    heap_.reserve(target);
    heap_.resize(w + 1, 0);
  }
  heap_[w] |= 1ull << (i % 64);
}

bool SmallBitSet::contains(std::size_t i) const {
  if (i < 64) return (low_ >> i) & 1;
  const std::size_t w = (i - 64) / 64;
  return w < heap_.size() && ((heap_[w] >> (i % 64)) & 1);
}

}  // namespace morvel
