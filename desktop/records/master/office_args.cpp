#include "desktop/records/master/office_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<ParishOfficeInput>) {
  using P = ParishOfficeInput;
  static constexpr json::Field fields[] = {
      json::field<&P::name>("name"),
      json::field<&P::confession>("confession").defaulted(),
      json::field<&P::email>("email").defaulted(),
      json::field<&P::phone>("phone").defaulted(),
      json::field<&P::note>("note").defaulted(),
      json::field<&P::towns>("towns").defaulted(),
      json::field<&P::clergy>("clergy").defaulted(),
      json::field<&P::address>("address").defaulted(),
      json::field<&P::fax>("fax").defaulted(),
      json::field<&P::website>("website").defaulted(),
  };
  static constexpr json::Record record{"ParishOfficeInput", fields};
  return record;
}

const json::Record& json_record(json::Type<ClergyInput>) {
  using C = ClergyInput;
  static constexpr json::Field fields[] = {
      json::field<&C::name>("name"),
      json::field<&C::email>("email").defaulted(),
      json::field<&C::phone>("phone").defaulted(),
      json::field<&C::note>("note").defaulted(),
      json::field<&C::salutation>("salutation").defaulted(),
      json::field<&C::title>("title").defaulted(),
      json::field<&C::address>("address").defaulted(),
      json::field<&C::mobile>("mobile").defaulted(),
  };
  static constexpr json::Record record{"ClergyInput", fields};
  return record;
}

const json::Record& json_record(json::Type<CemeteryOfficeInput>) {
  using C = CemeteryOfficeInput;
  static constexpr json::Field fields[] = {
      json::field<&C::name>("name"),
      json::field<&C::mode>("mode").defaulted(),
      json::field<&C::request_to>("request_to").defaulted(),
      json::field<&C::contact>("contact").defaulted(),
      json::field<&C::phone>("phone").defaulted(),
      json::field<&C::recipients>("recipients").defaulted(),
      json::field<&C::note>("note").defaulted(),
      json::field<&C::cemeteries>("cemeteries").defaulted(),
      json::field<&C::address>("address").defaulted(),
  };
  static constexpr json::Record record{"CemeteryOfficeInput", fields};
  return record;
}

const json::Record& json_record(json::Type<CemeteryAssignmentInput>) {
  using C = CemeteryAssignmentInput;
  static constexpr json::Field fields[] = {
      json::field<&C::office_id>("office_id").defaulted(),
      json::field<&C::own_recipients>("own_recipients").defaulted(),
      json::field<&C::recipients_mode>("recipients_mode").defaulted(),
  };
  static constexpr json::Record record{"CemeteryAssignmentInput", fields};
  return record;
}

}  // namespace pelora::desktop
