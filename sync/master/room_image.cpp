#include "sync/master/room_image.hpp"

#include "domain/patch/patch_json.hpp"
#include "support/json/json.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<RoomKind>) {
  static constexpr auto words = json::word_table<RoomKind>({{RoomKind::kuehlraum, "kuehlraum"}, {RoomKind::abschiedsraum, "abschiedsraum"}, {RoomKind::sonstiger, "sonstiger"}});
  static constexpr json::Words w{"RoomKind", words};
  return w;
}

const json::Record& json_record(json::Type<PageCell>) {
  static constexpr json::Field fields[] = {
      json::field<&PageCell::row>("row"),
      json::field<&PageCell::column>("column"),
  };
  static constexpr json::Record record{"PageCell", fields};
  return record;
}

const json::Record& json_record(json::Type<RoomImage>) {
  using R = RoomImage;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::kind>("kind").defaulted(),
      json::field<&R::branch_id>("branch_id").defaulted(),
      json::field<&R::location_id>("location_id").defaulted(),
      json::field<&R::name>("name"),
      json::field<&R::places>("places"),
      json::field<&R::active>("active"),
      json::field<&R::created_at>("created_at"),
      json::field<&R::change_seq>("change_seq"),
      json::field<&R::layout>("layout").defaulted(),
      json::field<&R::first_number>("first_number").defaulted(),
      json::field<&R::position>("position").defaulted(),
      json::field<&R::tab>("tab").defaulted(),
      json::field<&R::company_ids>("company_ids").defaulted(),
      json::field<&R::page>("page").defaulted(),
      json::field<&R::after_coffining>("after_coffining").defaulted(),
  };
  static constexpr json::Record record{"RoomImage", fields};
  return record;
}

const json::Record& json_record(json::Type<CarrierImage>) {
  using C = CarrierImage;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::name>("name"),
      json::field<&C::active>("active"),
      json::field<&C::cooling_label>("cooling_label").defaulted(),
      json::field<&C::is_default>("is_default").defaulted(),
      json::field<&C::created_at>("created_at"),
      json::field<&C::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"CarrierImage", fields};
  return record;
}

const json::Record& json_record(json::Type<LocationKindImage>) {
  using K = LocationKindImage;
  static constexpr json::Field fields[] = {
      json::field<&K::id>("id"),
      json::field<&K::key>("key"),
      json::field<&K::name>("name"),
      json::field<&K::active>("active"),
      json::field<&K::created_at>("created_at"),
      json::field<&K::change_seq>("change_seq"),
      json::field<&K::map_category>("map_category").defaulted(),
      json::field<&K::features>("features").defaulted(),
      json::field<&K::works>("works").defaulted(),
  };
  static constexpr json::Record record{"LocationKindImage", fields};
  return record;
}

const json::Record& json_record(json::Type<VehicleImage>) {
  using V = VehicleImage;
  static constexpr json::Field fields[] = {
      json::field<&V::id>("id"),
      json::field<&V::name>("name"),
      json::field<&V::plate>("plate"),
      json::field<&V::tuev_due>("tuev_due"),
      json::field<&V::workshop_id>("workshop_id").defaulted(),
      json::field<&V::kind_id>("kind_id").defaulted(),
      json::field<&V::uses>("uses").defaulted(),
      json::field<&V::coffins>("coffins").defaulted(),
      json::field<&V::carriers>("carriers").defaulted(),
      json::field<&V::active>("active"),
      json::field<&V::created_at>("created_at"),
      json::field<&V::change_seq>("change_seq"),
      json::field<&V::company_ids>("company_ids").defaulted(),
  };
  static constexpr json::Record record{"VehicleImage", fields};
  return record;
}

const json::Record& json_record(json::Type<VehicleKindImage>) {
  using K = VehicleKindImage;
  static constexpr json::Field fields[] = {
      json::field<&K::id>("id"),
      json::field<&K::name>("name"),
      json::field<&K::active>("active"),
      json::field<&K::created_at>("created_at"),
      json::field<&K::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"VehicleKindImage", fields};
  return record;
}

const json::Record& json_record(json::Type<VehiclePaperImage>) {
  using P = VehiclePaperImage;
  static constexpr json::Field fields[] = {
      json::field<&P::id>("id"),
      json::field<&P::vehicle_id>("vehicle_id"),
      json::field<&P::label>("label"),
      json::field<&P::name>("name"),
      json::field<&P::mime>("mime"),
      json::field<&P::sha256>("sha256"),
      json::field<&P::thumb_sha256>("thumb_sha256"),
      json::field<&P::size>("size"),
      json::field<&P::created_at>("created_at"),
      json::field<&P::created_by>("created_by"),
      json::field<&P::created_by_name>("created_by_name"),
      json::field<&P::removed_at>("removed_at"),
      json::field<&P::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"VehiclePaperImage", fields};
  return record;
}

}  // namespace pelora::sync
