#include "sync/master/own_field_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<OwnFieldSetImage>) {
  static constexpr json::Field fields[] = {
      json::field<&OwnFieldSetImage::entity>("entity"),
      json::field<&OwnFieldSetImage::fields>("fields"),
      json::field<&OwnFieldSetImage::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"OwnFieldSetImage", fields};
  return record;
}

const json::Record& json_record(json::Type<OwnFieldValuesImage>) {
  static constexpr json::Field fields[] = {
      json::field<&OwnFieldValuesImage::entity>("entity"),
      json::field<&OwnFieldValuesImage::record_id>("record_id"),
      json::field<&OwnFieldValuesImage::values>("values"),
      json::field<&OwnFieldValuesImage::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"OwnFieldValuesImage", fields};
  return record;
}

const json::Record& json_record(json::Type<DefinitionImage>) {
  static constexpr json::Field fields[] = {
      json::field<&DefinitionImage::id>("id"),
      json::field<&DefinitionImage::version>("version"),
      json::field<&DefinitionImage::name>("name"),
      json::field<&DefinitionImage::json>("json"),
      json::field<&DefinitionImage::created_at>("created_at"),
      json::field<&DefinitionImage::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"DefinitionImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ActiveImage>) {
  static constexpr json::Field fields[] = {
      json::field<&ActiveImage::process>("process").defaulted(),
      json::field<&ActiveImage::definition_id>("definition_id"),
      json::field<&ActiveImage::definition_version>("definition_version"),
      json::field<&ActiveImage::activated_at>("activated_at"),
      json::field<&ActiveImage::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"ActiveImage", fields};
  return record;
}

}  // namespace pelora::sync
