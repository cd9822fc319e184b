#pragma once

// Reference fields of a case schema.

#include <string_view>

#include "domain/schema/schema.hpp"

namespace pelora::store {

// Whether the schema declares a reference field under the key, directly or
// as the reference part of a compound field.
bool has_ref_field(const domain::Schema& schema, std::string_view key);

}  // namespace pelora::store
