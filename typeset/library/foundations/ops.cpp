#include "typeset/library/foundations/ops.hpp"


#include <cmath>
#include <limits>

#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/func.hpp"
#include "typeset/library/foundations/regex.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/layout/alignment.hpp"

namespace morvel::ops {

namespace {

using R = HintedResult<Value>;

std::string ln(const Value& v) { return std::string(long_name(v)); }
std::unexpected<HintedString> err(std::string m) { return std::unexpected(HintedString(std::move(m))); }
std::unexpected<HintedString> too_large() { return err("value is too large"); }

// Scalars are never NaN: a NaN part is stored as 0.
double sc(double v) { return std::isnan(v) ? 0.0 : v; }
Length len_scale(Length l, double f) { return Length{sc(l.abs * f), sc(l.em * f)}; }
Length len_add(Length a, Length b) { return Length{sc(a.abs + b.abs), sc(a.em + b.em)}; }
Length len_neg(Length a) { return Length{-a.abs, -a.em}; }

std::optional<double> number(const Value& v) {
  if (v.is(Kind::Int)) return static_cast<double>(v.as<std::int64_t>());
  if (v.is(Kind::Float)) return v.as<double>();
  return std::nullopt;
}
std::optional<double> factor(const Value& v) {
  if (auto n = number(v)) return n;
  if (v.is(Kind::Ratio)) return v.as<Ratio>().v;
  return std::nullopt;
}

Duration dur_normalize(__int128 total_nanos) {
  Duration d;
  d.seconds = static_cast<std::int64_t>(total_nanos / 1000000000);
  d.nanos = static_cast<std::int32_t>(total_nanos % 1000000000);
  return d;
}
__int128 dur_nanos(const Duration& d) { return static_cast<__int128>(d.seconds) * 1000000000 + d.nanos; }
double dur_secs(const Duration& d) { return static_cast<double>(d.seconds) + d.nanos / 1e9; }
Duration dur_from_secs(double s) {
  const double n = std::round(s * 1e9);
  return dur_normalize(static_cast<__int128>(n));
}

Content to_content(const Value& v) {
  if (v.is(Kind::Str)) return text_content(v.as<Str>());
  if (v.is(Kind::Symbol)) return symbol_content(v.as<Symbol>().text);
  return v.as<Content>();
}
bool textual(const Value& v) { return v.is(Kind::Str) || v.is(Kind::Symbol); }
Str text_of(const Value& v) { return v.is(Kind::Str) ? v.as<Str>() : v.as<Symbol>().text; }

Value concat_str(Value l, const Value& r) {
  Str s = l.is(Kind::Str) ? std::move(l.as_mut<Str>()) : l.as<Symbol>().text;
  s.make_mut().append(text_of(r).view());
  return s;
}

// Joins that addition and joining share: texts, content, collections.
std::optional<Value> join_common(Value& l, Value& r) {
  if (textual(l) && textual(r)) return concat_str(std::move(l), r);
  if ((textual(l) || l.is(Kind::Content)) && (textual(r) || r.is(Kind::Content)) &&
      (l.is(Kind::Content) || r.is(Kind::Content)))
    return Value(content_join(to_content(l), to_content(r)));
  if (l.is(Kind::Array) && r.is(Kind::Array)) {
    auto& items = l.as_mut<Array>().make_mut();
    for (const auto& v : r.as<Array>().items()) items.push_back(v);
    return std::move(l);
  }
  if (l.is(Kind::Dict) && r.is(Kind::Dict)) {
    auto& d = l.as_mut<Dict>();
    for (const auto& [k, v] : r.as<Dict>().entries()) d.insert(k, v);
    return std::move(l);
  }
  if (l.is(Kind::Bytes) && r.is(Kind::Bytes)) {
    auto data = std::make_shared<std::string>(l.as<Bytes>().view());
    data->append(r.as<Bytes>().view());
    return Value(Bytes{std::move(data)});
  }
  if (l.is(Kind::Args) && r.is(Kind::Args)) return Value(args::concat(std::move(l.as_mut<Args>()), r.as<Args>()));
  return std::nullopt;
}


// Repeating beyond these sizes fails like an overflow instead of exhausting
// the memory of the machine.
constexpr unsigned __int128 kMaxRepeatBytes = static_cast<unsigned __int128>(1) << 31;
constexpr unsigned __int128 kMaxRepeatItems = static_cast<unsigned __int128>(1) << 27;

}  // namespace

R pos(Value v) {
  switch (v.kind()) {
    case Kind::Int: case Kind::Float: case Kind::Decimal: case Kind::Length: case Kind::Angle: case Kind::Ratio:
    case Kind::Relative: case Kind::Fraction: return v;
    case Kind::Symbol: case Kind::Str: case Kind::Bytes: case Kind::Datetime: case Kind::Content: case Kind::Array:
    case Kind::Dict: return err("cannot apply unary '+' to " + ln(v));
    default:
      if (v.is(Kind::Dynamic) && v.type().name == "alignment") return err("cannot apply unary '+' to " + ln(v));
      return err("cannot apply '+' to " + ln(v));
  }
}

R neg(Value v) {
  switch (v.kind()) {
    case Kind::Int: {
      const auto n = v.as<std::int64_t>();
      if (n == std::numeric_limits<std::int64_t>::min()) return too_large();
      return Value(-n);
    }
    case Kind::Float: return Value(-v.as<double>());
    case Kind::Decimal: {
      auto d = v.as<Decimal>();
      d.mantissa = -d.mantissa;
      return Value(d);
    }
    case Kind::Length: return Value(len_neg(v.as<Length>()));
    case Kind::Angle: return Value(Angle{-v.as<Angle>().rad});
    case Kind::Ratio: return Value(Ratio{-v.as<Ratio>().v});
    case Kind::Relative: return Value(Rel{len_neg(v.as<Rel>().len), -v.as<Rel>().ratio});
    case Kind::Fraction: return Value(Fr{-v.as<Fr>().v});
    case Kind::Duration: return Value(Duration{-v.as<Duration>().seconds, -v.as<Duration>().nanos});
    case Kind::Datetime: return err("cannot apply unary '-' to datetime");
    default: return err("cannot apply '-' to " + ln(v));
  }
}

R not_(Value v) {
  if (v.is(Kind::Bool)) return Value(!v.as<bool>());
  return err("cannot apply 'not' to " + ln(v));
}

R and_(Value l, Value r) {
  if (l.is(Kind::Bool) && r.is(Kind::Bool)) return Value(l.as<bool>() && r.as<bool>());
  return err("cannot apply 'and' to " + ln(l) + " and " + ln(r));
}

R or_(Value l, Value r) {
  if (l.is(Kind::Bool) && r.is(Kind::Bool)) return Value(l.as<bool>() || r.as<bool>());
  return err("cannot apply 'or' to " + ln(l) + " and " + ln(r));
}

R add(Value l, Value r) {
  if (r.is(Kind::None)) return l;
  if (l.is(Kind::None)) return r;
  const Kind a = l.kind(), b = r.kind();
  if (a == Kind::Int && b == Kind::Int) {
    std::int64_t out;
    if (__builtin_add_overflow(l.as<std::int64_t>(), r.as<std::int64_t>(), &out)) return too_large();
    return Value(out);
  }
  if ((a == Kind::Int || a == Kind::Float) && (b == Kind::Int || b == Kind::Float))
    return Value(*number(l) + *number(r));
  if (a == Kind::Angle && b == Kind::Angle) return Value(Angle{sc(l.as<Angle>().rad + r.as<Angle>().rad)});
  if (a == Kind::Length && b == Kind::Length) return Value(len_add(l.as<Length>(), r.as<Length>()));
  if (a == Kind::Length && b == Kind::Ratio) return Value(Rel{l.as<Length>(), r.as<Ratio>().v});
  if (a == Kind::Length && b == Kind::Relative)
    return Value(Rel{len_add(l.as<Length>(), r.as<Rel>().len), r.as<Rel>().ratio});
  if (a == Kind::Ratio && b == Kind::Length) return Value(Rel{r.as<Length>(), l.as<Ratio>().v});
  if (a == Kind::Ratio && b == Kind::Ratio) return Value(Ratio{sc(l.as<Ratio>().v + r.as<Ratio>().v)});
  if (a == Kind::Ratio && b == Kind::Relative) return Value(Rel{r.as<Rel>().len, sc(l.as<Ratio>().v + r.as<Rel>().ratio)});
  if (a == Kind::Relative && b == Kind::Length)
    return Value(Rel{len_add(l.as<Rel>().len, r.as<Length>()), l.as<Rel>().ratio});
  if (a == Kind::Relative && b == Kind::Ratio) return Value(Rel{l.as<Rel>().len, sc(l.as<Rel>().ratio + r.as<Ratio>().v)});
  if (a == Kind::Relative && b == Kind::Relative)
    return Value(Rel{len_add(l.as<Rel>().len, r.as<Rel>().len), sc(l.as<Rel>().ratio + r.as<Rel>().ratio)});
  if (a == Kind::Fraction && b == Kind::Fraction) return Value(Fr{sc(l.as<Fr>().v + r.as<Fr>().v)});
  if (a == Kind::Duration && b == Kind::Duration)
    return Value(dur_normalize(dur_nanos(l.as<Duration>()) + dur_nanos(r.as<Duration>())));
  if (auto joined = join_common(l, r)) return std::move(*joined);
  if (const auto* x = Alignment::of(l))
    if (const auto* y = Alignment::of(r)) return alignment_add(*x, *y);
  return err("cannot add " + ln(l) + " and " + ln(r));
}

R sub(Value l, Value r) {
  const Kind a = l.kind(), b = r.kind();
  if (a == Kind::Int && b == Kind::Int) {
    std::int64_t out;
    if (__builtin_sub_overflow(l.as<std::int64_t>(), r.as<std::int64_t>(), &out)) return too_large();
    return Value(out);
  }
  if ((a == Kind::Int || a == Kind::Float) && (b == Kind::Int || b == Kind::Float))
    return Value(*number(l) - *number(r));
  if (a == Kind::Length && b == Kind::Length) return Value(len_add(l.as<Length>(), len_neg(r.as<Length>())));
  if (a == Kind::Length && b == Kind::Ratio) return Value(Rel{l.as<Length>(), -r.as<Ratio>().v});
  if (a == Kind::Length && b == Kind::Relative)
    return Value(Rel{len_add(l.as<Length>(), len_neg(r.as<Rel>().len)), -r.as<Rel>().ratio});
  if (a == Kind::Angle && b == Kind::Angle) return Value(Angle{sc(l.as<Angle>().rad - r.as<Angle>().rad)});
  if (a == Kind::Ratio && b == Kind::Length) return Value(Rel{len_neg(r.as<Length>()), l.as<Ratio>().v});
  if (a == Kind::Ratio && b == Kind::Ratio) return Value(Ratio{sc(l.as<Ratio>().v - r.as<Ratio>().v)});
  if (a == Kind::Ratio && b == Kind::Relative)
    return Value(Rel{len_neg(r.as<Rel>().len), sc(l.as<Ratio>().v - r.as<Rel>().ratio)});
  if (a == Kind::Relative && b == Kind::Length)
    return Value(Rel{len_add(l.as<Rel>().len, len_neg(r.as<Length>())), l.as<Rel>().ratio});
  if (a == Kind::Relative && b == Kind::Ratio) return Value(Rel{l.as<Rel>().len, sc(l.as<Rel>().ratio - r.as<Ratio>().v)});
  if (a == Kind::Relative && b == Kind::Relative)
    return Value(Rel{len_add(l.as<Rel>().len, len_neg(r.as<Rel>().len)), sc(l.as<Rel>().ratio - r.as<Rel>().ratio)});
  if (a == Kind::Fraction && b == Kind::Fraction) return Value(Fr{sc(l.as<Fr>().v - r.as<Fr>().v)});
  if (a == Kind::Duration && b == Kind::Duration)
    return Value(dur_normalize(dur_nanos(l.as<Duration>()) - dur_nanos(r.as<Duration>())));
  return err("cannot subtract " + ln(r) + " from " + ln(l));
}

R mul(Value l, Value r) {
  const Kind a = l.kind(), b = r.kind();
  if (a == Kind::Int && b == Kind::Int) {
    std::int64_t out;
    if (__builtin_mul_overflow(l.as<std::int64_t>(), r.as<std::int64_t>(), &out)) return too_large();
    return Value(out);
  }
  if ((a == Kind::Int || a == Kind::Float) && (b == Kind::Int || b == Kind::Float))
    return Value(*number(l) * *number(r));
  auto scaled = [](const Value& q, double f) -> std::optional<Value> {
    switch (q.kind()) {
      case Kind::Length: return Value(len_scale(q.as<Length>(), f));
      case Kind::Angle: return Value(Angle{sc(q.as<Angle>().rad * f)});
      case Kind::Relative: return Value(Rel{len_scale(q.as<Rel>().len, f), sc(q.as<Rel>().ratio * f)});
      case Kind::Fraction: return Value(Fr{sc(q.as<Fr>().v * f)});
      case Kind::Ratio: return Value(Ratio{sc(q.as<Ratio>().v * f)});
      case Kind::Duration: return Value(dur_from_secs(dur_secs(q.as<Duration>()) * f));
      default: return std::nullopt;
    }
  };
  if (auto f = factor(r); f && !(a == Kind::Duration && b == Kind::Ratio))
    if (auto v = scaled(l, *f)) return std::move(*v);
  if (auto f = factor(l); f && !(b == Kind::Duration && a == Kind::Ratio))
    if (auto v = scaled(r, *f)) return std::move(*v);
  auto repeat = [&](Value& item, std::int64_t n) -> R {
    if (n < 0) return err("number must be at least zero");
    if (item.is(Kind::Str)) {
      const auto& s = item.as<Str>();
      unsigned __int128 total = static_cast<unsigned __int128>(s.size()) * static_cast<std::uint64_t>(n);
      if (total > kMaxRepeatBytes)
        return err("cannot repeat this string " + std::to_string(n) + " times");
      std::string out;
      out.reserve(static_cast<std::size_t>(total));
      for (std::int64_t i = 0; i < n; ++i) out += s.view();
      return Value(Str(std::move(out)));
    }
    if (item.is(Kind::Array)) {
      const auto& items = item.as<Array>().items();
      unsigned __int128 total = static_cast<unsigned __int128>(items.size()) * static_cast<std::uint64_t>(n);
      if (total > kMaxRepeatItems)
        return err("cannot repeat this array " + std::to_string(n) + " times");
      std::vector<Value> out;
      out.reserve(static_cast<std::size_t>(total));
      for (std::int64_t i = 0; i < n; ++i) out.insert(out.end(), items.begin(), items.end());
      return Value(Array(std::move(out)));
    }
    return Value(content_repeat(item.as<Content>(), n));
  };
  auto repeatable = [](Kind k) { return k == Kind::Str || k == Kind::Array || k == Kind::Content; };
  if (repeatable(a) && b == Kind::Int) return repeat(l, r.as<std::int64_t>());
  if (a == Kind::Int && repeatable(b)) return repeat(r, l.as<std::int64_t>());
  return err("cannot multiply " + ln(l) + " with " + ln(r));
}

R div(Value l, Value r) {
  const bool zero = [&] {
    switch (r.kind()) {
      case Kind::Int: return r.as<std::int64_t>() == 0;
      case Kind::Float: return r.as<double>() == 0;
      case Kind::Length: return r.as<Length>().is_zero();
      case Kind::Angle: return r.as<Angle>().rad == 0;
      case Kind::Ratio: return r.as<Ratio>().v == 0;
      case Kind::Fraction: return r.as<Fr>().v == 0;
      case Kind::Relative: return r.as<Rel>().ratio == 0 && r.as<Rel>().len.is_zero();
      case Kind::Decimal: return r.as<Decimal>().mantissa == 0;
      case Kind::Duration: return r.as<Duration>().seconds == 0 && r.as<Duration>().nanos == 0;
      default: return false;
    }
  }();
  if (zero) return err("cannot divide by zero");
  const Kind a = l.kind(), b = r.kind();
  auto len_quot = [](Length x, Length y, const char* what) -> R {
    if (x.abs == 0 && y.abs == 0) return Value(x.em / y.em);
    if (x.em == 0 && y.em == 0) return Value(x.abs / y.abs);
    return err(what);
  };
  if (auto n = number(r)) {
    if (auto m = number(l)) return Value(*m / *n);
    switch (a) {
      case Kind::Length: return Value(len_scale(l.as<Length>(), 1 / *n));
      case Kind::Angle: return Value(Angle{sc(l.as<Angle>().rad / *n)});
      case Kind::Ratio: return Value(Ratio{sc(l.as<Ratio>().v / *n)});
      case Kind::Relative: return Value(Rel{len_scale(l.as<Rel>().len, 1 / *n), sc(l.as<Rel>().ratio / *n)});
      case Kind::Fraction: return Value(Fr{sc(l.as<Fr>().v / *n)});
      case Kind::Duration: return Value(dur_from_secs(dur_secs(l.as<Duration>()) / *n));
      default: break;
    }
  }
  if (a == Kind::Length && b == Kind::Length) return len_quot(l.as<Length>(), r.as<Length>(), "cannot divide these two lengths");
  if (a == Kind::Length && b == Kind::Relative && r.as<Rel>().ratio == 0)
    return len_quot(l.as<Length>(), r.as<Rel>().len, "cannot divide these two lengths");
  if (a == Kind::Angle && b == Kind::Angle) return Value(l.as<Angle>().rad / r.as<Angle>().rad);
  if (a == Kind::Ratio && b == Kind::Ratio) return Value(l.as<Ratio>().v / r.as<Ratio>().v);
  if (a == Kind::Ratio && b == Kind::Relative && r.as<Rel>().len.is_zero())
    return Value(l.as<Ratio>().v / r.as<Rel>().ratio);
  if (a == Kind::Relative && b == Kind::Length && l.as<Rel>().ratio == 0)
    return len_quot(l.as<Rel>().len, r.as<Length>(), "cannot divide these two lengths");
  if (a == Kind::Relative && b == Kind::Ratio && l.as<Rel>().len.is_zero())
    return Value(l.as<Rel>().ratio / r.as<Ratio>().v);
  if (a == Kind::Relative && b == Kind::Relative) {
    const auto& x = l.as<Rel>();
    const auto& y = r.as<Rel>();
    if (x.ratio == 0 && y.ratio == 0) return len_quot(x.len, y.len, "cannot divide these two relative lengths");
    if (x.len.is_zero() && y.len.is_zero()) return Value(x.ratio / y.ratio);
    return err("cannot divide these two relative lengths");
  }
  if (a == Kind::Fraction && b == Kind::Fraction) return Value(l.as<Fr>().v / r.as<Fr>().v);
  if (a == Kind::Duration && b == Kind::Duration) return Value(dur_secs(l.as<Duration>()) / dur_secs(r.as<Duration>()));
  return err("cannot divide " + ln(l) + " by " + ln(r));
}

R join(Value l, Value r) {
  if (r.is(Kind::None)) return l;
  if (l.is(Kind::None)) return r;
  if (auto joined = join_common(l, r)) return std::move(*joined);
  return err("cannot join " + ln(l) + " with " + ln(r));
}

// ---- equality, ordering, containment ----

bool equal(const Value& l, const Value& r) {
  const Kind a = l.kind(), b = r.kind();
  if (a != b) {
    if ((a == Kind::Int || a == Kind::Float) && (b == Kind::Int || b == Kind::Float)) return *number(l) == *number(r);
    if (a == Kind::Length && b == Kind::Relative)
      return r.as<Rel>().ratio == 0 && r.as<Rel>().len.abs == l.as<Length>().abs && r.as<Rel>().len.em == l.as<Length>().em;
    if (a == Kind::Relative && b == Kind::Length) return equal(r, l);
    if (a == Kind::Ratio && b == Kind::Relative) return r.as<Rel>().len.is_zero() && r.as<Rel>().ratio == l.as<Ratio>().v;
    if (a == Kind::Relative && b == Kind::Ratio) return equal(r, l);
    return false;
  }
  switch (a) {
    case Kind::None: case Kind::Auto: return true;
    case Kind::Bool: return l.as<bool>() == r.as<bool>();
    case Kind::Int: return l.as<std::int64_t>() == r.as<std::int64_t>();
    case Kind::Float: return l.as<double>() == r.as<double>();
    case Kind::Length: return l.as<Length>().abs == r.as<Length>().abs && l.as<Length>().em == r.as<Length>().em;
    case Kind::Angle: return l.as<Angle>().rad == r.as<Angle>().rad;
    case Kind::Ratio: return l.as<Ratio>().v == r.as<Ratio>().v;
    case Kind::Fraction: return l.as<Fr>().v == r.as<Fr>().v;
    case Kind::Relative: {
      const auto &x = l.as<Rel>(), &y = r.as<Rel>();
      return x.ratio == y.ratio && x.len.abs == y.len.abs && x.len.em == y.len.em;
    }
    case Kind::Color: {
      const auto &x = l.as<Color>(), &y = r.as<Color>();
      return x.space == y.space && x.c[0] == y.c[0] && x.c[1] == y.c[1] && x.c[2] == y.c[2] && x.c[3] == y.c[3];
    }
    case Kind::Gradient: case Kind::Tiling: case Kind::Styles: return false;
    case Kind::Symbol: return l.as<Symbol>().text == r.as<Symbol>().text;
    case Kind::Version: {
      const auto &x = l.as<Version>().components(), &y = r.as<Version>().components();
      for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i)
        if ((i < x.size() ? x[i] : 0) != (i < y.size() ? y[i] : 0)) return false;
      return true;
    }
    case Kind::Str: return l.as<Str>() == r.as<Str>();
    case Kind::Bytes: return l.as<Bytes>().view() == r.as<Bytes>().view();
    case Kind::Label: return l.as<Label>().name == r.as<Label>().name;
    case Kind::Datetime: return l.as<Datetime>() == r.as<Datetime>();
    case Kind::Decimal: {
      auto x = l.as<Decimal>(), y = r.as<Decimal>();
      while (x.scale < y.scale) x.mantissa *= 10, ++x.scale;
      while (y.scale < x.scale) y.mantissa *= 10, ++y.scale;
      return x.mantissa == y.mantissa;
    }
    case Kind::Duration:
      return l.as<Duration>().seconds == r.as<Duration>().seconds && l.as<Duration>().nanos == r.as<Duration>().nanos;
    case Kind::Content: return content_equal(l.as<Content>(), r.as<Content>());
    case Kind::Array: {
      const auto &x = l.as<Array>().items(), &y = r.as<Array>().items();
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (!equal(x[i], y[i])) return false;
      return true;
    }
    case Kind::Dict: {
      const auto &x = l.as<Dict>(), &y = r.as<Dict>();
      if (x.size() != y.size()) return false;
      for (const auto& [k, v] : x.entries()) {
        const Value* w = y.find(k.view());
        if (!w || !equal(v, *w)) return false;
      }
      return true;
    }
    case Kind::Func: {
      const auto &x = l.as<Func>(), &y = r.as<Func>();
      if (x.ptr() == y.ptr()) return true;
      const auto &p = x.record(), &q = y.record();
      if (p.form != q.form) return false;
      switch (p.form) {
        case FuncRecord::Form::Native: return p.native == q.native;
        case FuncRecord::Form::Element: return p.element == q.element;
        case FuncRecord::Form::Closure: return p.closure == q.closure;
        case FuncRecord::Form::With:
          return equal(Value(p.inner), Value(q.inner)) && equal(Value(p.applied), Value(q.applied));
      }
      return false;
    }
    case Kind::Args: {
      const auto &x = l.as<Args>().items(), &y = r.as<Args>().items();
      std::vector<const Arg*> xp, yp;
      Dict xn, yn;
      for (const auto& a2 : x) a2.name ? xn.insert(*a2.name, a2.value) : xp.push_back(&a2);
      for (const auto& a2 : y) a2.name ? yn.insert(*a2.name, a2.value) : yp.push_back(&a2);
      if (xp.size() != yp.size()) return false;
      for (std::size_t i = 0; i < xp.size(); ++i)
        if (!equal(xp[i]->value, yp[i]->value)) return false;
      return equal(Value(xn), Value(yn));
    }
    case Kind::Type: return l.as<TypeRef>().record == r.as<TypeRef>().record;
    case Kind::Module:
      return l.as<Module>().name() == r.as<Module>().name() && l.as<Module>().ptr() == r.as<Module>().ptr();
    case Kind::Dynamic: {
      const auto &x = *l.as<Dynamic>().payload, &y = *r.as<Dynamic>().payload;
      return &x.type() == &y.type() && x.equals(y);
    }
  }
  return false;
}

namespace {

template <typename T>
int cmp3(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

HintedResult<int> float_cmp(double a, double b) {
  if (std::isnan(a) || std::isnan(b))
    return err("cannot compare " + repr(Value(a)) + " with " + repr(Value(b)));
  return cmp3(a, b);
}

std::optional<int> length_cmp(const Length& a, const Length& b) {
  if (a.em == 0 && b.em == 0) return cmp3(a.abs, b.abs);
  if (a.abs == 0 && b.abs == 0) return cmp3(a.em, b.em);
  return std::nullopt;
}

const char* dt_kind(const Datetime& d) { return d.date && d.time ? "datetime" : d.date ? "date" : "time"; }

}  // namespace

HintedResult<int> compare(const Value& l, const Value& r) {
  const Kind a = l.kind(), b = r.kind();
  auto mismatch = [&] { return err("cannot compare " + ln(l) + " and " + ln(r)); };
  if (a == Kind::Bool && b == Kind::Bool) return cmp3(l.as<bool>(), r.as<bool>());
  if (a == Kind::Int && b == Kind::Int) return cmp3(l.as<std::int64_t>(), r.as<std::int64_t>());
  if ((a == Kind::Int || a == Kind::Float) && (b == Kind::Int || b == Kind::Float)) return float_cmp(*number(l), *number(r));
  auto lengths = [&](const Length& x, const Length& y) -> HintedResult<int> {
    if (auto c = length_cmp(x, y)) return *c;
    return err("cannot compare " + repr_text::length(x) + " with " + repr_text::length(y));
  };
  if (a == Kind::Length && b == Kind::Length) return lengths(l.as<Length>(), r.as<Length>());
  if (a == Kind::Length && b == Kind::Relative && r.as<Rel>().ratio == 0) return lengths(l.as<Length>(), r.as<Rel>().len);
  if (a == Kind::Relative && b == Kind::Length && l.as<Rel>().ratio == 0) return lengths(l.as<Rel>().len, r.as<Length>());
  if (a == Kind::Angle && b == Kind::Angle) return cmp3(l.as<Angle>().rad, r.as<Angle>().rad);
  if (a == Kind::Ratio && b == Kind::Ratio) return cmp3(l.as<Ratio>().v, r.as<Ratio>().v);
  if (a == Kind::Fraction && b == Kind::Fraction) return cmp3(l.as<Fr>().v, r.as<Fr>().v);
  if (a == Kind::Ratio && b == Kind::Relative && r.as<Rel>().len.is_zero()) return cmp3(l.as<Ratio>().v, r.as<Rel>().ratio);
  if (a == Kind::Relative && b == Kind::Ratio && l.as<Rel>().len.is_zero()) return cmp3(l.as<Rel>().ratio, r.as<Ratio>().v);
  if (a == Kind::Relative && b == Kind::Relative) {
    const auto &x = l.as<Rel>(), &y = r.as<Rel>();
    std::optional<int> c;
    if (x.ratio == 0 && y.ratio == 0) c = length_cmp(x.len, y.len);
    else if (x.len.is_zero() && y.len.is_zero()) c = cmp3(x.ratio, y.ratio);
    if (c) return *c;
    return err("cannot compare " + repr_text::rel(x) + " with " + repr_text::rel(y));
  }
  if (a == Kind::Version && b == Kind::Version) {
    const auto &x = l.as<Version>().components(), &y = r.as<Version>().components();
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i)
      if (int c = cmp3(i < x.size() ? x[i] : 0u, i < y.size() ? y[i] : 0u)) return c;
    return 0;
  }
  if (a == Kind::Str && b == Kind::Str) return cmp3(l.as<Str>().view().compare(r.as<Str>().view()), 0);
  if (a == Kind::Datetime && b == Kind::Datetime) {
    const auto &x = l.as<Datetime>(), &y = r.as<Datetime>();
    if (x.date.has_value() != y.date.has_value() || x.time.has_value() != y.time.has_value())
      return err(std::string("cannot compare ") + dt_kind(x) + " and " + dt_kind(y));
    if (x.date && *x.date != *y.date) return *x.date < *y.date ? -1 : 1;
    if (x.time && *x.time != *y.time) return *x.time < *y.time ? -1 : 1;
    return 0;
  }
  if (a == Kind::Duration && b == Kind::Duration) {
    const auto &x = l.as<Duration>(), &y = r.as<Duration>();
    if (x.seconds != y.seconds) return cmp3(x.seconds, y.seconds);
    return cmp3(x.nanos, y.nanos);
  }
  if (a == Kind::Array && b == Kind::Array) {
    const auto &x = l.as<Array>().items(), &y = r.as<Array>().items();
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
      auto c = compare(x[i], y[i]);
      if (!c || *c != 0) return c;
    }
    return cmp3(x.size(), y.size());
  }
  return mismatch();
}

std::optional<bool> contains(const Value& l, const Value& r) {
  if (l.is(Kind::Str) && r.is(Kind::Str)) return r.as<Str>().view().find(l.as<Str>().view()) != std::string_view::npos;
  if (l.is(Kind::Str) && r.is(Kind::Dict)) return r.as<Dict>().find(l.as<Str>().view()) != nullptr;
  if (l.is(Kind::Str) && r.is(Kind::Module)) return r.as<Module>().record().scope.get(l.as<Str>().view()) != nullptr;
  if (const Regex* re = Regex::of(l); re && r.is(Kind::Str)) return re->find(r.as<Str>().view()).has_value();
  if (r.is(Kind::Array)) {
    for (const auto& v : r.as<Array>().items())
      if (equal(l, v)) return true;
    return false;
  }
  return std::nullopt;
}

R eq(Value l, Value r) { return Value(equal(l, r)); }
R neq(Value l, Value r) { return Value(!equal(l, r)); }
R lt(Value l, Value r) {
  auto c = compare(l, r);
  if (!c) return std::unexpected(c.error());
  return Value(*c < 0);
}
R leq(Value l, Value r) {
  auto c = compare(l, r);
  if (!c) return std::unexpected(c.error());
  return Value(*c <= 0);
}
R gt(Value l, Value r) {
  auto c = compare(l, r);
  if (!c) return std::unexpected(c.error());
  return Value(*c > 0);
}
R geq(Value l, Value r) {
  auto c = compare(l, r);
  if (!c) return std::unexpected(c.error());
  return Value(*c >= 0);
}
R in(Value l, Value r) {
  if (auto c = contains(l, r)) return Value(*c);
  return err("cannot apply 'in' to " + ln(l) + " and " + ln(r));
}
R not_in(Value l, Value r) {
  if (auto c = contains(l, r)) return Value(!*c);
  return err("cannot apply 'not in' to " + ln(l) + " and " + ln(r));
}

}  // namespace morvel::ops
