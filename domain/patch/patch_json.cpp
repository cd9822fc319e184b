#include "domain/patch/patch_json.hpp"

#include "domain/cases/field_value_json.hpp"
#include "support/json/json.hpp"
#include "support/json/tag_content.hpp"

namespace pelora::domain {

namespace {

constexpr auto kInputWords = json::word_table<FieldInput::Kind>({{FieldInput::Kind::Value, "value"},
                                                                 {FieldInput::Kind::Empty, "empty"},
                                                                 {FieldInput::Kind::Unknown, "unknown"},
                                                                 {FieldInput::Kind::None, "none"}});
constexpr json::Words kInputKinds{"FieldInput", kInputWords};

FieldInput& fi(void* p) {
  return *static_cast<FieldInput*>(p);
}
const FieldInput& fi(const void* p) {
  return *static_cast<const FieldInput*>(p);
}

bool input_read_text(json::TextReader& r, void* out) {
  fi(out) = FieldInput{FieldInput::Kind::Value, FieldValue{}};
  return FieldValueCodec::read(r, *fi(out).value);
}
bool input_read_tree(const json::Value& v, void* out, json::TreeReader& t) {
  fi(out) = FieldInput{FieldInput::Kind::Value, FieldValue{}};
  return FieldValueCodec::read(v, *fi(out).value, t);
}
void input_write(json::Writer& w, const void* in) {
  FieldValueCodec::write(w, *fi(in).value);
}
template <FieldInput::Kind K>
void input_unit(void* out) {
  fi(out) = FieldInput{K, std::nullopt};
}

constexpr json::ContentVariant kInputVariants[] = {
    {"Value", &input_read_text, &input_read_tree, &input_write},
    {"Empty", nullptr, nullptr, nullptr, &input_unit<FieldInput::Kind::Empty>},
    {"Unknown", nullptr, nullptr, nullptr, &input_unit<FieldInput::Kind::Unknown>},
    {"NoneChosen", nullptr, nullptr, nullptr, &input_unit<FieldInput::Kind::None>},
};
std::size_t input_index(const void* in) {
  return static_cast<std::size_t>(fi(in).kind);
}

constexpr json::TagContent kFieldInput{
    "adjacently tagged enum FieldInput", "FieldInput", "kind", "value", &kInputKinds, kInputVariants, &input_index};

}  // namespace

bool FieldInputCodec::read(json::TextReader& r, FieldInput& out) {
  return json::read_tag_content(r, kFieldInput, &out);
}
bool FieldInputCodec::read(const json::Value& v, FieldInput& out, json::TreeReader& t) {
  return json::read_tag_content(v, kFieldInput, &out, t);
}
void FieldInputCodec::write(json::Writer& w, const FieldInput& v) {
  json::write_tag_content(w, kFieldInput, &v);
}

const json::Words& json_words(json::Type<FieldInput::Kind>) {
  return kInputKinds;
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
