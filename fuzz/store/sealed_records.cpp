// Reads arbitrary bytes as the records of sealed work and of seat swaps;
// what reads must write a text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/codec/envelope.hpp"
#include "store/codec/sealed_work.hpp"
#include "store/codec/seat_records.hpp"

using namespace pelora::store;

template <class Read, class Write>
void round_trip(std::string_view text, Read read, Write write) {
  auto v = read(text);
  if (!v) return;
  auto again = read(write(*v));
  if (!again || !(*again == *v)) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  round_trip(text, read_sealed_rows, write_sealed_rows);
  round_trip(text, read_sealed_op, write_sealed_op);
  round_trip(text, read_envelope, write_envelope);
  round_trip(text, read_seat_swap, write_seat_swap);
  (void)nonce_of(text);
  return 0;
}
