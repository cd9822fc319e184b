#include "store/family/family_signatures.hpp"

#include <utility>

#include "store/db/column_table.hpp"

namespace pelora::store::family {
namespace {

constexpr std::string_view kNoLongerOpen = "Diese Bitte um Unterschrift ist nicht mehr offen.";

Result<Tenant> server_only(Store& store, std::string_view tenant_id) {
  auto t = store.guard(tenant_id);
  if (!t) return t;
  auto device = store.is_device();
  if (!device) return std::unexpected(std::move(device.error()));
  if (*device) return std::unexpected(Error::make<ErrorCode::ServerOnly>());
  return t;
}

}  // namespace

constexpr auto kSignatureRequestRow = column_table(
    column<&SignatureRequest::id>("id"), column<&SignatureRequest::case_id>("case_id"),
    column<&SignatureRequest::document_row_id>("document_row_id"), column<&SignatureRequest::role>("role"),
    column<&SignatureRequest::requested_by>("requested_by"), column<&SignatureRequest::requested_at>("requested_at"),
    column<&SignatureRequest::signed_at>("signed_at"), column<&SignatureRequest::ended_at>("ended_at"));

Result<std::optional<SignatureRequest>> signature_request(Connection& c, std::string_view tenant_id,
                                                          std::string_view id) {
  return query_optional_row(
      c, kSignatureRequestRow.select("FROM family_signature_requests WHERE tenant_id = ?1 AND id = ?2"),
      {tenant_id, id}, kSignatureRequestRow);
}

Result<SignatureRequest> sign_family_request(Store& store, std::string_view tenant_id, std::string_view id,
                                             std::string_view case_id, std::string_view document_row_id,
                                             std::string_view signed_at) {
  auto g = server_only(store, tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Result<SignatureRequest> {
    auto found = signature_request(c, tenant_id, id);
    if (!found) return std::unexpected(std::move(found.error()));
    if (!*found || (*found)->case_id != case_id || (*found)->document_row_id != document_row_id)
      return std::unexpected(Error::make<ErrorCode::UnknownFamilySignature>(std::string(id)));
    SignatureRequest& request = **found;
    if (!request.open()) return std::unexpected(Error::make<ErrorCode::InvalidInput>(std::string(kNoLongerOpen)));
    auto changed = execute(c, "UPDATE family_signature_requests SET signed_at = ?3 WHERE tenant_id = ?1 AND id = ?2",
                           {tenant_id, id, signed_at});
    if (!changed) return std::unexpected(std::move(changed.error()));
    request.signed_at = std::string(signed_at);
    return std::move(request);
  });
}

}  // namespace pelora::store::family
