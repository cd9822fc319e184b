#include "domain/schema/schema_values.hpp"

#include "domain/schema/schema.hpp"
#include "domain/unicode/text.hpp"
#include "support/json/words.hpp"

namespace pelora::domain {
namespace {

using C = CalendarColor;
constexpr auto kColorWords = json::word_table<C>({{C::Blau, "blau"},
                                                  {C::Gruen, "gruen"},
                                                  {C::Violett, "violett"},
                                                  {C::Tuerkis, "tuerkis"},
                                                  {C::Rosa, "rosa"},
                                                  {C::Gelb, "gelb"},
                                                  {C::Rot, "rot"},
                                                  {C::Grau, "grau"}});

bool holds(const Conditions& when, ValueLookup lookup) {
  return row_merge::evaluate_all(when, lookup) == ConditionResult::Holds;
}

char ascii_lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ascii_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

void append_key_part(std::string& out, const json::Value& v) {
  if (!out.empty()) out += '+';
  out += v.is_string() ? v.as_string() : json::to_text(v);
}

}  // namespace

std::string_view word(CalendarColor c) {
  return kColorWords[static_cast<std::size_t>(c)];
}

std::optional<CalendarColor> parse_calendar_color(std::string_view text) {
  for (std::size_t i = 0; i < std::size(kColorWords); ++i) {
    if (kColorWords[i] == text) return static_cast<CalendarColor>(i);
  }
  return std::nullopt;
}

const std::string* Rotation::pick(std::uint64_t n) const {
  if (options.empty()) return nullptr;
  return &options[n % options.size()];
}

std::optional<std::vector<std::string>> placeholders(std::string_view text) {
  std::vector<std::string> names;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '}') return std::nullopt;
    if (text[i] != '{') {
      ++i;
      continue;
    }
    std::size_t close = text.find('}', i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = text.substr(i + 1, close - i - 1);
    if (inner.find('{') != std::string_view::npos) return std::nullopt;
    names.emplace_back(text::trim(inner));
    i = close + 1;
  }
  return names;
}

std::string slug(std::string_view input) {
  std::string lower = text::to_lower(input);
  std::string out;
  bool pending_separator = false;
  auto put = [&](std::string_view s) {
    if (pending_separator && !out.empty()) out += '-';
    pending_separator = false;
    out += s;
  };
  for (std::size_t pos = 0; pos < lower.size();) {
    char32_t c;
    pos += text::decode_utf8(lower, pos, c);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      char ch = static_cast<char>(c);
      put(std::string_view(&ch, 1));
    } else if (c == U'ß') {
      put("ss");
    } else if (c == U'ä') {
      put("ae");
    } else if (c == U'ö') {
      put("oe");
    } else if (c == U'ü') {
      put("ue");
    } else {
      pending_separator = true;
    }
  }
  return out;
}

namespace options {
const ChoiceOption* find_by_key_or_label(const std::vector<ChoiceOption>& list, std::string_view input) {
  const std::string key = slug(input);
  const std::string_view trimmed = text::trim(input);
  for (const ChoiceOption& o : list) {
    if (o.key == key) return &o;
    if (equal_ascii_nocase(text::trim(o.label), trimmed)) return &o;
  }
  return nullptr;
}
}  // namespace options

std::string rule_key_text(std::string_view t) {
  return "rule:" + std::string(t);
}

std::string rule_key(const LabelRule& rule) {
  std::string out;
  bool any = false;
  for (const Applicability& c : rule.when) {
    for (const json::Value& v : c.one_of) append_key_part(out, v), any = true;
    for (const Applicability& alt : c.or_) {
      for (const json::Value& v : alt.one_of) append_key_part(out, v), any = true;
    }
  }
  if (!any) return slug(rule.label);
  return out;
}

std::string_view CalendarMark::title_for(ValueLookup lookup) const {
  for (const LabelRule& r : title_when) {
    if (holds(r.when, lookup)) return r.label;
  }
  return title;
}

std::string CalendarMark::title_rule_key(ValueLookup lookup) const {
  for (const LabelRule& r : title_when) {
    if (holds(r.when, lookup)) return rule_key(r);
  }
  return {};
}

bool CalendarMark::speech_applies(ValueLookup lookup) const {
  return !speech_when.empty() && holds(speech_when, lookup);
}

std::optional<std::string> Schema::fill_placeholders(std::string_view input, ValueLookup lookup) const {
  if (!placeholders(input)) return std::nullopt;
  std::string out;
  std::size_t i = 0;
  while (i < input.size()) {
    std::size_t open = input.find('{', i);
    if (open == std::string_view::npos) {
      out += input.substr(i);
      break;
    }
    out += input.substr(i, open - i);
    std::size_t close = input.find('}', open + 1);
    std::string_view name = text::trim(input.substr(open + 1, close - open - 1));
    std::optional<FieldValue> v = lookup(name);
    if (!v || !v->as_text()) return std::nullopt;
    std::string_view inserted = *v->as_text();
    const FieldDecl* d = field(name);
    if (d && d->type == FieldKind::Choice) {
      const ChoiceOption* match = nullptr;
      for (const ChoiceOption& o : d->options) {
        if (o.key == inserted) {
          match = &o;
          break;
        }
      }
      if (!match) return std::nullopt;
      inserted = match->label;
    }
    inserted = text::trim(inserted);
    if (inserted.empty()) return std::nullopt;
    out += inserted;
    i = close + 1;
  }
  std::string_view result = text::trim(out);
  if (result.empty()) return std::nullopt;
  return std::string(result);
}

std::optional<std::string> Schema::warning_for(std::string_view key, ValueLookup lookup) const {
  const FieldDecl* d = field(key);
  if (!d || !d->warn_before) return std::nullopt;
  std::optional<FieldValue> own = lookup(key);
  if (!own || !own->as_date_time() || !condition_holds(key, lookup)) return std::nullopt;
  const time::OffsetDateTime t = *own->as_date_time();
  std::optional<time::OffsetDateTime> latest;
  const std::string* latest_key = nullptr;
  for (const std::string& other : d->warn_before->fields) {
    std::optional<FieldValue> v = lookup(other);
    if (!v || !v->as_date_time() || !condition_holds(other, lookup)) continue;
    if (!latest || !(*v->as_date_time() < *latest)) {
      latest = *v->as_date_time();
      latest_key = &other;
    }
  }
  if (!latest || !(t < *latest)) return std::nullopt;
  for (const WarnText& w : d->warn_before->texts) {
    if (w.field == *latest_key) return w.text;
  }
  return d->warn_before->text;
}

std::optional<std::string> Schema::last_done_row_place(ValueLookup lookup) const {
  std::optional<std::string> best_place;
  std::optional<time::OffsetDateTime> best_time;
  bool have_best = false;
  for (const auto& [key, d] : fields_) {
    if (!d.rows || !d.rows->done) continue;
    auto places = d.row_places();
    if (!places) continue;
    if (!condition_holds(key, lookup)) continue;
    std::optional<FieldValue> v = lookup(key);
    if (!v || !v->as_list()) continue;
    const std::string& done_key = *d.rows->done;
    const std::string& place_key = places->last->key;
    for (const ListRow& row : *v->as_list()) {
      auto done = row.values.find(done_key);
      if (done == row.values.end()) continue;
      auto place = row.values.find(place_key);
      if (place == row.values.end() || !place->second.as_ref()) continue;
      std::optional<time::OffsetDateTime> when;
      if (const auto* dt = done->second.as_date_time()) {
        when = *dt;
      } else if (auto at = row.values.find(d.rows->at); at != row.values.end() && at->second.as_date_time()) {
        when = *at->second.as_date_time();
      }
      bool replace = !have_best || !((best_time && !when) || (best_time && when && *when < *best_time));
      if (replace) {
        have_best = true;
        best_time = when;
        best_place = *place->second.as_ref();
      }
    }
  }
  return best_place;
}

}  // namespace pelora::domain
