#include "sync/views/staff_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<LicenceStatus>) {
  static constexpr auto words = json::word_table<LicenceStatus>(
      {{LicenceStatus::erledigt, "erledigt"}, {LicenceStatus::offen, "offen"}, {LicenceStatus::ueberfaellig, "ueberfaellig"}});
  static constexpr json::Words w{"LicenceStatus", words};
  return w;
}

const json::Record& json_record(json::Type<LicenceView>) {
  using L = LicenceView;
  static constexpr json::Field fields[] = {
      json::field<&L::staff_id>("staff_id"),
      json::field<&L::name>("name"),
      json::field<&L::classes>("classes"),
      json::field<&L::valid_until>("valid_until"),
      json::field<&L::expired>("expired"),
      json::field<&L::last_check>("last_check"),
      json::field<&L::status>("status"),
      json::field<&L::has_photo>("has_photo"),
  };
  static constexpr json::Record record{"LicenceView", fields};
  return record;
}

const json::Record& json_record(json::Type<LicencePhotoPage>) {
  static constexpr json::Field fields[] = {
      json::field<&LicencePhotoPage::mime>("mime"),
      json::field<&LicencePhotoPage::data_b64>("data_b64"),
  };
  static constexpr json::Record record{"LicencePhotoPage", fields};
  return record;
}

const json::Record& json_record(json::Type<Present>) {
  static constexpr json::Field fields[] = {
      json::field<&Present::name>("name"),
      json::field<&Present::step>("step").defaulted(),
  };
  static constexpr json::Record record{"Present", fields};
  return record;
}

}  // namespace pelora::sync
