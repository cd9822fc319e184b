#include "desktop/records/cases/form_field_view.hpp"

#include "domain/cases/cases_json.hpp"
#include "domain/schema/field_decl_json.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<HintTone>) {
  static constexpr auto words = json::word_table<HintTone>({{HintTone::info, "info"}, {HintTone::warn, "warn"}});
  static constexpr json::Words w{"HintTone", words};
  return w;
}

const json::Words& json_words(json::Type<HintShows>) {
  static constexpr auto words = json::word_table<HintShows>(
      {{HintShows::case_payer, "case_payer"}, {HintShows::newspaper_areas, "newspaper_areas"}});
  static constexpr json::Words w{"HintShows", words};
  return w;
}

const json::Words& json_words(json::Type<CopyPart>) {
  static constexpr auto words = json::word_table<CopyPart>({{CopyPart::first, "first"}, {CopyPart::last, "last"}});
  static constexpr json::Words w{"CopyPart", words};
  return w;
}

const json::Record& json_record(json::Type<FeatureView>) {
  using R = FeatureView;
  static constexpr json::Field fields[] = {
      json::field<&R::label>("label"),
      json::field<&R::value>("value"),
  };
  static constexpr json::Record record{"FeatureView", fields};
  return record;
}

const json::Record& json_record(json::Type<TripWeek>) {
  using R = TripWeek;
  static constexpr json::Field fields[] = {
      json::field<&R::week>("week"),
      json::field<&R::vehicle>("vehicle"),
      json::field<&R::coffins>("coffins"),
      json::field<&R::retired>("retired"),
  };
  static constexpr json::Record record{"TripWeek", fields};
  return record;
}

const json::Record& json_record(json::Type<FieldOptionView>) {
  using R = FieldOptionView;
  static constexpr json::Field fields[] = {
      json::field<&R::value>("value"),
      json::field<&R::label>("label"),
      json::field<&R::place_kind>("place_kind").skip_if_none(),
      json::field<&R::group>("group").skip_if_none(),
      json::field<&R::allowed_carriers>("allowed_carriers").defaulted().skip_if_empty(),
      json::field<&R::uses>("uses").defaulted().skip_if_empty(),
      json::field<&R::pickup_note>("pickup_note").skip_if_none(),
      json::field<&R::times>("times").skip_if_none(),
      json::field<&R::trips>("trips").skip_if_none(),
      json::field<&R::place_from>("place_from").skip_if_none(),
      json::field<&R::features>("features").defaulted().skip_if_empty(),
      json::field<&R::works_hint>("works_hint").skip_if_none(),
      json::field<&R::name>("name").skip_if_none(),
      json::field<&R::hint>("hint").skip_if_none(),
      json::field<&R::single>("single").defaulted().skip_if_false(),
      json::field<&R::as_pdf>("as_pdf").defaulted().skip_if_false(),
      json::field<&R::reads_id>("reads_id").defaulted().skip_if_false(),
      json::field<&R::list_label>("list_label").skip_if_none(),
      json::field<&R::place>("place").skip_if_none(),
      json::field<&R::funeral_kind>("funeral_kind").skip_if_none(),
      json::field<&R::leaves_open>("leaves_open").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"FieldOptionView", fields};
  return record;
}

const json::Record& json_record(json::Type<SuggestionOffWhen>) {
  using R = SuggestionOffWhen;
  static constexpr json::Field fields[] = {
      json::field<&R::field>("field"),
      json::field<&R::value>("value"),
  };
  static constexpr json::Record record{"SuggestionOffWhen", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceFromAddress>) {
  using R = PlaceFromAddress;
  static constexpr json::Field fields[] = {
      json::field<&R::from>("from"),
      json::field<&R::towns>("towns"),
  };
  static constexpr json::Record record{"PlaceFromAddress", fields};
  return record;
}

const json::Record& json_record(json::Type<PrefillRuleView>) {
  using R = PrefillRuleView;
  static constexpr json::Field fields[] = {
      json::field<&R::when>("when"),
      json::field<&R::value>("value"),
  };
  static constexpr json::Record record{"PrefillRuleView", fields};
  return record;
}

const json::Record& json_record(json::Type<TripAfterView>) {
  using R = TripAfterView;
  static constexpr json::Field fields[] = {
      json::field<&R::field>("field"), json::field<&R::when>("when"),   json::field<&R::next_day>("next_day"),
      json::field<&R::kind>("kind"),   json::field<&R::label>("label"), json::field<&R::visible_when>("visible_when"),
  };
  static constexpr json::Record record{"TripAfterView", fields};
  return record;
}

const json::Record& json_record(json::Type<TimesFromView>) {
  using R = TimesFromView;
  static constexpr json::Field fields[] = {
      json::field<&R::place>("place"),
      json::field<&R::kind>("kind"),
      json::field<&R::after>("after").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"TimesFromView", fields};
  return record;
}

const json::Record& json_record(json::Type<TripsFromView>) {
  using R = TripsFromView;
  static constexpr json::Field fields[] = {
      json::field<&R::place>("place"),
      json::field<&R::after>("after"),
      json::field<&R::coffins>("coffins"),
  };
  static constexpr json::Record record{"TripsFromView", fields};
  return record;
}

const json::Record& json_record(json::Type<TownsFromView>) {
  using R = TownsFromView;
  static constexpr json::Field fields[] = {
      json::field<&R::places>("places"),
      json::field<&R::town_of>("town_of").skip_if_none(),
      json::field<&R::towns>("towns").defaulted().skip_if_empty(),
      json::field<&R::must>("must").skip_if_none(),
  };
  static constexpr json::Record record{"TownsFromView", fields};
  return record;
}

const json::Record& json_record(json::Type<TownOffices>) {
  using R = TownOffices;
  static constexpr json::Field fields[] = {
      json::field<&R::town>("town"),
      json::field<&R::offices>("offices"),
  };
  static constexpr json::Record record{"TownOffices", fields};
  return record;
}

const json::Record& json_record(json::Type<ParishFromView>) {
  using R = ParishFromView;
  static constexpr json::Field fields[] = {
      json::field<&R::town_of>("town_of"),
      json::field<&R::confession_of>("confession_of"),
      json::field<&R::confessions>("confessions"),
      json::field<&R::confirmed_by>("confirmed_by").skip_if_none(),
      json::field<&R::confirmed>("confirmed"),
      json::field<&R::no_suggestion>("no_suggestion").defaulted().skip_if_false(),
      json::field<&R::any_confession>("any_confession").defaulted().skip_if_false(),
      json::field<&R::town_text>("town_text").skip_if_none(),
      json::field<&R::towns>("towns").defaulted().skip_if_empty(),
      json::field<&R::offices>("offices"),
      json::field<&R::places>("places"),
  };
  static constexpr json::Record record{"ParishFromView", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceFieldRef>) {
  using R = PlaceFieldRef;
  static constexpr json::Field fields[] = {
      json::field<&R::path>("path"),
      json::field<&R::reference>("reference"),
      json::field<&R::places>("places").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"PlaceFieldRef", fields};
  return record;
}

const json::Record& json_record(json::Type<FieldBooking>) {
  using R = FieldBooking;
  static constexpr json::Field fields[] = {
      json::field<&R::at_field>("at_field"),
      json::field<&R::minutes>("minutes"),
      json::field<&R::until_field>("until_field").skip_if_none(),
      json::field<&R::before>("before"),
      json::field<&R::after>("after"),
      json::field<&R::at>("at"),
      json::field<&R::place_fields>("place_fields"),
      json::field<&R::per_row>("per_row").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"FieldBooking", fields};
  return record;
}

const json::Record& json_record(json::Type<CopyFieldView>) {
  using R = CopyFieldView;
  static constexpr json::Field fields[] = {
      json::field<&R::label>("label"),
      json::field<&R::from>("from"),
      json::field<&R::part>("part").skip_if_none(),
  };
  static constexpr json::Record record{"CopyFieldView", fields};
  return record;
}

const json::Record& json_record(json::Type<FieldHint>) {
  using R = FieldHint;
  static constexpr json::Field fields[] = {
      json::field<&R::text>("text"),
      json::field<&R::tone>("tone"),
      json::field<&R::shows>("shows").skip_if_none(),
      json::field<&R::mail_queue>("mail_queue").defaulted().skip_if_false(),
      json::field<&R::sign>("sign").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"FieldHint", fields};
  return record;
}

const json::Record& json_record(json::Type<RotationView>) {
  using R = RotationView;
  static constexpr json::Field fields[] = {
      json::field<&R::turn>("turn"),
      json::field<&R::label>("label"),
  };
  static constexpr json::Record record{"RotationView", fields};
  return record;
}

const json::Record& json_record(json::Type<ProductOption>) {
  using R = ProductOption;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::number>("number"),
      json::field<&R::name>("name"),
      json::field<&R::price>("price"),
      json::field<&R::thumb_sha256>("thumb_sha256"),
      json::field<&R::active>("active"),
      json::field<&R::stock>("stock"),
  };
  static constexpr json::Record record{"ProductOption", fields};
  return record;
}

const json::Record& json_record(json::Type<FormFieldView>) {
  using R = FormFieldView;
  static constexpr json::Field fields[] = {
      json::field<&R::path>("path"),
      json::field<&R::label>("label"),
      json::field<&R::label_when>("label_when").defaulted().skip_if_empty(),
      json::field<&R::group>("group"),
      json::field<&R::kind>("kind"),
      json::field<&R::entity>("entity"),
      json::field<&R::options>("options"),
      json::field<&R::required>("required"),
      json::field<&R::required_to_save>("required_to_save"),
      json::field<&R::required_when>("required_when").defaulted().skip_if_empty(),
      json::field<&R::required_to_continue>("required_to_continue").defaulted().skip_if_false(),
      json::field<&R::required_to_continue_when>("required_to_continue_when").defaulted().skip_if_empty(),
      json::field<&R::read_only>("read_only"),
      json::field<&R::take_suggestion>("take_suggestion").defaulted().skip_if_false(),
      json::field<&R::suggestion_off_when>("suggestion_off_when").skip_if_none(),
      json::field<&R::display>("display").skip_if_none(),
      json::field<&R::allows_unknown>("allows_unknown"),
      json::field<&R::allows_none>("allows_none"),
      json::field<&R::prefill>("prefill"),
      json::field<&R::prefill_from>("prefill_from"),
      json::field<&R::prefill_after_minutes>("prefill_after_minutes").skip_if_none(),
      json::field<&R::prefill_now>("prefill_now"),
      json::field<&R::prefill_when>("prefill_when").defaulted().skip_if_empty(),
      json::field<&R::place_kind_from>("place_kind_from"),
      json::field<&R::options_from>("options_from"),
      json::field<&R::name_into>("name_into").skip_if_none(),
      json::field<&R::filled_name>("filled_name").skip_if_none(),
      json::field<&R::times_from>("times_from"),
      json::field<&R::trips_from>("trips_from"),
      json::field<&R::lead_from>("lead_from").skip_if_none(),
      json::field<&R::room_owner_from>("room_owner_from").skip_if_none(),
      json::field<&R::place_from_address>("place_from_address").skip_if_none(),
      json::field<&R::towns_from>("towns_from").skip_if_none(),
      json::field<&R::parish_from>("parish_from").skip_if_none(),
      json::field<&R::travel_from>("travel_from").skip_if_none(),
      json::field<&R::warn_before>("warn_before").skip_if_none(),
      json::field<&R::not_same_as>("not_same_as").skip_if_none(),
      json::field<&R::search>("search"),
      json::field<&R::own_values>("own_values").defaulted().skip_if_false(),
      json::field<&R::vehicle_use>("vehicle_use").skip_if_none(),
      json::field<&R::fields>("fields"),
      json::field<&R::products>("products"),
      json::field<&R::visible_when>("visible_when"),
      json::field<&R::booking>("booking").skip_if_none(),
      json::field<&R::copy>("copy").skip_if_none(),
      json::field<&R::hint>("hint").skip_if_none(),
      json::field<&R::computed_rows>("computed_rows").defaulted().skip_if_false(),
      json::field<&R::rotation>("rotation").skip_if_none(),
  };
  static constexpr json::Record record{"FormFieldView", fields};
  return record;
}

}  // namespace pelora::desktop
