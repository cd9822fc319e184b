#include "domain/patch/patch_json.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::domain {
namespace {

TEST(FieldInputJson, Kinds) {
  struct Case {
    FieldInput input;
    std::string_view text;
  };
  const Case cases[] = {
      {FieldInput::of(FieldValue::text("x")), R"({"kind":"value","value":{"type":"text","value":"x"}})"},
      {FieldInput::empty(), R"({"kind":"empty"})"},
      {FieldInput::unknown(), R"({"kind":"unknown"})"},
      {FieldInput::none(), R"({"kind":"none"})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json::to_text(c.input), c.text);
    auto back = json::from_text<FieldInput>(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, c.input);
  }
  EXPECT_FALSE(json::from_text<FieldInput>(R"({"kind":"later"})"));
  EXPECT_EQ(FieldInput::from_value(std::nullopt), FieldInput::empty());
}

TEST(GraveKindJson, AbsentOptionalsAreLeftOut) {
  GraveKind k{"wahlgrab", "Wahlgrab", {}, 12000, true, false, {}};
  EXPECT_EQ(json::to_text(k),
            R"({"key":"wahlgrab","name":"Wahlgrab","price_cents":12000,"cross_allowed":true,"anonymous":false})");
  EXPECT_EQ(*json::from_text<GraveKind>(json::to_text(k)), k);
}

TEST(PlaceWorkJson, WhoIsAWordOrAPlace) {
  std::vector<PlaceWorkAssignment> works = {{"graben", WhoFriedhof{}}, {"schmuck", PlaceWorkWho::place("p1")}};
  const std::string text = R"([{"work":"graben","who":"friedhof"},{"work":"schmuck","who":{"place":"p1"}}])";
  EXPECT_EQ(json::to_text(works), text);
  auto back = json::from_text<std::vector<PlaceWorkAssignment>>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, works);
  EXPECT_EQ((*back)[1].who.short_text(), "ort");
  EXPECT_FALSE(json::from_text<PlaceWorkAssignment>(R"({"work":"x","who":"nachbar"})"));
}

}  // namespace
}  // namespace pelora::domain
