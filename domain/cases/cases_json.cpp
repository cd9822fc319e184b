#include "domain/cases/cases_json.hpp"

#include "support/json/json.hpp"
#include "support/time/time_json.hpp"

namespace pelora::domain {
namespace {

using Kind = FieldValue::Kind;

constexpr std::string_view kKindWords[] = {"text", "date", "date_time", "ref", "bool", "unknown", "none", "list"};

// Applicability writes `one_of` when it is set or when no other test is.
bool skip_one_of(const void* record, json::WriteRule) {
  const auto& a = *static_cast<const Applicability*>(record);
  if (!a.one_of.empty()) return false;
  return !a.not_one_of.empty() || a.filled || a.after;
}

constexpr json::Field one_of_field() {
  json::Field f = json::field<&Applicability::one_of>("one_of").defaulted().skip_if_empty();
  f.skipped = &skip_one_of;
  return f;
}

}  // namespace

const json::Words& json_words(json::Type<FieldValue::Kind>) {
  static constexpr json::Words words{"FieldValue", kKindWords};
  return words;
}

const json::Record& json_record(json::Type<ListRow>) {
  static constexpr json::Field fields[] = {
      json::field<&ListRow::id>("id"),
      json::field<&ListRow::values>("values").defaulted(),
  };
  static constexpr json::Record record{"ListRow", fields};
  return record;
}

const json::Record& json_record(json::Type<Applicability>) {
  static constexpr json::Field fields[] = {
      json::field<&Applicability::field>("field"),
      one_of_field(),
      json::field<&Applicability::not_one_of>("not_one_of").defaulted().skip_if_empty(),
      json::field<&Applicability::filled>("filled").skip_if_none(),
      json::field<&Applicability::after>("after").skip_if_none(),
      json::field<&Applicability::or_>("or").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"Applicability", fields};
  return record;
}

}  // namespace pelora::domain

namespace pelora::json {

using domain::FieldValue;

namespace {

const Value* member(const Value& v, std::string_view key) {
  for (const Member& m : v.as_object()) {
    if (m.first == key) return &m.second;
  }
  return nullptr;
}

}  // namespace

bool Codec<FieldValue>::read(TextReader& r, FieldValue& out) {
  Value v;
  if (!read_value(r, v)) return false;
  TreeReader t;
  if (read(v, out, t)) return true;
  return r.fail_here(t.take_error().message);
}

bool Codec<FieldValue>::read(const Value& v, FieldValue& out, TreeReader& t) {
  if (!v.is_object()) return t.invalid_type(v, "internally tagged enum FieldValue");
  const Value* tag = member(v, "type");
  if (!tag) return t.fail(msg::missing_field("type"));
  FieldValue::Kind kind;
  if (!Codec<FieldValue::Kind>::read(*tag, kind, t)) return false;
  const Value* content = member(v, "value");
  if (kind == FieldValue::Kind::Unknown || kind == FieldValue::Kind::None) {
    out = kind == FieldValue::Kind::Unknown ? FieldValue::unknown() : FieldValue::none();
    return true;
  }
  if (!content) return t.fail(msg::missing_field("value"));
  switch (kind) {
    case FieldValue::Kind::Text:
    case FieldValue::Kind::Ref: {
      std::string s;
      if (!Codec<std::string>::read(*content, s, t)) return false;
      out = kind == FieldValue::Kind::Text ? FieldValue::text(std::move(s)) : FieldValue::ref(std::move(s));
      return true;
    }
    case FieldValue::Kind::Date: {
      time::Date d;
      if (!Codec<time::Date>::read(*content, d, t)) return false;
      out = FieldValue::date(d);
      return true;
    }
    case FieldValue::Kind::DateTime: {
      time::OffsetDateTime dt;
      if (!Codec<time::OffsetDateTime>::read(*content, dt, t)) return false;
      out = FieldValue::date_time(dt);
      return true;
    }
    case FieldValue::Kind::Bool: {
      bool b;
      if (!Codec<bool>::read(*content, b, t)) return false;
      out = FieldValue::boolean(b);
      return true;
    }
    case FieldValue::Kind::List: {
      FieldValue::Rows rows;
      if (!Codec<FieldValue::Rows>::read(*content, rows, t)) return false;
      out = FieldValue::list(std::move(rows));
      return true;
    }
    default:
      break;
  }
  return true;
}

void Codec<FieldValue>::write(Writer& w, const FieldValue& in) {
  w.begin_object();
  w.key("type");
  Codec<FieldValue::Kind>::write(w, in.kind());
  switch (in.kind()) {
    case FieldValue::Kind::Text:
      w.key("value");
      w.string(*in.as_text());
      break;
    case FieldValue::Kind::Ref:
      w.key("value");
      w.string(*in.as_ref());
      break;
    case FieldValue::Kind::Date:
      w.key("value");
      Codec<time::Date>::write(w, *in.as_date());
      break;
    case FieldValue::Kind::DateTime:
      w.key("value");
      Codec<time::OffsetDateTime>::write(w, *in.as_date_time());
      break;
    case FieldValue::Kind::Bool:
      w.key("value");
      w.boolean(*in.as_bool());
      break;
    case FieldValue::Kind::List:
      w.key("value");
      Codec<FieldValue::Rows>::write(w, *in.as_list());
      break;
    case FieldValue::Kind::Unknown:
    case FieldValue::Kind::None:
      break;
  }
  w.end_object();
}

}  // namespace pelora::json
