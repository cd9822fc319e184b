#include "desktop/records/master/place_import_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<MapValues>) {
  using R = MapValues;
  static constexpr json::Field fields[] = {
      json::field<&R::osm_ref>("osm_ref"),
      json::field<&R::name>("name"),
      json::field<&R::kind>("kind"),
      json::field<&R::category>("category").defaulted(),
      json::field<&R::address>("address").defaulted(),
      json::field<&R::phone>("phone").defaulted(),
  };
  static constexpr json::Record record{"MapValues", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceImport>) {
  using R = PlaceImport;
  static constexpr json::Field fields[] = {
      json::field<&R::name>("name"),
      json::field<&R::kind>("kind"),
      json::field<&R::address>("address").defaulted(),
      json::field<&R::phone>("phone").defaulted(),
      json::field<&R::map>("map").defaulted(),
  };
  static constexpr json::Record record{"PlaceImport", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceFields>) {
  using R = PlaceFields;
  static constexpr json::Field fields[] = {
      json::field<&R::name>("name"),
      json::field<&R::kind>("kind"),
      json::field<&R::address>("address").defaulted(),
      json::field<&R::phone>("phone").defaulted(),
  };
  static constexpr json::Record record{"PlaceFields", fields};
  return record;
}

const json::Record& json_record(json::Type<LocationRefresh>) {
  using R = LocationRefresh;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::values>("values"),
      json::field<&R::map>("map"),
  };
  static constexpr json::Record record{"LocationRefresh", fields};
  return record;
}

const json::Record& json_record(json::Type<BranchLocationView>) {
  using R = BranchLocationView;
  static constexpr json::Field fields[] = {
      json::field<&R::street>("street").defaulted(), json::field<&R::postcode>("postcode").defaulted(),
      json::field<&R::city>("city").defaulted(),     json::field<&R::phone>("phone").defaulted(),
      json::field<&R::email>("email").defaulted(),
  };
  static constexpr json::Record record{"BranchLocationView", fields};
  return record;
}

}  // namespace pelora::desktop
