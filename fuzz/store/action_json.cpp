// Reads arbitrary bytes as a queued action. Whatever is read must be written
// back to a text that reads as the same action and is written the same way.
#include "store/codec/action_json.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto action = pelora::store::read_action(text);
  if (!action) return 0;
  const std::string written = pelora::store::write_action(*action);
  auto again = pelora::store::read_action(written);
  if (!again || !(*again == *action) || pelora::store::write_action(*again) != written) std::abort();
  return 0;
}
