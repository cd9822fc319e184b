#pragma once
// Taking a native function's parameters out of its call's arguments, and
// the casts of argument values to the types the function accepts.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel::args {

// Takes the first positional argument, if any.
std::optional<Arg> eat(Args& args);
// Takes the first positional argument or fails with "missing argument".
SourceResult<Arg> expect(Args& args, std::string_view what);
// The error for a required positional parameter that was not given: it
// says so at a named argument of that name, else at the list's span.
std::unexpected<Diags> missing_argument(const Args& args, std::string_view name);
// Takes every named argument of that name; the last one counts.
std::optional<Arg> named(Args& args, std::string_view name);
// Takes every named argument of that name, casting each as it is taken: the
// first that does not cast fails, otherwise the last one counts.
template <typename T>
SourceResult<std::optional<T>> named(Args& args, std::string_view name, SourceResult<T> (*cast)(const Arg&)) {
  std::optional<T> out;
  auto& items = args.make_mut();
  for (std::size_t i = 0; i < items.size();) {
    if (!items[i].name || items[i].name->view() != name) {
      ++i;
      continue;
    }
    Arg arg = std::move(items[i]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    MV_TRY(v, cast(arg));
    out = std::move(v);
  }
  return out;
}
// Takes all remaining positional arguments.
std::vector<Arg> all_positional(Args& args);
// Takes all remaining positional arguments and casts each; every value that
// does not cast is reported, in order, and then nothing is given.
template <typename T>
SourceResult<std::vector<T>> collect_positional(Args& args, SourceResult<T> (*cast)(const Arg&)) {
  std::vector<T> out;
  Diags errors;
  for (auto& arg : all_positional(args)) {
    auto v = cast(arg);
    if (v) out.push_back(std::move(*v));
    else errors.insert(errors.end(), v.error().begin(), v.error().end());
  }
  if (!errors.empty()) return std::unexpected(std::move(errors));
  return out;
}
// Takes the first `count` positional arguments, or fails with "not enough
// arguments" when fewer are left.
SourceResult<std::vector<Arg>> take_positional(Args& args, std::size_t count);
// Moves every argument into a new list with the same span.
Args take_all(Args& args);
// Fails when an argument is left over.
SourceResult<std::monostate> finish(const Args& args);

// The value of the last named argument of that name, for field access.
HintedResult<Value> named_field(const Args& args, std::string_view name);
// The positional values in order, and the named ones as a dictionary (a
// repeated name keeps its first place and its last value).
Array to_pos(const Args& args);
Dict to_named(const Args& args);
// `first + second`: named arguments of the first that the second gives again
// are dropped; the result has no span.
Args concat(Args first, const Args& second);

// "expected {types}, found {type}".
std::string cast_error(std::string_view expected, const Value& found);

SourceResult<std::int64_t> to_int(const Arg& arg);
SourceResult<double> to_float(const Arg& arg);  // an integer is taken as a float
SourceResult<bool> to_bool(const Arg& arg);
SourceResult<Str> to_str(const Arg& arg);
SourceResult<Array> to_array(const Arg& arg);
SourceResult<Func> to_func(const Arg& arg);
SourceResult<Dict> to_dict(const Arg& arg);
SourceResult<std::int64_t> to_non_negative_int(const Arg& arg);  // at least 0
SourceResult<std::uint32_t> to_u32(const Arg& arg);
SourceResult<Value> to_any(const Arg& arg);

}  // namespace morvel::args
