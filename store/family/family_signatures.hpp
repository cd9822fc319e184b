#pragma once

// Signature requests of the family link: the house asks the family to sign
// one role of one document version over the link. The server alone keeps
// them; a device store refuses these calls with `ServerOnly`.

#include <optional>
#include <string>
#include <string_view>

#include "store/db/store.hpp"

namespace pelora::store::family {

struct SignatureRequest {
  std::string id;
  std::string case_id;
  std::string document_row_id;
  std::string role;
  std::string requested_by;
  std::string requested_at;
  std::optional<std::string> signed_at;
  std::optional<std::string> ended_at;

  // Open while neither signed nor withdrawn.
  bool open() const { return !signed_at && !ended_at; }
};

// The request with the given id; absent when there is none.
Result<std::optional<SignatureRequest>> signature_request(Connection& c, std::string_view tenant_id,
                                                          std::string_view id);

// Records the family's signature at `signed_at`. A request that is unknown,
// of another case or of another document version is `UnknownFamilySignature`;
// one already signed or withdrawn is refused with
// "Diese Bitte um Unterschrift ist nicht mehr offen.".
Result<SignatureRequest> sign_family_request(Store& store, std::string_view tenant_id, std::string_view id,
                                             std::string_view case_id, std::string_view document_row_id,
                                             std::string_view signed_at);

}  // namespace pelora::store::family
