#pragma once

// What the pull checks and fills in of the records it receives.

#include <string>
#include <string_view>
#include <vector>

#include "store/cases/process_definition.hpp"

namespace pelora::store {

// Whether every definition document of a pull page can be read.
bool pull_definitions_readable(const DefinitionReader& reader, const std::vector<std::string>& definition_jsons);

// Defaults of pulled record fields that may be absent.
inline constexpr std::string_view kDefaultProcess = "sterbefall";
inline constexpr std::string_view kDefaultStaffCompany = "f1";
inline constexpr std::string_view kDefaultLineKind = "goods";

}  // namespace pelora::store
