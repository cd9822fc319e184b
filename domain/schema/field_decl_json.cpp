#include "domain/schema/field_decl_json.hpp"

#include "support/json/json.hpp"

namespace pelora::domain {

const json::Words& json_words(json::Type<FieldKind>) {
  static constexpr auto words = json::word_table<FieldKind>({{FieldKind::Text, "text"},
                                                             {FieldKind::LongText, "long_text"},
                                                             {FieldKind::Address, "address"},
                                                             {FieldKind::Phone, "phone"},
                                                             {FieldKind::Email, "email"},
                                                             {FieldKind::Date, "date"},
                                                             {FieldKind::DateTime, "date_time"},
                                                             {FieldKind::Choice, "choice"},
                                                             {FieldKind::MultiChoice, "multi_choice"},
                                                             {FieldKind::Number, "number"},
                                                             {FieldKind::Time, "time"},
                                                             {FieldKind::Hint, "hint"},
                                                             {FieldKind::Suggest, "suggest"},
                                                             {FieldKind::Ref, "ref"},
                                                             {FieldKind::YesNo, "yes_no"},
                                                             {FieldKind::List, "list"},
                                                             {FieldKind::Attachments, "attachments"}});
  static constexpr json::Words w{"FieldKind", words};
  return w;
}

const json::Words& json_words(json::Type<RefEntity>) {
  static constexpr auto words = json::word_table<RefEntity>({{RefEntity::Branch, "branch"},
                                                             {RefEntity::Staff, "staff"},
                                                             {RefEntity::Vehicle, "vehicle"},
                                                             {RefEntity::Carrier, "carrier"},
                                                             {RefEntity::Product, "product"},
                                                             {RefEntity::CoolingPlace, "cooling_place"},
                                                             {RefEntity::Location, "location"},
                                                             {RefEntity::Room, "room"}});
  static constexpr json::Words w{"RefEntity", words};
  return w;
}

const json::Words& json_words(json::Type<FieldTone>) {
  static constexpr auto words = json::word_table<FieldTone>({{FieldTone::Info, "info"}, {FieldTone::Warn, "warn"}});
  static constexpr json::Words w{"FieldTone", words};
  return w;
}

const json::Words& json_words(json::Type<FieldShows>) {
  static constexpr auto words = json::word_table<FieldShows>(
      {{FieldShows::CasePayer, "case_payer"}, {FieldShows::NewspaperAreas, "newspaper_areas"}});
  static constexpr json::Words w{"FieldShows", words};
  return w;
}

const json::Words& json_words(json::Type<TimesKind>) {
  static constexpr auto words = json::word_table<TimesKind>(
      {{TimesKind::Pickup, "pickup"}, {TimesKind::Delivery, "delivery"}, {TimesKind::Opening, "opening"}});
  static constexpr json::Words w{"TimesKind", words};
  return w;
}

const json::Words& json_words(json::Type<ChainDeadlineOf>) {
  static constexpr auto words = json::word_table<ChainDeadlineOf>(
      {{ChainDeadlineOf::Stamp, "stamp"}, {ChainDeadlineOf::Application, "application"}});
  static constexpr json::Words w{"ChainDeadlineOf", words};
  return w;
}

const json::Record& json_record(json::Type<IdCardTargets>) {
  static constexpr json::Field fields[] = {
      json::field<&IdCardTargets::last_name>("last_name").defaulted().skip_if_none(),
      json::field<&IdCardTargets::first_name>("first_name").defaulted().skip_if_none(),
      json::field<&IdCardTargets::address>("address").defaulted().skip_if_none(),
      json::field<&IdCardTargets::birth_date>("birth_date").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"IdCardTargets", fields};
  return record;
}

const json::Record& json_record(json::Type<ConfirmHint>) {
  static constexpr json::Field fields[] = {
      json::field<&ConfirmHint::text>("text"),
  };
  static constexpr json::Record record{"ConfirmHint", fields};
  return record;
}

const json::Record& json_record(json::Type<ChoiceOption>) {
  static constexpr json::Field fields[] = {
      json::field<&ChoiceOption::key>("key"),
      json::field<&ChoiceOption::label>("label"),
      json::field<&ChoiceOption::leaves_open>("leaves_open").defaulted().skip_if_false(),
      json::field<&ChoiceOption::send_to>("send_to").defaulted().skip_if_none(),
      json::field<&ChoiceOption::place>("place").defaulted().skip_if_none(),
      json::field<&ChoiceOption::place_from>("place_from").defaulted().skip_if_none(),
      json::field<&ChoiceOption::single>("single").defaulted().skip_if_false(),
      json::field<&ChoiceOption::as_pdf>("as_pdf").defaulted().skip_if_false(),
      json::field<&ChoiceOption::hint>("hint").defaulted().skip_if_none(),
      json::field<&ChoiceOption::mail_sets>("mail_sets").defaulted().skip_if_none(),
      json::field<&ChoiceOption::reads_id>("reads_id").defaulted().skip_if_none(),
      json::field<&ChoiceOption::confirm_hint>("confirm_hint").defaulted().skip_if_none(),
      json::field<&ChoiceOption::hidden>("hidden").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"ChoiceOption", fields};
  return record;
}

const json::Record& json_record(json::Type<LabelRule>) {
  static constexpr json::Field fields[] = {
      json::field<&LabelRule::when>("when"),
      json::field<&LabelRule::label>("label"),
  };
  static constexpr json::Record record{"LabelRule", fields};
  return record;
}

const json::Record& json_record(json::Type<PrefillRule>) {
  static constexpr json::Field fields[] = {
      json::field<&PrefillRule::when>("when"),
      json::field<&PrefillRule::value>("value"),
  };
  static constexpr json::Record record{"PrefillRule", fields};
  return record;
}

const json::Record& json_record(json::Type<RowRule>) {
  static constexpr json::Field fields[] = {
      json::field<&RowRule::key>("key"),
      json::field<&RowRule::when>("when").defaulted().skip_if_empty(),
      json::field<&RowRule::count_from>("count_from").defaulted().skip_if_none(),
      json::field<&RowRule::values>("values"),
  };
  static constexpr json::Record record{"RowRule", fields};
  return record;
}

const json::Record& json_record(json::Type<Rotation>) {
  static constexpr json::Field fields[] = {
      json::field<&Rotation::options>("options"),
  };
  static constexpr json::Record record{"Rotation", fields};
  return record;
}

const json::Record& json_record(json::Type<CalendarMark>) {
  static constexpr json::Field fields[] = {
      json::field<&CalendarMark::title>("title"),
      json::field<&CalendarMark::title_when>("title_when").defaulted().skip_if_empty(),
      json::field<&CalendarMark::color>("color").alias("group"),
      json::field<&CalendarMark::minutes>("minutes").defaulted().skip_if_none(),
      json::field<&CalendarMark::before>("before").defaulted().skip_if_none(),
      json::field<&CalendarMark::after>("after").defaulted().skip_if_none(),
      json::field<&CalendarMark::until>("until").defaulted().skip_if_none(),
      json::field<&CalendarMark::details>("details").defaulted().skip_if_empty(),
      json::field<&CalendarMark::second_of>("second_of").defaulted().skip_if_none(),
      json::field<&CalendarMark::edge_time>("edge_time").defaulted().skip_if_false(),
      json::field<&CalendarMark::speech_when>("speech_when").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"CalendarMark", fields};
  return record;
}

const json::Record& json_record(json::Type<RowAppointments>) {
  static constexpr json::Field fields[] = {
      json::field<&RowAppointments::at>("at"),
      json::field<&RowAppointments::done>("done").defaulted().skip_if_none(),
      json::field<&RowAppointments::calendar>("calendar"),
  };
  static constexpr json::Record record{"RowAppointments", fields};
  return record;
}

const json::Record& json_record(json::Type<HintSign>) {
  static constexpr json::Field fields[] = {
      json::field<&HintSign::documents>("documents"),
      json::field<&HintSign::sets>("sets"),
  };
  static constexpr json::Record record{"HintSign", fields};
  return record;
}

const json::Record& json_record(json::Type<TripAfter>) {
  static constexpr json::Field fields[] = {
      json::field<&TripAfter::field>("field"),
      json::field<&TripAfter::when>("when").defaulted().skip_if_empty(),
      json::field<&TripAfter::next_day>("next_day").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"TripAfter", fields};
  return record;
}

const json::Record& json_record(json::Type<TimesFrom>) {
  static constexpr json::Field fields[] = {
      json::field<&TimesFrom::place>("place"),
      json::field<&TimesFrom::kind>("kind"),
      json::field<&TimesFrom::after>("after").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"TimesFrom", fields};
  return record;
}

const json::Record& json_record(json::Type<TripsFrom>) {
  static constexpr json::Field fields[] = {
      json::field<&TripsFrom::place>("place"),
      json::field<&TripsFrom::after>("after").defaulted().skip_if_empty(),
      json::field<&TripsFrom::coffins>("coffins").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"TripsFrom", fields};
  return record;
}

const json::Record& json_record(json::Type<LeadFrom>) {
  static constexpr json::Field fields[] = {
      json::field<&LeadFrom::place>("place"),
      json::field<&LeadFrom::before>("before"),
  };
  static constexpr json::Record record{"LeadFrom", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceFact>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceFact::grave_cross>("grave_cross").defaulted().skip_if_none(),
      json::field<&PlaceFact::grave_anonymous>("grave_anonymous").defaulted().skip_if_none(),
      json::field<&PlaceFact::work>("work").defaulted().skip_if_none(),
      json::field<&PlaceFact::place>("place").defaulted().skip_if_none(),
      json::field<&PlaceFact::own_branch>("own_branch").defaulted().skip_if_none(),
      json::field<&PlaceFact::feature>("feature").defaulted().skip_if_none(),
      json::field<&PlaceFact::coroner_on_site>("coroner_on_site").defaulted().skip_if_false(),
      json::field<&PlaceFact::abroad>("abroad").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"PlaceFact", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceOfWork>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceOfWork::work>("work"),
      json::field<&PlaceOfWork::place>("place"),
      json::field<&PlaceOfWork::prefer>("prefer").defaulted().skip_if_none(),
      json::field<&PlaceOfWork::week_of>("week_of").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"PlaceOfWork", fields};
  return record;
}

const json::Record& json_record(json::Type<SubmitBy>) {
  static constexpr json::Field fields[] = {
      json::field<&SubmitBy::places>("places"),
      json::field<&SubmitBy::appears>("appears"),
  };
  static constexpr json::Record record{"SubmitBy", fields};
  return record;
}

const json::Record& json_record(json::Type<ChainDeadline>) {
  static constexpr json::Field fields[] = {
      json::field<&ChainDeadline::of>("of"),
      json::field<&ChainDeadline::documents>("documents").defaulted().skip_if_empty(),
      json::field<&ChainDeadline::at>("at").defaulted().skip_if_none(),
      json::field<&ChainDeadline::scan>("scan").defaulted().skip_if_none(),
      json::field<&ChainDeadline::rule>("rule").defaulted().skip_if_none(),
      json::field<&ChainDeadline::warning>("warning").defaulted().skip_if_none(),
      json::field<&ChainDeadline::listed_only>("listed_only").defaulted().skip_if_false(),
      json::field<&ChainDeadline::none_without_stamp>("none_without_stamp").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"ChainDeadline", fields};
  return record;
}

const json::Record& json_record(json::Type<ChainFollow>) {
  static constexpr json::Field fields[] = {
      json::field<&ChainFollow::moved>("moved"),
      json::field<&ChainFollow::inform>("inform"),
      json::field<&ChainFollow::informed>("informed"),
      json::field<&ChainFollow::urn_special>("urn_special"),
      json::field<&ChainFollow::slip>("slip"),
      json::field<&ChainFollow::delivery_trip>("delivery_trip").defaulted().skip_if_none(),
      json::field<&ChainFollow::pickup_trip>("pickup_trip").defaulted().skip_if_none(),
      json::field<&ChainFollow::pickup_address>("pickup_address").defaulted().skip_if_none(),
      json::field<&ChainFollow::stamp_early>("stamp_early").defaulted().skip_if_none(),
      json::field<&ChainFollow::coroner_before_on_site>("coroner_before_on_site").defaulted().skip_if_none(),
      json::field<&ChainFollow::coroner_request_note>("coroner_request_note").defaulted().skip_if_none(),
      json::field<&ChainFollow::urn_errand_staff>("urn_errand_staff").defaulted().skip_if_none(),
      json::field<&ChainFollow::urn_errand_at>("urn_errand_at").defaulted().skip_if_none(),
      json::field<&ChainFollow::urn_errand_check>("urn_errand_check").defaulted().skip_if_none(),
      json::field<&ChainFollow::registry_workdays>("registry_workdays").defaulted().skip_if_empty(),
      json::field<&ChainFollow::no_stamp>("no_stamp").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"ChainFollow", fields};
  return record;
}

const json::Record& json_record(json::Type<TownsFrom>) {
  static constexpr json::Field fields[] = {
      json::field<&TownsFrom::places>("places"),
      json::field<&TownsFrom::town_of>("town_of").defaulted().skip_if_none(),
      json::field<&TownsFrom::must>("must").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"TownsFrom", fields};
  return record;
}

const json::Record& json_record(json::Type<ParishFrom>) {
  static constexpr json::Field fields[] = {
      json::field<&ParishFrom::town_of>("town_of"),
      json::field<&ParishFrom::confession_of>("confession_of"),
      json::field<&ParishFrom::confessions>("confessions"),
      json::field<&ParishFrom::no_suggestion>("no_suggestion").defaulted().skip_if_false(),
      json::field<&ParishFrom::any_confession>("any_confession").defaulted().skip_if_false(),
      json::field<&ParishFrom::town_text>("town_text").defaulted().skip_if_none(),
      json::field<&ParishFrom::name_into>("name_into").defaulted().skip_if_none(),
      json::field<&ParishFrom::confirmed_by>("confirmed_by").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"ParishFrom", fields};
  return record;
}

const json::Record& json_record(json::Type<TravelFrom>) {
  static constexpr json::Field fields[] = {
      json::field<&TravelFrom::from>("from"),
      json::field<&TravelFrom::to>("to"),
  };
  static constexpr json::Record record{"TravelFrom", fields};
  return record;
}

const json::Record& json_record(json::Type<WarnText>) {
  static constexpr json::Field fields[] = {
      json::field<&WarnText::field>("field"),
      json::field<&WarnText::text>("text"),
  };
  static constexpr json::Record record{"WarnText", fields};
  return record;
}

const json::Record& json_record(json::Type<WarnBefore>) {
  static constexpr json::Field fields[] = {
      json::field<&WarnBefore::fields>("fields"),
      json::field<&WarnBefore::text>("text"),
      json::field<&WarnBefore::texts>("texts").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"WarnBefore", fields};
  return record;
}

const json::Record& json_record(json::Type<NotSameAs>) {
  static constexpr json::Field fields[] = {
      json::field<&NotSameAs::field>("field"),
      json::field<&NotSameAs::text>("text"),
  };
  static constexpr json::Record record{"NotSameAs", fields};
  return record;
}

const json::Record& json_record(json::Type<FieldDecl>) {
  static constexpr json::Field fields[] = {
      json::field<&FieldDecl::key>("key"),
      json::field<&FieldDecl::label>("label"),
      json::field<&FieldDecl::label_when>("label_when").defaulted().skip_if_empty(),
      json::field<&FieldDecl::group>("group").defaulted(),
      json::field<&FieldDecl::type>("type"),
      json::field<&FieldDecl::options>("options").defaulted().skip_if_empty(),
      json::field<&FieldDecl::options_from>("options_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::suggestions>("suggestions").defaulted().skip_if_empty(),
      json::field<&FieldDecl::entity>("entity").defaulted().skip_if_none(),
      json::field<&FieldDecl::category>("category").defaulted().skip_if_none(),
      json::field<&FieldDecl::activity>("activity").defaulted().skip_if_none(),
      json::field<&FieldDecl::room_kind>("room_kind").defaulted().skip_if_none(),
      json::field<&FieldDecl::room_owner_from>("room_owner_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::fields>("fields").defaulted().skip_if_empty(),
      json::field<&FieldDecl::rows>("rows").defaulted().skip_if_none(),
      json::field<&FieldDecl::rows_from>("rows_from").defaulted().skip_if_empty(),
      json::field<&FieldDecl::rotation>("rotation").defaulted().skip_if_none(),
      json::field<&FieldDecl::required>("required").defaulted().skip_if_false(),
      json::field<&FieldDecl::unknown>("unknown").defaulted().skip_if_false(),
      json::field<&FieldDecl::text>("text").defaulted().skip_if_none(),
      json::field<&FieldDecl::tone>("tone").defaulted().skip_if_none(),
      json::field<&FieldDecl::shows>("shows").defaulted().skip_if_none(),
      json::field<&FieldDecl::mail_queue>("mail_queue").defaulted().skip_if_false(),
      json::field<&FieldDecl::sign>("sign").defaulted().skip_if_none(),
      json::field<&FieldDecl::none>("none").defaulted().skip_if_false(),
      json::field<&FieldDecl::prefill_from>("prefill_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::prefill_after_minutes>("prefill_after_minutes").defaulted().skip_if_none(),
      json::field<&FieldDecl::prefill_when>("prefill_when").defaulted().skip_if_empty(),
      json::field<&FieldDecl::prefill_now>("prefill_now").defaulted().skip_if_false(),
      json::field<&FieldDecl::prefill_me>("prefill_me").defaulted().skip_if_false(),
      json::field<&FieldDecl::copy_from>("copy_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::place_kind_from>("place_kind_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::place_kind>("place_kind").defaulted().skip_if_none(),
      json::field<&FieldDecl::name_into>("name_into").defaulted().skip_if_none(),
      json::field<&FieldDecl::place_from_address>("place_from_address").defaulted().skip_if_none(),
      json::field<&FieldDecl::times_from>("times_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::trips_from>("trips_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::lead_from>("lead_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::search>("search").defaulted().skip_if_false(),
      json::field<&FieldDecl::stats>("stats").defaulted().skip_if_false(),
      json::field<&FieldDecl::vehicle_use>("vehicle_use").defaulted().skip_if_none(),
      json::field<&FieldDecl::visible_when>("visible_when").defaulted().skip_if_empty(),
      json::field<&FieldDecl::calendar>("calendar").defaulted().skip_if_none(),
      json::field<&FieldDecl::place_fact>("place_fact").defaulted().skip_if_none(),
      json::field<&FieldDecl::place_of_work>("place_of_work").defaulted().skip_if_none(),
      json::field<&FieldDecl::submit_by>("submit_by").defaulted().skip_if_none(),
      json::field<&FieldDecl::chain_deadline>("chain_deadline").defaulted().skip_if_none(),
      json::field<&FieldDecl::chain_follow>("chain_follow").defaulted().skip_if_none(),
      json::field<&FieldDecl::towns_from>("towns_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::parish_from>("parish_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::travel_from>("travel_from").defaulted().skip_if_none(),
      json::field<&FieldDecl::warn_before>("warn_before").defaulted().skip_if_none(),
      json::field<&FieldDecl::not_same_as>("not_same_as").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"FieldDecl", fields};
  return record;
}
}  // namespace pelora::domain

namespace pelora::json {
namespace {

using domain::CalendarColor;

constexpr std::string_view kColorWords[] = {"blau",    "ueberfuehrung", "beratung", "gruen", "feier", "violett",
                                            "tuerkis", "rosa",          "gelb",     "rot",   "grau"};
constexpr CalendarColor kColorOf[] = {CalendarColor::Blau,    CalendarColor::Blau,    CalendarColor::Gruen,
                                      CalendarColor::Gruen,   CalendarColor::Violett, CalendarColor::Violett,
                                      CalendarColor::Tuerkis, CalendarColor::Rosa,    CalendarColor::Gelb,
                                      CalendarColor::Rot,     CalendarColor::Grau};
constexpr Words kColors{"CalendarColor", kColorWords};

}  // namespace

bool Codec<CalendarColor>::read(TextReader& r, CalendarColor& out) {
  std::size_t i;
  if (!read_word(r, kColors, i)) return false;
  out = kColorOf[i];
  return true;
}

bool Codec<CalendarColor>::read(const Value& v, CalendarColor& out, TreeReader& t) {
  std::size_t i;
  if (!read_word(v, kColors, i, t)) return false;
  out = kColorOf[i];
  return true;
}

void Codec<CalendarColor>::write(Writer& w, CalendarColor c) {
  w.string(domain::word(c));
}

}  // namespace pelora::json
