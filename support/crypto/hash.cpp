#include "support/crypto/hash.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>

#include <cstdio>
#include <cstdlib>

namespace pelora::crypto {
namespace {

// Digest failures happen only when the library itself is broken (out of memory): stop rather than
// hand out a digest of zeros that a caller would trust.
[[noreturn]] void digest_fault(const char* what) {
  std::fprintf(stderr, "fatal: %s failed in the cryptographic library\n", what);
  std::abort();
}

template <std::size_t N>
std::array<std::uint8_t, N> one_shot(const EVP_MD* md, ByteView data, const char* what) {
  std::array<std::uint8_t, N> out{};
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 || len != N) digest_fault(what);
  return out;
}

template <std::size_t N>
std::array<std::uint8_t, N> hmac(const EVP_MD* md, ByteView key, ByteView data, const char* what) {
  std::array<std::uint8_t, N> out{};
  unsigned int len = 0;
  static const std::uint8_t empty = 0;
  const void* k = key.empty() ? &empty : key.data();
  if (HMAC(md, k, static_cast<int>(key.size()), data.empty() ? &empty : data.data(), data.size(), out.data(), &len) ==
          nullptr ||
      len != N) {
    digest_fault(what);
  }
  return out;
}

}  // namespace

Sha256Digest sha256(ByteView data) {
  return one_shot<32>(EVP_sha256(), data, "SHA-256");
}
Sha1Digest sha1(ByteView data) {
  return one_shot<20>(EVP_sha1(), data, "SHA-1");
}

struct Sha256::State {
  EVP_MD_CTX* ctx = nullptr;
  ~State() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : state_(std::make_unique<State>()) {
  state_->ctx = EVP_MD_CTX_new();
  if (state_->ctx == nullptr || EVP_DigestInit_ex(state_->ctx, EVP_sha256(), nullptr) != 1) digest_fault("SHA-256");
}
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

Sha256& Sha256::update(ByteView data) {
  if (!data.empty() && EVP_DigestUpdate(state_->ctx, data.data(), data.size()) != 1) digest_fault("SHA-256");
  return *this;
}

Sha256Digest Sha256::finish() {
  Sha256Digest out{};
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(state_->ctx, out.data(), &len) != 1 || len != out.size() ||
      EVP_DigestInit_ex(state_->ctx, EVP_sha256(), nullptr) != 1) {
    digest_fault("SHA-256");
  }
  return out;
}

Sha1Digest hmac_sha1(ByteView key, ByteView data) {
  return hmac<20>(EVP_sha1(), key, data, "HMAC-SHA1");
}
Sha256Digest hmac_sha256(ByteView key, ByteView data) {
  return hmac<32>(EVP_sha256(), key, data, "HMAC-SHA256");
}

std::expected<SecretBuffer, CryptoError> hkdf_sha256(ByteView salt, ByteView ikm, ByteView info, std::size_t length) {
  if (length == 0 || length > 255 * 32) return std::unexpected(CryptoError::invalid_length);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr);
  if (ctx == nullptr) return std::unexpected(CryptoError::backend);
  SecretBuffer out(length);
  std::size_t out_len = length;
  static const std::uint8_t zero_salt[32] = {};
  const bool ok =
      EVP_PKEY_derive_init(ctx) == 1 && EVP_PKEY_CTX_set_hkdf_md(ctx, EVP_sha256()) == 1 &&
      (salt.empty() ? EVP_PKEY_CTX_set1_hkdf_salt(ctx, zero_salt, sizeof zero_salt)
                    : EVP_PKEY_CTX_set1_hkdf_salt(ctx, salt.data(), static_cast<int>(salt.size()))) == 1 &&
      EVP_PKEY_CTX_set1_hkdf_key(ctx, ikm.empty() ? zero_salt : ikm.data(), static_cast<int>(ikm.size())) == 1 &&
      (info.empty() || EVP_PKEY_CTX_add1_hkdf_info(ctx, info.data(), static_cast<int>(info.size())) == 1) &&
      EVP_PKEY_derive(ctx, out.data(), &out_len) == 1 && out_len == length;
  EVP_PKEY_CTX_free(ctx);
  if (!ok) return std::unexpected(CryptoError::backend);
  return out;
}

}  // namespace pelora::crypto
