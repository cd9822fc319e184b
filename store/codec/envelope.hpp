#pragma once
// Data sealed to persons on a shared device (pending_actions.sealed,
// sealed_items.sealed): one sealed payload and, per addressee, the payload key
// wrapped for them. Reading only turns the text into records; all texts are
// taken as they stand and nothing cryptographic is checked here.
#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

struct Wrap {
  std::string person;
  std::string ephemeral;  // the sealing's one-time public key for this wrap
  std::string nonce;
  std::string key;  // the wrapped payload key
  bool operator==(const Wrap&) const = default;
};
const json::Record& json_record(json::Type<Wrap>);

struct Envelope {
  std::uint8_t v = 1;  // format version; only 1 can be opened
  std::vector<Wrap> to;
  std::string nonce;
  std::string body;
  bool operator==(const Envelope&) const = default;
};
const json::Record& json_record(json::Type<Envelope>);

inline constexpr std::uint8_t envelope_version = 1;

// The 24 bytes of an envelope's or a wrap's `nonce` (standard base64 with
// padding); none for a text that does not decode or decodes to another
// length, and the envelope then stays unopened.
using EnvelopeNonce = std::array<std::uint8_t, 24>;
std::optional<EnvelopeNonce> nonce_of(std::string_view base64);

std::string write_envelope(const Envelope& e);
std::expected<Envelope, json::Error> read_envelope(std::string_view text);

// Whom a sealed item is addressed to, in list order; a text that does not
// read is addressed to nobody.
std::vector<std::string> envelope_addressees(std::string_view text);
// The first wrap for the person, if the envelope reads, has the version that
// can be opened and names the person; otherwise the item stays sealed.
std::optional<Wrap> envelope_wrap_for(std::string_view text, std::string_view person);

}  // namespace pelora::store
