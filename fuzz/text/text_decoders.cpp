// Feeds arbitrary text to the strict decoders: none may crash, and whatever one accepts must encode
// back to exactly the same text (each byte string has one accepted form).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/ids/uuid.hpp"
#include "support/text/base32.hpp"
#include "support/text/base64.hpp"
#include "support/text/hex.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto b = text::from_base64(text); b && text::to_base64(*b) != text) std::abort();
  if (auto b = text::from_base32(text); b && text::to_base32(*b) != text) std::abort();
  if (auto b = text::from_hex(text); b && text::to_hex(*b) != text) std::abort();
  if (auto id = ids::parse_uuid(text); id && ids::parse_uuid(id->to_string()) != id) std::abort();
  return 0;
}
