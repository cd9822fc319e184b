#include "support/json/record.hpp"

#include <cstring>
#include <vector>

namespace pelora::json {

namespace {

constexpr std::size_t npos = static_cast<std::size_t>(-1);

// Most keys of a record differ in length or in their first byte.
bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

bool names(const Field& f, std::string_view key) {
  if (f.flatten || f.key.empty()) return false;
  return same(f.key, key) || (!f.alias_key.empty() && same(f.alias_key, key));
}

// Keys are compared by length first, then by their bytes. Documents mostly
// give a record's keys in the order of its fields, so the search starts at
// the field after the one matched before (`from`) and wraps around.
std::size_t match(const Record& rec, std::string_view key, std::size_t from = 0) {
  const std::size_t n = rec.fields.size();
  for (std::size_t i = from; i < n; ++i)
    if (names(rec.fields[i], key)) return i;
  for (std::size_t i = 0; i < from && i < n; ++i)
    if (names(rec.fields[i], key)) return i;
  return npos;
}

// Which fields were given; on the stack for records of up to 128 fields.
class Seen {
 public:
  explicit Seen(std::size_t n) {
    if (n > 128) more_.assign(n, 0);
  }
  bool test(std::size_t i) const {
    if (!more_.empty()) return more_[i] != 0;
    return (bits_[i / 64] >> (i % 64)) & 1U;
  }
  void set(std::size_t i) {
    if (!more_.empty())
      more_[i] = 1;
    else
      bits_[i / 64] |= std::uint64_t{1} << (i % 64);
  }

 private:
  std::uint64_t bits_[2] = {0, 0};
  std::vector<char> more_;
};

std::string type_text(const Record& rec) {
  return msg::struct_expected(rec.name, rec.variant);
}

const Field* embedded_part(const Record& rec) {
  for (const Field& f : rec.fields)
    if (f.flatten) return &f;
  return nullptr;
}

bool must_be_given(Presence p) {
  return p == Presence::required || p == Presence::nullable;
}

bool read_object(TextReader& r, const Record& rec, void* out) {
  if (!r.enter()) return false;
  r.bump();
  Seen seen(rec.fields.size());
  // Looked up at the first key that no field names, and after the last key.
  const Field* part = nullptr;
  bool part_known = false;
  Object rest;
  bool first = true;
  std::size_t next = 0;
  for (;;) {
    std::string_view key;
    const int k = r.next_key(first, key);
    if (k < 0) return false;
    if (k == 0) break;
    const std::size_t i = match(rec, key, next);
    if (i == npos && !part_known) {
      part = embedded_part(rec);
      part_known = true;
    }
    if (i == npos && part) {
      std::string name(key);
      Value v;
      if (!r.colon() || !read_value(r, v, true)) return false;
      rest.emplace_back(std::move(name), std::move(v));
      continue;
    }
    if (i == npos) {
      r.record_unknown(key);
      if (!r.colon() || !r.skip()) return false;
      continue;
    }
    const Field& f = rec.fields[i];
    if (seen.test(i)) return r.fail_closing(msg::duplicate_field(f.key), '}');
    seen.set(i);
    next = i + 1;
    r.push_key(key);
    if (!r.colon()) return false;
    if (!f.read_text(r, out)) {
      r.place_unplaced('}');
      return false;
    }
    r.pop_path();
  }
  r.leave();
  for (std::size_t i = 0; i < rec.fields.size(); ++i) {
    const Field& f = rec.fields[i];
    if (f.flatten) {
      part = &f;
      continue;
    }
    if (!seen.test(i) && must_be_given(f.presence)) return r.fail_closing(msg::missing_field(f.key), '}');
  }
  if (part) {
    TreeReader t(TreeReader::Source::buffered);
    t.set_consuming(true);
    if (!part->read_tree(Value(std::move(rest)), out, t)) return r.fail_closing(t.take_error().message, '}');
  }
  return r.end_object();
}

bool read_array(TextReader& r, const Record& rec, void* out) {
  if (!r.enter()) return false;
  r.bump();
  const std::size_t n = rec.fields.size();
  bool first = true;
  for (std::size_t i = 0; i < n; ++i) {
    const int k = r.next_element(first);
    if (k < 0) return false;
    if (k == 0) {
      // The array ended: every further field needs a default.
      for (std::size_t j = i; j < n; ++j) {
        if (rec.fields[j].presence != Presence::defaulted)
          return r.fail_closing(msg::invalid_length(j, msg::with_elements(type_text(rec), n)), ']');
      }
      break;
    }
    r.push_index(i);
    if (!rec.fields[i].read_text(r, out)) {
      r.place_unplaced(']');
      return false;
    }
    r.pop_path();
  }
  r.leave();
  return r.end_array();
}

}  // namespace

std::size_t field_number(const Record& rec, std::string_view key) {
  for (std::size_t i = 0; i < rec.fields.size(); ++i) {
    const Field& f = rec.fields[i];
    if (f.flatten || f.key.empty()) continue;
    if (f.key == key || (!f.alias_key.empty() && f.alias_key == key)) return i;
  }
  return rec.fields.size();
}

bool read_record(TextReader& r, const Record& rec, void* out) {
  const int c = r.peek();
  if (c == '{') return read_object(r, rec, out);
  if (c == '[' && !embedded_part(rec)) return read_array(r, rec, out);
  return r.invalid_type(type_text(rec));
}

bool read_record(const Value& v, const Record& rec, void* out, TreeReader& t) {
  const std::size_t n = rec.fields.size();
  const Field* part = embedded_part(rec);
  if (v.is_object()) {
    Seen seen(n);
    Object rest;
    for (const auto& [key, value] : v.as_object()) {
      const std::size_t i = match(rec, key);
      if (i == npos && part) {
        if (t.consuming())
          rest.emplace_back(key, std::move(const_cast<Value&>(value)));
        else
          rest.emplace_back(key, value);
        continue;
      }
      if (i == npos) {
        t.record_unknown(key);
        continue;
      }
      const Field& f = rec.fields[i];
      if (seen.test(i)) return t.fail(msg::duplicate_field(f.key));
      seen.set(i);
      t.push_key(key);
      if (!f.read_tree(value, out, t)) return false;
      t.pop_path();
    }
    for (std::size_t i = 0; i < n; ++i) {
      const Field& f = rec.fields[i];
      if (!f.flatten && !seen.test(i) && must_be_given(f.presence)) return t.fail(msg::missing_field(f.key));
    }
    if (part) {
      TreeReader b(TreeReader::Source::buffered);
      b.set_consuming(true);
      if (!part->read_tree(Value(std::move(rest)), out, b)) return t.fail(b.take_error().message);
    }
    return true;
  }
  if (v.is_array() && !part) {
    const Array& a = v.as_array();
    for (std::size_t i = 0; i < n; ++i) {
      if (i >= a.size()) {
        if (rec.fields[i].presence != Presence::defaulted)
          return t.fail(msg::invalid_length(i, msg::with_elements(type_text(rec), n)));
        continue;
      }
      t.push_index(i);
      if (!rec.fields[i].read_tree(a[i], out, t)) return false;
      t.pop_path();
    }
    if (a.size() > n) {
      return t.fail(msg::invalid_length(
          a.size(), t.buffered() ? msg::elements_in_sequence(n) : std::string(msg::fewer_elements)));
    }
    return true;
  }
  return t.invalid_type(v, type_text(rec));
}

void write_fields(Writer& w, const Record& rec, const void* in) {
  for (const Field& f : rec.fields) {
    if (f.flatten) {
      f.write_inline(w, in);
      continue;
    }
    if (f.rule != WriteRule::always && f.skipped(in, f.rule)) continue;
    w.key(f.key);
    f.write(w, in);
  }
}

void write_record(Writer& w, const Record& rec, const void* in) {
  w.begin_object();
  write_fields(w, rec, in);
  w.end_object();
}

}  // namespace pelora::json
