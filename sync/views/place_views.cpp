#include "sync/views/place_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<MapValues>) {
  using M = MapValues;
  static constexpr json::Field fields[] = {
      json::field<&M::osm_ref>("osm_ref"),   json::field<&M::name>("name"),
      json::field<&M::kind>("kind"),         json::field<&M::category>("category"),
      json::field<&M::address>("address"),   json::field<&M::phone>("phone"),
  };
  static constexpr json::Record record{"MapValues", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceCandidate>) {
  using P = PlaceCandidate;
  static constexpr json::Field fields[] = {
      json::field<&P::name>("name"),         json::field<&P::kind>("kind"),
      json::field<&P::kind_label>("kind_label"), json::field<&P::address>("address"),
      json::field<&P::phone>("phone"),       json::field<&P::existing>("existing"),
      json::field<&P::linkable>("linkable"), json::field<&P::map>("map"),
  };
  static constexpr json::Record record{"PlaceCandidate", fields};
  return record;
}

const json::Record& json_record(json::Type<LocationImportPreview>) {
  using P = LocationImportPreview;
  static constexpr json::Field fields[] = {
      json::field<&P::area>("area"),
      json::field<&P::places>("places"),
      json::field<&P::truncated>("truncated"),
  };
  static constexpr json::Record record{"LocationImportPreview", fields};
  return record;
}

const json::Record& json_record(json::Type<LocationImportResult>) {
  using R = LocationImportResult;
  static constexpr json::Field fields[] = {
      json::field<&R::added>("added"),
      json::field<&R::linked>("linked"),
      json::field<&R::skipped>("skipped"),
  };
  static constexpr json::Record record{"LocationImportResult", fields};
  return record;
}

const json::Record& json_record(json::Type<FieldChange>) {
  static constexpr json::Field fields[] = {
      json::field<&FieldChange::label>("label"),
      json::field<&FieldChange::from>("from"),
      json::field<&FieldChange::to>("to"),
  };
  static constexpr json::Record record{"FieldChange", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceFields>) {
  using P = PlaceFields;
  static constexpr json::Field fields[] = {
      json::field<&P::name>("name"),
      json::field<&P::kind>("kind"),
      json::field<&P::address>("address"),
      json::field<&P::phone>("phone"),
  };
  static constexpr json::Record record{"PlaceFields", fields};
  return record;
}

const json::Record& json_record(json::Type<LocationRefresh>) {
  static constexpr json::Field fields[] = {
      json::field<&LocationRefresh::id>("id"),
      json::field<&LocationRefresh::values>("values"),
      json::field<&LocationRefresh::map>("map"),
  };
  static constexpr json::Record record{"LocationRefresh", fields};
  return record;
}

const json::Record& json_record(json::Type<RefreshRow>) {
  using R = RefreshRow;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),           json::field<&R::name>("name"),
      json::field<&R::changes>("changes"), json::field<&R::overwrites>("overwrites"),
      json::field<&R::update>("update"),
  };
  static constexpr json::Record record{"RefreshRow", fields};
  return record;
}

const json::Record& json_record(json::Type<GonePlace>) {
  static constexpr json::Field fields[] = {
      json::field<&GonePlace::id>("id"),
      json::field<&GonePlace::name>("name"),
  };
  static constexpr json::Record record{"GonePlace", fields};
  return record;
}

const json::Record& json_record(json::Type<LocationRefreshPreview>) {
  using P = LocationRefreshPreview;
  static constexpr json::Field fields[] = {
      json::field<&P::changed>("changed"),
      json::field<&P::gone>("gone"),
      json::field<&P::unchanged>("unchanged"),
      json::field<&P::unlinked>("unlinked"),
  };
  static constexpr json::Record record{"LocationRefreshPreview", fields};
  return record;
}

const json::Record& json_record(json::Type<LocationRefreshResult>) {
  static constexpr json::Field fields[] = {
      json::field<&LocationRefreshResult::updated>("updated"),
      json::field<&LocationRefreshResult::skipped>("skipped"),
  };
  static constexpr json::Record record{"LocationRefreshResult", fields};
  return record;
}

}  // namespace pelora::sync
