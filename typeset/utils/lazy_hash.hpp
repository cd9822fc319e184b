#pragma once
// A 128-bit hash slot read and written atomically as one value; 0 means
// "not computed yet". Threads that race compute and store the same value.
#include <atomic>
#include <cstdint>

namespace morvel {

using Hash128 = unsigned __int128;

class LazyHashSlot {
 public:
  Hash128 load() const { return slot_.load(std::memory_order_acquire); }
  void store(Hash128 value) { slot_.store(value, std::memory_order_release); }

 private:
  std::atomic<Hash128> slot_{0};
};

// A value with a cached hash.
template <typename T>
struct LazyHash {
  T value;
  mutable LazyHashSlot slot;

  template <typename F>
  Hash128 hash(F&& compute) const {
    Hash128 h = slot.load();
    if (h == 0) {
      h = compute(value);
      slot.store(h);
    }
    return h;
  }
};

}  // namespace morvel
