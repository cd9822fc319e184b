#include "typeset/library/library.hpp"

#include <cmath>
#include <limits>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/float.hpp"
#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/regex.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/introspection/selector.hpp"
#include "typeset/library/layout/alignment.hpp"
#include "typeset/library/loading/readers.hpp"
#include "typeset/utils/scalar.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

using Result = SourceResult<Value>;

#define MV_NATIVE(var, name, title, fn) const NativeFuncRecord var{fn, name, title, name}

Result done(Args& a, Value v) {
  MV_CHECK(args::finish(a));
  return v;
}

// ---- foundations ----

Result repr_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  return done(a, Value(Str(repr(v.value))));
}

std::string panic_text(const Value& v) { return v.is(Kind::Str) ? std::string(v.as<Str>().view()) : repr(v); }

Result panic_fn(Engine&, Args& a) {
  auto values = args::all_positional(a);
  MV_CHECK(args::finish(a));
  std::string msg = "panicked";
  for (std::size_t i = 0; i < values.size(); ++i) msg += (i ? ", " : " with: ") + panic_text(values[i].value);
  return fail_at(a.span, msg);
}

SourceResult<std::optional<std::string>> message_arg(Args& a) {
  auto m = args::named(a, "message");
  if (!m) return std::nullopt;
  MV_TRY(s, args::to_str(*m));
  return std::string(s.view());
}

Result assert_fn(Engine&, Args& a) {
  MV_TRY(c, args::expect(a, "condition"));
  MV_TRY(cond, args::to_bool(c));
  MV_TRY(msg, message_arg(a));
  MV_CHECK(args::finish(a));
  if (cond) return Value();
  return fail_at(a.span, msg ? "assertion failed: " + *msg : "assertion failed");
}

Result assert_eq_fn(Engine&, Args& a) {
  MV_TRY(l, args::expect(a, "left"));
  MV_TRY(r, args::expect(a, "right"));
  MV_TRY(msg, message_arg(a));
  MV_CHECK(args::finish(a));
  if (ops::equal(l.value, r.value)) return Value();
  if (msg) return fail_at(a.span, "equality assertion failed: " + *msg);
  return fail_at(a.span, "equality assertion failed: value " + repr(l.value) + " was not equal to " + repr(r.value));
}

Result assert_ne_fn(Engine&, Args& a) {
  MV_TRY(l, args::expect(a, "left"));
  MV_TRY(r, args::expect(a, "right"));
  MV_TRY(msg, message_arg(a));
  MV_CHECK(args::finish(a));
  if (!ops::equal(l.value, r.value)) return Value();
  if (msg) return fail_at(a.span, "inequality assertion failed: " + *msg);
  return fail_at(a.span, "inequality assertion failed: value " + repr(l.value) + " was equal to " + repr(r.value));
}

MV_NATIVE(kAssertEq, "eq", "Assert Equal", assert_eq_fn);
MV_NATIVE(kAssertNe, "ne", "Assert Not Equal", assert_ne_fn);

const Scope* assert_scope() {
  static const Scope scope = [] {
    Scope s;
    s.flag = 1;
    s.define_func(kAssertEq);
    s.define_func(kAssertNe);
    return s;
  }();
  return &scope;
}

Result eval_fn(Engine& engine, Args& a) {
  MV_TRY(src, args::expect(a, "source"));
  MV_TRY(text, args::to_str(src));
  int mode = 0;
  if (auto m = args::named(a, "mode")) {
    const Value& name = m->value;
    const auto text = name.is(Kind::Str) ? name.as<Str>().view() : std::string_view();
    if (text == "code") mode = 0;
    else if (text == "markup") mode = 1;
    else if (text == "math") mode = 2;
    else return fail_at(m->value_span, args::cast_error("\"markup\", \"math\", or \"code\"", name));
  }
  Scope scope;
  if (auto s = args::named(a, "scope")) {
    if (!s->value.is(Kind::Dict)) return fail_at(s->value_span, args::cast_error("dictionary", s->value));
    for (const auto& [k, v] : s->value.as<Dict>().entries()) {
      Binding b;
      b.value = v;
      b.span = src.value_span;
      scope.bind(k.view(), std::move(b));
    }
  }
  MV_CHECK(args::finish(a));
  return engine.library.routines().eval_text(engine, text.view(), src.value_span, mode, std::move(scope));
}

Result type_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  return done(a, Value(TypeRef{&v.value.type()}));
}

Result int_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  MV_CHECK(args::finish(a));
  const Value& x = v.value;
  switch (x.kind()) {
    case Kind::Bool: return Value(static_cast<std::int64_t>(x.as<bool>()));
    case Kind::Int: return x;
    case Kind::Float: {
      const double f = std::trunc(x.as<double>());
      if (std::isnan(f)) return Value(0);
      if (std::fabs(f) >= 9223372036854775808.0) return fail_at(v.value_span, "number too large");
      return Value(static_cast<std::int64_t>(f));
    }
    case Kind::Str: case Kind::Symbol: {
      std::string s(x.is(Kind::Str) ? x.as<Str>().view() : x.as<Symbol>().text.view());
      bool neg = false;
      std::string digits = s;
      if (digits.starts_with("\u2212")) {
        neg = true;
        digits = digits.substr(3);
      } else if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        neg = digits[0] == '-';
        digits = digits.substr(1);
      }
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return fail_at(v.value_span, "invalid integer");
      unsigned __int128 n = 0;
      for (char c : digits) {
        n = n * 10 + static_cast<unsigned>(c - '0');
        if (n > static_cast<unsigned __int128>(1) << 64) break;
      }
      const unsigned __int128 limit = neg ? (static_cast<unsigned __int128>(1) << 63) : ((static_cast<unsigned __int128>(1) << 63) - 1);
      if (n > limit)
        return fail_at(v.value_span, HintedString(neg ? "integer value is too small" : "integer value is too large",
                                                  {"value does not fit into a signed 64-bit integer",
                                                   "try using a floating point number"}));
      return Value(neg ? static_cast<std::int64_t>(-static_cast<__int128>(n)) : static_cast<std::int64_t>(n));
    }
    default: return fail_at(v.value_span, args::cast_error("integer, boolean, float, decimal, or string", x));
  }
}

Result float_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  MV_CHECK(args::finish(a));
  const Value& x = v.value;
  switch (x.kind()) {
    case Kind::Bool: return Value(x.as<bool>() ? 1.0 : 0.0);
    case Kind::Int: return Value(static_cast<double>(x.as<std::int64_t>()));
    case Kind::Float: return x;
    case Kind::Ratio: return Value(x.as<Ratio>().v);
    case Kind::Str: {
      std::string s(x.as<Str>().view());
      std::string t = s;
      if (t.starts_with("\u2212")) t = "-" + t.substr(3);
      char* end = nullptr;
      const double d = std::strtod(t.c_str(), &end);
      if (t.empty() || end != t.c_str() + t.size() || t.find_first_of("xXpP") != std::string::npos)
        return fail_at(v.value_span, "invalid float: " + s);
      return Value(d);
    }
    default: return fail_at(v.value_span, args::cast_error("float, ratio, boolean, integer, decimal, or string", x));
  }
}

Result str_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  auto base_arg = args::named(a, "base");
  MV_CHECK(args::finish(a));
  const Value& x = v.value;
  if (base_arg) {
    MV_TRY(base, args::to_int(*base_arg));
    if (!x.is(Kind::Int)) return fail_at(v.value_span, "base is only supported for integers");
    if (base < 2 || base > 36) return fail_at(base_arg->value_span, "base must be between 2 and 36");
    return Value(Str(repr_text::format_int_with_base(x.as<std::int64_t>(), static_cast<int>(base))));
  }
  switch (x.kind()) {
    case Kind::Int: return Value(Str(repr_text::format_int_with_base(x.as<std::int64_t>(), 10)));
    case Kind::Float: return Value(Str(repr_text::display_float(x.as<double>())));
    case Kind::Str: return x;
    case Kind::Symbol: return Value(x.as<Symbol>().text);
    case Kind::Label: return Value(x.as<Label>().name);
    case Kind::Bytes:
      if (unicode::utf8_error(x.as<Bytes>().view())) return fail_at(v.value_span, "bytes are not valid UTF-8");
      return Value(Str(std::string(x.as<Bytes>().view())));
    case Kind::Version: {
      std::string out;
      for (auto c : x.as<Version>().components()) out += (out.empty() ? "" : ".") + std::to_string(c);
      return Value(Str(std::move(out)));
    }
    case Kind::Decimal: {
      auto r = repr(x);
      return Value(Str(r.substr(9, r.size() - 11)));
    }
    case Kind::Type: return Value(Str(std::string(x.as<TypeRef>().record->name)));
    default: return fail_at(v.value_span, args::cast_error("integer, float, decimal, version, bytes, label, type, or string", x));
  }
}

Result label_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "name"));
  MV_TRY(name, args::to_str(v));
  MV_CHECK(args::finish(a));
  if (name.empty()) return fail_at(v.value_span, "label name must not be empty");
  return Value(Label{name});
}

Result array_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  MV_CHECK(args::finish(a));
  const Value& x = v.value;
  if (x.is(Kind::Array)) return x;
  if (x.is(Kind::Bytes)) {
    std::vector<Value> out;
    for (unsigned char c : x.as<Bytes>().view()) out.emplace_back(static_cast<std::int64_t>(c));
    return Value(Array(std::move(out)));
  }
  if (x.is(Kind::Version)) {
    std::vector<Value> out;
    for (auto c : x.as<Version>().components()) out.emplace_back(static_cast<std::int64_t>(c));
    return Value(Array(std::move(out)));
  }
  return fail_at(v.value_span, args::cast_error("bytes, array, or version", x));
}

Result bytes_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  MV_CHECK(args::finish(a));
  const Value& x = v.value;
  if (x.is(Kind::Bytes)) return x;
  if (x.is(Kind::Str)) return Value(Bytes{std::make_shared<const std::string>(x.as<Str>().view())});
  if (!x.is(Kind::Array)) return fail_at(v.value_span, args::cast_error("string, array, or bytes", x));
  auto data = std::make_shared<std::string>();
  for (const auto& item : x.as<Array>().items()) {
    MV_TRY(n, args::to_non_negative_int(Arg{v.span, std::nullopt, item, v.value_span}));
    if (n > 255) return fail_at(v.value_span, "number too large");
    data->push_back(static_cast<char>(n));
  }
  return Value(Bytes{std::move(data)});
}

Result dictionary_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  MV_CHECK(args::finish(a));
  if (v.value.is(Kind::Dict)) return v.value;
  if (v.value.is(Kind::Module)) {
    Dict d;
    for (const auto& [name, b] : v.value.as<Module>().record().scope.entries()) d.insert(Str(name), b.value);
    return Value(std::move(d));
  }
  return fail_at(v.value_span, args::cast_error("dictionary or module", v.value));
}

Result arguments_fn(Engine&, Args& a) {
  Args out = a;
  a = Args(a.span, {});
  return Value(std::move(out));
}

Result version_fn(Engine&, Args& a) {
  auto parts = std::make_shared<std::vector<std::uint32_t>>();
  for (auto& arg : args::all_positional(a)) {
    std::vector<Value> flat;
    if (arg.value.is(Kind::Array)) flat = arg.value.as<Array>().items();
    else flat.push_back(arg.value);
    for (const auto& v : flat) {
      if (!v.is(Kind::Int)) return fail_at(arg.value_span, args::cast_error("integer or array", v));
      MV_TRY(n, args::to_u32(Arg{arg.span, std::nullopt, v, arg.value_span}));
      parts->push_back(n);
    }
  }
  return done(a, Value(Version{std::move(parts)}));
}

Result regex_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "regex"));
  MV_TRY(pattern, args::to_str(v));
  MV_CHECK(args::finish(a));
  return at(v.value_span, Regex::make(pattern.view()));
}

Result symbol_fn(Engine&, Args& a) {
  MV_TRY(v, args::expect(a, "value"));
  MV_TRY(s, args::to_str(v));
  return done(a, Value(Symbol{s}));
}

// A month from 1 to 12, given as a number.
SourceResult<std::int64_t> month_number(const Arg& arg) {
  MV_TRY(n, args::to_non_negative_int(arg));
  if (n > 255) return fail_at(arg.value_span, "number too large");
  if (n < 1 || n > 12) return fail_at(arg.value_span, "month is invalid");
  return n;
}

Result datetime_fn(Engine&, Args& a) {
  const char* names[] = {"year", "month", "day", "hour", "minute", "second"};
  std::optional<std::int64_t> parts[6];
  for (int i = 0; i < 6; ++i) {
    MV_TRY(p, i == 1 ? args::named(a, "month", month_number) : args::named(a, names[i], args::to_int));
    parts[i] = p;
  }
  MV_CHECK(args::finish(a));
  Datetime d;
  auto phrase = [&](int from) {
    std::vector<std::string> missing;
    for (int i = from; i < from + 3; ++i)
      if (!parts[i]) missing.push_back("`" + std::string(names[i]) + "`");
    return repr_text::join_with_conjunction(missing, "and");
  };
  const int time_given = !!parts[3] + !!parts[4] + !!parts[5];
  const int date_given = !!parts[0] + !!parts[1] + !!parts[2];
  if (time_given == 3) {
    if (*parts[3] < 0 || *parts[3] > 23 || *parts[4] < 0 || *parts[4] > 59 || *parts[5] < 0 || *parts[5] > 59)
      return fail_at(a.span, "time is invalid");
    d.time = Time{static_cast<std::uint8_t>(*parts[3]), static_cast<std::uint8_t>(*parts[4]),
                  static_cast<std::uint8_t>(*parts[5])};
  } else if (time_given > 0) {
    return fail_at(a.span, HintedString("time is incomplete", {"add " + phrase(3) + " to get a valid time"}));
  }
  if (date_given == 3) {
    const auto y = *parts[0], m = *parts[1], day = *parts[2];
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < -9999 || y > 9999 || m < 1 || m > 12 || day < 1 || day > kDays[m - 1] + (m == 2 && leap))
      return fail_at(a.span, "date is invalid");
    d.date = Date{static_cast<std::int32_t>(y), static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(day)};
  } else if (date_given > 0) {
    return fail_at(a.span, HintedString("date is incomplete", {"add " + phrase(0) + " to get a valid date"}));
  }
  if (!d.date && !d.time)
    return fail_at(a.span, HintedString("at least one of date or time must be fully specified",
                                        {"add the `hour`, `minute`, and `second` arguments to get a valid time",
                                         "add the `year`, `month`, and `day` arguments to get a valid date"}));
  return Value(d);
}

Result duration_fn(Engine&, Args& a) {
  const std::pair<const char*, std::int64_t> units[] = {
      {"seconds", 1}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}, {"weeks", 604800}};
  __int128 total = 0;
  for (const auto& [name, factor] : units) {
    MV_TRY(p, args::named(a, name, args::to_int));
    if (p) total += static_cast<__int128>(*p) * factor;
  }
  MV_CHECK(args::finish(a));
  if (total > std::numeric_limits<std::int64_t>::max() || total < std::numeric_limits<std::int64_t>::min())
    return fail_at(a.span, "duration is too large");
  return Value(Duration{static_cast<std::int64_t>(total), 0});
}

Result range_fn(Engine&, Args& a) {
  MV_TRY(first, args::expect(a, "end"));
  MV_TRY(x, args::to_int(first));
  std::int64_t start = 0, end = x;
  if (auto second = args::eat(a)) {
    MV_TRY(y, args::to_int(*second));
    start = x;
    end = y;
  }
  std::int64_t step = 1;
  if (auto s = args::named(a, "step")) {
    MV_TRY(st, args::to_int(*s));
    if (st == 0) return fail_at(s->value_span, "number must not be zero");
    step = st;
  }
  MV_CHECK(args::finish(a));
  const __int128 count = step > 0 ? (static_cast<__int128>(end) - start + step - 1) / step
                                  : (static_cast<__int128>(start) - end - step - 1) / -step;
  if (count > (static_cast<__int128>(1) << 27)) return fail_at(a.span, "range is too large");
  std::vector<Value> out;
  if (step > 0 && end > start) out.reserve(static_cast<std::size_t>((end - start + step - 1) / step));
  for (std::int64_t i = start; step > 0 ? i < end : i > end; i += step) {
    out.emplace_back(i);
    if ((step > 0 && i > std::numeric_limits<std::int64_t>::max() - step) ||
        (step < 0 && i < std::numeric_limits<std::int64_t>::min() - step))
      break;
  }
  return Value(Array(std::move(out)));
}

Result case_fn(Args& a, bool upper) {
  MV_TRY(v, args::expect(a, "text"));
  MV_CHECK(args::finish(a));
  if (v.value.is(Kind::Str) || v.value.is(Kind::Symbol)) {
    MV_TRY(text, args::to_str(v));
    // Full default mappings of the root locale: no language rules apply.
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.view().data(), static_cast<std::int32_t>(text.size())));
    if (upper) u.toUpper(icu::Locale::getRoot());
    else u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return Value(Str(std::move(out)));
  }
  if (v.value.is(Kind::Content) || v.value.is(Kind::None)) {
    // The text inside is converted when it is laid out.
    Content body = v.value.is(Kind::None) ? empty_content() : v.value.as<Content>();
    auto entries = std::make_shared<std::vector<StyleEntry>>();
    entries->push_back(StyleEntry{&elements::kText, "case",
                                  std::make_shared<const Value>(Str(upper ? "upper" : "lower")), nullptr, a.span});
    return Value(content_styled(std::move(body), Styles{std::move(entries)}));
  }
  return fail_at(v.value_span, args::cast_error("string or content", v.value));
}
Result lower_fn(Engine&, Args& a) { return case_fn(a, false); }
Result upper_fn(Engine&, Args& a) { return case_fn(a, true); }

// ---- calc ----

SourceResult<Value> num_arg(Args& a, std::string_view what) {
  MV_TRY(v, args::expect(a, what));
  if (!v.value.is(Kind::Int) && !v.value.is(Kind::Float))
    return fail_at(v.value_span, args::cast_error("integer or float", v.value));
  return v.value;
}

Result abs_fn(Engine&, Args& a) {
  MV_TRY(arg, args::expect(a, "value"));
  MV_CHECK(args::finish(a));
  const Value& v = arg.value;
  switch (v.kind()) {
    case Kind::Int: {
      const auto n = v.as<std::int64_t>();
      if (n == std::numeric_limits<std::int64_t>::min()) return fail_at(arg.value_span, "the result is too large");
      return Value(n < 0 ? -n : n);
    }
    case Kind::Float: return Value(std::fabs(v.as<double>()));
    case Kind::Length: {
      const auto& l = v.as<Length>();
      if (l.abs != 0 && l.em != 0) return fail_at(arg.value_span, "cannot take absolute value of this length");
      auto part = [](double x) { return std::isnan(x) ? 0.0 : std::fabs(x); };
      return Value(Length{part(l.abs), part(l.em)});
    }
    case Kind::Angle: return Value(Angle{std::fabs(v.as<Angle>().rad)});
    case Kind::Ratio: return Value(Ratio{std::fabs(v.as<Ratio>().v)});
    case Kind::Fraction: return Value(Fr{std::fabs(v.as<Fr>().v)});
    case Kind::Decimal: {
      Decimal d = v.as<Decimal>();
      if (d.mantissa < 0) d.mantissa = -d.mantissa;
      return Value(d);
    }
    default:
      return fail_at(arg.value_span,
                     args::cast_error("integer, float, length, angle, ratio, fraction, or decimal", v));
  }
}

Result pow_fn(Engine&, Args& a) {
  MV_TRY(base, num_arg(a, "base"));
  MV_TRY(exp, num_arg(a, "exponent"));
  MV_CHECK(args::finish(a));
  if (base.is(Kind::Int) && exp.is(Kind::Int) && exp.as<std::int64_t>() >= 0) {
    std::int64_t result = 1, b = base.as<std::int64_t>();
    for (std::int64_t e = exp.as<std::int64_t>(); e > 0; --e)
      if (__builtin_mul_overflow(result, b, &result)) return fail_at(a.span, "the result is too large");
    return Value(result);
  }
  auto to_d = [](const Value& v) { return v.is(Kind::Int) ? static_cast<double>(v.as<std::int64_t>()) : v.as<double>(); };
  return Value(std::pow(to_d(base), to_d(exp)));
}

Result sqrt_fn(Engine&, Args& a) {
  MV_TRY(v, num_arg(a, "value"));
  MV_CHECK(args::finish(a));
  const double d = v.is(Kind::Int) ? static_cast<double>(v.as<std::int64_t>()) : v.as<double>();
  if (d < 0) return fail_at(a.span, "cannot take square root of negative number");
  return Value(std::sqrt(d));
}

Result minmax(Args& a, bool max) {
  auto values = args::all_positional(a);
  MV_CHECK(args::finish(a));
  if (values.empty()) return fail_at(a.span, "expected at least one value");
  Value best = values[0].value;
  for (std::size_t i = 1; i < values.size(); ++i) {
    auto c = ops::compare(values[i].value, best);
    if (!c) return fail_at(values[i].value_span, c.error());
    if (max ? *c > 0 : *c < 0) best = values[i].value;
  }
  return best;
}
Result min_fn(Engine&, Args& a) { return minmax(a, false); }
Result max_fn(Engine&, Args& a) { return minmax(a, true); }

Result rounding(Args& a, double (*f)(double)) {
  MV_TRY(v, num_arg(a, "value"));
  MV_CHECK(args::finish(a));
  if (v.is(Kind::Int)) return v;
  const double r = f(v.as<double>());
  if (!(std::fabs(r) < 9223372036854775808.0)) return fail_at(a.span, "the result is too large");
  return Value(static_cast<std::int64_t>(r));
}
Result floor_fn(Engine&, Args& a) { return rounding(a, [](double x) { return std::floor(x); }); }
Result ceil_fn(Engine&, Args& a) { return rounding(a, [](double x) { return std::ceil(x); }); }

Result round_fn(Engine&, Args& a) {
  MV_TRY(v, num_arg(a, "value"));
  std::int64_t digits = 0;
  if (auto d = args::named(a, "digits")) {
    MV_TRY(n, args::to_int(*d));
    digits = n;
  }
  MV_CHECK(args::finish(a));
  if (v.is(Kind::Int)) return v;
  return Value(round_with_precision(v.as<double>(), static_cast<std::int16_t>(std::clamp<std::int64_t>(digits, -32768, 32767))));
}

Result int_pair(Args& a, std::int64_t& x, std::int64_t& y) {
  MV_TRY(l, args::expect(a, "dividend"));
  MV_TRY(lx, args::to_int(l));
  MV_TRY(r, args::expect(a, "divisor"));
  MV_TRY(ry, args::to_int(r));
  MV_CHECK(args::finish(a));
  if (ry == 0) return fail_at(r.value_span, "divisor must not be zero");
  x = lx;
  y = ry;
  return Value();
}
Result rem_fn(Engine&, Args& a) {
  std::int64_t x = 0, y = 1;
  MV_CHECK(int_pair(a, x, y));
  if (y == -1) return Value(0);
  return Value(x % y);
}
Result quo_fn(Engine&, Args& a) {
  std::int64_t x = 0, y = 1;
  MV_CHECK(int_pair(a, x, y));
  if (x == std::numeric_limits<std::int64_t>::min() && y == -1) return fail_at(a.span, "the result is too large");
  std::int64_t q = x / y;
  if ((x % y != 0) && ((x < 0) != (y < 0))) --q;
  return Value(q);
}
Result parity(Args& a, bool even) {
  MV_TRY(v, args::expect(a, "value"));
  MV_TRY(n, args::to_int(v));
  MV_CHECK(args::finish(a));
  return Value((n % 2 == 0) == even);
}
Result even_fn(Engine&, Args& a) { return parity(a, true); }
Result odd_fn(Engine&, Args& a) { return parity(a, false); }

MV_NATIVE(kRepr, "repr", "Representation", repr_fn);
MV_NATIVE(kPanic, "panic", "Panic", panic_fn);
const NativeFuncRecord kAssert{assert_fn, "assert", "Assert", "assert", false, assert_scope};
MV_NATIVE(kEval, "eval", "Evaluate", eval_fn);
MV_NATIVE(kRange, "range", "Range", range_fn);
MV_NATIVE(kLower, "lower", "Lowercase", lower_fn);
MV_NATIVE(kUpper, "upper", "Uppercase", upper_fn);
MV_NATIVE(kTypeCtor, "type", "Type", type_fn);
MV_NATIVE(kIntCtor, "int", "Integer", int_fn);
MV_NATIVE(kFloatCtor, "float", "Float", float_fn);
MV_NATIVE(kStrCtor, "str", "String", str_fn);
MV_NATIVE(kLabelCtor, "label", "Label", label_fn);
MV_NATIVE(kArrayCtor, "array", "Array", array_fn);
MV_NATIVE(kBytesCtor, "bytes", "Bytes", bytes_fn);
MV_NATIVE(kDictCtor, "dictionary", "Dictionary", dictionary_fn);
MV_NATIVE(kArgsCtor, "arguments", "Arguments", arguments_fn);
MV_NATIVE(kVersionCtor, "version", "Version", version_fn);
MV_NATIVE(kSymbolCtor, "symbol", "Symbol", symbol_fn);
MV_NATIVE(kRegexCtor, "regex", "Regex", regex_fn);
MV_NATIVE(kDatetimeCtor, "datetime", "Datetime", datetime_fn);
MV_NATIVE(kDurationCtor, "duration", "Duration", duration_fn);

MV_NATIVE(kAbs, "abs", "Absolute", abs_fn);
MV_NATIVE(kPow, "pow", "Power", pow_fn);
MV_NATIVE(kSqrt, "sqrt", "Square Root", sqrt_fn);
MV_NATIVE(kMin, "min", "Minimum", min_fn);
MV_NATIVE(kMax, "max", "Maximum", max_fn);
MV_NATIVE(kFloor, "floor", "Round down", floor_fn);
MV_NATIVE(kCeil, "ceil", "Round up", ceil_fn);
MV_NATIVE(kRound, "round", "Round", round_fn);
MV_NATIVE(kRem, "rem", "Remainder", rem_fn);
MV_NATIVE(kQuo, "quo", "Quotient", quo_fn);
MV_NATIVE(kEven, "even", "Even", even_fn);
MV_NATIVE(kOdd, "odd", "Odd", odd_fn);

Module calc_module() {
  Scope s;
  for (const auto* f : {&kAbs, &kPow, &kSqrt, &kMin, &kMax, &kFloor, &kCeil, &kRound, &kRem, &kQuo, &kEven, &kOdd})
    s.define_func(*f);
  s.define_value("inf", Value(std::numeric_limits<double>::infinity()));
  s.define_value("pi", Value(3.141592653589793));
  s.define_value("tau", Value(6.283185307179586));
  s.define_value("e", Value(2.718281828459045));
  return make_module("calc", std::move(s));
}

Result func_with_fn(Engine&, Args& a) {
  MV_TRY(self, args::expect(a, "self"));
  MV_TRY(f, args::to_func(self));
  return Value(func_with(std::move(f), args::take_all(a)));
}

Result func_where_fn(Engine&, Args& a) {
  MV_TRY(self, args::expect(a, "self"));
  MV_TRY(f, args::to_func(self));
  if (f.record().form != FuncRecord::Form::Element)
    return fail_at(a.span, "`where()` can only be called on element functions");
  return element_where(*f.record().element, a);
}

const NativeFuncRecord kFuncWith{func_with_fn, "with", "With", "Func::with"};
const NativeFuncRecord kFuncWhere{func_where_fn, "where", "Where", "Func::where_"};

const Scope& function_scope() {
  static const Scope scope = [] {
    Scope s;
    s.define_func(kFuncWith);
    s.define_func(kFuncWhere);
    return s;
  }();
  return scope;
}

}  // namespace

const NativeFuncRecord* type_constructor(const TypeRecord& type) {
  static const std::pair<std::string_view, const NativeFuncRecord*> table[] = {
      {"int", &kIntCtor},       {"float", &kFloatCtor},         {"str", &kStrCtor},          {"label", &kLabelCtor},
      {"array", &kArrayCtor},   {"bytes", &kBytesCtor},   {"dictionary", &kDictCtor},     {"arguments", &kArgsCtor},   {"type", &kTypeCtor},
      {"version", &kVersionCtor}, {"selector", &selector_constructor()}, {"symbol", &kSymbolCtor}, {"regex", &kRegexCtor},     {"datetime", &kDatetimeCtor}, {"duration", &kDurationCtor},
  };
  for (const auto& [name, record] : table)
    if (type.name == name) return record;
  return nullptr;
}

HintedResult<Func> func_from_value(const Value& value) {
  if (value.is(Kind::Func)) return value.as<Func>();
  if (value.is(Kind::Type)) return type_func(*value.as<TypeRef>().record);
  if (value.is(Kind::Symbol))
    return std::unexpected(HintedString("symbol " + std::string(value.as<Symbol>().text.view()) + " is not callable"));
  return std::unexpected(HintedString(args::cast_error("function", value)));
}

HintedResult<Func> type_func(const TypeRecord& type) {
  if (const auto* ctor = type_constructor(type)) return native_func(*ctor);
  return std::unexpected(HintedString("type " + std::string(type.long_name) + " does not have a constructor"));
}

const Scope* type_scope(const TypeRecord& type) {
  if (type.name == "alignment") return &alignment_scope();
  if (type.name == "direction") return &direction_scope();
  if (type.name == "selector") return &selector_scope();
  if (type.name == "function") return &function_scope();
  if (type.name == "float") return &float_scope();
  return nullptr;
}

Library build_library(Routines routines) {
  Library lib;
  lib.routines_ = routines;
  Scope global;
  global.flag = 1;
  global.category = 0;
  for (const auto* t : all_types()) {
    static const std::string_view kFoundations[] = {"bool", "int", "float", "str", "label", "bytes", "content", "array",
                                                    "dictionary", "function", "arguments", "type", "module", "regex",
                                                    "selector", "datetime", "decimal", "symbol", "duration", "version",
                                                    "path"};
    for (auto n : kFoundations)
      if (t->name == n) global.define_type(*t);
  }
  for (const auto* f : {&kRepr, &kPanic, &kAssert, &kEval}) global.define_func(*f);
  global.define_value("calc", calc_module());
  global.category = 2;
  for (std::string_view n : {"length", "angle", "ratio", "relative", "fraction", "direction", "alignment"})
    for (const auto* t : all_types())
      if (t->name == n) global.define_type(*t);
  for (const Scope* scope : {&direction_scope(), &alignment_scope()})
    for (const auto& [name, b] : scope->entries())
      if (!b.value.is(Kind::Func)) global.define_value(name, b.value);
  global.category = 5;
  for (const auto* e : elements::all()) global.define_value(e->name, element_func(*e));
  global.category = 3;
  define_data_readers(global);
  global.category = 7;
  for (const auto* f : {&kLower, &kUpper}) global.define_func(*f);
  global.category = std::nullopt;
  global.define_func(kRange);
  Scope math;
  math.flag = 1;
  math.category = 4;
  for (const auto& [name, b] : global.entries()) math.bind(name, b);
  lib.math_ = make_module("math", std::move(math));
  global.define_value("math", lib.math_);
  lib.global_ = make_module("global", std::move(global));
  return lib;
}

}  // namespace morvel
