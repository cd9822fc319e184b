#include "support/crypto/argon2.hpp"

#include <argon2.h>

namespace pelora::crypto {
namespace {

// Argon2's context takes non-const pointers but, without the clearing flags, only reads them.
std::uint8_t* in(ByteView bytes) {
  return bytes.empty() ? nullptr : const_cast<std::uint8_t*>(bytes.data());
}

}  // namespace

std::expected<SecretBuffer, CryptoError> argon2id(const Argon2Input& input, const Argon2Params& params,
                                                  std::size_t out_len) {
  if (out_len < ARGON2_MIN_OUTLEN || out_len > 1024) return std::unexpected(CryptoError::invalid_length);
  SecretBuffer out(out_len);
  argon2_context ctx{};
  ctx.out = out.data();
  ctx.outlen = static_cast<std::uint32_t>(out_len);
  ctx.pwd = in(input.password);
  ctx.pwdlen = static_cast<std::uint32_t>(input.password.size());
  ctx.salt = in(input.salt);
  ctx.saltlen = static_cast<std::uint32_t>(input.salt.size());
  ctx.secret = in(input.secret);
  ctx.secretlen = static_cast<std::uint32_t>(input.secret.size());
  ctx.ad = in(input.associated_data);
  ctx.adlen = static_cast<std::uint32_t>(input.associated_data.size());
  ctx.t_cost = params.t_cost;
  ctx.m_cost = params.m_cost_kib;
  ctx.lanes = params.lanes;
  ctx.threads = params.lanes;
  ctx.version = ARGON2_VERSION_13;
  ctx.allocate_cbk = nullptr;
  ctx.free_cbk = nullptr;
  ctx.flags = ARGON2_DEFAULT_FLAGS;
  const int rc = argon2_ctx(&ctx, Argon2_id);
  if (rc == ARGON2_MEMORY_ALLOCATION_ERROR || rc == ARGON2_THREAD_FAIL) return std::unexpected(CryptoError::backend);
  if (rc != ARGON2_OK) return std::unexpected(CryptoError::refused);
  return out;
}

}  // namespace pelora::crypto
