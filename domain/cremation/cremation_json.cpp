// The JSON forms of the chain settings and the crematorium rules.
#include "domain/cremation/chain_rules.hpp"
#include "domain/json/json_fields.hpp"

namespace pelora::domain {

const json::Record& json_record(json::Type<CremationChainSettings>) {
  static constexpr json::Field fields[] = {
      json::field<&CremationChainSettings::coroner_weekday>("coroner_weekday").defaulted().skip_if_none(),
      json::field<&CremationChainSettings::coroner_time>("coroner_time").defaulted().skip_if_none(),
      json::field<&CremationChainSettings::registry_workdays>("registry_workdays").defaulted().skip_if_none(),
      json::field<&CremationChainSettings::first_departure>("first_departure").defaulted().skip_if_none(),
      json::field<&CremationChainSettings::round_trip_minutes>("round_trip_minutes").defaulted().skip_if_none(),
      json::field<&CremationChainSettings::vehicle_id>("vehicle_id").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"CremationChainSettings", fields};
  return record;
}

const json::Record& json_record(json::Type<CremationDeadline>) {
  static constexpr json::Field fields[] = {
      json::field<&CremationDeadline::days>("days"),
      json::field<&CremationDeadline::workdays>("workdays").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"CremationDeadline", fields};
  return record;
}

const json::Words& json_words(json::Type<CremationDocumentWay>) {
  static constexpr auto words = json::word_table<CremationDocumentWay>(
      {{CremationDocumentWay::Mail, "mail"}, {CremationDocumentWay::Paper, "paper"}});
  static constexpr json::Words w{"CremationDocumentWay", words};
  return w;
}

const json::Record& json_record(json::Type<CremationDocument>) {
  static constexpr json::Field fields[] = {
      json::field<&CremationDocument::name>("name"),
      json::field<&CremationDocument::way>("way").defaulted(),
      json::field<&CremationDocument::deadline>("deadline").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"CremationDocument", fields};
  return record;
}

const json::Record& json_record(json::Type<CrematoriumRules>) {
  static constexpr json::Field fields[] = {
      json::field<&CrematoriumRules::documents>("documents").defaulted().skip_if_empty(),
      json::field<&CrematoriumRules::coroner_on_site>("coroner_on_site").defaulted().skip_if_false(),
      json::field<&CrematoriumRules::coroner_on_site_by_appointment>("coroner_on_site_by_appointment")
          .defaulted()
          .skip_if_false(),
      json::field<&CrematoriumRules::delivery_any_workday>("delivery_any_workday").defaulted().skip_if_false(),
      json::field<&CrematoriumRules::urn_ready_from>("urn_ready_from").defaulted().skip_if_none(),
      json::field<&CrematoriumRules::cremation_offset_workdays>("cremation_offset_workdays")
          .defaulted()
          .skip_if_none(),
      json::field<&CrematoriumRules::last_stop>("last_stop").defaulted().skip_if_false(),
      json::field<&CrematoriumRules::urn_delivered>("urn_delivered").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"CrematoriumRules", fields};
  return record;
}

}  // namespace pelora::domain
