#include "support/json/tag_content.hpp"

#include <fmt/format.h>

namespace pelora::json {

namespace {

namespace msg = msg;

bool same(std::string_view a, std::string_view b) {
  return a == b;
}

std::string unit_expected(std::string_view record, std::string_view variant) {
  return fmt::format("unit variant {}::{}", record, variant);
}

bool read_content(TextReader& r, const TagContent& u, std::size_t index, void* out) {
  const ContentVariant& var = u.variants[index];
  if (var.read_text) return var.read_text(r, out);
  if (r.peek() == 'n') {
    r.bump();
    if (!r.literal("ull")) return false;
    var.make_unit(out);
    return true;
  }
  return r.invalid_type(unit_expected(u.name, var.name));
}

bool read_content(const Value& v, const TagContent& u, std::size_t index, void* out, TreeReader& t) {
  const ContentVariant& var = u.variants[index];
  if (var.read_tree) return var.read_tree(v, out, t);
  if (!v.is_null()) return t.invalid_type(v, unit_expected(u.name, var.name));
  var.make_unit(out);
  return true;
}

bool missing_content(const TagContent& u, std::size_t index, void* out) {
  const ContentVariant& var = u.variants[index];
  if (var.read_text) return false;
  var.make_unit(out);
  return true;
}

}  // namespace

bool read_tag_content(TextReader& r, const TagContent& u, void* out) {
  const int c = r.peek();
  if (c == '{') {
    if (!r.enter()) return false;
    r.bump();
    bool have_tag = false;
    bool have_content = false;
    bool pending = false;  // the content came before the tag and was buffered
    Value content;
    std::size_t index = 0;
    bool first = true;
    for (;;) {
      std::string_view key;
      const int k = r.next_key(first, key);
      if (k < 0) return false;
      if (k == 0) break;
      if (same(key, u.tag)) {
        if (have_tag) return r.fail_closing(msg::duplicate_field(u.tag), '}');
        have_tag = true;
        if (!r.colon() || !read_word(r, *u.words, index)) return false;
      } else if (same(key, u.content)) {
        if (have_content) return r.fail_closing(msg::duplicate_field(u.content), '}');
        have_content = true;
        if (!r.colon()) return false;
        if (have_tag) {
          if (!read_content(r, u, index, out)) return false;
        } else {
          if (!read_value(r, content, true)) return false;
          pending = true;
        }
      } else {
        if (!r.colon() || !r.skip()) return false;
      }
    }
    r.leave();
    if (!have_tag) return r.fail_closing(msg::missing_field(u.tag), '}');
    if (pending) {
      TreeReader t(TreeReader::Source::buffered);
      t.set_consuming(true);
      if (!read_content(content, u, index, out, t)) return r.fail_closing(t.take_error().message, '}');
    } else if (!have_content && !missing_content(u, index, out)) {
      return r.fail_closing(msg::missing_field(u.content), '}');
    }
    return r.end_object();
  }
  if (c == '[') {
    if (!r.enter()) return false;
    r.bump();
    bool first = true;
    int k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) return r.fail_closing(msg::invalid_length(0, u.expected), ']');
    std::size_t index = 0;
    if (!read_word(r, *u.words, index)) return false;
    k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) return r.fail_closing(msg::invalid_length(1, u.expected), ']');
    if (!read_content(r, u, index, out)) return false;
    r.leave();
    return r.end_array();
  }
  return r.invalid_type(u.expected);
}

bool read_tag_content(const Value& v, const TagContent& u, void* out, TreeReader& t) {
  if (v.is_object()) {
    bool have_tag = false;
    const Value* content = nullptr;
    std::size_t index = 0;
    for (const auto& [key, value] : v.as_object()) {
      if (same(key, u.tag)) {
        if (have_tag) return t.fail(msg::duplicate_field(u.tag));
        have_tag = true;
        if (!read_word(value, *u.words, index, t)) return false;
        if (content && !read_content(*content, u, index, out, t)) return false;
      } else if (same(key, u.content)) {
        if (content) return t.fail(msg::duplicate_field(u.content));
        content = &value;
        if (have_tag && !read_content(value, u, index, out, t)) return false;
      }
    }
    if (!have_tag) return t.fail(msg::missing_field(u.tag));
    if (!content && !missing_content(u, index, out)) return t.fail(msg::missing_field(u.content));
    return true;
  }
  if (v.is_array()) {
    const Array& a = v.as_array();
    if (a.size() < 2) return t.fail(msg::invalid_length(a.size(), u.expected));
    // A parsed array names its type by a string only, and says so for any
    // extra element; buffered content keeps the sequence rules.
    if (a.size() > 2)
      return t.fail(msg::invalid_length(
          a.size(), t.buffered() ? msg::elements_in_sequence(2) : std::string(msg::fewer_elements)));
    if (!t.buffered() && !a[0].is_string()) return t.invalid_type(a[0], msg::expected_variant_identifier);
    std::size_t index = 0;
    if (!read_word(a[0], *u.words, index, t)) return false;
    return read_content(a[1], u, index, out, t);
  }
  return t.invalid_type(v, u.expected);
}

void write_tag_content(Writer& w, const TagContent& u, const void* in) {
  const std::size_t index = u.index(in);
  const ContentVariant& var = u.variants[index];
  w.begin_object();
  w.key(u.tag);
  w.string(u.words->words[index]);
  if (var.write) {
    w.key(u.content);
    var.write(w, in);
  }
  w.end_object();
}

}  // namespace pelora::json
