#include "store/cases/ref_fields.hpp"

#include <algorithm>

namespace pelora::store {

bool has_ref_field(const domain::Schema& schema, std::string_view key) {
  const domain::FieldDecl* decl = schema.field(key);
  if (!decl) return false;
  if (decl->type == domain::FieldKind::Ref) return true;
  return std::any_of(decl->fields.begin(), decl->fields.end(),
                     [](const domain::FieldDecl& sub) { return sub.type == domain::FieldKind::Ref; });
}

}  // namespace pelora::store
