#include "support/ids/mark_id.hpp"

#include <cstdint>
#include <span>

#include "support/crypto/hash.hpp"
#include "support/text/hex.hpp"

namespace pelora::ids {

std::string mark_id(std::string_view tenant_id, std::string_view value) {
  static constexpr std::uint8_t zero = 0;
  const ByteView separator{&zero, 1};
  crypto::Sha256 h;
  h.update(std::string_view("pelora-mark")).update(separator);
  h.update(tenant_id).update(separator);
  h.update(value).update(separator);
  const auto digest = h.finish();
  return "m" + text::to_hex(std::span(digest).first(16));
}

bool is_mark_id(std::string_view value) {
  return value.size() == 33 && value[0] == 'm' && text::is_hex(value.substr(1), text::HexCase::any);
}

}  // namespace pelora::ids
