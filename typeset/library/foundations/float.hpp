#pragma once
// The definitions of the float type: the constants `inf` and `nan`, the
// tests `is-nan` and `is-infinite`, `signum`, and the conversions to and
// from the bytes of the binary32 and binary64 formats.
#include "typeset/library/foundations/scope.hpp"

namespace morvel {

const Scope& float_scope();

}  // namespace morvel
