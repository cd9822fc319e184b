#pragma once

// Signatures drawn on the screen for a role of a document version. A role of
// a version is signed once; a signature row is never changed or deleted, and
// the newest one names the version's PDF with every signature so far. The
// drawn image and that PDF are kept among the attachment files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::documents {

struct SignatureRow {
  std::string id;
  std::string document_row_id;
  std::string role;
  std::string signer;
  std::string png_sha256;
  std::string pdf_sha256;
  std::string signed_at;
  std::string actor;
  std::string actor_name;
  std::optional<std::string> device_name;
  std::optional<std::string> device_time;
  // Recorded by a queued action of this device that the server has not
  // acknowledged yet.
  bool not_yet_on_server = false;
  bool operator==(const SignatureRow&) const = default;
};
// The signatures of a case in the order they were recorded.
Result<std::vector<SignatureRow>> case_signatures(Store& store, std::string_view tenant, std::string_view case_id);

// The version's current PDF: that of its newest signature; absent while the
// version is unsigned.
Result<std::optional<std::string>> signed_pdf(Store& store, std::string_view tenant, std::string_view version_id);
Result<bool> signature_exists(Store& store, std::string_view tenant, std::string_view signature_id);
Result<bool> role_signed(Store& store, std::string_view tenant, std::string_view version_id, std::string_view role);
// Whether any version of the definition document of the case carries a
// signature (a signed document is not attached to a mail as it stands).
Result<bool> document_signed(Store& store, std::string_view tenant, std::string_view case_id,
                             std::string_view document_id);

struct NewSignature {
  std::string id;
  std::string case_id;
  std::string document_row_id;
  std::string role;
  std::string signer;
  std::string png_sha256;
  std::string pdf_sha256;
  std::uint64_t png_size = 0;
  std::uint64_t pdf_size = 0;
  std::string signed_at;
  std::string actor;
  std::string actor_name;
  std::optional<std::string> device_name;
  std::optional<std::string> device_time;
  std::optional<std::string> op_id;  // the queued action, on a device
};

// The text of the refusal of a second signature of one role.
inline constexpr std::string_view kRoleSigned = "Diese Rolle hat das Dokument schon unterschrieben.";

// Records a signature. A signature id already recorded changes nothing
// (false). A version that is not of the case is `UnknownDocument`; a role
// already signed is refused with `kRoleSigned`; the image and the PDF must
// be stored with their declared sizes (`AttachmentFileMissing`,
// `AttachmentSize`).
Result<bool> sign_document(Store& store, std::string_view tenant, const NewSignature& s);

}  // namespace pelora::store::documents
