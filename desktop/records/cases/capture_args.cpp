#include "desktop/records/cases/capture_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<IdDocument>) {
  static constexpr auto words = json::word_table<IdDocument>(
      {{IdDocument::id_card, "id_card"}, {IdDocument::passport, "passport"}, {IdDocument::licence, "licence"}});
  static constexpr json::Words w{"IdDocument", words};
  return w;
}

const json::Record& json_record(json::Type<DocumentFile>) {
  using R = DocumentFile;
  static constexpr json::Field fields[] = {
      json::field<&R::mime>("mime"),
      json::field<&R::data_b64>("data_b64"),
  };
  static constexpr json::Record record{"DocumentFile", fields};
  return record;
}

const json::Record& json_record(json::Type<IdCardScope>) {
  using R = IdCardScope;
  static constexpr json::Field fields[] = {
      json::field<&R::documents>("documents"),
      json::field<&R::android>("android"),
  };
  static constexpr json::Record record{"IdCardScope", fields};
  return record;
}

}  // namespace pelora::desktop
