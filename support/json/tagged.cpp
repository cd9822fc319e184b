#include "support/json/tagged.hpp"

#include "support/json/words.hpp"

namespace pelora::json {

namespace {

constexpr std::string_view variant_identifier = msg::expected_variant_identifier;

// Room for the members of most records, so that buffering them grows the
// list at most rarely.
constexpr std::size_t kReservedMembers = 16;

Words words_of(const Tagged& tg) {
  return Words{tg.name, tg.words};
}

std::string expecting(const Tagged& tg) {
  switch (tg.tagging) {
    case Tagging::internal:
      return msg::tagged_enum("internally tagged", tg.name);
    case Tagging::adjacent:
      return msg::tagged_enum("adjacently tagged", tg.name);
    case Tagging::untagged:
      return msg::tagged_enum("untagged", tg.name);
    case Tagging::external:
      break;
  }
  return msg::tagged_enum({}, tg.name);
}

std::string unit_expecting(const Tagged& tg, std::size_t i) {
  return msg::unit_variant(tg.name, i < tg.names.size() ? tg.names[i] : tg.variants[i].word);
}

// A tag given as a JSON string naming a variant.
bool read_tag_text(TextReader& r, const Tagged& tg, std::size_t& index) {
  if (r.peek() != '"') return r.invalid_type(variant_identifier);
  std::string_view s;
  if (!r.string(s)) return false;
  std::string error;
  if (!match_word(s, words_of(tg), index, error)) return r.fail_here(std::move(error));
  return true;
}

// A tag inside a buffered value: a string naming the variant or its index.
bool read_tag_tree(const Value& v, const Tagged& tg, std::size_t& index, TreeReader& t) {
  std::string error;
  if (v.is_string()) {
    if (!match_word(v.as_string(), words_of(tg), index, error)) return t.fail(std::move(error));
    return true;
  }
  if (v.kind() == Value::Kind::unsigned_int) {
    if (v.as_unsigned() >= tg.variants.size()) return t.invalid_value(v, msg::variant_index(tg.variants.size()));
    index = static_cast<std::size_t>(v.as_unsigned());
    return true;
  }
  return t.invalid_type(v, variant_identifier);
}

// The literal null, as the content of a unit variant.
bool read_unit_text(TextReader& r, std::string_view expected) {
  const int c = r.peek();
  if (c == 'n') {
    r.bump();
    return r.literal("ull");
  }
  if (c == -1) return r.fail_at_peek(msg::eof_value);
  return r.invalid_type(expected);
}

// The rest of an internally tagged value, read as the variant's content.
bool read_internal_rest(const Value& rest, const Tagged& tg, std::size_t i, void* u, TreeReader& t) {
  const Variant& var = tg.variants[i];
  if (var.unit) {
    if (rest.is_array() && !rest.as_array().empty())
      return t.fail(msg::invalid_length(rest.as_array().size(), msg::elements_in_sequence(0)));
    if (!rest.is_object() && !rest.is_array()) return t.invalid_type(rest, unit_expecting(tg, i));
  }
  return var.read_tree(rest, u, t);
}

// The content of an adjacently tagged value.
bool read_adjacent_content(const Value& content, const Tagged& tg, std::size_t i, void* u, TreeReader& t) {
  const Variant& var = tg.variants[i];
  if (var.unit && !content.is_null()) return t.invalid_type(content, unit_expecting(tg, i));
  return var.read_tree(content, u, t);
}

bool read_external_text(TextReader& r, const Tagged& tg, void* u) {
  std::size_t i = 0;
  std::string error;
  std::string_view s;
  int c = r.peek();
  if (c == '"') {
    if (!r.string(s)) return false;
    if (!match_word(s, words_of(tg), i, error)) return r.fail_here(std::move(error));
    const Variant& var = tg.variants[i];
    if (!var.unit) {
      const Record* rec = var.record();
      return r.fail_here(msg::invalid_type(
          msg::found_unit_variant, rec && rec->variant ? msg::expected_struct_variant : msg::expected_newtype_variant));
    }
    return var.read_text(r, u);
  }
  if (c != '{') return r.fail_at_peek(c == -1 ? msg::eof_value : msg::expected_value);
  if (!r.enter()) return false;
  r.bump();
  c = r.peek();
  if (c == -1) return r.fail_at_peek(msg::eof_object);
  if (c == '}') return r.fail_at_peek(msg::expected_value);
  if (c != '"') return r.fail_at_peek(msg::key_must_be_string);
  if (!r.string(s)) return false;
  if (!match_word(s, words_of(tg), i, error)) return r.fail_here(std::move(error));
  if (!r.colon()) return false;
  const Variant& var = tg.variants[i];
  // The word is the key of the content's path, so that an unknown key
  // inside the content is found again at its place.
  r.push_key(var.word);
  if (var.unit) {
    if (!read_unit_text(r, msg::expected_unit) || !var.read_text(r, u)) return false;
  } else if (!var.read_text(r, u)) {
    return false;
  }
  r.pop_path();
  r.leave();
  c = r.peek();
  if (c == '}') {
    r.bump();
    return true;
  }
  return r.fail_at_peek(c == -1 ? msg::eof_object : msg::expected_value);
}

bool read_internal_text(TextReader& r, const Tagged& tg, void* u) {
  const int c = r.peek();
  if (c != '{' && c != '[') return r.invalid_type(expecting(tg));
  if (!r.enter()) return false;
  r.bump();
  std::size_t i = 0;
  bool first = true;
  Value rest;
  if (c == '{') {
    bool found = false;
    Object members;
    members.reserve(kReservedMembers);
    for (;;) {
      std::string_view key;
      const int k = r.next_key(first, key);
      if (k < 0) return false;
      if (k == 0) break;
      if (key == tg.tag) {
        if (found) return r.fail_closing(msg::duplicate_field(tg.tag), '}');
        if (!r.colon() || !read_tag_text(r, tg, i)) return false;
        found = true;
        continue;
      }
      std::string name(key);
      Value v;
      if (!r.colon() || !read_value(r, v, true)) return false;
      members.emplace_back(std::move(name), std::move(v));
    }
    r.leave();
    if (!found) return r.fail_closing(msg::missing_field(tg.tag), '}');
    if (!r.end_object()) return false;
    rest = Value(std::move(members));
  } else {
    int k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) return r.fail_closing(msg::missing_field(tg.tag), ']');
    if (!read_tag_text(r, tg, i)) return false;
    Array elements;
    for (;;) {
      k = r.next_element(first);
      if (k < 0) return false;
      if (k == 0) break;
      Value v;
      if (!read_value(r, v, true)) return false;
      elements.push_back(std::move(v));
    }
    r.leave();
    if (!r.end_array()) return false;
    rest = Value(std::move(elements));
  }
  TreeReader t(TreeReader::Source::buffered);
  t.set_consuming(true);
  if (!read_internal_rest(rest, tg, i, u, t)) return r.fail_unplaced(t.take_error().message);
  return true;
}

bool read_adjacent_text(TextReader& r, const Tagged& tg, void* u) {
  int c = r.peek();
  if (c != '{' && c != '[') return r.invalid_type(expecting(tg));
  if (!r.enter()) return false;
  r.bump();
  std::size_t i = 0;
  bool first = true;
  if (c == '[') {
    int k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) return r.fail_closing(msg::invalid_length(0, expecting(tg)), ']');
    // In the array form the tag is a plain string, never a one-key object.
    if (r.peek() != '"') return r.invalid_type(msg::expected_variant_identifier);
    if (!read_word(r, words_of(tg), i)) return false;
    k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) return r.fail_closing(msg::invalid_length(1, expecting(tg)), ']');
    const Variant& var = tg.variants[i];
    if (var.unit && !read_unit_text(r, unit_expecting(tg, i))) return false;
    if (!var.read_text(r, u)) return false;
    r.leave();
    return r.end_array();
  }
  bool have_tag = false, have_content = false, content_read = false;
  Value content;
  for (;;) {
    std::string_view key;
    const int k = r.next_key(first, key);
    if (k < 0) return false;
    if (k == 0) break;
    if (key == tg.tag) {
      if (have_tag) return r.fail_closing(msg::duplicate_field(tg.tag), '}');
      if (!r.colon() || !read_word(r, words_of(tg), i)) return false;
      have_tag = true;
    } else if (key == tg.content) {
      if (have_content) return r.fail_closing(msg::duplicate_field(tg.content), '}');
      if (!r.colon()) return false;
      have_content = true;
      if (have_tag) {
        // The variant is known: its content is read straight from the text.
        const Variant& var = tg.variants[i];
        if (var.unit && !read_unit_text(r, unit_expecting(tg, i))) return false;
        if (!var.read_text(r, u)) {
          r.place_unplaced('}');
          return false;
        }
        content_read = true;
      } else if (!read_value(r, content, true)) {
        return false;
      }
    } else {
      if (!r.colon() || !r.skip()) return false;
    }
  }
  r.leave();
  if (!have_tag) return r.fail_closing(msg::missing_field(tg.tag), '}');
  const Variant& var = tg.variants[i];
  if (!have_content) {
    if (!var.unit) return r.fail_closing(msg::missing_field(tg.content), '}');
    if (!var.read_text(r, u)) return false;
  } else if (!content_read) {
    TreeReader t(TreeReader::Source::buffered);
    t.set_consuming(true);
    if (!read_adjacent_content(content, tg, i, u, t)) {
      r.fail_unplaced(t.take_error().message);
      r.place_unplaced('}');
      return false;
    }
  }
  return r.end_object();
}

bool try_untagged(const Value& v, const Tagged& tg, void* u, bool strict) {
  for (const Variant& var : tg.variants) {
    if (var.unit) {
      if (!v.is_null()) continue;
    }
    TreeReader t(TreeReader::Source::buffered);
    t.set_strict(strict);
    if (var.read_tree(v, u, t) && !t.has_unknown()) return true;
  }
  return false;
}

}  // namespace

bool read_tagged(TextReader& r, const Tagged& tg, void* u) {
  switch (tg.tagging) {
    case Tagging::external:
      return read_external_text(r, tg, u);
    case Tagging::internal:
      return read_internal_text(r, tg, u);
    case Tagging::adjacent:
      return read_adjacent_text(r, tg, u);
    case Tagging::untagged:
      break;
  }
  Value v;
  if (!read_value(r, v, true)) return false;
  // Placed at the last byte of the value that fits no variant.
  if (!try_untagged(v, tg, u, r.strict() != nullptr)) return r.fail_here(msg::untagged_no_match(tg.name));
  return true;
}

bool read_tagged(const Value& v, const Tagged& tg, void* u, TreeReader& t) {
  std::size_t i = 0;
  switch (tg.tagging) {
    case Tagging::external: {
      std::string error;
      if (v.is_string()) {
        if (!match_word(v.as_string(), words_of(tg), i, error)) return t.fail(std::move(error));
        const Variant& var = tg.variants[i];
        if (!var.unit) {
          const Record* rec = var.record();
          return t.fail(msg::invalid_type(msg::found_unit_variant, rec && rec->variant
                                                                       ? msg::expected_struct_variant
                                                                       : msg::expected_newtype_variant));
        }
        return var.read_tree(v, u, t);
      }
      if (v.is_object()) {
        const Object& o = v.as_object();
        if (o.size() != 1) return t.fail(msg::invalid_value(msg::found_map, msg::expected_single_key));
        if (!match_word(o[0].first, words_of(tg), i, error)) return t.fail(std::move(error));
        const Variant& var = tg.variants[i];
        if (var.unit && !o[0].second.is_null()) return t.invalid_type(o[0].second, msg::expected_unit);
        return var.read_tree(o[0].second, u, t);
      }
      return t.invalid_type(v, msg::expected_string_or_map);
    }
    case Tagging::internal: {
      TreeReader b(TreeReader::Source::buffered);
      Value rest;
      // The rest is this reading's own: taken out of a consumed value (the
      // tag is found first, so a failure leaves the value whole), copied
      // out of any other.
      if (v.is_object()) {
        const Object& o = v.as_object();
        const Member* tag = nullptr;
        for (const Member& m : o) {
          if (m.first != tg.tag) continue;
          if (tag) return t.fail(msg::duplicate_field(tg.tag));
          if (!read_tag_tree(m.second, tg, i, t)) return false;
          tag = &m;
        }
        if (!tag) return t.fail(msg::missing_field(tg.tag));
        Object& members = rest.set_object();
        members.reserve(o.size() - 1);
        for (const Member& m : o) {
          if (&m == tag) continue;
          if (t.consuming())
            members.push_back(std::move(const_cast<Member&>(m)));
          else
            members.push_back(m);
        }
      } else if (v.is_array()) {
        const Array& a = v.as_array();
        if (a.empty()) return t.fail(msg::missing_field(tg.tag));
        if (!read_tag_tree(a[0], tg, i, t)) return false;
        if (t.consuming()) {
          Array& moved = const_cast<Array&>(a);
          rest = Value(Array(std::make_move_iterator(moved.begin() + 1), std::make_move_iterator(moved.end())));
        } else {
          rest = Value(Array(a.begin() + 1, a.end()));
        }
      } else {
        return t.invalid_type(v, expecting(tg));
      }
      b.set_strict(t.strict());
      b.set_consuming(true);
      if (!read_internal_rest(rest, tg, i, u, b)) return t.fail(b.take_error().message);
      return true;
    }
    case Tagging::adjacent: {
      TreeReader b(TreeReader::Source::buffered);
      b.set_consuming(t.consuming());
      if (v.is_object()) {
        const Value* tag = nullptr;
        const Value* content = nullptr;
        for (const auto& [key, value] : v.as_object()) {
          if (key == tg.tag) {
            if (tag) return t.fail(msg::duplicate_field(tg.tag));
            tag = &value;
          } else if (key == tg.content) {
            if (content) return t.fail(msg::duplicate_field(tg.content));
            content = &value;
          }
        }
        if (!tag) return t.fail(msg::missing_field(tg.tag));
        if (!read_word(*tag, words_of(tg), i, b)) return t.fail(b.take_error().message);
        const Variant& var = tg.variants[i];
        if (!content) {
          if (!var.unit) return t.fail(msg::missing_field(tg.content));
          return var.read_tree(Value(), u, t);
        }
        if (!read_adjacent_content(*content, tg, i, u, b)) return t.fail(b.take_error().message);
        return true;
      }
      if (v.is_array()) {
        const Array& a = v.as_array();
        if (a.empty()) return t.fail(msg::invalid_length(0, expecting(tg)));
        if (!a[0].is_string()) return t.invalid_type(a[0], msg::expected_variant_identifier);
        if (!read_word(a[0], words_of(tg), i, b)) return t.fail(b.take_error().message);
        if (a.size() < 2) return t.fail(msg::invalid_length(1, expecting(tg)));
        if (a.size() > 2) return t.fail(msg::invalid_length(a.size(), msg::elements_in_sequence(2)));
        if (!read_adjacent_content(a[1], tg, i, u, b)) return t.fail(b.take_error().message);
        return true;
      }
      return t.invalid_type(v, expecting(tg));
    }
    case Tagging::untagged:
      break;
  }
  if (!try_untagged(v, tg, u, t.strict())) return t.fail(msg::untagged_no_match(tg.name));
  return true;
}

void write_tagged_inline(Writer& w, const Tagged& tg, const void* u) {
  const std::size_t i = tg.index(u);
  const Variant& var = tg.variants[i];
  switch (tg.tagging) {
    case Tagging::external:
      w.key(var.word);
      if (var.unit)
        w.null();
      else
        var.write(w, u);
      return;
    case Tagging::internal:
      w.key(tg.tag);
      w.string(var.word);
      var.write_fields(w, u);
      return;
    case Tagging::adjacent:
      w.key(tg.tag);
      w.string(var.word);
      if (!var.unit) {
        w.key(tg.content);
        var.write(w, u);
      }
      return;
    case Tagging::untagged:
      var.write_fields(w, u);
      return;
  }
}

void write_tagged(Writer& w, const Tagged& tg, const void* u) {
  const std::size_t i = tg.index(u);
  const Variant& var = tg.variants[i];
  switch (tg.tagging) {
    case Tagging::external:
      if (var.unit) {
        w.string(var.word);
        return;
      }
      w.begin_object();
      w.key(var.word);
      var.write(w, u);
      w.end_object();
      return;
    case Tagging::internal: {
      w.begin_object();
      w.key(tg.tag);
      w.string(var.word);
      var.write_fields(w, u);
      w.end_object();
      return;
    }
    case Tagging::adjacent:
      w.begin_object();
      w.key(tg.tag);
      w.string(var.word);
      if (!var.unit) {
        w.key(tg.content);
        var.write(w, u);
      }
      w.end_object();
      return;
    case Tagging::untagged:
      if (var.unit)
        w.null();
      else
        var.write(w, u);
      return;
  }
}

}  // namespace pelora::json
