#include "store/cases/pulled_records.hpp"

#include <algorithm>

namespace pelora::store {

bool pull_definitions_readable(const DefinitionReader& reader, const std::vector<std::string>& definition_jsons) {
  return std::all_of(definition_jsons.begin(), definition_jsons.end(),
                     [&](const std::string& json) { return read_definition(reader, json).has_value(); });
}

}  // namespace pelora::store
