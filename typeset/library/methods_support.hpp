#pragma once
// What the method tables of the value types share: index arithmetic, the
// arguments of `at` and `slice`, and calling a callback with one value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "typeset/library/diag.hpp"
#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel::methods_support {

using Result = SourceResult<Value>;

std::string oob(std::string_view what, std::int64_t index, std::size_t len);
// A possibly negative index into `len` items; none when out of range.
std::optional<std::size_t> resolve_index(std::int64_t index, std::size_t len, bool inclusive = false);
// The `index` argument and optional `default` of `at` and `remove`: the
// resolved index, or the default value, or the out-of-bounds error.
SourceResult<std::variant<std::size_t, Value>> index_or_default(Args& a, std::size_t len, Span span);
// The `start`, optional `end` and `count` arguments of `slice`.
SourceResult<std::pair<std::size_t, std::size_t>> slice_range(Args& a, std::size_t len, std::string_view what,
                                                               Span span);
Result call1(Engine& engine, const Func& f, Value v, Span span);
SourceResult<bool> truthy(const Value& v, Span span);

// The methods of strings.
std::optional<Result> str_method(Engine& engine, Value& self, std::string_view name, Args& a, Span span);

}  // namespace morvel::methods_support
