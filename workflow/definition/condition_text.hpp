#pragma once
// Field conditions as short German texts for the user, and whether answered
// fields changed between two sets of values.
#include <string>
#include <string_view>
#include <vector>

#include "domain/cases/condition.hpp"
#include "domain/schema/schema.hpp"

namespace pelora::workflow {

// One text for the condition itself, then one for each of its `or`
// alternatives (their own alternatives are not followed).
std::vector<std::string> condition_texts(const domain::Applicability& condition, const domain::Schema& schema);

// Whether a key of `first_keys`, then of `second_keys`, has a value in
// `before` that `after` lacks or holds differently.
bool fields_changed(const std::vector<std::string>& first_keys, const std::vector<std::string>& second_keys,
                    const domain::FieldValues& before, const domain::FieldValues& after);

}  // namespace pelora::workflow
