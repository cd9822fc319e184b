#include "typeset/syntax/record_arena.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MORVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVEL_ASAN 1
#endif
#endif

// Under the address sanitizer, records that died are marked unreadable
// until their chunk goes back, so reads after the end still get caught.
#if defined(MORVEL_ASAN)
#include <sanitizer/asan_interface.h>
#define MORVEL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define MORVEL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define MORVEL_POISON(p, n) ((void)(p), (void)(n))
#define MORVEL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace morvel {

namespace {

// Offsets within a chunk fit 16 bits.
constexpr std::size_t kChunkSize = std::size_t{1} << 16;
constexpr std::size_t kAlign = 8;
constexpr std::size_t kMaxBlock = kChunkSize / 8;
// While an arena still carves from a chunk, the chunk's count holds this
// much on top, so that records dying early never bring it to zero.
constexpr std::uint64_t kHold = std::uint64_t{1} << 62;

thread_local RecordArena* current = nullptr;

}  // namespace

struct RecordArena::Chunk {
  std::atomic<std::uint64_t> live{kHold};
};

namespace {

constexpr std::size_t kHeader = (sizeof(RecordArena::Chunk) + kAlign - 1) / kAlign * kAlign;

void free_chunk(RecordArena::Chunk* chunk) {
  chunk->~Chunk();
  MORVEL_UNPOISON(chunk, kChunkSize);
  std::free(chunk);
}

}  // namespace

RecordArena::RecordArena() : previous_(current) { current = this; }

RecordArena::~RecordArena() {
  retire();
  current = previous_;
}

void RecordArena::retire() {
  if (!chunk_) return;
  Chunk* chunk = chunk_;
  const std::uint64_t drop = kHold - handed_out_;
  chunk_ = nullptr;
  next_ = end_ = nullptr;
  handed_out_ = 0;
  // Drop the hold: what is left counts the records still alive.
  if (chunk->live.fetch_sub(drop, std::memory_order_acq_rel) == drop) free_chunk(chunk);
}

void* RecordArena::allocate(std::size_t size, std::uint16_t& offset) {
  RecordArena* a = current;
  if (!a || size > kMaxBlock) return nullptr;
  size = (size + kAlign - 1) / kAlign * kAlign;
  if (static_cast<std::size_t>(a->end_ - a->next_) < size) {
    a->retire();
    void* raw = std::malloc(kChunkSize);
    if (!raw) throw std::bad_alloc();
    a->chunk_ = new (raw) Chunk();
    a->next_ = static_cast<char*>(raw) + kHeader;
    a->end_ = static_cast<char*>(raw) + kChunkSize;
  }
  void* block = a->next_;
  offset = static_cast<std::uint16_t>(a->next_ - reinterpret_cast<char*>(a->chunk_));
  a->next_ += size;
  ++a->handed_out_;
  return block;
}

void RecordArena::release(void* block, std::uint16_t offset, std::size_t size) {
  MORVEL_POISON(block, size);
  auto* chunk = reinterpret_cast<Chunk*>(static_cast<char*>(block) - offset);
  if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) free_chunk(chunk);
}

}  // namespace morvel
