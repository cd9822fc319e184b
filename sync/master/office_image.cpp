#include "sync/master/office_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<CemeteryOfficeMode>) {
  static constexpr auto words = json::word_table<CemeteryOfficeMode>({{CemeteryOfficeMode::calendar, "calendar"}, {CemeteryOfficeMode::email, "email"}});
  static constexpr json::Words w{"CemeteryOfficeMode", words};
  return w;
}

const json::Words& json_words(json::Type<RecipientsMode>) {
  static constexpr auto words = json::word_table<RecipientsMode>({{RecipientsMode::adds, "adds"}, {RecipientsMode::replaces, "replaces"}});
  static constexpr json::Words w{"RecipientsMode", words};
  return w;
}

const json::Record& json_record(json::Type<CemeteryOfficeImage>) {
  using O = CemeteryOfficeImage;
  static constexpr json::Field fields[] = {
      json::field<&O::id>("id"),
      json::field<&O::name>("name"),
      json::field<&O::mode>("mode"),
      json::field<&O::request_to>("request_to"),
      json::field<&O::contact>("contact"),
      json::field<&O::phone>("phone"),
      json::field<&O::recipients>("recipients"),
      json::field<&O::note>("note"),
      json::field<&O::active>("active"),
      json::field<&O::created_at>("created_at"),
      json::field<&O::change_seq>("change_seq"),
      json::field<&O::address>("address").defaulted(),
  };
  static constexpr json::Record record{"CemeteryOfficeImage", fields};
  return record;
}

const json::Record& json_record(json::Type<CemeteryAssignmentImage>) {
  using A = CemeteryAssignmentImage;
  static constexpr json::Field fields[] = {
      json::field<&A::id>("id"),
      json::field<&A::office_id>("office_id"),
      json::field<&A::own_recipients>("own_recipients"),
      json::field<&A::recipients_mode>("recipients_mode"),
      json::field<&A::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"CemeteryAssignmentImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ClergyLink>) {
  static constexpr json::Field fields[] = {
      json::field<&ClergyLink::clergy_id>("clergy_id"),
      json::field<&ClergyLink::in_distribution>("in_distribution").defaulted(),
  };
  static constexpr json::Record record{"ClergyLink", fields};
  return record;
}

const json::Record& json_record(json::Type<ParishOfficeImage>) {
  using P = ParishOfficeImage;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::name>("name"),
      json::field<&P::confession>("confession"),
      json::field<&P::email>("email"),
      json::field<&P::phone>("phone"),
      json::field<&P::note>("note"),
      json::field<&P::towns>("towns"),
      json::field<&P::clergy>("clergy"),
      json::field<&P::active>("active"),
      json::field<&P::created_at>("created_at"),
      json::field<&P::change_seq>("change_seq"),
      json::field<&P::address>("address").defaulted(),
      json::field<&P::fax>("fax").defaulted(),
      json::field<&P::website>("website").defaulted(),
  };
  static constexpr json::Record record{"ParishOfficeImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ClergyImage>) {
  using C = ClergyImage;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::name>("name"),
      json::field<&C::email>("email"),
      json::field<&C::phone>("phone"),
      json::field<&C::note>("note"),
      json::field<&C::active>("active"),
      json::field<&C::created_at>("created_at"),
      json::field<&C::change_seq>("change_seq"),
      json::field<&C::salutation>("salutation").defaulted(),
      json::field<&C::title>("title").defaulted(),
      json::field<&C::address>("address").defaulted(),
      json::field<&C::mobile>("mobile").defaulted(),
  };
  static constexpr json::Record record{"ClergyImage", fields};
  return record;
}

const json::Record& json_record(json::Type<GraveKindImage>) {
  using G = GraveKindImage;
  static constexpr json::Field fields[] = {
      json::field<&G::id>("id"),
      json::field<&G::key>("key"),
      json::field<&G::name>("name"),
      json::field<&G::anonymous>("anonymous"),
      json::field<&G::active>("active"),
      json::field<&G::created_at>("created_at"),
      json::field<&G::change_seq>("change_seq"),
      json::field<&G::funeral_kind>("funeral_kind").defaulted(),
  };
  static constexpr json::Record record{"GraveKindImage", fields};
  return record;
}

}  // namespace pelora::sync
