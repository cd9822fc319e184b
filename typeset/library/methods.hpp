#pragma once
// Methods of the value types: called as `value.name(..)`. Mutating methods
// (`push`, `pop`, `insert`, `remove`) work on the value in place.
#include <optional>
#include <string_view>

#include "typeset/library/diag.hpp"
#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel {

bool is_mutating_method(std::string_view name);
// Calls the method on `self`; none when the type has no such method.
std::optional<SourceResult<Value>> call_method(Engine& engine, Value& self, std::string_view name, Args& args,
                                               Span span);

}  // namespace morvel
