#include "support/json/value.hpp"

#include <algorithm>

#include "support/json/number.hpp"
#include "support/json/reader.hpp"
#include "support/json/writer.hpp"

namespace pelora::json {

const Value* Value::find(std::string_view key) const {
  const Object& o = as_object();
  auto it = std::lower_bound(o.begin(), o.end(), key,
                             [](const Member& m, std::string_view k) { return std::string_view(m.first) < k; });
  if (it == o.end() || it->first != key) return nullptr;
  return &it->second;
}

void Value::normalise(Object& members) {
  auto less = [](const Member& a, const Member& b) { return a.first < b.first; };
  bool strictly_sorted = true;
  for (std::size_t i = 1; i < members.size(); ++i) {
    if (!(members[i - 1].first < members[i].first)) {
      strictly_sorted = false;
      break;
    }
  }
  if (strictly_sorted) return;
  std::stable_sort(members.begin(), members.end(), less);
  std::size_t out = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (out > 0 && members[out - 1].first == members[i].first) {
      members[out - 1].second = std::move(members[i].second);
    } else {
      if (out != i) members[out] = std::move(members[i]);
      ++out;
    }
  }
  members.resize(out);
}

namespace {

// Builds values with one shared stack of finished elements and members, so
// that every array and object is allocated once at its final size.
class Builder {
 public:
  Builder(TextReader& r, bool buffered) : r_(r), buffered_(buffered) {}

  bool value(Value& out) {
    const int c = r_.peek();
    switch (c) {
      case -1:
        return r_.fail_at_peek(msg::eof_value);
      case 'n':
        r_.bump();
        if (!r_.literal("ull")) return false;
        out = Value();
        return true;
      case 't':
        r_.bump();
        if (!r_.literal("rue")) return false;
        out = Value(true);
        return true;
      case 'f':
        r_.bump();
        if (!r_.literal("alse")) return false;
        out = Value(false);
        return true;
      case '"': {
        std::string_view s;
        if (!r_.string(s)) return false;
        out = Value(std::string(s));
        return true;
      }
      case '[':
        return array(out);
      case '{':
        return object(out);
      default:
        if (c == '-' || (c >= '0' && c <= '9')) {
          Number n;
          if (!r_.number(n)) return false;
          switch (n.kind) {
            case Number::Kind::unsigned_int: out = Value(n.u); break;
            case Number::Kind::signed_int: out = Value(n.i); break;
            case Number::Kind::floating: out = Value(n.f); break;
          }
          return true;
        }
        return r_.fail_at_peek(msg::expected_value);
    }
  }

 private:
  bool array(Value& out) {
    if (!r_.enter()) return false;
    r_.bump();
    const std::size_t base = elements_.size();
    bool first = true;
    for (;;) {
      const int k = r_.next_element(first);
      if (k < 0) return false;
      if (k == 0) break;
      Value v;
      if (!value(v)) return false;
      elements_.push_back(std::move(v));
    }
    r_.leave();
    if (!r_.end_array()) return false;
    Array a(std::make_move_iterator(elements_.begin() + static_cast<std::ptrdiff_t>(base)),
            std::make_move_iterator(elements_.end()));
    elements_.resize(base);
    out = Value(std::move(a));
    return true;
  }

  bool object(Value& out) {
    if (!r_.enter()) return false;
    r_.bump();
    const std::size_t base = members_.size();
    bool first = true;
    for (;;) {
      std::string_view key;
      const int k = r_.next_key(first, key);
      if (k < 0) return false;
      if (k == 0) break;
      std::string name(key);
      if (!r_.colon()) return false;
      Value v;
      if (!value(v)) return false;
      members_.emplace_back(std::move(name), std::move(v));
    }
    r_.leave();
    if (!r_.end_object()) return false;
    Object o(std::make_move_iterator(members_.begin() + static_cast<std::ptrdiff_t>(base)),
             std::make_move_iterator(members_.end()));
    members_.resize(base);
    if (!buffered_) Value::normalise(o);
    out = Value(std::move(o));
    return true;
  }

  TextReader& r_;
  bool buffered_;
  std::vector<Value> elements_;
  std::vector<Member> members_;
};

std::expected<Value, Error> parse_impl(std::string_view text, bool buffered) {
  TextReader r(text);
  Value v;
  if (!read_value(r, v, buffered) || !r.finish()) return std::unexpected(r.take_error());
  return v;
}

}  // namespace

bool read_value(TextReader& r, Value& out, bool buffered) { return Builder(r, buffered).value(out); }

std::expected<Value, Error> parse(std::string_view text) { return parse_impl(text, false); }
std::expected<Value, Error> parse_buffered(std::string_view text) { return parse_impl(text, true); }

void write_value(Writer& w, const Value& v) {
  switch (v.kind()) {
    case Value::Kind::null: w.null(); return;
    case Value::Kind::boolean: w.boolean(v.as_bool()); return;
    case Value::Kind::unsigned_int: w.number(v.as_unsigned()); return;
    case Value::Kind::signed_int: w.number(v.as_signed()); return;
    case Value::Kind::floating: w.number(v.as_double()); return;
    case Value::Kind::string: w.string(v.as_string()); return;
    case Value::Kind::array:
      w.begin_array();
      for (const Value& e : v.as_array()) write_value(w, e);
      w.end_array();
      return;
    case Value::Kind::object:
      w.begin_object();
      for (const auto& [k, e] : v.as_object()) {
        w.key(k);
        write_value(w, e);
      }
      w.end_object();
      return;
  }
}

std::string to_text(const Value& v) {
  Writer w;
  write_value(w, v);
  return w.take();
}

std::string to_pretty_text(const Value& v) {
  Writer w(Writer::Style::pretty);
  write_value(w, v);
  return w.take();
}

std::string describe(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::null: return std::string(msg::found_null);
    case Value::Kind::boolean: return msg::found_bool(v.as_bool());
    case Value::Kind::unsigned_int: return msg::found_unsigned(v.as_unsigned());
    case Value::Kind::signed_int: return msg::found_signed(v.as_signed());
    case Value::Kind::floating: return msg::found_float(v.as_double());
    case Value::Kind::string: return msg::found_string(v.as_string());
    case Value::Kind::array: return std::string(msg::found_seq);
    case Value::Kind::object: return std::string(msg::found_map);
  }
  return {};
}

}  // namespace pelora::json
