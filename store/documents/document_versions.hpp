#pragma once

// The versions of a case's documents and their PDFs. A version is inserted
// without a PDF; then either its PDF is set (once: a version that has one
// keeps it) or the reason its render failed is noted, which a later render
// may still replace by the PDF. PDF bytes are kept once per hash.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cases/case_records.hpp"
#include "store/db/store.hpp"

namespace pelora::store::documents {

// The lower-case hex SHA-256 under which the bytes are stored.
std::string file_hash(const Bytes& bytes);

// Inserts a version; a version whose idempotency key is known already is
// left as it is. True when the row was written.
Result<bool> insert_version(Store& store, std::string_view tenant, const DocumentRecord& version);

// Stores the PDF of a version that has none yet, clearing a noted render
// error. False (and nothing written) when the version already has its PDF
// or does not exist.
Result<bool> set_pdf(Store& store, std::string_view tenant, std::string_view version_id, const Bytes& pdf,
                     std::string_view rendered_with);
// Notes why the render of a version failed, while it has no PDF. False when
// it has one (or the version does not exist).
Result<bool> record_render_error(Store& store, std::string_view tenant, std::string_view version_id,
                                 std::string_view error);

// The bytes of one PDF; absent when not held.
Result<std::optional<Bytes>> pdf_bytes(Store& store, std::string_view tenant, std::string_view sha256);

// Which row names a PDF, checked in this order: a document version, a
// deregistration letter, an invoice, an invoice reminder.
enum class PdfOwnerKind : std::uint8_t { Document, Deregistration, Invoice, Reminder };
struct PdfOwner {
  PdfOwnerKind kind = PdfOwnerKind::Document;
  std::string row_id;
  std::optional<std::string> case_id;
  bool operator==(const PdfOwner&) const = default;
};
Result<std::optional<PdfOwner>> pdf_owner(Store& store, std::string_view tenant, std::string_view sha256);

// Whether the case has a version still without PDF.
Result<bool> case_has_version_without_pdf(Store& store, std::string_view tenant, std::string_view case_id);
// The cases that have a version without PDF, by case id.
Result<std::vector<std::string>> cases_with_version_without_pdf(Store& store, std::string_view tenant);
// The definition document a version of the case is of; absent when the
// version is unknown or of another case.
Result<std::optional<std::string>> document_of_version(Store& store, std::string_view tenant,
                                                       std::string_view version_id, std::string_view case_id);

// The PDFs this database names but does not hold, in the order a device
// fetches them: the current versions of documents of cases with open steps,
// then invoices, then everything else; within each by hash.
Result<std::vector<std::string>> missing_pdfs(Store& store, std::string_view tenant);

}  // namespace pelora::store::documents
