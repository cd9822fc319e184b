#include "store/codec/own_field.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

const json::Words& json_words(json::Type<OwnFieldKind>) {
  static constexpr auto words = json::word_table<OwnFieldKind>({{OwnFieldKind::yes_no, "yes_no"},
                                                                {OwnFieldKind::number, "number"},
                                                                {OwnFieldKind::text, "text"},
                                                                {OwnFieldKind::choice, "choice"}});
  static constexpr json::Words w{"OwnFieldKind", words};
  return w;
}

const json::Record& json_record(json::Type<OwnField>) {
  static constexpr json::Field fields[] = {
      json::field<&OwnField::key>("key").defaulted(),
      json::field<&OwnField::label>("label"),
      json::field<&OwnField::kind>("kind"),
      json::field<&OwnField::options>("options").defaulted(),
  };
  static constexpr json::Record record{"OwnField", fields};
  return record;
}

std::string write_own_fields(const std::vector<OwnField>& fields) { return json::to_text(fields); }

std::expected<std::vector<OwnField>, json::Error> read_own_fields(std::string_view text) {
  return json::from_text<std::vector<OwnField>>(text);
}

std::vector<OwnField> own_fields_of(std::string_view column) {
  auto fields = read_own_fields(column);
  if (!fields) return {};
  return std::move(*fields);
}

}  // namespace pelora::store
