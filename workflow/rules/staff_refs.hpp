#pragma once
// The staff that a case field names: a reference to a person, or the people
// named in the rows of a list whose columns hold such references.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/schema/schema.hpp"

namespace pelora::workflow::rules {

// The staff ids a field names, each once in the order of first mention;
// none when the field is not declared as a staff reference (nor as a list
// with a staff column), an empty list when it holds nobody.
std::optional<std::vector<std::string>> ref_field_of(std::string_view key, const domain::Schema& schema,
                                                     domain::ValueLookup lookup);

// The staff activity a staff reference field (or a list's first staff
// column) declares.
std::optional<std::string> staff_activity_of(std::string_view key, const domain::Schema& schema);

}  // namespace pelora::workflow::rules
