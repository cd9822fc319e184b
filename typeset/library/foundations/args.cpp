#include "typeset/library/foundations/args.hpp"

namespace morvel::args {

std::optional<Arg> eat(Args& args) {
  const auto& items = args.items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!items[i].name) {
      auto& mut = args.make_mut();
      Arg out = std::move(mut[i]);
      mut.erase(mut.begin() + static_cast<std::ptrdiff_t>(i));
      return out;
    }
  return std::nullopt;
}

SourceResult<Arg> expect(Args& args, std::string_view what) {
  if (auto a = eat(args)) return std::move(*a);
  return fail_at(args.span, "missing argument: " + std::string(what));
}

std::optional<Arg> named(Args& args, std::string_view name) {
  std::optional<Arg> found;
  const auto& items = args.items();
  bool any = false;
  for (const auto& a : items)
    if (a.name && a.name->view() == name) any = true;
  if (!any) return std::nullopt;
  auto& mut = args.make_mut();
  for (auto it = mut.begin(); it != mut.end();) {
    if (it->name && it->name->view() == name) {
      found = std::move(*it);
      it = mut.erase(it);
    } else {
      ++it;
    }
  }
  return found;
}

std::vector<Arg> all_positional(Args& args) {
  std::vector<Arg> out;
  while (auto a = eat(args)) out.push_back(std::move(*a));
  return out;
}

SourceResult<std::monostate> finish(const Args& args) {
  for (const auto& a : args.items()) {
    if (a.name) return fail_at(a.span, "unexpected argument: " + std::string(a.name->view()));
    return fail_at(a.span, "unexpected argument");
  }
  return std::monostate{};
}

std::string cast_error(std::string_view expected, const Value& found) {
  if (found.is(Kind::None)) return "expected " + std::string(expected) + ", found none";
  return "expected " + std::string(expected) + ", found " + std::string(long_name(found));
}

SourceResult<std::int64_t> to_int(const Arg& arg) {
  if (arg.value.is(Kind::Int)) return arg.value.as<std::int64_t>();
  return fail_at(arg.value_span, cast_error("integer", arg.value));
}

SourceResult<double> to_float(const Arg& arg) {
  if (arg.value.is(Kind::Int)) return static_cast<double>(arg.value.as<std::int64_t>());
  if (arg.value.is(Kind::Float)) return arg.value.as<double>();
  return fail_at(arg.value_span, cast_error("float", arg.value));
}

SourceResult<bool> to_bool(const Arg& arg) {
  if (arg.value.is(Kind::Bool)) return arg.value.as<bool>();
  return fail_at(arg.value_span, cast_error("boolean", arg.value));
}

SourceResult<Str> to_str(const Arg& arg) {
  if (arg.value.is(Kind::Str)) return arg.value.as<Str>();
  if (arg.value.is(Kind::Symbol)) return arg.value.as<Symbol>().text;
  return fail_at(arg.value_span, cast_error("string", arg.value));
}

SourceResult<Array> to_array(const Arg& arg) {
  if (arg.value.is(Kind::Array)) return arg.value.as<Array>();
  return fail_at(arg.value_span, cast_error("array", arg.value));
}

SourceResult<Func> to_func(const Arg& arg) {
  if (arg.value.is(Kind::Func)) return arg.value.as<Func>();
  return fail_at(arg.value_span, cast_error("function", arg.value));
}

}  // namespace morvel::args
