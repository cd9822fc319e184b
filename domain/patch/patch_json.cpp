#include "domain/patch/patch_json.hpp"

#include "support/json/json.hpp"

namespace pelora::domain {

const json::Words& json_words(json::Type<FieldInput::Kind>) {
  static constexpr std::string_view words[] = {"value", "empty", "unknown", "none"};
  static constexpr json::Words w{"FieldInput", words};
  return w;
}

const json::Record& json_record(json::Type<FieldInput>) {
  static constexpr json::Field fields[] = {
      json::field<&FieldInput::kind>("kind"),
      json::field<&FieldInput::value>("value").skip_if_none(),
  };
  static constexpr json::Record record{"FieldInput", fields};
  return record;
}

const json::Record& json_record(json::Type<GraveKind>) {
  static constexpr json::Field fields[] = {
      json::field<&GraveKind::key>("key").defaulted(),
      json::field<&GraveKind::name>("name").defaulted(),
      json::field<&GraveKind::years>("years").defaulted().skip_if_none(),
      json::field<&GraveKind::price_cents>("price_cents").defaulted().skip_if_none(),
      json::field<&GraveKind::cross_allowed>("cross_allowed").defaulted(),
      json::field<&GraveKind::anonymous>("anonymous").defaulted(),
      json::field<&GraveKind::funeral_kind>("funeral_kind").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"GraveKind", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceWork>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceWork::key>("key").defaulted(),
      json::field<&PlaceWork::label>("label"),
  };
  static constexpr json::Record record{"PlaceWork", fields};
  return record;
}

const json::Record& json_record(json::Type<PlaceWorkAssignment>) {
  static constexpr json::Field fields[] = {
      json::field<&PlaceWorkAssignment::work>("work"),
      json::field<&PlaceWorkAssignment::who>("who"),
  };
  static constexpr json::Record record{"PlaceWorkAssignment", fields};
  return record;
}

const json::Tagged& json_tagged(json::Type<PlaceWorkWho>) {
  static constexpr std::string_view words[] = {"friedhof", "bestatter", "gaertner", "place"};
  static constexpr auto variants = json::variants<PlaceWorkWho>(words);
  static constexpr json::Tagged tagged{"PlaceWorkWho", json::Tagging::external, {}, {}, words, variants};
  return tagged;
}

}  // namespace pelora::domain
