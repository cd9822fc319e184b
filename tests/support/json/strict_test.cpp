#include "support/json/strict.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::json::test {

struct Leaf {
  std::string label;
  std::optional<std::string> note;
};
const Record& json_record(Type<Leaf>) {
  static constexpr Field fields[] = {field<&Leaf::label>("label"), field<&Leaf::note>("note")};
  static constexpr Record r{"Leaf", fields};
  return r;
}

struct Tree {
  std::string name;
  std::vector<Leaf> leaves;
  std::map<std::string, Leaf> named;
};
const Record& json_record(Type<Tree>) {
  static constexpr Field fields[] = {
      field<&Tree::name>("name"),
      field<&Tree::leaves>("leaves").defaulted(),
      field<&Tree::named>("named").defaulted(),
  };
  static constexpr Record r{"Tree", fields};
  return r;
}

namespace {

TEST(StrictTest, UnknownKeysFailTheWholeReadAtTheFirstOne) {
  struct Case {
    std::string text, error;
  } cases[] = {
      {R"({"name":"a","Label":1})", "unknown field `Label` at line 1 column 19"},
      {R"({"Name":"a"})", "unknown field `Name` at line 1 column 7"},
      {R"({"name":"a","x":1,"y":2})", "unknown field `x` at line 1 column 15"},
      {"{\"name\":\"a\",\"leaves\":[{\"label\":\"l\"},\n{\"label\":\"m\",\"lable\":2}]}",
       "unknown field `lable` at line 2 column 20"},
      {R"({"name":"a","named":{"k":{"label":"l","zz":[]}}})", "unknown field `zz` at line 1 column 42"},
      {R"({"name":"a","x":1,"name":"b"})", "unknown field `x` at line 1 column 15"},
      {R"({"name":"a","name":"b","x":1})", "duplicate field `name` at line 1 column 18"},
      {R"({"x":1,"leaves":[1,]})", "unknown field `x` at line 1 column 4"},
      {R"({"leaves":[1,],"x":1})", "invalid type: integer `1`, expected struct Leaf at line 1 column 12"},
      {R"({"name":"a","deep":)" + std::string(200, '[') + std::string(200, ']') + "}",
       "unknown field `deep` at line 1 column 18"},
      {R"({"leaves":[["l",null]],"x":{}})", "unknown field `x` at line 1 column 26"},
  };
  for (const auto& c : cases) {
    auto t = from_text_strict<Tree>(c.text);
    ASSERT_FALSE(t.has_value()) << c.text;
    EXPECT_EQ(t.error().to_string(), c.error) << c.text;
  }
}

TEST(StrictTest, LenientReadingSkipsWhatStrictRefuses) {
  const std::string text = R"({"name":"a","leaves":[{"label":"l","lable":1}],"extra":[[]]})";
  EXPECT_TRUE(from_text<Tree>(text).has_value());
  EXPECT_FALSE(from_text_strict<Tree>(text).has_value());
  const std::string clean = R"({"name":"a","leaves":[{"label":"l"},["m","n"]],"named":{"k":{"label":"x"}}})";
  auto strict = from_text_strict<Tree>(clean);
  ASSERT_TRUE(strict.has_value()) << strict.error().to_string();
  EXPECT_EQ(to_text(*strict), to_text(*from_text<Tree>(clean)));
}

TEST(StrictTest, TheSecondWalkFindsTheKeyAfterRepeatsAndEscapes) {
  EXPECT_EQ(unknown_field_error(R"({"a":{"b":1},"a":{"c":2}})", {{"a"}, {"c"}}).message, "unknown field `c`");
  EXPECT_EQ(unknown_field_error(R"({"\u0061":{"c":2}})", {{"a"}, {"c"}}).to_string(),
            "unknown field `c` at line 1 column 14");
  EXPECT_EQ(unknown_field_error(R"({"a":[0,{"c":2}]})", {{"a"}, {"", 1, true}, {"c"}}).to_string(),
            "unknown field `c` at line 1 column 12");
  EXPECT_EQ(unknown_field_error(R"({"a":5})", {{"a"}, {"c"}}).to_string(),
            "invalid type: integer `5`, expected an object or a list at line 1 column 6");
  EXPECT_EQ(unknown_field_error(R"({"a":{"b":"x"}})", {{"a"}, {"b"}, {"", 0, true}}).to_string(),
            "invalid type: string \"x\", expected an object or a list at line 1 column 13");
}

}  // namespace
}  // namespace pelora::json::test
