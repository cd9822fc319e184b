#include "sync/master/location_image.hpp"

#include "domain/patch/patch_json.hpp"
#include "support/json/fields.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<LocationImage>) {
  using L = LocationImage;
  static constexpr json::Field fields[] = {
      json::field<&L::id>("id"),
      json::field<&L::name>("name"),
      json::field<&L::kind>("kind"),
      json::field<&L::address>("address"),
      json::field<&L::phones>("phones").defaulted(),
      json::field<&L::emails>("emails").defaulted(),
      json::field<&L::phone_note>("phone_note"),
      json::field<&L::pickup_note>("pickup_note"),
      json::field<&L::contact_name>("contact_name"),
      json::field<&L::active>("active"),
      json::field<&L::created_at>("created_at"),
      json::field<&L::change_seq>("change_seq"),
      json::field<&L::osm_ref>("osm_ref"),
      json::field<&L::map_name>("map_name"),
      json::field<&L::map_kind>("map_kind"),
      json::field<&L::map_address>("map_address"),
      json::field<&L::map_phone>("map_phone"),
      json::field<&L::map_category>("map_category"),
      json::field<&L::features>("features").defaulted(),
      json::field<&L::grave_kinds>("grave_kinds").defaulted(),
      json::field<&L::works>("works").defaulted(),
      json::field<&L::jurisdiction>("jurisdiction").defaulted(),
      json::field<&L::times>("times").defaulted(),
      json::field<&L::trips>("trips").defaulted(),
      json::field<&L::rota>("rota").defaulted(),
      json::field<&L::areas>("areas").defaulted(),
      json::field<&L::town>("town").defaulted(),
      json::field<&L::cemetery_rules>("cemetery_rules").defaulted(),
      json::present_field<&L::ceremony_rules>("ceremony_rules"),
      json::field<&L::crematorium_rules>("crematorium_rules").defaulted(),
      json::field<&L::website>("website"),
      json::field<&L::fax>("fax"),
      json::field<&L::note>("note"),
      json::flatten<&L::place>(),
  };
  static constexpr json::Record record{"LocationImage", fields};
  return record;
}

}  // namespace pelora::sync
