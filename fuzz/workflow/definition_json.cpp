// Reads arbitrary bytes as a process definition, on a device and on the
// server. What the server accepts the device accepts as the same definition;
// what is read is written back to a text that both read as that definition
// again and write the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "workflow/definition/definition.hpp"

using pelora::workflow::Definition;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto lenient = Definition::from_json(text);
  auto strict = Definition::deserialize(text);
  if (strict && (!lenient || !(*lenient == *strict))) std::abort();
  if (!lenient) return 0;
  const std::string written = lenient->to_json_text();
  auto again = Definition::deserialize(written);
  if (!again || !(*again == *lenient) || again->to_json_text() != written) std::abort();
  return 0;
}
