#include "typeset/library/foundations/float.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/func.hpp"

namespace morvel {

namespace {

using Result = SourceResult<Value>;

SourceResult<double> self_float(Args& a) {
  MV_TRY(self, args::expect(a, "self"));
  return args::to_float(self);
}

// "big" or "little"; true for big-endian.
SourceResult<bool> big_endian(const Arg& arg) {
  if (arg.value.is(Kind::Str)) {
    if (arg.value.as<Str>().view() == "big") return true;
    if (arg.value.as<Str>().view() == "little") return false;
  }
  return fail_at(arg.value_span, args::cast_error("\"big\" or \"little\"", arg.value));
}

Result is_nan_fn(Engine&, Args& a) {
  MV_TRY(x, self_float(a));
  MV_CHECK(args::finish(a));
  return Value(std::isnan(x));
}

Result is_infinite_fn(Engine&, Args& a) {
  MV_TRY(x, self_float(a));
  MV_CHECK(args::finish(a));
  return Value(std::isinf(x));
}

Result signum_fn(Engine&, Args& a) {
  MV_TRY(x, self_float(a));
  MV_CHECK(args::finish(a));
  if (std::isnan(x)) return Value(x);
  return Value(std::signbit(x) ? -1.0 : 1.0);
}

// The bytes of `bits` (of `size` bytes) in the order asked for.
std::string ordered_bytes(std::uint64_t bits, std::size_t size, bool big) {
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<char>((bits >> (8 * i)) & 0xFF);
    out[big ? size - 1 - i : i] = byte;
  }
  return out;
}

Result to_bytes_fn(Engine&, Args& a) {
  MV_TRY(x, self_float(a));
  MV_TRY(big, args::named(a, "endian", big_endian));
  MV_TRY(size, args::named(a, "size", args::to_u32));
  MV_CHECK(args::finish(a));
  const bool be = big.value_or(false);
  switch (size.value_or(8)) {
    case 8: return Value(Bytes{std::make_shared<const std::string>(ordered_bytes(std::bit_cast<std::uint64_t>(x), 8, be))});
    case 4: {
      const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(x));
      return Value(Bytes{std::make_shared<const std::string>(ordered_bytes(bits, 4, be))});
    }
    default: return fail_at(a.span, "size must be either 4 or 8");
  }
}

Result from_bytes_fn(Engine&, Args& a) {
  MV_TRY(b, args::expect(a, "bytes"));
  if (!b.value.is(Kind::Bytes)) return fail_at(b.value_span, args::cast_error("bytes", b.value));
  MV_TRY(big, args::named(a, "endian", big_endian));
  MV_CHECK(args::finish(a));
  const auto data = b.value.as<Bytes>().view();
  if (data.size() != 4 && data.size() != 8) return fail_at(a.span, "bytes must have a length of 4 or 8");
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto byte = static_cast<unsigned char>(data[big.value_or(false) ? data.size() - 1 - i : i]);
    bits |= static_cast<std::uint64_t>(byte) << (8 * i);
  }
  if (data.size() == 8) return Value(std::bit_cast<double>(bits));
  return Value(static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
}

const NativeFuncRecord kIsNan{is_nan_fn, "is-nan", "NaN", "f64::is_nan"};
const NativeFuncRecord kIsInfinite{is_infinite_fn, "is-infinite", "Infinite", "f64::is_infinite"};
const NativeFuncRecord kSignum{signum_fn, "signum", "Signum", "f64::signum"};
const NativeFuncRecord kFromBytes{from_bytes_fn, "from-bytes", "Interpret Bytes", "f64::from_bytes"};
const NativeFuncRecord kToBytes{to_bytes_fn, "to-bytes", "Convert to Bytes", "f64::to_bytes"};

}  // namespace

const Scope& float_scope() {
  static const Scope scope = [] {
    Scope s;
    s.define_value("inf", Value(std::numeric_limits<double>::infinity()));
    s.define_value("nan", Value(std::numeric_limits<double>::quiet_NaN()));
    for (const auto* f : {&kIsNan, &kIsInfinite, &kSignum, &kFromBytes, &kToBytes}) s.define_func(*f);
    return s;
  }();
  return scope;
}

}  // namespace morvel
