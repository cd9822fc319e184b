#pragma once
// A week of seven entries, Monday first.
#include <array>

namespace pelora::domain {

template <class T>
struct Week : std::array<T, 7> {
  bool operator==(const Week&) const = default;
};

}  // namespace pelora::domain
