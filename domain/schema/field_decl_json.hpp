#pragma once
// JSON forms of field declarations and their sub-records, declared once as
// field tables.

#include "domain/cases/cases_json.hpp"
#include "domain/schema/field_decl.hpp"
#include "support/json/codec.hpp"
#include "support/json/fwd.hpp"

namespace pelora::domain {

const json::Words& json_words(json::Type<FieldKind>);
const json::Words& json_words(json::Type<RefEntity>);
const json::Words& json_words(json::Type<FieldTone>);
const json::Words& json_words(json::Type<FieldShows>);
const json::Words& json_words(json::Type<TimesKind>);
const json::Words& json_words(json::Type<ChainDeadlineOf>);

const json::Record& json_record(json::Type<IdCardTargets>);
const json::Record& json_record(json::Type<ConfirmHint>);
const json::Record& json_record(json::Type<ChoiceOption>);
const json::Record& json_record(json::Type<LabelRule>);
const json::Record& json_record(json::Type<PrefillRule>);
const json::Record& json_record(json::Type<RowRule>);
const json::Record& json_record(json::Type<Rotation>);
const json::Record& json_record(json::Type<CalendarMark>);
const json::Record& json_record(json::Type<RowAppointments>);
const json::Record& json_record(json::Type<HintSign>);
const json::Record& json_record(json::Type<TripAfter>);
const json::Record& json_record(json::Type<TimesFrom>);
const json::Record& json_record(json::Type<TripsFrom>);
const json::Record& json_record(json::Type<LeadFrom>);
const json::Record& json_record(json::Type<PlaceFact>);
const json::Record& json_record(json::Type<PlaceOfWork>);
const json::Record& json_record(json::Type<SubmitBy>);
const json::Record& json_record(json::Type<ChainDeadline>);
const json::Record& json_record(json::Type<ChainFollow>);
const json::Record& json_record(json::Type<TownsFrom>);
const json::Record& json_record(json::Type<ParishFrom>);
const json::Record& json_record(json::Type<TravelFrom>);
const json::Record& json_record(json::Type<WarnText>);
const json::Record& json_record(json::Type<WarnBefore>);
const json::Record& json_record(json::Type<NotSameAs>);
const json::Record& json_record(json::Type<FieldDecl>);

}  // namespace pelora::domain

namespace pelora::json {

// The eight colour words; reading also takes the older words "ueberfuehrung"
// (blau), "beratung" (gruen) and "feier" (violett).
template <>
struct Codec<domain::CalendarColor> {
  static bool read(TextReader& r, domain::CalendarColor& out);
  static bool read(const Value& v, domain::CalendarColor& out, TreeReader& t);
  static void write(Writer& w, domain::CalendarColor c);
};

}  // namespace pelora::json
