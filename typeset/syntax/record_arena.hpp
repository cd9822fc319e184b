#pragma once
// Memory for the inner-node records of one parse. A parse makes many small
// records that usually live and die together, so they are carved one after
// another from large chunks instead of each taking its own heap block. A
// chunk counts the records still alive in it and is given back when its last
// one dies, whichever thread drops it.
#include <cstddef>
#include <cstdint>

namespace morvel {

class RecordArena {
 public:
  // Makes this arena the source of records made on the calling thread until
  // it is destroyed; the arena that was in place before comes back then.
  RecordArena();
  ~RecordArena();
  RecordArena(const RecordArena&) = delete;
  RecordArena& operator=(const RecordArena&) = delete;

  // A block of `size` bytes (aligned for records) from the calling thread's
  // arena, and its offset in its chunk (never 0); null when none is in place
  // or the block is too large for a chunk, and the caller takes it from the
  // heap instead.
  static void* allocate(std::size_t size, std::uint16_t& offset);
  // Gives back a block that `allocate` handed out.
  static void release(void* block, std::uint16_t offset, std::size_t size);

  struct Chunk;

 private:
  void retire();

  RecordArena* previous_ = nullptr;
  Chunk* chunk_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::uint64_t handed_out_ = 0;  // blocks from the current chunk
};

}  // namespace morvel
