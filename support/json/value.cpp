#include "support/json/value.hpp"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <type_traits>

#include "support/json/number.hpp"
#include "support/json/reader.hpp"
#include "support/json/writer.hpp"

namespace pelora::json {

void Value::wrong_kind() {
  // A programming error: the caller did not check the kind first.
  std::abort();
}

bool operator==(const Value& a, const Value& b) {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case Value::Kind::null:
      return true;
    case Value::Kind::boolean:
      return a.b_ == b.b_;
    case Value::Kind::unsigned_int:
      return a.u_ == b.u_;
    case Value::Kind::signed_int:
      return a.i_ == b.i_;
    case Value::Kind::floating:
      return a.f_ == b.f_;
    case Value::Kind::string:
      return a.s_ == b.s_;
    case Value::Kind::array:
      return a.a_ == b.a_;
    case Value::Kind::object:
      return a.o_ == b.o_;
  }
  return false;
}

const Value* Value::find(std::string_view key) const {
  const Object& o = as_object();
  auto it = std::lower_bound(o.begin(), o.end(), key,
                             [](const Member& m, std::string_view k) { return std::string_view(m.first) < k; });
  if (it == o.end() || it->first != key) return nullptr;
  return &it->second;
}

namespace {
// Byte order of keys; most keys of an object differ in their first byte.
inline bool key_less(const std::string& a, const std::string& b) {
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
}
}  // namespace

void Value::normalise(Object& members) {
  const std::size_t n = members.size();
  bool strictly_sorted = true;
  for (std::size_t i = 1; i < n; ++i) {
    if (!key_less(members[i - 1].first, members[i].first)) {
      strictly_sorted = false;
      break;
    }
  }
  if (strictly_sorted) return;
  // Sort positions rather than members (a stable insertion sort for the
  // usual small object), then move every member once into its place.
  std::uint32_t small_order[32];
  bool small_done[32] = {};
  std::vector<std::uint32_t> big_order;
  std::vector<char> big_done;
  std::uint32_t* order = small_order;
  bool* done = small_done;
  if (n > 32) {
    big_order.resize(n);
    big_done.assign(n, 0);
    order = big_order.data();
    done = reinterpret_cast<bool*>(big_done.data());
  }
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
  auto less = [&](std::uint32_t a, std::uint32_t b) { return key_less(members[a].first, members[b].first); };
  if (n <= 32) {
    for (std::size_t i = 1; i < n; ++i) {
      const std::uint32_t x = order[i];
      std::size_t j = i;
      for (; j > 0 && less(x, order[j - 1]); --j) order[j] = order[j - 1];
      order[j] = x;
    }
  } else {
    std::stable_sort(order, order + n, less);
  }
  // Apply the order in place, one cycle at a time.
  for (std::size_t start = 0; start < n; ++start) {
    if (done[start] || order[start] == start) {
      done[start] = true;
      continue;
    }
    Member held = std::move(members[start]);
    std::size_t at = start;
    for (;;) {
      const std::size_t from = order[at];
      done[at] = true;
      if (from == start) {
        members[at] = std::move(held);
        break;
      }
      members[at] = std::move(members[from]);
      at = from;
    }
  }
  // Equal keys now stand together in input order: the last one wins.
  std::size_t out = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (out > 0 && members[out - 1].first == members[i].first) {
      members[out - 1].second = std::move(members[i].second);
    } else {
      if (out != i) members[out] = std::move(members[i]);
      ++out;
    }
  }
  members.resize(out);
}

void Value::merge_repeated_keys(Object& members) {
  const std::size_t n = members.size();
  if (n < 2) return;
  std::vector<std::uint32_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return members[a].first < members[b].first; });
  // For each run of equal keys, the first place takes the last value.
  std::vector<char> drop(n, 0);
  bool any = false;
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && members[order[j]].first == members[order[i]].first) ++j;
    if (j - i > 1) {
      members[order[i]].second = std::move(members[order[j - 1]].second);
      for (std::size_t k = i + 1; k < j; ++k) drop[order[k]] = 1;
      any = true;
    }
    i = j;
  }
  if (!any) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (drop[i]) continue;
    if (out != i) members[out] = std::move(members[i]);
    ++out;
  }
  members.resize(out);
}

namespace {

// Finished elements and members wait in a stack until their container
// closes, so that each array and object is allocated once, at its final
// size. The stacks of a thread are kept between values: buffering the
// members of one record one by one allocates no stack space again.
struct Stacks {
  std::vector<Value> elements;
  std::vector<Member> members;
  bool busy = false;
};

// Builds values depth first.
class Builder {
 public:
  Builder(TextReader& r, bool buffered) : r_(r), buffered_(buffered) {
    static thread_local Stacks shared;
    if (!shared.busy) {
      stacks_ = &shared;
      shared.busy = true;
    } else {
      stacks_ = &own_;
    }
    elements_base_ = stacks_->elements.size();
    members_base_ = stacks_->members.size();
  }
  ~Builder() {
    // After a failure the unfinished containers are dropped here.
    stacks_->elements.resize(elements_base_);
    stacks_->members.resize(members_base_);
    if (stacks_ != &own_) stacks_->busy = false;
  }
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;

  bool value(Value& out) {
    const int c = r_.peek();
    if (c == '[') return array(out);
    if (c == '{') return object(out);
    return scalar(r_, c, out);
  }

  // A value that is not an array or object, its first byte `c` peeked.
  static bool scalar(TextReader& r, int c, Value& out) {
    switch (c) {
      case -1:
        return r.fail_at_peek(msg::eof_value);
      case 'n':
        r.bump();
        return r.literal("ull");
      case 't':
        r.bump();
        out.set_bool(true);
        return r.literal("rue");
      case 'f':
        r.bump();
        out.set_bool(false);
        return r.literal("alse");
      case '"': {
        std::string_view s;
        if (!r.string(s)) return false;
        out.set_string(s);
        return true;
      }
      default:
        if (c == '-' || (c >= '0' && c <= '9')) {
          Number n;
          if (!r.number(n)) return false;
          switch (n.kind) {
            case Number::Kind::unsigned_int:
              out.set_unsigned(n.u);
              break;
            case Number::Kind::signed_int:
              out.set_signed(n.i);
              break;
            case Number::Kind::floating:
              out.set_double(n.f);
              break;
          }
          return true;
        }
        return r.fail_at_peek(msg::expected_value);
    }
  }

 private:
  // Reads a member's or element's value into its slot `slot`, entry `at` of
  // `stack`: a scalar in place, a container first aside, as reading it
  // pushes onto the stacks and may move the slot.
  template <class Stack>
  bool element(Value& slot, std::size_t at, Stack& stack) {
    const int c = r_.peek();
    if (c != '[' && c != '{') return scalar(r_, c, slot);
    Value v;
    if (!(c == '[' ? array(v) : object(v))) return false;
    if constexpr (std::is_same_v<Stack, std::vector<Member>>)
      stack[at].second = std::move(v);
    else
      stack[at] = std::move(v);
    return true;
  }

  bool array(Value& out) {
    if (!r_.enter()) return false;
    r_.bump();
    std::vector<Value>& stack = stacks_->elements;
    const std::size_t base = stack.size();
    bool first = true;
    for (;;) {
      const int k = r_.next_element(first);
      if (k < 0) return false;
      if (k == 0) break;
      stack.emplace_back();
      const std::size_t at = stack.size() - 1;
      if (!element(stack[at], at, stack)) return false;
    }
    r_.leave();
    if (!r_.end_array()) return false;
    Array& a = out.set_array();
    a.reserve(stack.size() - base);
    a.insert(a.end(), std::make_move_iterator(stack.begin() + static_cast<std::ptrdiff_t>(base)),
             std::make_move_iterator(stack.end()));
    stack.resize(base);
    return true;
  }

  bool object(Value& out) {
    if (!r_.enter()) return false;
    r_.bump();
    std::vector<Member>& stack = stacks_->members;
    const std::size_t base = stack.size();
    bool first = true;
    for (;;) {
      std::string_view key_view;
      const int k = r_.next_key(first, key_view);
      if (k < 0) return false;
      if (k == 0) break;
      stack.emplace_back(std::piecewise_construct, std::forward_as_tuple(key_view), std::forward_as_tuple());
      if (!r_.colon()) return false;
      const std::size_t at = stack.size() - 1;
      if (!element(stack[at].second, at, stack)) return false;
    }
    r_.leave();
    if (!r_.end_object()) return false;
    Object& o = out.set_object();
    if (buffered_) {
      o.reserve(stack.size() - base);
      o.insert(o.end(), std::make_move_iterator(stack.begin() + static_cast<std::ptrdiff_t>(base)),
               std::make_move_iterator(stack.end()));
    } else {
      move_sorted(stack.data() + base, stack.size() - base, o);
    }
    stack.resize(base);
    return true;
  }

  // Moves the members into `o` in the order of a parsed value (as
  // Value::normalise puts them), each member moved once.
  static void move_sorted(Member* m, std::size_t n, Object& o) {
    o.reserve(n);
    bool sorted = true;
    for (std::size_t i = 1; i < n && sorted; ++i) sorted = key_less(m[i - 1].first, m[i].first);
    if (sorted) {
      for (std::size_t i = 0; i < n; ++i) o.push_back(std::move(m[i]));
      return;
    }
    // Sort places by the first eight bytes of their keys as one number (in
    // byte order), the whole keys deciding only between equal beginnings.
    struct Place {
      std::uint64_t prefix;
      std::uint32_t index;
    };
    Place small_order[32];
    std::vector<Place> big_order;
    Place* order = small_order;
    if (n > 32) {
      big_order.resize(n);
      order = big_order.data();
    }
    for (std::size_t i = 0; i < n; ++i) order[i] = Place{key_prefix(m[i].first), static_cast<std::uint32_t>(i)};
    auto less = [&](const Place& a, const Place& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      return m[a.index].first < m[b.index].first;
    };
    if (n <= 32) {
      for (std::size_t i = 1; i < n; ++i) {
        const Place x = order[i];
        std::size_t j = i;
        for (; j > 0 && less(x, order[j - 1]); --j) order[j] = order[j - 1];
        order[j] = x;
      }
    } else {
      std::stable_sort(order, order + n, less);
    }
    // Equal keys stand together in input order: the last one is kept.
    for (std::size_t k = 0; k < n; ++k) {
      Member& here = m[order[k].index];
      if (k + 1 < n && order[k + 1].prefix == order[k].prefix && m[order[k + 1].index].first == here.first) continue;
      o.push_back(std::move(here));
    }
  }

  // The first eight bytes of a key, the first one highest, zeros after a
  // shorter key.
  static std::uint64_t key_prefix(const std::string& key) {
    std::uint64_t p = 0;
    const std::size_t n = key.size() < 8 ? key.size() : 8;
    for (std::size_t i = 0; i < n; ++i) p |= std::uint64_t{static_cast<unsigned char>(key[i])} << (56 - 8 * i);
    return p;
  }

  TextReader& r_;
  bool buffered_;
  Stacks* stacks_;
  Stacks own_;
  std::size_t elements_base_ = 0;
  std::size_t members_base_ = 0;
};

std::expected<Value, Error> parse_impl(std::string_view text, bool buffered) {
  TextReader r(text);
  Value v;
  if (!read_value(r, v, buffered) || !r.finish()) return std::unexpected(r.take_error());
  return v;
}

}  // namespace

bool read_value(TextReader& r, Value& out, bool buffered) {
  const int c = r.peek();
  // A single text, number or literal needs no stacks.
  if (c != '[' && c != '{') return Builder::scalar(r, c, out);
  return Builder(r, buffered).value(out);
}

std::expected<Value, Error> parse(std::string_view text) {
  return parse_impl(text, false);
}
std::expected<Value, Error> parse_buffered(std::string_view text) {
  return parse_impl(text, true);
}

void write_value(Writer& w, const Value& v) {
  switch (v.kind()) {
    case Value::Kind::null:
      w.null();
      return;
    case Value::Kind::boolean:
      w.boolean(v.as_bool());
      return;
    case Value::Kind::unsigned_int:
      w.number(v.as_unsigned());
      return;
    case Value::Kind::signed_int:
      w.number(v.as_signed());
      return;
    case Value::Kind::floating:
      w.number(v.as_double());
      return;
    case Value::Kind::string:
      w.string(v.as_string());
      return;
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
    case Value::Kind::null:
      return std::string(msg::found_null);
    case Value::Kind::boolean:
      return msg::found_bool(v.as_bool());
    case Value::Kind::unsigned_int:
      return msg::found_unsigned(v.as_unsigned());
    case Value::Kind::signed_int:
      return msg::found_signed(v.as_signed());
    case Value::Kind::floating:
      return msg::found_float(v.as_double());
    case Value::Kind::string:
      return msg::found_string(v.as_string());
    case Value::Kind::array:
      return std::string(msg::found_seq);
    case Value::Kind::object:
      return std::string(msg::found_map);
  }
  return {};
}

}  // namespace pelora::json
