#include "domain/cases/field_value_json.hpp"

#include <iterator>

#include "domain/cases/cases_json.hpp"
#include "support/json/tag_content.hpp"
#include "support/time/iso_text.hpp"
#include "support/time/time_json.hpp"

namespace pelora::domain {

namespace {

namespace msg = json::msg;

constexpr std::string_view kDateExpected = "a `Date`";
constexpr std::string_view kDateTimeExpected = "an RFC3339-formatted `OffsetDateTime`";

bool date_from_parts(std::int32_t year, std::uint16_t ordinal, time::Date& out, std::string& error) {
  auto d = time::date_from_ordinal(year, ordinal);
  if (!d) {
    error = std::move(d.error().message);
    return false;
  }
  out = *d;
  return true;
}

}  // namespace

bool DateCodec::read(json::TextReader& r, time::Date& out) {
  const int c = r.peek();
  if (c == '"') {
    std::string_view s;
    if (!r.string(s)) return false;
    auto d = time::parse_date(s);
    if (!d) return r.fail_here(std::move(d.error().message));
    out = *d;
    return true;
  }
  if (c != '[') return r.invalid_type(kDateExpected);
  if (!r.enter()) return false;
  r.bump();
  bool first = true;
  std::int32_t year = 0;
  std::uint16_t ordinal = 0;
  int k = r.next_element(first);
  if (k < 0) return false;
  if (k == 0) return r.fail_closing("expected year", ']');
  if (!json::Codec<std::int32_t>::read(r, year)) return false;
  k = r.next_element(first);
  if (k < 0) return false;
  if (k == 0) return r.fail_closing("expected day of year", ']');
  if (!json::Codec<std::uint16_t>::read(r, ordinal)) return false;
  r.leave();
  if (!r.end_array()) return false;
  std::string error;
  if (!date_from_parts(year, ordinal, out, error)) return r.fail_here(std::move(error));
  return true;
}

bool DateCodec::read(const json::Value& v, time::Date& out, json::TreeReader& t) {
  if (v.is_string()) {
    auto d = time::parse_date(v.as_string());
    if (!d) return t.fail(std::move(d.error().message));
    out = *d;
    return true;
  }
  if (!v.is_array()) return t.invalid_type(v, kDateExpected);
  const json::Array& a = v.as_array();
  if (a.empty()) return t.fail("expected year");
  std::int32_t year = 0;
  if (!json::Codec<std::int32_t>::read(a[0], year, t)) return false;
  if (a.size() < 2) return t.fail("expected day of year");
  std::uint16_t ordinal = 0;
  if (!json::Codec<std::uint16_t>::read(a[1], ordinal, t)) return false;
  if (a.size() > 2) return t.fail(msg::invalid_length(a.size(), msg::elements_in_sequence(2)));
  std::string error;
  if (!date_from_parts(year, ordinal, out, error)) return t.fail(std::move(error));
  return true;
}

void DateCodec::write(json::Writer& w, const time::Date& d) {
  // Dates outside the years -9999 to 9999 come only from arithmetic; they
  // keep their full year rather than being lost.
  auto text = time::format_date(d);
  w.string(text ? *text : time::to_string(d));
}

bool DateTimeCodec::read(json::TextReader& r, time::OffsetDateTime& out) {
  if (r.peek() != '"') return r.invalid_type(kDateTimeExpected);
  std::string_view s;
  if (!r.string(s)) return false;
  auto d = time::parse_rfc3339(s);
  if (!d) return r.fail_here(std::move(d.error().message));
  out = *d;
  return true;
}

bool DateTimeCodec::read(const json::Value& v, time::OffsetDateTime& out, json::TreeReader& t) {
  if (!v.is_string()) return t.invalid_type(v, kDateTimeExpected);
  auto d = time::parse_rfc3339(v.as_string());
  if (!d) return t.fail(std::move(d.error().message));
  out = *d;
  return true;
}

void DateTimeCodec::write(json::Writer& w, const time::OffsetDateTime& d) {
  // Callers check `writable` first; a value without a text form with its own
  // offset is written as the same instant at offset zero.
  if (auto text = time::format_rfc3339(d)) return w.string(*text);
  if (auto utc = time::format_rfc3339_utc(d)) return w.string(*utc);
  w.null();
}

namespace {

FieldValue& fv(void* p) {
  return *static_cast<FieldValue*>(p);
}
const FieldValue& fv(const void* p) {
  return *static_cast<const FieldValue*>(p);
}

// One content variant of FieldValue whose payload is the alternative P, or
// P's member M when the alternative wraps a text.
template <class P, auto M = nullptr, class C = void>
struct Payload {
  static auto& slot(P& p) {
    if constexpr (M == nullptr)
      return p;
    else
      return p.*M;
  }
  static const auto& slot(const P& p) {
    if constexpr (M == nullptr)
      return p;
    else
      return p.*M;
  }
  using T = std::remove_cvref_t<decltype(slot(std::declval<P&>()))>;
  using Codec = std::conditional_t<std::is_void_v<C>, json::Codec<T>, C>;
  static bool read_text(json::TextReader& r, void* out) {
    return Codec::read(r, slot(fv(out).value.template emplace<P>()));
  }
  static bool read_tree(const json::Value& v, void* out, json::TreeReader& t) {
    return Codec::read(v, slot(fv(out).value.template emplace<P>()), t);
  }
  static void write(json::Writer& w, const void* in) { Codec::write(w, slot(std::get<P>(fv(in).value))); }
  static constexpr json::ContentVariant variant(std::string_view name) {
    return {name, &read_text, &read_tree, &write};
  }
};

template <class P>
void make_unit(void* out) {
  fv(out).value.template emplace<P>();
}

bool rows_read_text(json::TextReader& r, void* out);
bool rows_read_tree(const json::Value& v, void* out, json::TreeReader& t);
void rows_write(json::Writer& w, const void* in);

constexpr auto kValueWords = json::word_table<FieldValue::Kind>({{FieldValue::Kind::Text, "text"},
                                                                 {FieldValue::Kind::Date, "date"},
                                                                 {FieldValue::Kind::DateTime, "date_time"},
                                                                 {FieldValue::Kind::Ref, "ref"},
                                                                 {FieldValue::Kind::Bool, "bool"},
                                                                 {FieldValue::Kind::Unknown, "unknown"},
                                                                 {FieldValue::Kind::None, "none"},
                                                                 {FieldValue::Kind::List, "list"}});
constexpr json::Words kValueKinds{"FieldValue", kValueWords};

constexpr json::ContentVariant kValueVariants[] = {
    Payload<FieldValue::Text, &FieldValue::Text::text>::variant("Text"),
    Payload<time::Date, nullptr, DateCodec>::variant("Date"),
    Payload<time::OffsetDateTime, nullptr, DateTimeCodec>::variant("DateTime"),
    Payload<FieldValue::Ref, &FieldValue::Ref::id>::variant("Ref"),
    Payload<bool>::variant("Bool"),
    {"Unknown", nullptr, nullptr, nullptr, &make_unit<FieldValue::Unknown>},
    {"NoneChosen", nullptr, nullptr, nullptr, &make_unit<FieldValue::None>},
    {"List", &rows_read_text, &rows_read_tree, &rows_write},
};
static_assert(std::size(kValueVariants) == std::variant_size_v<decltype(FieldValue::value)>);

std::size_t value_index(const void* in) {
  return fv(in).value.index();
}

constexpr json::TagContent kFieldValue{
    "adjacently tagged enum FieldValue", "FieldValue", "type", "value", &kValueKinds, kValueVariants, &value_index};

// The looser reading of the domain's own tables: the general codecs of
// dates, date-times and list rows, and no content for the variants without.
constexpr json::ContentVariant kLooseVariants[] = {
    Payload<FieldValue::Text, &FieldValue::Text::text>::variant("Text"),
    Payload<time::Date>::variant("Date"),
    Payload<time::OffsetDateTime>::variant("DateTime"),
    Payload<FieldValue::Ref, &FieldValue::Ref::id>::variant("Ref"),
    Payload<bool>::variant("Bool"),
    {"Unknown", nullptr, nullptr, nullptr, &make_unit<FieldValue::Unknown>},
    {"NoneChosen", nullptr, nullptr, nullptr, &make_unit<FieldValue::None>},
    Payload<FieldValue::Rows>::variant("List"),
};
static_assert(std::size(kLooseVariants) == std::size(kValueVariants));

// The first member named `key`.
const json::Value* first_member(const json::Value& v, std::string_view key) {
  for (const json::Member& m : v.as_object()) {
    if (m.first == key) return &m.second;
  }
  return nullptr;
}

using Cells = json::KeyedCodec<FieldValueCodec>;
constexpr json::Field kListRowFields[] = {
    json::field<&ListRow::id>("id"),
    json::codec_field<&ListRow::values, Cells>("values"),
};
constexpr json::Record kListRow{"ListRow", kListRowFields};

// The rows of a list value: an array of ListRow records.
bool rows_read_text(json::TextReader& r, void* out) {
  auto& rows = fv(out).value.emplace<FieldValue::Rows>();
  if (r.peek() != '[') return r.invalid_type(json::expected_sequence);
  if (!r.enter()) return false;
  r.bump();
  bool first = true;
  int k;
  while ((k = r.next_element(first)) > 0)
    if (!json::read_record(r, kListRow, &rows.emplace_back())) return false;
  if (k < 0) return false;
  r.leave();
  return r.end_array();
}
bool rows_read_tree(const json::Value& v, void* out, json::TreeReader& t) {
  auto& rows = fv(out).value.emplace<FieldValue::Rows>();
  if (!v.is_array()) return t.invalid_type(v, json::expected_sequence);
  for (const json::Value& e : v.as_array())
    if (!json::read_record(e, kListRow, &rows.emplace_back(), t)) return false;
  return true;
}
void rows_write(json::Writer& w, const void* in) {
  w.begin_array();
  for (const ListRow& row : std::get<FieldValue::Rows>(fv(in).value)) json::write_record(w, kListRow, &row);
  w.end_array();
}

bool writable(const time::OffsetDateTime& t) {
  return time::format_rfc3339(t).has_value();
}

}  // namespace

const json::Words& json_words(json::Type<FieldValue::Kind>) {
  return kValueKinds;
}

bool FieldValueCodec::read(json::TextReader& r, FieldValue& out) {
  return json::read_tag_content(r, kFieldValue, &out);
}
bool FieldValueCodec::read(const json::Value& v, FieldValue& out, json::TreeReader& t) {
  return json::read_tag_content(v, kFieldValue, &out, t);
}
void FieldValueCodec::write(json::Writer& w, const FieldValue& v) {
  json::write_tag_content(w, kFieldValue, &v);
}

bool LooseFieldValueCodec::read(json::TextReader& r, FieldValue& out) {
  json::Value v;
  if (!json::read_value(r, v)) return false;
  json::TreeReader t;
  if (read(v, out, t)) return true;
  return r.fail_here(t.take_error().message);
}

bool LooseFieldValueCodec::read(const json::Value& v, FieldValue& out, json::TreeReader& t) {
  if (!v.is_object()) return t.invalid_type(v, "internally tagged enum FieldValue");
  const json::Value* tag = first_member(v, "type");
  if (!tag) return t.fail(msg::missing_field("type"));
  std::size_t index = 0;
  if (!json::read_word(*tag, kValueKinds, index, t)) return false;
  const json::ContentVariant& var = kLooseVariants[index];
  if (!var.read_tree) {
    var.make_unit(&out);
    return true;
  }
  const json::Value* content = first_member(v, "value");
  if (!content) return t.fail(msg::missing_field("value"));
  return var.read_tree(*content, &out, t);
}

namespace {
template <class C, class T>
std::expected<T, json::Error> whole_text(std::string_view text) {
  json::TextReader r(text);
  T out{};
  if (!C::read(r, out) || !r.finish()) return std::unexpected(r.take_error());
  return out;
}
template <class C, class T>
std::string text_of(const T& v) {
  json::Writer w;
  C::write(w, v);
  return w.take();
}
}  // namespace

std::string write_field_value(const FieldValue& v) {
  return text_of<FieldValueCodec>(v);
}

std::expected<FieldValue, json::Error> read_field_value(std::string_view text) {
  return whole_text<FieldValueCodec, FieldValue>(text);
}

std::expected<FieldValues, json::Error> read_field_values(std::string_view text) {
  return whole_text<json::KeyedCodec<FieldValueCodec>, FieldValues>(text);
}

std::expected<FieldValues, json::Error> read_field_values_lenient(std::string_view text) {
  auto parsed = json::parse(text);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  if (!parsed->is_object()) {
    json::TreeReader t;
    t.invalid_type(*parsed, json::expected_map);
    return std::unexpected(t.take_error());
  }
  FieldValues out;
  for (const auto& [key, value] : parsed->as_object()) {
    json::TreeReader t;
    FieldValue v;
    if (FieldValueCodec::read(value, v, t)) out.insert_or_assign(key, std::move(v));
  }
  return out;
}

std::string write_field_values(const FieldValues& values) {
  return text_of<json::KeyedCodec<FieldValueCodec>>(values);
}

bool writable(const FieldValue& v) {
  if (const auto* t = v.as_date_time()) return writable(*t);
  if (const auto* d = v.as_date()) return d->in_text_range();
  if (const auto* rows = v.as_list()) {
    for (const auto& row : *rows)
      for (const auto& [key, cell] : row.values)
        if (!writable(cell)) return false;
  }
  return true;
}

}  // namespace pelora::domain
