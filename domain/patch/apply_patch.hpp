#pragma once
// Applying the field inputs of one user action to a case: all or nothing, with
// fields declared as copies of others kept in step with their sources.

#include <expected>
#include <map>
#include <string>

#include "domain/cases/case.hpp"
#include "domain/patch/field_input.hpp"
#include "domain/schema/schema.hpp"

namespace pelora::domain {

// Field inputs by key, applied in ascending key order.
using Patch = std::map<std::string, FieldInput, std::less<>>;

// On error the case is left exactly as it was; the error names the smallest
// refused key.
std::expected<void, PatchError> apply_patch(Case& c, const Patch& patch, const Schema& schema);

}  // namespace pelora::domain
