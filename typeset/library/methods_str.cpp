// The methods of strings: indexing by bytes and clusters, slicing, and
// searching, splitting, trimming and replacing by string or regex patterns.
#include <algorithm>

#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/regex.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/methods_support.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel::methods_support {

namespace {

// A `pattern` argument: a string (or symbol) or a regex.
struct Pattern {
  Str text;
  const Regex* regex = nullptr;
  Value keep;  // holds the regex alive
};

SourceResult<Pattern> to_pattern(const Arg& arg) {
  if (const Regex* re = Regex::of(arg.value)) return Pattern{Str(), re, arg.value};
  if (arg.value.is(Kind::Str)) return Pattern{arg.value.as<Str>(), nullptr, Value()};
  if (arg.value.is(Kind::Symbol)) return Pattern{arg.value.as<Symbol>().text, nullptr, Value()};
  return fail_at(arg.value_span, args::cast_error("string or regex", arg.value));
}

Value match_dict(std::string_view text, const RegexMatch& m) {
  Dict d;
  d.insert("start", Value(static_cast<std::int64_t>(m.start)));
  d.insert("end", Value(static_cast<std::int64_t>(m.end)));
  d.insert("text", Value(Str(text.substr(m.start, m.end - m.start))));
  std::vector<Value> caps;
  for (const auto& g : m.groups) caps.push_back(g ? Value(Str(*g)) : Value());
  d.insert("captures", Value(Array(std::move(caps))));
  return Value(std::move(d));
}

// The matches of a pattern, as regex matches (a string pattern has no groups).
std::vector<RegexMatch> all_matches(std::string_view s, const Pattern& p) {
  if (p.regex) return p.regex->find_all(s);
  std::vector<RegexMatch> out;
  const auto needle = p.text.view();
  std::size_t from = 0;
  while (from <= s.size()) {
    const auto at = s.find(needle, from);
    if (at == std::string_view::npos) break;
    out.push_back(RegexMatch{at, at + needle.size(), {}});
    if (needle.empty()) {
      std::size_t len = 0;
      if (at < s.size()) unicode::decode(s, at, len);
      from = at + std::max<std::size_t>(len, 1);
    } else {
      from = at + needle.size();
    }
  }
  return out;
}

std::vector<Str> clusters(std::string_view s) {
  std::vector<Str> out;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t n = unicode::grapheme_len(s, i);
    if (n == 0) n = 1;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

std::optional<Result> str_method(Engine& engine, Value& self, std::string_view name, Args& a, Span span) {
  const std::string_view s = self.as<Str>().view();
  auto done = [&](Value v) -> Result {
    MV_CHECK(args::finish(a));
    return v;
  };
  if (name == "len") return done(static_cast<std::int64_t>(s.size()));
  if (name == "first" || name == "last") {
    if (s.empty()) return fail_at(span, "string is empty");
    auto cs = clusters(s);
    return done(name == "first" ? cs.front() : cs.back());
  }
  if (name == "at") {
    MV_TRY(i, args::expect(a, "index"));
    MV_TRY(index, args::to_int(i));
    auto def = args::named(a, "default");
    MV_CHECK(args::finish(a));
    auto at = resolve_index(index, s.size());
    if (!at) {
      if (def) return def->value;
      return fail_at(span, oob("string", index, s.size()));
    }
    if (unicode::floor_boundary(s, *at) != *at)
      return fail_at(span, "string index " + std::to_string(index) + " is not a character boundary");
    return Value(Str(s.substr(*at, unicode::grapheme_len(s, *at))));
  }
  if (name == "slice") {
    MV_TRY(range, slice_range(a, s.size(), "string", span));
    const auto [start, end] = range;
    for (auto b : {start, end})
      if (unicode::floor_boundary(s, b) != b)
        return fail_at(span, "string index " + std::to_string(b) + " is not a character boundary");
    return Value(Str(s.substr(start, end - start)));
  }
  if (name == "clusters" || name == "codepoints") {
    MV_CHECK(args::finish(a));
    std::vector<Value> out;
    if (name == "clusters") {
      for (auto& c : clusters(s)) out.emplace_back(std::move(c));
    } else {
      for (std::size_t i = 0; i < s.size();) {
        std::size_t n = 0;
        unicode::decode(s, i, n);
        out.emplace_back(Str(s.substr(i, n)));
        i += n;
      }
    }
    return Value(Array(std::move(out)));
  }
  if (name == "contains" || name == "starts-with" || name == "ends-with" || name == "find" || name == "position" ||
      name == "match" || name == "matches") {
    MV_TRY(p, args::expect(a, "pattern"));
    MV_TRY(pat, to_pattern(p));
    MV_CHECK(args::finish(a));
    if (name == "matches") {
      std::vector<Value> out;
      for (const auto& m : all_matches(s, pat)) out.push_back(match_dict(s, m));
      return Value(Array(std::move(out)));
    }
    if (!pat.regex) {
      const auto needle = pat.text.view();
      if (name == "contains") return Value(s.find(needle) != std::string_view::npos);
      if (name == "starts-with") return Value(s.starts_with(needle));
      if (name == "ends-with") return Value(s.ends_with(needle));
      const auto at = s.find(needle);
      if (at == std::string_view::npos) return Value();
      if (name == "find") return Value(pat.text);
      if (name == "match") return match_dict(s, RegexMatch{at, at + needle.size(), {}});
      return Value(static_cast<std::int64_t>(at));
    }
    if (name == "ends-with") {
      std::size_t from = 0;
      for (;;) {
        auto m = pat.regex->find(s, from);
        if (!m) return Value(false);
        if (m->end == s.size()) return Value(true);
        if (m->start == s.size()) return Value(false);
        std::size_t len = 0;
        unicode::decode(s, m->start, len);
        from = m->start + std::max<std::size_t>(len, 1);
      }
    }
    auto m = pat.regex->find(s);
    if (name == "contains") return Value(m.has_value());
    if (name == "starts-with") return Value(m && m->start == 0);
    if (!m) return Value();
    if (name == "find") return Value(Str(s.substr(m->start, m->end - m->start)));
    if (name == "match") return match_dict(s, *m);
    return Value(static_cast<std::int64_t>(m->start));
  }
  if (name == "split") {
    auto p = args::eat(a);
    MV_CHECK(args::finish(a));
    std::vector<Value> out;
    if (!p || p->value.is(Kind::None)) {
      std::size_t i = 0;
      while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
        if (i >= s.size()) break;
        std::size_t j = i;
        while (j < s.size() && !(s[j] == ' ' || s[j] == '\n' || s[j] == '\t' || s[j] == '\r')) ++j;
        out.emplace_back(Str(s.substr(i, j - i)));
        i = j;
      }
      return Value(Array(std::move(out)));
    }
    MV_TRY(pattern, to_pattern(*p));
    if (pattern.regex) {
      std::size_t start = 0;
      for (const auto& m : pattern.regex->find_all(s)) {
        out.emplace_back(Str(s.substr(start, m.start - start)));
        start = m.end;
      }
      out.emplace_back(Str(s.substr(start)));
      return Value(Array(std::move(out)));
    }
    const auto sep = pattern.text.view();
    if (sep.empty()) {
      out.emplace_back(Str());
      for (auto& c : clusters(s)) out.emplace_back(std::move(c));
      out.emplace_back(Str());
      return Value(Array(std::move(out)));
    }
    std::size_t start = 0;
    for (;;) {
      auto at = s.find(sep, start);
      if (at == std::string_view::npos) break;
      out.emplace_back(Str(s.substr(start, at - start)));
      start = at + sep.size();
    }
    out.emplace_back(Str(s.substr(start)));
    return Value(Array(std::move(out)));
  }
  if (name == "trim") {
    auto p = args::eat(a);
    MV_CHECK(args::finish(a));
    if (p && !p->value.is(Kind::None)) {
      MV_TRY(pat, args::to_str(*p));
      std::string_view t = s;
      if (!pat.empty()) {
        while (t.starts_with(pat.view())) t.remove_prefix(pat.size());
        while (t.ends_with(pat.view())) t.remove_suffix(pat.size());
      }
      return Value(Str(t));
    }
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\n' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\n' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return Value(Str(s.substr(b, e - b)));
  }
  if (name == "replace") {
    MV_TRY(p, args::expect(a, "pattern"));
    MV_TRY(pat, to_pattern(p));
    MV_TRY(r, args::expect(a, "replacement"));
    auto count_arg = args::named(a, "count");
    MV_CHECK(args::finish(a));
    std::optional<Func> with;
    Str rep;
    if (r.value.is(Kind::Func)) with = r.value.as<Func>();
    else if (r.value.is(Kind::Str)) rep = r.value.as<Str>();
    else if (r.value.is(Kind::Symbol)) rep = r.value.as<Symbol>().text;
    else return fail_at(r.value_span, args::cast_error("string or function", r.value));
    std::size_t limit = SIZE_MAX;
    if (count_arg) {
      MV_TRY(c, args::to_int(*count_arg));
      if (c < 0) return fail_at(count_arg->value_span, "number must be at least zero");
      limit = static_cast<std::size_t>(c);
    }
    std::string out;
    std::size_t last = 0, done_count = 0;
    for (const auto& m : all_matches(s, pat)) {
      if (done_count++ >= limit) break;
      out += s.substr(last, m.start - last);
      if (with) {
        MV_TRY(v, call1(engine, *with, match_dict(s, m), span));
        if (!v.is(Kind::Str)) return fail_at(span, args::cast_error("string", v));
        out += v.as<Str>().view();
      } else {
        out += rep.view();
      }
      last = m.end;
    }
    out += s.substr(last);
    return Value(Str(std::move(out)));
  }
  if (name == "rev") {
    MV_CHECK(args::finish(a));
    auto cs = clusters(s);
    std::string out;
    for (auto it = cs.rbegin(); it != cs.rend(); ++it) out += it->view();
    return Value(Str(std::move(out)));
  }
  return std::nullopt;
}

}  // namespace morvel::methods_support
