#include "store/codec/envelope.hpp"

#include <algorithm>

#include "support/json/json.hpp"
#include "support/text/base64.hpp"

namespace pelora::store {

const json::Record& json_record(json::Type<Wrap>) {
  static constexpr json::Field fields[] = {
      json::field<&Wrap::person>("person"),
      json::field<&Wrap::ephemeral>("ephemeral"),
      json::field<&Wrap::nonce>("nonce"),
      json::field<&Wrap::key>("key"),
  };
  static constexpr json::Record record{"Wrap", fields};
  return record;
}

const json::Record& json_record(json::Type<Envelope>) {
  static constexpr json::Field fields[] = {
      json::field<&Envelope::v>("v"),
      json::field<&Envelope::to>("to"),
      json::field<&Envelope::nonce>("nonce"),
      json::field<&Envelope::body>("body"),
  };
  static constexpr json::Record record{"Envelope", fields};
  return record;
}

std::string write_envelope(const Envelope& e) {
  return json::to_text(e);
}

std::expected<Envelope, json::Error> read_envelope(std::string_view text) {
  return json::from_text<Envelope>(text);
}

std::vector<std::string> envelope_addressees(std::string_view text) {
  std::vector<std::string> out;
  auto e = read_envelope(text);
  if (!e) return out;
  out.reserve(e->to.size());
  for (auto& w : e->to) out.push_back(std::move(w.person));
  return out;
}

std::optional<Wrap> envelope_wrap_for(std::string_view text, std::string_view person) {
  auto e = read_envelope(text);
  if (!e || e->v != envelope_version) return std::nullopt;
  for (auto& w : e->to)
    if (w.person == person) return std::move(w);
  return std::nullopt;
}

std::optional<EnvelopeNonce> nonce_of(std::string_view base64) {
  auto bytes = text::from_base64(base64);
  if (!bytes || bytes->size() != EnvelopeNonce{}.size()) return std::nullopt;
  EnvelopeNonce nonce;
  std::copy(bytes->begin(), bytes->end(), nonce.begin());
  return nonce;
}

}  // namespace pelora::store
