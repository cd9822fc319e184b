#pragma once
// JSON forms of field inputs ({"kind": "value", "value": ...} and the bare
// kinds), grave kinds and place work.

#include "domain/cases/cases_json.hpp"
#include "domain/patch/field_input.hpp"
#include "domain/patch/place_work.hpp"
#include "support/json/fwd.hpp"
#include "support/json/tagged.hpp"

namespace pelora::domain {

const json::Words& json_words(json::Type<FieldInput::Kind>);
const json::Record& json_record(json::Type<FieldInput>);
const json::Record& json_record(json::Type<GraveKind>);
const json::Record& json_record(json::Type<PlaceWork>);
const json::Record& json_record(json::Type<PlaceWorkAssignment>);
// "friedhof", "bestatter", "gaertner", or {"place": id}.
const json::Tagged& json_tagged(json::Type<PlaceWorkWho>);

// The exact form of a field input in queued actions: {"kind":"value",
// "value":{..}} or the bare kind, also as the array [kind, value]; the value
// is read and written by FieldValueCodec (field_value_json.hpp).
struct FieldInputCodec {
  static bool read(json::TextReader& r, FieldInput& out);
  static bool read(const json::Value& v, FieldInput& out, json::TreeReader& t);
  static void write(json::Writer& w, const FieldInput& v);
};

}  // namespace pelora::domain
