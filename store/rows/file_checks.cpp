#include "store/rows/file_checks.hpp"

#include <algorithm>

#include "support/crypto/secret_buffer.hpp"
#include "support/crypto/x25519.hpp"
#include "support/text/hex.hpp"

namespace pelora::store {

Result<std::uint64_t> attachment_file_size(Connection& c, std::string_view tenant_id, std::string_view sha256) {
  auto size = query_optional_row(c, "SELECT length(bytes) FROM attachment_files WHERE tenant_id = ?1 AND sha256 = ?2",
                                 {tenant_id, sha256}, [](const Row& r) { return r.u64(0); });
  if (!size) return std::unexpected(std::move(size.error()));
  if (!*size) return std::unexpected(Error::make<ErrorCode::AttachmentFileMissing>(std::string(sha256)));
  return **size;
}

Result<bool> attachment_file_exists(Connection& c, std::string_view tenant_id, std::string_view sha256) {
  return query_row(c, "SELECT EXISTS(SELECT 1 FROM attachment_files WHERE tenant_id = ?1 AND sha256 = ?2)",
                   {tenant_id, sha256}, col_flag);
}

Result<std::optional<Bytes>> stored_blob(Connection& c, FileTable table, std::string_view tenant_id,
                                         std::string_view sha256) {
  static constexpr std::string_view kSql[] = {
      "SELECT bytes FROM attachment_files WHERE tenant_id = ?1 AND sha256 = ?2",
      "SELECT bytes FROM vehicle_paper_files WHERE tenant_id = ?1 AND sha256 = ?2",
      "SELECT bytes FROM pdf_files WHERE tenant_id = ?1 AND sha256 = ?2",
      "SELECT bytes FROM product_photos WHERE tenant_id = ?1 AND sha256 = ?2",
      "SELECT bytes FROM music_files WHERE tenant_id = ?1 AND sha256 = ?2",
  };
  return query_optional_row(c, kSql[static_cast<std::size_t>(table)], {tenant_id, sha256},
                            [](const Row& r) { return r.bytes(0); });
}

Result<std::int64_t> stored_file_count(Connection& c, std::string_view tenant) {
  return query_row(c,
                   "SELECT (SELECT COUNT(*) FROM attachment_files WHERE tenant_id = ?1)"
                   " + (SELECT COUNT(*) FROM vehicle_paper_files WHERE tenant_id = ?1)",
                   {tenant}, col_integer);
}

namespace {

// Unicode general category Cf, as closed ranges of code points.
constexpr std::pair<char32_t, char32_t> kFormatRanges[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool is_format(char32_t cp) {
  return std::any_of(std::begin(kFormatRanges), std::end(kFormatRanges),
                     [cp](const auto& r) { return r.first <= cp && cp <= r.second; });
}

// Decodes one UTF-8 sequence at `i`; none for a malformed one.
std::optional<char32_t> next_code_point(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return std::nullopt;
  char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b >> 6) != 0x2) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  i += len;
  return cp;
}

}  // namespace

bool has_control_chars(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto cp = next_code_point(text, i);
    if (!cp) return true;
    if (*cp < 0x20 || (*cp >= 0x7F && *cp <= 0x9F) || is_format(*cp)) return true;
  }
  return false;
}

std::string seal_public_key_hex(std::span<const std::uint8_t, 32> secret) {
  auto key = crypto::x25519_public_key(ByteView(secret.data(), secret.size()));
  // A 32-byte secret always has a public key.
  return key ? text::to_hex(ByteView(key->data(), key->size())) : std::string();
}

std::optional<SealKey> parse_key_hex(std::string_view text) {
  crypto::SecretBuffer work(text.size() / 2 + 1);
  auto decoded = text::from_hex_into(text, work.span());
  std::optional<SealKey> out;
  if (decoded && *decoded == 32) {
    out.emplace();
    std::copy_n(work.data(), 32, out->begin());
  }
  return out;  // `work` wipes itself when freed
}

}  // namespace pelora::store
