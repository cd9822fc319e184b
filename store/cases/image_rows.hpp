#pragma once

// The attachments and signatures of a case as the server sends them inside a
// case image, and their inserts when the pulled case replaces the device's
// copy. They run inside the caller's transaction; the first failing insert
// ends them with its error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store {

struct AttachmentImage {
  std::string id;
  std::optional<std::string> field;
  std::string art, name, mime, sha256;
  std::optional<std::string> thumb_sha256;
  std::int64_t size = 0;
  std::string created_at, created_by, created_by_name;
  std::optional<std::string> title, removed_at, removed_by, removed_by_name;
};

struct SignatureImage {
  std::string id, document_row_id, role, signer, png_sha256, pdf_sha256, signed_at, actor, actor_name;
  std::optional<std::string> device_name, device_time;
};

// Each attachment is no longer refused on this device (the server holds it)
// and is inserted as received, not yet purged and with no queued action.
Status insert_attachment_images(Connection& c, std::string_view tenant, std::string_view case_id,
                                const std::vector<AttachmentImage>& images);
// Plain inserts: a signature id that exists already fails.
Status insert_signature_images(Connection& c, std::string_view tenant, std::string_view case_id,
                               const std::vector<SignatureImage>& images);

}  // namespace pelora::store
