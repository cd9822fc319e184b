#include "support/json/words.hpp"

#include <cstring>

namespace pelora::json {

namespace {
using msg::expected_string_or_map;
using msg::expected_unit;
constexpr std::string_view single_key = msg::expected_single_key;
}  // namespace

bool match_word(std::string_view word, const Words& w, std::size_t& index, std::string& error) {
  for (std::size_t i = 0; i < w.words.size(); ++i) {
    const std::string_view c = w.words[i];
    if (c.size() == word.size() &&
        (c.empty() || (c[0] == word[0] && std::memcmp(c.data(), word.data(), c.size()) == 0))) {
      index = i;
      return true;
    }
  }
  error = msg::unknown_variant(word, w.words.data(), w.words.size());
  return false;
}

bool read_word(TextReader& r, const Words& w, std::size_t& index) {
  std::string error;
  std::string_view s;
  int c = r.peek();
  if (c == '"') {
    if (!r.string(s)) return false;
    if (!match_word(s, w, index, error)) return r.fail_here(std::move(error));
    return true;
  }
  if (c != '{') {
    if (c == -1) return r.fail_at_peek(msg::eof_value);
    return r.fail_at_peek(msg::expected_value);
  }
  if (!r.enter()) return false;
  r.bump();
  c = r.peek();
  if (c == -1) return r.fail_at_peek(msg::eof_object);
  if (c == '}') return r.fail_at_peek(msg::expected_value);
  if (c != '"') return r.fail_at_peek(msg::key_must_be_string);
  if (!r.string(s)) return false;
  if (!match_word(s, w, index, error)) return r.fail_here(std::move(error));
  if (!r.colon()) return false;
  c = r.peek();
  if (c == 'n') {
    r.bump();
    if (!r.literal("ull")) return false;
  } else if (c == -1) {
    return r.fail_at_peek(msg::eof_value);
  } else {
    return r.invalid_type(expected_unit);
  }
  r.leave();
  c = r.peek();
  if (c == '}') {
    r.bump();
    return true;
  }
  return r.fail_at_peek(c == -1 ? msg::eof_object : msg::expected_value);
}

bool read_word(const Value& v, const Words& w, std::size_t& index, TreeReader& t) {
  std::string error;
  if (v.is_string()) {
    if (!match_word(v.as_string(), w, index, error)) return t.fail(std::move(error));
    return true;
  }
  if (t.buffered() && v.kind() == Value::Kind::unsigned_int) {
    if (v.as_unsigned() >= w.words.size()) return t.invalid_value(v, msg::variant_index(w.words.size()));
    index = static_cast<std::size_t>(v.as_unsigned());
    return true;
  }
  if (v.is_object()) {
    const Object& o = v.as_object();
    if (o.size() != 1) return t.fail(msg::invalid_value(msg::found_map, single_key));
    if (!match_word(o[0].first, w, index, error)) return t.fail(std::move(error));
    if (!o[0].second.is_null()) return t.invalid_type(o[0].second, expected_unit);
    return true;
  }
  return t.invalid_type(v, expected_string_or_map);
}

}  // namespace pelora::json
