#pragma once
// Small checks around stored files and keys: the size of a stored attachment
// file, control and format characters in a text, and the text forms of a
// person's seal key.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/db/statement.hpp"

namespace pelora::store {

// The length in bytes of the stored attachment file with that hash; the
// database measures it, the bytes are never loaded. `AttachmentFileMissing`
// (carrying the hash) when no such file is stored.
Result<std::uint64_t> attachment_file_size(Connection& c, std::string_view tenant_id, std::string_view sha256);
// Whether a file with that hash is stored.
Result<bool> attachment_file_exists(Connection& c, std::string_view tenant_id, std::string_view sha256);

// The tables that keep stored files by their SHA-256.
enum class FileTable : unsigned char { Attachments, VehiclePapers, Pdfs, ProductPhotos, Music };

// The bytes of the stored file with that hash in the table; none when it is
// not stored. The one reader of a stored file's bytes.
Result<std::optional<Bytes>> stored_blob(Connection& c, FileTable table, std::string_view tenant_id,
                                         std::string_view sha256);

// The number of stored attachment and vehicle paper files of the tenant.
Result<std::int64_t> stored_file_count(Connection& c, std::string_view tenant);

// The largest signature image a document signature takes.
inline constexpr std::uint64_t kMaxSignatureImageBytes = 524288;

// True when the text holds a character below U+0020, one from U+007F to
// U+009F, or a Unicode format character (category Cf: soft hyphen,
// zero-width and direction marks, ...). Bytes that are not UTF-8 count as
// control characters.
bool has_control_chars(std::string_view text);

using SealKey = std::array<std::uint8_t, 32>;

// The X25519 public key of a 32-byte seal secret as 64 lower-case hex digits.
std::string seal_public_key_hex(std::span<const std::uint8_t, 32> secret);

// The 32 bytes of a key written as hex digits; none for a text that is not
// hex or not exactly 32 bytes. The working buffer is wiped either way.
std::optional<SealKey> parse_key_hex(std::string_view text);

}  // namespace pelora::store
