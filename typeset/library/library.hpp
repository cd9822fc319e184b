#pragma once
// The native functions of the standard library and the constructors of the
// types, bound into the global scope.
#include "typeset/library/engine.hpp"

namespace morvel {

// The constructor of a type, or none for the types without one.
const NativeFuncRecord* type_constructor(const TypeRecord& type);
// A value as a function: functions as they are, types as their
// constructors; anything else fails with the message why.
HintedResult<Func> func_from_value(const Value& value);
// The constructor of a type as a function value, or why there is none.
HintedResult<Func> type_func(const TypeRecord& type);
// The definitions of a type (constants and methods), or none.
const Scope* type_scope(const TypeRecord& type);

}  // namespace morvel
