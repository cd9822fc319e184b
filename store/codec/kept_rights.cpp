#include "store/codec/kept_rights.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

const json::Record& json_record(json::Type<KeptRights>) {
  static constexpr json::Field fields[] = {
      json::field<&KeptRights::rights>("rights"),
      json::field<&KeptRights::roles>("roles").defaulted(),
      json::field<&KeptRights::access>("access").defaulted(),
  };
  static constexpr json::Record record{"KeptRights", fields};
  return record;
}

std::string write_kept_rights(const KeptRights& kept) {
  return json::to_text(kept);
}

std::expected<KeptRights, json::Error> read_kept_rights(std::string_view text) {
  return json::from_text<KeptRights>(text);
}

std::string kept_rights_key(std::string_view person_id) {
  return "rights:" + std::string(person_id);
}

}  // namespace pelora::store
