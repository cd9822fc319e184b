#include "support/time/time_json.hpp"

#include "support/time/iso_text.hpp"

namespace pelora::json {
namespace {

template <class T, class Parse>
bool read_text(TextReader& r, T& out, Parse parse) {
  if (r.peek() != '"') return r.invalid_type("a string");
  std::string_view s;
  if (!r.string(s)) return false;
  auto parsed = parse(s);
  if (!parsed) return r.fail_here(parsed.error().message);
  out = *parsed;
  return true;
}

template <class T, class Parse>
bool read_tree(const Value& v, T& out, TreeReader& t, Parse parse) {
  if (!v.is_string()) return t.invalid_type(v, "a string");
  auto parsed = parse(v.as_string());
  if (!parsed) return t.fail(parsed.error().message);
  out = *parsed;
  return true;
}

}  // namespace

bool Codec<time::Date>::read(TextReader& r, time::Date& out) {
  return read_text(r, out, time::parse_date);
}
bool Codec<time::Date>::read(const Value& v, time::Date& out, TreeReader& t) {
  return read_tree(v, out, t, time::parse_date);
}
void Codec<time::Date>::write(Writer& w, const time::Date& d) {
  w.string(time::to_string(d));
}

bool Codec<time::OffsetDateTime>::read(TextReader& r, time::OffsetDateTime& out) {
  return read_text(r, out, time::parse_rfc3339);
}
bool Codec<time::OffsetDateTime>::read(const Value& v, time::OffsetDateTime& out, TreeReader& t) {
  return read_tree(v, out, t, time::parse_rfc3339);
}
void Codec<time::OffsetDateTime>::write(Writer& w, const time::OffsetDateTime& d) {
  auto text = time::format_rfc3339(d);
  if (!text) text = time::format_rfc3339_utc(d);
  if (text) {
    w.string(*text);
  } else {
    w.null();
  }
}

}  // namespace pelora::json
