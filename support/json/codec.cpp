#include "support/json/codec.hpp"

namespace pelora::json {

void TreeReader::record_unknown(std::string_view key) {
  if (!strict_ || has_unknown_) return;
  has_unknown_ = true;
  for (const std::string& seg : path_) {
    first_unknown_ += seg;
    first_unknown_ += '.';
  }
  first_unknown_ += key;
}

}  // namespace pelora::json

namespace pelora::json::detail {

namespace {
using msg::expected_bool;
using msg::expected_f64;
using msg::expected_string;

bool is_number_start(int c) {
  return c == '-' || (c >= '0' && c <= '9');
}
}  // namespace

bool read_bool(TextReader& r, bool& out) {
  const int c = r.peek();
  if (c == 't') {
    r.bump();
    out = true;
    return r.literal("rue");
  }
  if (c == 'f') {
    r.bump();
    out = false;
    return r.literal("alse");
  }
  return r.invalid_type(expected_bool);
}

bool read_bool(const Value& v, bool& out, TreeReader& t) {
  if (!v.is_bool()) return t.invalid_type(v, expected_bool);
  out = v.as_bool();
  return true;
}

bool read_string(TextReader& r, std::string& out) {
  if (r.peek() != '"') return r.invalid_type(expected_string);
  std::string_view s;
  if (!r.string(s)) return false;
  out.assign(s);
  return true;
}

bool read_string(const Value& v, std::string& out, TreeReader& t) {
  if (!v.is_string()) return t.invalid_type(v, expected_string);
  out = v.as_string();
  return true;
}

bool read_int(TextReader& r, std::int64_t lo, std::uint64_t hi, std::string_view name, std::uint64_t& pos,
              std::int64_t& neg, bool& negative) {
  if (!is_number_start(r.peek())) return r.invalid_type(name);
  Number n;
  if (!r.number(n)) return false;
  switch (n.kind) {
    case Number::Kind::unsigned_int:
      if (n.u > hi) return r.invalid_value(n, name);
      pos = n.u;
      negative = false;
      return true;
    case Number::Kind::signed_int:
      if (n.i < lo) return r.invalid_value(n, name);
      neg = n.i;
      negative = true;
      return true;
    case Number::Kind::floating:
      break;
  }
  return r.fail_here(msg::invalid_type(describe(n), name));
}

bool read_int(const Value& v, std::int64_t lo, std::uint64_t hi, std::string_view name, std::uint64_t& pos,
              std::int64_t& neg, bool& negative, TreeReader& t) {
  switch (v.kind()) {
    case Value::Kind::unsigned_int:
      if (v.as_unsigned() > hi) return t.invalid_value(v, name);
      pos = v.as_unsigned();
      negative = false;
      return true;
    case Value::Kind::signed_int:
      if (v.as_signed() < lo) return t.invalid_value(v, name);
      neg = v.as_signed();
      negative = true;
      return true;
    default:
      return t.invalid_type(v, name);
  }
}

bool read_double(TextReader& r, double& out) {
  if (!is_number_start(r.peek())) return r.invalid_type(expected_f64);
  Number n;
  if (!r.number(n)) return false;
  switch (n.kind) {
    case Number::Kind::unsigned_int:
      out = static_cast<double>(n.u);
      break;
    case Number::Kind::signed_int:
      out = static_cast<double>(n.i);
      break;
    case Number::Kind::floating:
      out = n.f;
      break;
  }
  return true;
}

bool read_double(const Value& v, double& out, TreeReader& t) {
  switch (v.kind()) {
    case Value::Kind::unsigned_int:
      out = static_cast<double>(v.as_unsigned());
      return true;
    case Value::Kind::signed_int:
      out = static_cast<double>(v.as_signed());
      return true;
    case Value::Kind::floating:
      out = v.as_double();
      return true;
    default:
      return t.invalid_type(v, expected_f64);
  }
}

bool read_null(TextReader& r, bool& is_null) {
  is_null = false;
  if (r.peek() != 'n') return true;
  r.bump();
  if (!r.literal("ull")) return false;
  is_null = true;
  return true;
}

std::size_t reserve_count(std::size_t count, std::size_t element_size) {
  const std::size_t cap = (std::size_t{1} << 20) / (element_size == 0 ? 1 : element_size);
  return count < cap ? count : cap;
}

}  // namespace pelora::json::detail
