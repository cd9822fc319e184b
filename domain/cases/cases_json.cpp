#include "domain/cases/cases_json.hpp"

#include "domain/cases/field_value_json.hpp"
#include "support/json/json.hpp"
#include "support/time/time_json.hpp"

namespace pelora::domain {
namespace {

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

const json::Record& json_record(json::Type<Case>) {
  static constexpr json::Field fields[] = {
      json::field<&Case::id>("id"),
      json::field<&Case::definition_id>("definition_id"),
      json::field<&Case::definition_version>("definition_version"),
      json::field<&Case::number>("number"),
      json::field<&Case::fields>("fields").defaulted(),
      json::field<&Case::copied>("copied").defaulted(),
  };
  static constexpr json::Record record{"Case", fields};
  return record;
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
      json::field<&Applicability::filled>("filled").defaulted().skip_if_none(),
      json::field<&Applicability::after>("after").defaulted().skip_if_none(),
      json::field<&Applicability::or_>("or").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"Applicability", fields};
  return record;
}

}  // namespace pelora::domain

namespace pelora::json {

using domain::FieldValue;
using domain::LooseFieldValueCodec;

bool Codec<FieldValue>::read(TextReader& r, FieldValue& out) {
  return LooseFieldValueCodec::read(r, out);
}
bool Codec<FieldValue>::read(const Value& v, FieldValue& out, TreeReader& t) {
  return LooseFieldValueCodec::read(v, out, t);
}
void Codec<FieldValue>::write(Writer& w, const FieldValue& in) {
  LooseFieldValueCodec::write(w, in);
}

}  // namespace pelora::json
