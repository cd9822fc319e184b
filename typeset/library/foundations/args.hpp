#pragma once
// Taking a native function's parameters out of its call's arguments, and
// the casts of argument values to the types the function accepts.
#include <cstdint>
#include <optional>
#include <string_view>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel::args {

// Takes the first positional argument, if any.
std::optional<Arg> eat(Args& args);
// Takes the first positional argument or fails with "missing argument".
SourceResult<Arg> expect(Args& args, std::string_view what);
// Takes every named argument of that name; the last one counts.
std::optional<Arg> named(Args& args, std::string_view name);
// Takes all remaining positional arguments.
std::vector<Arg> all_positional(Args& args);
// Fails when an argument is left over.
SourceResult<std::monostate> finish(const Args& args);

// "expected {types}, found {type}".
std::string cast_error(std::string_view expected, const Value& found);

SourceResult<std::int64_t> to_int(const Arg& arg);
SourceResult<double> to_float(const Arg& arg);  // an integer is taken as a float
SourceResult<bool> to_bool(const Arg& arg);
SourceResult<Str> to_str(const Arg& arg);
SourceResult<Array> to_array(const Arg& arg);
SourceResult<Func> to_func(const Arg& arg);

}  // namespace morvel::args
