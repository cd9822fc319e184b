#pragma once
// The engine's own version, and small shared helpers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "typeset/syntax/package.hpp"

namespace morvel {

inline constexpr std::string_view kEngineVersionText = "0.15.1";

// Parsed once, on first use.
const PackageVersion& engine_version();

// A set of small unsigned numbers: one inline word for 0..63, heap words
// for the rest.
class SmallBitSet {
 public:
  void insert(std::size_t i);
  bool contains(std::size_t i) const;
  std::size_t heap_words() const { return heap_.size(); }

 private:
  std::uint64_t low_ = 0;
  std::vector<std::uint64_t> heap_;
};

}  // namespace morvel
