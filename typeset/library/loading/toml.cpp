// `toml` and `toml.encode`: TOML documents to dictionaries and back.
#include <sstream>

#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/loading/loaded.hpp"
#include "typeset/library/loading/readers.hpp"
#include "typeset/utils/toml_order.hpp"

namespace morvel {

namespace {

Datetime from_toml(const toml::date* d, const toml::time* t) {
  Datetime out;
  if (d) out.date = Date{d->year, d->month, d->day};
  if (t) out.time = Time{t->hour, t->minute, t->second};
  return out;
}

Value from_toml(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string: return Value(Str(std::string(*node.as_string())));
    case toml::node_type::integer: return Value(node.as_integer()->get());
    case toml::node_type::floating_point: return Value(node.as_floating_point()->get());
    case toml::node_type::boolean: return Value(node.as_boolean()->get());
    case toml::node_type::date: return Value(from_toml(&node.as_date()->get(), nullptr));
    case toml::node_type::time: return Value(from_toml(nullptr, &node.as_time()->get()));
    case toml::node_type::date_time: {
      const auto& dt = node.as_date_time()->get();
      return Value(from_toml(&dt.date, &dt.time));
    }
    case toml::node_type::array: {
      std::vector<Value> items;
      for (const auto& item : *node.as_array()) items.push_back(from_toml(item));
      return Value(Array(std::move(items)));
    }
    case toml::node_type::table: {
      Dict d;
      for (const auto& [key, item] : in_document_order(*node.as_table())) d.insert(Str(key), from_toml(*item));
      return Value(std::move(d));
    }
    default: return Value();
  }
}

// Values without a TOML form are written as their repr; none is left out.
template <typename Container, typename Add>
void put_value(const Value& v, Add&& add);

toml::table to_table(const Dict& dict);

toml::array to_array(const Array& array) {
  toml::array out;
  for (const auto& item : array.items()) put_value<toml::array>(item, [&](auto&& x) { out.push_back(std::move(x)); });
  return out;
}

toml::table to_table(const Dict& dict) {
  toml::table out;
  for (const auto& [key, item] : dict.entries())
    put_value<toml::table>(item, [&](auto&& x) { out.insert(std::string(key.view()), std::move(x)); });
  return out;
}

template <typename Container, typename Add>
void put_value(const Value& v, Add&& add) {
  switch (v.kind()) {
    case Kind::None: return;
    case Kind::Str: add(std::string(v.as<Str>().view())); return;
    case Kind::Symbol: add(std::string(v.as<Symbol>().text.view())); return;
    case Kind::Int: add(v.as<std::int64_t>()); return;
    case Kind::Float: add(v.as<double>()); return;
    case Kind::Bool: add(v.as<bool>()); return;
    case Kind::Array: add(to_array(v.as<Array>())); return;
    case Kind::Dict: add(to_table(v.as<Dict>())); return;
    case Kind::Datetime: {
      const auto& dt = v.as<Datetime>();
      const auto date = dt.date ? std::optional(toml::date{dt.date->year, dt.date->month, dt.date->day}) : std::nullopt;
      const auto time = dt.time ? std::optional(toml::time{dt.time->hour, dt.time->minute, dt.time->second}) : std::nullopt;
      if (date && time) add(toml::date_time{*date, *time});
      else if (date) add(*date);
      else add(*time);
      return;
    }
    default: add(repr(v)); return;
  }
}

SourceResult<Value> toml_fn(Engine& engine, Args& a) {
  MV_TRY(source, args::expect(a, "source"));
  MV_CHECK(args::finish(a));
  MV_TRY(loaded, load_source(engine, source));
  MV_TRY(text, loaded_text(loaded));
  toml::parse_result parsed = toml::parse(text);
  if (parsed) return from_toml(parsed.table());
  const auto& begin = parsed.error().source().begin;
  ReportPos pos;
  if (begin.line > 0 && begin.column > 0) pos.line_col = std::pair(begin.line - 1, begin.column - 1);
  return std::unexpected(
      Diags{loaded_error(loaded, pos, "failed to parse TOML (" + std::string(parsed.error().description()) + ")")});
}

SourceResult<Value> toml_encode_fn(Engine&, Args& a) {
  MV_TRY(value, args::expect(a, "value"));
  MV_TRY(dict, args::to_dict(value));
  MV_TRY(pretty, args::named(a, "pretty", args::to_bool));
  MV_CHECK(args::finish(a));
  std::ostringstream out;
  const toml::table table = to_table(dict);
  if (pretty.value_or(true)) out << toml::toml_formatter(table);
  else out << toml::toml_formatter(table, toml::format_flags::none);
  return Value(Str(out.str()));
}

const NativeFuncRecord kTomlEncode{toml_encode_fn, "encode", "Encode TOML", "toml::encode"};

const Scope* toml_scope() {
  static const Scope scope = [] {
    Scope s;
    s.define_func(kTomlEncode);
    return s;
  }();
  return &scope;
}

const NativeFuncRecord kToml{toml_fn, "toml", "TOML", "toml", false, toml_scope};

}  // namespace

const NativeFuncRecord& toml_func() { return kToml; }

}  // namespace morvel
