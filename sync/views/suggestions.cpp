#include "sync/views/suggestions.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<TownSuggestion>) {
  static constexpr json::Field fields[] = {
      json::field<&TownSuggestion::name>("name"),
      json::field<&TownSuggestion::detail>("detail"),
      json::field<&TownSuggestion::osm>("osm"),
  };
  static constexpr json::Record record{"TownSuggestion", fields};
  return record;
}

const json::Record& json_record(json::Type<AddressSuggestion>) {
  using A = AddressSuggestion;
  static constexpr json::Field fields[] = {
      json::field<&A::street>("street"),   json::field<&A::postcode>("postcode"),
      json::field<&A::city>("city"),       json::field<&A::country>("country"),
      json::field<&A::country_code>("country_code"),
  };
  static constexpr json::Record record{"AddressSuggestion", fields};
  return record;
}

const json::Record& json_record(json::Type<CompanyCandidate>) {
  using C = CompanyCandidate;
  static constexpr json::Field fields[] = {
      json::field<&C::name>("name"),
      json::field<&C::street>("street"),
      json::field<&C::postcode>("postcode"),
      json::field<&C::city>("city"),
      json::field<&C::country>("country"),
      json::field<&C::phone>("phone"),
      json::field<&C::email>("email"),
      json::field<&C::tax_number>("tax_number").defaulted(),
      json::field<&C::vat_id>("vat_id").defaulted(),
      json::field<&C::sources>("sources").defaulted(),
  };
  static constexpr json::Record record{"CompanyCandidate", fields};
  return record;
}

const json::Record& json_record(json::Type<StandesamtCandidate>) {
  using S = StandesamtCandidate;
  static constexpr json::Field fields[] = {
      json::field<&S::name>("name"),
      json::field<&S::street>("street"),
      json::field<&S::postcode>("postcode"),
      json::field<&S::city>("city"),
      json::field<&S::phone>("phone"),
      json::field<&S::email>("email"),
      json::field<&S::contact_name>("contact_name"),
      json::field<&S::opening_hours>("opening_hours"),
      json::field<&S::certification>("certification"),
      json::field<&S::jurisdiction>("jurisdiction"),
      json::field<&S::sources>("sources"),
  };
  static constexpr json::Record record{"StandesamtCandidate", fields};
  return record;
}

}  // namespace pelora::sync
