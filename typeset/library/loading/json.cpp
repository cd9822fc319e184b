// `json` and `json.encode`: JSON texts to values and back. Objects keep the
// order in which their keys first occur; a repeated key takes its last value.
#include <cmath>

#include "support/json/value.hpp"
#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/loading/loaded.hpp"
#include "typeset/library/loading/readers.hpp"

namespace morvel {

namespace {

namespace pj = pelora::json;

Value from_json(const pj::Value& v) {
  switch (v.kind()) {
    case pj::Value::Kind::null: return Value();
    case pj::Value::Kind::boolean: return Value(v.as_bool());
    case pj::Value::Kind::unsigned_int: {
      const auto u = v.as_unsigned();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return Value(static_cast<double>(u));
      return Value(static_cast<std::int64_t>(u));
    }
    case pj::Value::Kind::signed_int: return Value(v.as_signed());
    case pj::Value::Kind::floating: return Value(v.as_double());
    case pj::Value::Kind::string: return Value(Str(v.as_string()));
    case pj::Value::Kind::array: {
      std::vector<Value> items;
      items.reserve(v.as_array().size());
      for (const auto& item : v.as_array()) items.push_back(from_json(item));
      return Value(Array(std::move(items)));
    }
    case pj::Value::Kind::object: {
      Dict d;
      for (const auto& [key, item] : v.as_object()) d.insert(Str(key), from_json(item));
      return Value(std::move(d));
    }
  }
  return Value();
}

// Values without a JSON form are written as their repr.
pj::Value to_json(const Value& v) {
  switch (v.kind()) {
    case Kind::None: return pj::Value();
    case Kind::Bool: return pj::Value(v.as<bool>());
    case Kind::Int: return pj::Value(v.as<std::int64_t>());
    case Kind::Float: return std::isfinite(v.as<double>()) ? pj::Value(v.as<double>()) : pj::Value();
    case Kind::Str: return pj::Value(std::string(v.as<Str>().view()));
    case Kind::Symbol: return pj::Value(std::string(v.as<Symbol>().text.view()));
    case Kind::Array: {
      pj::Array out;
      for (const auto& item : v.as<Array>().items()) out.push_back(to_json(item));
      return pj::Value(std::move(out));
    }
    case Kind::Dict: {
      pj::Object out;
      for (const auto& [key, item] : v.as<Dict>().entries()) out.emplace_back(std::string(key.view()), to_json(item));
      return pj::Value(std::move(out));
    }
    default: return pj::Value(repr(v));
  }
}

SourceResult<Value> json_fn(Engine& engine, Args& a) {
  MV_TRY(source, args::expect(a, "source"));
  MV_CHECK(args::finish(a));
  MV_TRY(loaded, load_source(engine, source));
  const auto data = loaded.data.view();
  if (data.starts_with("\xEF\xBB\xBF")) {
    auto d = loaded_error(loaded, ReportPos{std::nullopt, std::pair(0u, 0u)},
                          "failed to parse JSON (unexpected Byte Order Mark)");
    d.with_hint("JSON requires UTF-8 without a BOM");
    return std::unexpected(Diags{std::move(d)});
  }
  auto parsed = pj::parse_buffered(data);
  if (!parsed) {
    const auto& e = parsed.error();
    ReportPos pos;
    if (e.placed())
      pos.line_col = std::pair(e.line > 0 ? e.line - 1 : 0u, e.column > 0 ? e.column - 1 : 0u);
    return std::unexpected(Diags{loaded_error(loaded, pos, "failed to parse JSON (" + e.to_string() + ")")});
  }
  return from_json(*parsed);
}

SourceResult<Value> json_encode_fn(Engine&, Args& a) {
  MV_TRY(value, args::expect(a, "value"));
  MV_TRY(pretty, args::named(a, "pretty", args::to_bool));
  MV_CHECK(args::finish(a));
  const auto tree = to_json(value.value);
  return Value(Str(pretty.value_or(true) ? pj::to_pretty_text(tree) : pj::to_text(tree)));
}

const NativeFuncRecord kJsonEncode{json_encode_fn, "encode", "Encode JSON", "json::encode"};

const Scope* json_scope() {
  static const Scope scope = [] {
    Scope s;
    s.define_func(kJsonEncode);
    return s;
  }();
  return &scope;
}

const NativeFuncRecord kJson{json_fn, "json", "JSON", "json", false, json_scope};

}  // namespace

const NativeFuncRecord& json_func() { return kJson; }

}  // namespace morvel
