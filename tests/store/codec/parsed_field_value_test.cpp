// Case field values read from parsed JSON values: the array forms, list rows
// and the corrections of a sent message.
#include <gtest/gtest.h>

#include "domain/cases/field_value_json.hpp"
#include "store/codec/correction_values.hpp"
#include "support/json/json.hpp"

namespace pelora::store {
namespace {

std::string read_parsed(std::string_view text) {
  auto parsed = json::parse(text);
  if (!parsed) return "parse: " + parsed.error().to_string();
  json::TreeReader t(json::TreeReader::Source::parsed);
  domain::FieldValue v;
  if (!domain::FieldValueCodec::read(*parsed, v, t)) return "!" + t.take_error().to_string();
  return domain::write_field_value(v);
}

TEST(ParsedFieldValue, ArrayFormsAndErrors) {
  struct Case {
    std::string_view text;
    std::string_view result;  // the written value, or "!" and the error
  };
  const Case cases[] = {
      {R"(["text","x"])", R"({"type":"text","value":"x"})"},
      {R"({"type":"text","value":"x"})", R"({"type":"text","value":"x"})"},
      {R"(["bool",true])", R"({"type":"bool","value":true})"},
      {R"(["date","2026-12-17"])", R"({"type":"date","value":"2026-12-17"})"},
      {R"(["list",[["r1",{"a":["text","y"]}],{"id":"r2","values":{}}]])",
       R"({"type":"list","value":[{"id":"r1","values":{"a":{"type":"text","value":"y"}}},{"id":"r2","values":{}}]})"},
      {"[]", "!invalid length 0, expected adjacently tagged enum FieldValue"},
      {R"(["text"])", "!invalid length 1, expected adjacently tagged enum FieldValue"},
      {R"(["none"])", "!invalid length 1, expected adjacently tagged enum FieldValue"},
      {R"(["text","x",1])", "!invalid length 3, expected fewer elements in array"},
      {R"([0,"x"])", "!invalid type: integer `0`, expected variant identifier"},
      {R"(["Text","x"])",
       "!unknown variant `Text`, expected one of `text`, `date`, `date_time`, `ref`, `bool`, `unknown`, `none`, "
       "`list`"},
      {R"(["list",[[]]])", "!invalid length 0, expected struct ListRow with 2 elements"},
      {R"(["list",[["r1"]]])", "!invalid length 1, expected struct ListRow with 2 elements"},
      {R"(["list",[[1,{}]]])", "!invalid type: integer `1`, expected a string"},
      {R"(["list",[["r1",null]]])", "!invalid type: null, expected a map"},
      {R"(["list",[["r1",{},1]]])", "!invalid length 3, expected fewer elements in array"},
      {R"(["list",[["r1",{"a":["text",1]}]]])", "!invalid type: integer `1`, expected a string"},
      {R"(["list",["r1"]])", "!invalid type: string \"r1\", expected struct ListRow"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_parsed(c.text), c.result) << c.text;
}

TEST(ParsedFieldValue, CorrectionsKeepEveryKeyAndDropUnreadableValues) {
  auto payload = json::parse(
      R"({"korrektur":{"task_id":"t1","values":{"b":null,"a":{"type":"text","value":"x"},"c":["text",1],"d":7,"e":["bool",false]}}})");
  ASSERT_TRUE(payload.has_value());
  const CorrectionValues got = correction_values_of_payload(*payload);
  const CorrectionValues want{{"a", domain::FieldValue::text("x")},
                              {"b", std::nullopt},
                              {"c", std::nullopt},
                              {"d", std::nullopt},
                              {"e", domain::FieldValue::boolean(false)}};
  EXPECT_EQ(got, want);

  for (const char* text : {R"({})", R"({"korrektur":{}})", R"({"korrektur":{"values":[1]}})",
                           R"({"korrektur":{"values":null}})", R"({"korrektur":"x"})", "[]"}) {
    auto p = json::parse(text);
    ASSERT_TRUE(p.has_value()) << text;
    EXPECT_TRUE(correction_values_of_payload(*p).empty()) << text;
  }
  EXPECT_TRUE(correction_values(nullptr).empty());
}

}  // namespace
}  // namespace pelora::store
