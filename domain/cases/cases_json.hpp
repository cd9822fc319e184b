#pragma once
// JSON forms of field values and conditions. A field value is an object tagged
// by `type` with its content under `value`; list rows are {id, values}.

#include "domain/cases/case.hpp"
#include "domain/cases/condition.hpp"
#include "support/json/codec.hpp"
#include "support/json/fwd.hpp"

namespace pelora::domain {

// A case as the server sends it: its process, number, values and copied keys.
const json::Record& json_record(json::Type<Case>);
const json::Record& json_record(json::Type<ListRow>);
const json::Record& json_record(json::Type<Applicability>);
const json::Words& json_words(json::Type<FieldValue::Kind>);

}  // namespace pelora::domain

namespace pelora::json {

template <>
struct Codec<domain::FieldValue> {
  static bool read(TextReader& r, domain::FieldValue& out);
  static bool read(const Value& v, domain::FieldValue& out, TreeReader& t);
  static void write(Writer& w, const domain::FieldValue& in);
};

}  // namespace pelora::json
