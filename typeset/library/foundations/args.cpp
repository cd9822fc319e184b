#include "typeset/library/foundations/args.hpp"

#include "typeset/library/foundations/func.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/library.hpp"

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
  return missing_argument(args, what);
}

std::unexpected<Diags> missing_argument(const Args& args, std::string_view name) {
  for (const auto& a : args.items())
    if (a.name && a.name->view() == name) {
      const std::string n(name);
      return fail_at(a.span, HintedString("the argument `" + n + "` is positional", {"try removing `" + n + ":`"}));
    }
  return fail_at(args.span, "missing argument: " + std::string(name));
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

SourceResult<std::vector<Arg>> take_positional(Args& args, std::size_t count) {
  std::vector<Arg> out;
  while (out.size() < count) {
    auto a = eat(args);
    if (!a) return fail_at(args.span, "not enough arguments");
    out.push_back(std::move(*a));
  }
  return out;
}

Args take_all(Args& args) {
  Args out(args.span, std::move(args.make_mut()));
  args = Args(args.span, {});
  return out;
}

HintedResult<Value> named_field(const Args& args, std::string_view name) {
  const auto& items = args.items();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->name && it->name->view() == name) return it->value;
  return std::unexpected(HintedString("no named argument " + repr_text::str(name)));
}

Array to_pos(const Args& args) {
  std::vector<Value> out;
  for (const auto& a : args.items())
    if (!a.name) out.push_back(a.value);
  return Array(std::move(out));
}

Dict to_named(const Args& args) {
  Dict out;
  for (const auto& a : args.items())
    if (a.name) out.insert(*a.name, a.value);
  return out;
}

Args concat(Args first, const Args& second) {
  auto& items = first.make_mut();
  std::erase_if(items, [&](const Arg& a) {
    if (!a.name) return false;
    for (const auto& b : second.items())
      if (b.name && *b.name == *a.name) return true;
    return false;
  });
  for (const auto& b : second.items()) items.push_back(b);
  first.span = Span::detached();
  return first;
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

SourceResult<Func> to_func(const Arg& arg) { return at(arg.value_span, func_from_value(arg.value)); }

SourceResult<Dict> to_dict(const Arg& arg) {
  if (arg.value.is(Kind::Dict)) return arg.value.as<Dict>();
  return fail_at(arg.value_span, cast_error("dictionary", arg.value));
}

SourceResult<std::int64_t> to_non_negative_int(const Arg& arg) {
  MV_TRY(n, to_int(arg));
  if (n < 0) return fail_at(arg.value_span, "number must be at least zero");
  return n;
}

SourceResult<std::uint32_t> to_u32(const Arg& arg) {
  MV_TRY(n, to_non_negative_int(arg));
  if (n > 0xFFFFFFFFLL) return fail_at(arg.value_span, "number too large");
  return static_cast<std::uint32_t>(n);
}

SourceResult<Value> to_any(const Arg& arg) { return arg.value; }

}  // namespace morvel::args
