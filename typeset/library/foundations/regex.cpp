#include "typeset/library/foundations/regex.hpp"

#include <re2/re2.h>

#include <functional>

#include "typeset/library/foundations/repr.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

std::string translate_pattern(std::string_view p) {
  std::string out;
  out.reserve(p.size() + 8);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '\\' && i + 1 < p.size()) {
      const char n = p[i + 1];
      if (n == 'd') out += "\\p{Nd}";
      else if (n == 'D') out += "\\P{Nd}";
      else {
        out += c;
        out += n;
      }
      ++i;
      continue;
    }
    if (c == '(' && p.substr(i).starts_with("(?<") && i + 3 < p.size() && p[i + 3] != '=' && p[i + 3] != '!') {
      out += "(?P<";
      i += 2;
      continue;
    }
    out += c;
  }
  return out;
}

StrResult<Value> Regex::make(std::string_view pattern) {
  RE2::Options options;
  options.set_log_errors(false);
  auto re = std::make_shared<const RE2>(translate_pattern(pattern), options);
  if (!re->ok()) return std::unexpected(re->error());
  return Value(Dynamic{std::make_shared<const Regex>(std::string(pattern), std::move(re))});
}

const Regex* Regex::of(const Value& v) {
  if (!v.is(Kind::Dynamic)) return nullptr;
  return dynamic_cast<const Regex*>(v.as<Dynamic>().payload.get());
}

const TypeRecord& Regex::type() const { return dynamic_type("regex"); }
std::string Regex::repr() const { return "regex(" + repr_text::str(pattern_) + ")"; }
bool Regex::equals(const DynamicPayload& other) const {
  const auto* o = dynamic_cast<const Regex*>(&other);
  return o && o->pattern_ == pattern_;
}
std::uint64_t Regex::hash() const { return std::hash<std::string>{}(pattern_); }

std::optional<RegexMatch> Regex::find(std::string_view text, std::size_t from) const {
  const int groups = re_->NumberOfCapturingGroups();
  std::vector<re2::StringPiece> pieces(static_cast<std::size_t>(groups) + 1);
  if (from > text.size()) return std::nullopt;
  if (!re_->Match(re2::StringPiece(text.data(), text.size()), from, text.size(), RE2::UNANCHORED, pieces.data(),
                  groups + 1))
    return std::nullopt;
  RegexMatch m;
  m.start = static_cast<std::size_t>(pieces[0].data() - text.data());
  m.end = m.start + pieces[0].size();
  for (int g = 1; g <= groups; ++g) {
    const auto& piece = pieces[static_cast<std::size_t>(g)];
    if (piece.data() == nullptr) m.groups.emplace_back(std::nullopt);
    else m.groups.emplace_back(std::string_view(piece.data(), piece.size()));
  }
  return m;
}

std::vector<RegexMatch> Regex::find_all(std::string_view text) const {
  std::vector<RegexMatch> out;
  std::size_t from = 0;
  std::optional<std::size_t> last_end;
  while (from <= text.size()) {
    auto m = find(text, from);
    if (!m) break;
    if (m->start == m->end && last_end && m->start == *last_end) {
      // An empty match right after the previous match: step one character on.
      if (m->start >= text.size()) break;
      std::size_t len = 0;
      unicode::decode(text, m->start, len);
      from = m->start + std::max<std::size_t>(len, 1);
      continue;
    }
    last_end = m->end;
    if (m->start == m->end) {
      std::size_t len = 0;
      if (m->start < text.size()) unicode::decode(text, m->start, len);
      from = m->end + std::max<std::size_t>(len, 1);
    } else {
      from = m->end;
    }
    out.push_back(std::move(*m));
  }
  return out;
}

}  // namespace morvel
