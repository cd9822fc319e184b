// The JSON forms of the place records, declared once as field tables.
#include "domain/json/json_fields.hpp"
#include "domain/places/map_category.hpp"
#include "domain/places/place_rules.hpp"

namespace pelora::domain {

const json::Record& json_record(json::Type<BurialCapacity>) {
  static constexpr json::Field fields[] = {
      json::field<&BurialCapacity::urns>("urns").defaulted().skip_if_none(),
      json::field<&BurialCapacity::coffins>("coffins").defaulted().skip_if_none(),
      json::field<&BurialCapacity::mixed>("mixed").defaulted().skip_if_false(),
      json::field_unless_default<&BurialCapacity::noon>("noon"),
  };
  static constexpr json::Record record{"BurialCapacity", fields};
  return record;
}

const json::Record& json_record(json::Type<ClosedDays>) {
  static constexpr json::Field fields[] = {
      json::field<&ClosedDays::from>("from").defaulted(),
      json::field<&ClosedDays::to>("to").defaulted(),
      json::field<&ClosedDays::note>("note").defaulted().skip_if_empty(),
  };
  static constexpr json::Record record{"ClosedDays", fields};
  return record;
}

const json::Record& json_record(json::Type<FixedWay>) {
  static constexpr json::Field fields[] = {
      json::field<&FixedWay::from>("from").defaulted(),
      json::field<&FixedWay::minutes>("minutes").defaulted(),
  };
  static constexpr json::Record record{"FixedWay", fields};
  return record;
}

const json::Record& json_record(json::Type<CemeteryRules>) {
  static constexpr json::Field fields[] = {
      json::field<&CemeteryRules::group_of>("group_of").defaulted().skip_if_none(),
      json::field_unless_default<&CemeteryRules::ceremony_times>("ceremony_times"),
      json::field_unless_default<&CemeteryRules::tolerance_minutes>("tolerance_minutes"),
      json::field_unless_default<&CemeteryRules::urn_ceremony_minutes>("urn_ceremony_minutes"),
      json::field_unless_default<&CemeteryRules::coffin_ceremony_minutes>("coffin_ceremony_minutes"),
      json::field<&CemeteryRules::earliest_burial>("earliest_burial").defaulted().skip_if_none(),
      json::field_unless_default<&CemeteryRules::urn_latest>("urn_latest"),
      json::field_unless_default<&CemeteryRules::coffin_latest>("coffin_latest"),
      json::field<&CemeteryRules::urn_late_until>("urn_late_until").defaulted().skip_if_none(),
      json::field<&CemeteryRules::coffin_late_until>("coffin_late_until").defaulted().skip_if_none(),
      json::field<&CemeteryRules::saturday_by_arrangement>("saturday_by_arrangement").defaulted().skip_if_none(),
      json::field<&CemeteryRules::holidays>("holidays").defaulted().skip_if_false(),
      json::field<&CemeteryRules::closed>("closed").defaulted().skip_if_empty(),
      json::field_unless_default<&CemeteryRules::capacity>("capacity"),
      json::field<&CemeteryRules::ways>("ways").defaulted().skip_if_empty(),
      json::field_unless_default<&CemeteryRules::burial_step_minutes>("burial_step_minutes"),
  };
  static constexpr json::Record record{"CemeteryRules", fields};
  return record;
}

const json::Record& json_record(json::Type<CeremonyRules>) {
  static constexpr json::Field fields[] = {
      json::field<&CeremonyRules::window>("window").defaulted().skip_if_none(),
      json::field<&CeremonyRules::cemetery_hours>("cemetery_hours").defaulted().skip_if_false(),
  };
  static constexpr json::Record record{"CeremonyRules", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceTimes>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceTimes::pickup>("pickup").defaulted(),
      json::field<&PlaceTimes::delivery>("delivery").defaulted(),
      json::field<&PlaceTimes::opening>("opening").defaulted(),
  };
  static constexpr json::Record record{"PlaceTimes", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceArea>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceArea::name>("name"),
      json::field<&PlaceArea::towns>("towns").defaulted(),
  };
  static constexpr json::Record record{"PlaceArea", fields};
  return record;
}

}  // namespace pelora::domain
