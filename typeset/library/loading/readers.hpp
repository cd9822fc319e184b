#pragma once
// The library's readers of data files (`read`, `json`, `toml`), bound into the
// global scope.
#include "typeset/library/foundations/func.hpp"
#include "typeset/library/foundations/scope.hpp"

namespace morvel {

void define_data_readers(Scope& scope);

// Each reader's function record.
const NativeFuncRecord& toml_func();
const NativeFuncRecord& json_func();

}  // namespace morvel
