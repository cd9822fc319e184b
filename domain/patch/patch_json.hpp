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

}  // namespace pelora::domain
