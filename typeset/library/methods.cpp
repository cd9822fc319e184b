#include "typeset/library/methods.hpp"

#include <algorithm>

#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/library.hpp"
#include "typeset/library/methods_support.hpp"

namespace morvel {

// ---- shared by the method tables ----

namespace methods_support {

std::string oob(std::string_view what, std::int64_t index, std::size_t len) {
  return std::string(what) + " index out of bounds (index: " + std::to_string(index) + ", len: " + std::to_string(len) +
         ")";
}

// A possibly negative index into `len` items; none when out of range.
std::optional<std::size_t> resolve_index(std::int64_t index, std::size_t len, bool inclusive) {
  const auto n = static_cast<std::int64_t>(len);
  const std::int64_t i = index < 0 ? n + index : index;
  if (i < 0 || i > n || (!inclusive && i == n)) return std::nullopt;
  return static_cast<std::size_t>(i);
}

// The `index` argument and optional `default` of `at` and `remove`: the
// resolved index, or the default value, or the out-of-bounds error.
SourceResult<std::variant<std::size_t, Value>> index_or_default(Args& a, std::size_t len, Span span) {
  MV_TRY(i, args::expect(a, "index"));
  MV_TRY(index, args::to_int(i));
  auto def = args::named(a, "default");
  MV_CHECK(args::finish(a));
  if (auto at = resolve_index(index, len)) return *at;
  if (def) return std::move(def->value);
  return fail_at(span, oob("array", index, len) + " and no default value was specified");
}

// The `start`, optional `end` and `count` arguments of `slice`.
SourceResult<std::pair<std::size_t, std::size_t>> slice_range(Args& a, std::size_t len, std::string_view what,
                                                               Span span) {
  MV_TRY(st, args::expect(a, "start"));
  MV_TRY(start_i, args::to_int(st));
  auto end_arg = args::eat(a);
  auto count_arg = args::named(a, "count");
  MV_CHECK(args::finish(a));
  auto start = resolve_index(start_i, len, true);
  if (!start) return fail_at(span, oob(what, start_i, len));
  std::size_t end = len;
  if (end_arg && !end_arg->value.is(Kind::None)) {
    if (count_arg) return fail_at(span, "`end` and `count` are mutually exclusive");
    MV_TRY(e, args::to_int(*end_arg));
    auto r = resolve_index(e, len, true);
    if (!r) return fail_at(span, oob(what, e, len));
    end = *r;
  } else if (count_arg) {
    MV_TRY(c, args::to_int(*count_arg));
    const std::int64_t last = static_cast<std::int64_t>(*start) + c;
    auto r = resolve_index(last, len, true);
    if (!r || c < 0) return fail_at(span, oob(what, last, len));
    end = *r;
  }
  return std::pair(*start, std::max(end, *start));
}

Result call1(Engine& engine, const Func& f, Value v, Span span) {
  return engine.call(f, Args(span, {Arg{span, std::nullopt, std::move(v), span}}));
}

SourceResult<bool> truthy(const Value& v, Span span) {
  if (v.is(Kind::Bool)) return v.as<bool>();
  return fail_at(span, args::cast_error("boolean", v));
}

}  // namespace methods_support

namespace {

using namespace methods_support;

Result sorted_values(Engine& engine, Array array, std::optional<Func> key, Span span) {
  auto items = array.take();
  std::optional<HintedString> error;
  std::optional<Diags> call_error;
  std::vector<Value> keys;
  if (key) {
    keys.reserve(items.size());
    for (const auto& v : items) {
      Args a(span, {Arg{span, std::nullopt, v, span}});
      auto k = engine.call(*key, std::move(a));
      if (!k) return std::unexpected(k.error());
      keys.push_back(std::move(*k));
    }
  }
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto& by = key ? keys : items;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (error) return false;
    auto c = ops::compare(by[a], by[b]);
    if (!c) {
      error = c.error();
      return false;
    }
    return *c < 0;
  });
  if (error) return fail_at(span, *error);
  std::vector<Value> out;
  out.reserve(items.size());
  for (auto i : order) out.push_back(std::move(items[i]));
  return Value(Array(std::move(out)));
}
std::optional<Result> array_method(Engine& engine, Value& self, std::string_view name, Args& a, Span span) {
  auto& arr = self.as_mut<Array>();
  const auto& items = arr.items();
  const std::size_t len = items.size();
  auto done = [&](Value v) -> Result {
    MV_CHECK(args::finish(a));
    return v;
  };
  if (name == "len") return done(static_cast<std::int64_t>(len));
  if (name == "first" || name == "last") {
    MV_CHECK(args::finish(a));
    if (items.empty()) return fail_at(span, "array is empty");
    return name == "first" ? items.front() : items.back();
  }
  if (name == "at") {
    MV_TRY(at, index_or_default(a, len, span));
    if (auto* v = std::get_if<Value>(&at)) return std::move(*v);
    return items[std::get<std::size_t>(at)];
  }
  if (name == "push") {
    MV_TRY(v, args::expect(a, "value"));
    MV_CHECK(args::finish(a));
    arr.make_mut().push_back(std::move(v.value));
    return Value();
  }
  if (name == "pop") {
    MV_CHECK(args::finish(a));
    if (items.empty()) return fail_at(span, "array is empty");
    auto& m = arr.make_mut();
    Value out = std::move(m.back());
    m.pop_back();
    return out;
  }
  if (name == "insert") {
    MV_TRY(i, args::expect(a, "index"));
    MV_TRY(index, args::to_int(i));
    MV_TRY(v, args::expect(a, "value"));
    MV_CHECK(args::finish(a));
    auto at = resolve_index(index, len, true);
    if (!at) return fail_at(span, oob("array", index, len));
    auto& m = arr.make_mut();
    m.insert(m.begin() + static_cast<std::ptrdiff_t>(*at), std::move(v.value));
    return Value();
  }
  if (name == "remove") {
    MV_TRY(at, index_or_default(a, len, span));
    if (auto* v = std::get_if<Value>(&at)) return std::move(*v);
    auto& m = arr.make_mut();
    const auto i = std::get<std::size_t>(at);
    Value out = std::move(m[i]);
    m.erase(m.begin() + static_cast<std::ptrdiff_t>(i));
    return out;
  }
  if (name == "slice") {
    MV_TRY(range, slice_range(a, len, "array", span));
    const auto [start, end] = range;
    return Value(Array(std::vector<Value>(items.begin() + static_cast<std::ptrdiff_t>(start),
                                          items.begin() + static_cast<std::ptrdiff_t>(end))));
  }
  if (name == "contains") {
    MV_TRY(v, args::expect(a, "value"));
    MV_CHECK(args::finish(a));
    return Value(*ops::contains(v.value, self));
  }
  if (name == "find" || name == "position" || name == "filter" || name == "map" || name == "any" || name == "all") {
    MV_TRY(f, args::expect(a, name == "map" ? "mapper" : name == "find" || name == "position" ? "searcher" : "test"));
    MV_TRY(func, args::to_func(f));
    MV_CHECK(args::finish(a));
    const Array keep = arr;  // the callback may not change what we walk
    std::vector<Value> out;
    for (std::size_t i = 0; i < keep.items().size(); ++i) {
      const Value& item = keep.items()[i];
      MV_TRY(r, call1(engine, func, item, span));
      if (name == "map") {
        out.push_back(std::move(r));
        continue;
      }
      MV_TRY(b, truthy(r, span));
      if (name == "filter") {
        if (b) out.push_back(item);
      } else if (name == "find" && b) {
        return item;
      } else if (name == "position" && b) {
        return Value(static_cast<std::int64_t>(i));
      } else if (name == "any" && b) {
        return Value(true);
      } else if (name == "all" && !b) {
        return Value(false);
      }
    }
    if (name == "map" || name == "filter") return Value(Array(std::move(out)));
    if (name == "any") return Value(false);
    if (name == "all") return Value(true);
    return Value();
  }
  if (name == "fold") {
    MV_TRY(init, args::expect(a, "init"));
    MV_TRY(f, args::expect(a, "folder"));
    MV_TRY(func, args::to_func(f));
    MV_CHECK(args::finish(a));
    Value acc = std::move(init.value);
    for (const auto& item : Array(arr).items()) {
      MV_TRY(r, engine.call(func, Args(span, {Arg{span, std::nullopt, std::move(acc), span},
                                              Arg{span, std::nullopt, item, span}})));
      acc = std::move(r);
    }
    return acc;
  }
  if (name == "sum" || name == "product") {
    auto def = args::named(a, "default");
    MV_CHECK(args::finish(a));
    if (items.empty()) {
      if (def) return def->value;
      return fail_at(span, "cannot calculate " + std::string(name) + " of empty array with no default");
    }
    Value acc = items[0];
    for (std::size_t i = 1; i < len; ++i) {
      auto r = name == "sum" ? ops::add(std::move(acc), items[i]) : ops::mul(std::move(acc), items[i]);
      if (!r) return fail_at(span, r.error());
      acc = std::move(*r);
    }
    return acc;
  }
  if (name == "join") {
    auto sep = args::eat(a);
    auto last = args::named(a, "last");
    MV_CHECK(args::finish(a));
    Value acc;
    for (std::size_t i = 0; i < len; ++i) {
      if (i > 0 && sep) {
        const bool is_last = i + 1 == len && last;
        auto r = ops::join(std::move(acc), is_last ? last->value : sep->value);
        if (!r) return fail_at(span, r.error());
        acc = std::move(*r);
      }
      auto r = ops::join(std::move(acc), items[i]);
      if (!r) return fail_at(span, r.error());
      acc = std::move(*r);
    }
    return acc;
  }
  if (name == "rev") {
    MV_CHECK(args::finish(a));
    return Value(Array(std::vector<Value>(items.rbegin(), items.rend())));
  }
  if (name == "enumerate") {
    auto start_arg = args::named(a, "start");
    MV_CHECK(args::finish(a));
    std::int64_t start = 0;
    if (start_arg) {
      MV_TRY(s, args::to_int(*start_arg));
      start = s;
    }
    std::vector<Value> out;
    out.reserve(len);
    for (std::size_t i = 0; i < len; ++i)
      out.emplace_back(Array({Value(start + static_cast<std::int64_t>(i)), items[i]}));
    return Value(Array(std::move(out)));
  }
  if (name == "zip") {
    auto others = args::all_positional(a);
    MV_CHECK(args::finish(a));
    std::vector<Array> lists{arr};
    for (const auto& o : others) {
      MV_TRY(l, args::to_array(o));
      lists.push_back(std::move(l));
    }
    std::size_t n = len;
    for (const auto& l : lists) n = std::min(n, l.size());
    std::vector<Value> out;
    for (std::size_t i = 0; i < n; ++i) {
      std::vector<Value> row;
      for (const auto& l : lists) row.push_back(l.items()[i]);
      out.emplace_back(Array(std::move(row)));
    }
    return Value(Array(std::move(out)));
  }
  if (name == "flatten") {
    MV_CHECK(args::finish(a));
    std::vector<Value> out;
    std::function<void(const Value&)> walk = [&](const Value& v) {
      if (v.is(Kind::Array))
        for (const auto& x : v.as<Array>().items()) walk(x);
      else
        out.push_back(v);
    };
    for (const auto& v : items) walk(v);
    return Value(Array(std::move(out)));
  }
  if (name == "dedup") {
    MV_CHECK(args::finish(a));
    std::vector<Value> out;
    for (const auto& v : items)
      if (std::none_of(out.begin(), out.end(), [&](const Value& w) { return ops::equal(v, w); })) out.push_back(v);
    return Value(Array(std::move(out)));
  }
  if (name == "sorted") {
    auto key = args::named(a, "key");
    MV_CHECK(args::finish(a));
    std::optional<Func> key_func;
    if (key && !key->value.is(Kind::None)) {
      MV_TRY(k, args::to_func(*key));
      key_func = std::move(k);
    }
    return sorted_values(engine, arr, key_func, span);
  }
  return std::nullopt;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::optional<Result> datetime_method(const Value& self, std::string_view name, Args& a) {
  const auto& dt = self.as<Datetime>();
  const auto& date = dt.date;
  const auto& time = dt.time;
  std::optional<std::int64_t> out;
  if (name == "year") out = date ? std::optional<std::int64_t>(date->year) : std::nullopt;
  else if (name == "month") out = date ? std::optional<std::int64_t>(date->month) : std::nullopt;
  else if (name == "day") out = date ? std::optional<std::int64_t>(date->day) : std::nullopt;
  else if (name == "hour") out = time ? std::optional<std::int64_t>(time->hour) : std::nullopt;
  else if (name == "minute") out = time ? std::optional<std::int64_t>(time->minute) : std::nullopt;
  else if (name == "second") out = time ? std::optional<std::int64_t>(time->second) : std::nullopt;
  else if (name == "weekday" || name == "ordinal") {
    if (date) {
      const auto days = days_from_civil(date->year, date->month, date->day);
      if (name == "weekday") out = ((days % 7 + 7) % 7 + 3) % 7 + 1;  // 1970-01-01 was a Thursday
      else out = days - days_from_civil(date->year, 1, 1) + 1;
    }
  } else {
    return std::nullopt;
  }
  MV_CHECK(args::finish(a));
  return out ? Value(*out) : Value();
}

std::optional<Result> dict_method(Engine& engine, Value& self, std::string_view name, Args& a, Span span) {
  auto& dict = self.as_mut<Dict>();
  auto missing = [](std::string_view key) {
    return "dictionary does not contain key " + repr_text::str(key);
  };
  if (name == "len") {
    MV_CHECK(args::finish(a));
    return Value(static_cast<std::int64_t>(dict.size()));
  }
  if (name == "at" || name == "remove") {
    MV_TRY(k, args::expect(a, "key"));
    MV_TRY(key, args::to_str(k));
    auto def = args::named(a, "default");
    MV_CHECK(args::finish(a));
    if (name == "remove") {
      if (auto v = dict.remove(key.view())) return std::move(*v);
    } else if (const Value* v = dict.find(key.view())) {
      return *v;
    }
    if (def) return def->value;
    HintedString e(missing(key.view()));
    if (name == "at") e.hint("use `insert` to add or update values");
    return fail_at(span, std::move(e));
  }
  if (name == "insert") {
    MV_TRY(k, args::expect(a, "key"));
    MV_TRY(key, args::to_str(k));
    MV_TRY(v, args::expect(a, "value"));
    MV_CHECK(args::finish(a));
    dict.insert(std::move(key), std::move(v.value));
    return Value();
  }
  if (name == "keys" || name == "values" || name == "pairs") {
    MV_CHECK(args::finish(a));
    std::vector<Value> out;
    out.reserve(dict.size());
    for (const auto& [k, v] : dict.entries()) {
      if (name == "keys") out.emplace_back(k);
      else if (name == "values") out.push_back(v);
      else out.emplace_back(Array({Value(k), v}));
    }
    return Value(Array(std::move(out)));
  }
  if (name == "filter" || name == "map") {
    const bool map = name == "map";
    MV_TRY(f, args::expect(a, map ? "mapper" : "test"));
    MV_TRY(func, args::to_func(f));
    MV_CHECK(args::finish(a));
    const Dict keep = self.as<Dict>();  // the callback may not change what we walk
    if (map) {
      std::vector<Value> out;
      for (const auto& [k, v] : keep.entries()) {
        MV_TRY(r, engine.call(func, Args(f.value_span, {Arg{f.value_span, std::nullopt, Value(k), f.value_span},
                                                         Arg{f.value_span, std::nullopt, v, f.value_span}})));
        out.push_back(std::move(r));
      }
      return Value(Array(std::move(out)));
    }
    Dict out;
    for (const auto& [k, v] : keep.entries()) {
      MV_TRY(r, call1(engine, func, v, f.value_span));
      MV_TRY(b, truthy(r, f.value_span));
      if (b) out.insert(k, v);
    }
    return Value(std::move(out));
  }
  return std::nullopt;
}

std::optional<Result> content_method(Value& self, std::string_view name, Args& a, Span span) {
  const auto& c = self.as<Content>();
  if (name == "func") {
    MV_CHECK(args::finish(a));
    return Value(element_func(*c.record().kind));
  }
  if (name == "has") {
    MV_TRY(f, args::expect(a, "field"));
    MV_TRY(field, args::to_str(f));
    MV_CHECK(args::finish(a));
    return Value(content_field_opt(c, field.view()).has_value());
  }
  if (name == "at") {
    MV_TRY(f, args::expect(a, "field"));
    MV_TRY(field, args::to_str(f));
    auto def = args::named(a, "default");
    MV_CHECK(args::finish(a));
    auto v = content_field(c, field.view());
    if (v) return std::move(*v);
    if (def) return def->value;
    return fail_at(span, v.error());
  }
  if (name == "fields") {
    MV_CHECK(args::finish(a));
    Dict d;
    const auto& r = c.record();
    for (std::size_t i = 0; i < r.kind->fields.size(); ++i)
      if (r.fields[i]) d.insert(Str(r.kind->fields[i].name), *r.fields[i]);
    if (r.kind == &elements::kSequence) d.insert("children", *content_field_opt(c, "children"));
    if (r.label) d.insert("label", Value(Label{*r.label}));
    return Value(std::move(d));
  }
  return std::nullopt;
}

std::optional<Result> args_method(Engine& engine, Value& self, std::string_view name, Args& a, Span span) {
  const Args& list = self.as<Args>();
  if (name == "len") {
    MV_CHECK(args::finish(a));
    return Value(static_cast<std::int64_t>(list.items().size()));
  }
  if (name == "pos") {
    MV_CHECK(args::finish(a));
    return Value(args::to_pos(list));
  }
  if (name == "named") {
    MV_CHECK(args::finish(a));
    return Value(args::to_named(list));
  }
  if (name == "at") {
    MV_TRY(k, args::expect(a, "key"));
    MV_TRY(def, args::named(a, "default", args::to_any));
    MV_CHECK(args::finish(a));
    const auto& items = list.items();
    if (k.value.is(Kind::Int)) {
      std::vector<const Value*> pos;
      for (const auto& arg : items)
        if (!arg.name) pos.push_back(&arg.value);
      if (auto i = resolve_index(k.value.as<std::int64_t>(), pos.size())) return *pos[*i];
      if (def) return *def;
      return fail_at(span, "no positional argument at index " + std::to_string(k.value.as<std::int64_t>()) +
                               " and no default value was specified");
    }
    if (k.value.is(Kind::Str) || k.value.is(Kind::Symbol)) {
      MV_TRY(key, args::to_str(k));
      if (auto v = args::named_field(list, key.view())) return std::move(*v);
      if (def) return *def;
      return fail_at(span, "no named argument " + repr_text::str(key.view()) + " and no default value was specified");
    }
    return fail_at(k.value_span, args::cast_error("integer or string", k.value));
  }
  if (name == "filter" || name == "map") {
    const bool map = name == "map";
    MV_TRY(f, args::expect(a, map ? "mapper" : "test"));
    MV_TRY(func, args::to_func(f));
    MV_CHECK(args::finish(a));
    const Args keep = list;  // the callback may not change what we walk
    std::vector<Arg> out;
    for (const auto& arg : keep.items()) {
      MV_TRY(r, call1(engine, func, arg.value, f.value_span));
      if (map) {
        out.push_back(arg);
        out.back().value = std::move(r);
        continue;
      }
      MV_TRY(b, truthy(r, f.value_span));
      if (b) out.push_back(arg);
    }
    return Value(Args(Span::detached(), std::move(out)));
  }
  return std::nullopt;
}

}  // namespace

bool is_mutating_method(std::string_view name) {
  return name == "push" || name == "pop" || name == "insert" || name == "remove";
}

std::optional<SourceResult<Value>> call_method(Engine& engine, Value& self, std::string_view name, Args& args,
                                               Span span) {
  switch (self.kind()) {
    case Kind::Str: return str_method(engine, self, name, args, span);
    case Kind::Array: return array_method(engine, self, name, args, span);
    case Kind::Dict: return dict_method(engine, self, name, args, span);
    case Kind::Content: return content_method(self, name, args, span);
    case Kind::Datetime: return datetime_method(self, name, args);
    case Kind::Version: {
      if (name != "at") return std::nullopt;
      MV_TRY(i, args::expect(args, "index"));
      MV_TRY(index, args::to_int(i));
      MV_CHECK(args::finish(args));
      const auto& parts = self.as<Version>().components();
      const auto n = static_cast<std::int64_t>(parts.size());
      const std::int64_t at = index < 0 ? n + index : index;
      if (at < 0)
        return fail_at(span, "component index out of bounds (index: " + std::to_string(index) + ", len: " +
                                 std::to_string(n) + ")");
      return Value(at >= n ? 0 : static_cast<std::int64_t>(parts[static_cast<std::size_t>(at)]));
    }
    case Kind::Args: return args_method(engine, self, name, args, span);
    case Kind::Float:
    case Kind::Func:
    case Kind::Dynamic: {
      // These methods take their receiver as the first argument.
      const Scope* scope = type_scope(self.type());
      const Binding* b = scope ? scope->get(name) : nullptr;
      if (!b || !b->value.is(Kind::Func)) return std::nullopt;
      args.make_mut().insert(args.make_mut().begin(), Arg{args.span, std::nullopt, self, span});
      return engine.call(b->value.as<Func>(), std::move(args));
    }
    default: return std::nullopt;
  }
}

}  // namespace morvel
