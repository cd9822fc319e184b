#include "support/json/record.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::json::test {

enum class Spacing { kompakt, normal, luftig };
const Words& json_words(Type<Spacing>) {
  static constexpr std::string_view words[] = {"kompakt", "normal", "luftig"};
  static constexpr Words w{"Spacing", words};
  return w;
}

struct Inner {
  std::string label;
};
const Record& json_record(Type<Inner>) {
  static constexpr Field fields[] = {field<&Inner::label>("label")};
  static constexpr Record r{"Inner", fields};
  return r;
}

struct Sample {
  std::string id;
  std::optional<std::string> note;
  std::optional<std::int64_t> version;
  std::vector<std::string> tags;
  std::string kind = "sterbefall";
  std::int32_t count = 0;
  bool done = false;
  Spacing spacing = Spacing::normal;
  std::vector<Inner> inner;
};
const Record& json_record(Type<Sample>) {
  static constexpr Field fields[] = {
      field<&Sample::id>("id"),
      field<&Sample::note>("note").skip_if_none(),
      field<&Sample::version>("version").nullable(),
      field<&Sample::tags>("tags").defaulted().skip_if_empty(),
      field<&Sample::kind>("kind").defaulted(),
      field<&Sample::count>("count").defaulted().alias("n").skip_if_zero(),
      field<&Sample::done>("done").defaulted().skip_if_false(),
      field<&Sample::spacing>("spacing").defaulted(),
      field<&Sample::inner>("inner").defaulted().skip_if_empty(),
  };
  static constexpr Record r{"Sample", fields};
  return r;
}

// Two defaulted fields before a required one.
struct Short {
  std::int32_t a = 1;
  std::int32_t b = 2;
  std::string c;
};
const Record& json_record(Type<Short>) {
  static constexpr Field fields[] = {
      field<&Short::a>("a").defaulted(),
      field<&Short::b>("b").defaulted(),
      field<&Short::c>("c"),
  };
  static constexpr Record r{"Short", fields};
  return r;
}

namespace {

struct TextCase {
  std::string text;
  std::string error;
};

TEST(RecordTest, ReadsTheObjectFormFromText) {
  auto s = from_text<Sample>(
      R"({"id":"c-1","note":"n","version":null,"tags":["a"],"count":3,"done":true,"spacing":"luftig",)"
      R"("inner":[{"label":"x"},["y"]],"other":[[[{"deep":[1,2]}]]],"other":1})");
  ASSERT_TRUE(s.has_value()) << s.error().to_string();
  EXPECT_EQ(s->id, "c-1");
  EXPECT_EQ(s->note, "n");
  EXPECT_EQ(s->version, std::nullopt);
  EXPECT_EQ(s->tags, std::vector<std::string>{"a"});
  EXPECT_EQ(s->kind, "sterbefall");
  EXPECT_EQ(s->count, 3);
  EXPECT_TRUE(s->done);
  EXPECT_EQ(s->spacing, Spacing::luftig);
  ASSERT_EQ(s->inner.size(), 2U);
  EXPECT_EQ(s->inner[1].label, "y");

  auto escaped = from_text<Sample>(R"({"\u0069d":"x","version":1,"n":4})");
  ASSERT_TRUE(escaped.has_value());
  EXPECT_EQ(escaped->id, "x");
  EXPECT_EQ(escaped->count, 4);

  const std::string deep = R"({"id":"x","version":1,"junk":)" + std::string(200, '[') + std::string(200, ']') + "}";
  EXPECT_TRUE(from_text<Sample>(deep).has_value());
}

TEST(RecordTest, TextErrorsAreExactAndPlaced) {
  const TextCase cases[] = {
      {"{}", "missing field `id` at line 1 column 2"},
      {R"({"ID":"x"})", "missing field `id` at line 1 column 10"},
      {R"({"id":"x"})", "missing field `version` at line 1 column 10"},
      {"{\"id\":\"x\",\n \"version\":1,\n \"id\" : \"y\"}", "duplicate field `id` at line 3 column 6"},
      {R"({"id":"x","version":1,"n":1,"count":2})", "duplicate field `count` at line 1 column 35"},
      {R"({"id":5,"version":1})", "invalid type: integer `5`, expected a string at line 1 column 7"},
      {R"({"id":null})", "invalid type: null, expected a string at line 1 column 10"},
      {R"({"id":[1],"version":1})", "invalid type: sequence, expected a string at line 1 column 6"},
      {R"({"id":"x","version":1,"count":2147483648})",
       "invalid value: integer `2147483648`, expected i32 at line 1 column 40"},
      {R"({"id":"x","version":1,"count":1.0})", "invalid type: floating point `1.0`, expected i32 at line 1 column 33"},
      {R"({"id":"x","version":1,"count":-0})", "invalid type: floating point `-0.0`, expected i32 at line 1 column 32"},
      {R"({"id":"x","version":1,"done":"true"})",
       "invalid type: string \"true\", expected a boolean at line 1 column 35"},
      {R"({"id":"x","version":1,"spacing":"eng"})",
       "unknown variant `eng`, expected one of `kompakt`, `normal`, `luftig` at line 1 column 37"},
      {R"({"id":"x","version":1,"inner":[{"label":"a"},{}]})", "missing field `label` at line 1 column 47"},
      {R"({"id":"x","version":1,"inner":[{"label":"a"},]})", "trailing comma at line 1 column 46"},
      {R"({"id":"x","version":1,"tags":null})", "invalid type: null, expected a sequence at line 1 column 33"},
      {R"({"id":"x","version":1,"junk":[1,]})", "expected value at line 1 column 33"},
      {"null", "invalid type: null, expected struct Sample at line 1 column 4"},
      {"\"x\"", "invalid type: string \"x\", expected struct Sample at line 1 column 3"},
      {R"({"id":"x","version":1} 1)", "trailing characters at line 1 column 24"},
      {R"(["x"])", "invalid length 1, expected struct Sample with 9 elements at line 1 column 5"},
      {R"(["x",null])", "invalid length 2, expected struct Sample with 9 elements at line 1 column 10"},
      {R"(["x",null,1,[],"k",0,false,"normal",[],1])", "trailing characters at line 1 column 40"},
      {R"(["x",null,1,[],"k",0,false,"normal",[],])", "trailing comma at line 1 column 40"},
  };
  for (const auto& c : cases) {
    auto s = from_text<Sample>(c.text);
    ASSERT_FALSE(s.has_value()) << c.text;
    EXPECT_EQ(s.error().to_string(), c.error) << c.text;
  }
}

TEST(RecordTest, ArrayFormTakesDefaultsAtTheEnd) {
  auto s = from_text<Sample>(R"(["x",null,7])");
  ASSERT_TRUE(s.has_value()) << s.error().to_string();
  EXPECT_EQ(s->version, 7);
  EXPECT_EQ(s->kind, "sterbefall");

  auto full = from_text<Short>(R"([5,6,"c"])");
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->a, 5);
  auto e = from_text<Short>("[]");
  ASSERT_FALSE(e.has_value());
  EXPECT_EQ(e.error().to_string(), "invalid length 2, expected struct Short with 3 elements at line 1 column 2");
  auto e1 = from_value<Short>(*parse("[1]"));
  ASSERT_FALSE(e1.has_value());
  EXPECT_EQ(e1.error().to_string(), "invalid length 2, expected struct Short with 3 elements");
}

TEST(RecordTest, ReadsFromParsedAndBufferedValues) {
  struct Case {
    std::string text;
    bool buffered;
    std::string error;
  } cases[] = {
      {R"({"id":"x","version":null})", false, ""},
      {R"({"version":1,"id":5,"count":"x"})", false, "invalid type: string \"x\", expected i32"},
      {R"({"id":"x","id":"y","version":1})", false, ""},
      {R"({"id":"x","id":"y","version":1})", true, "duplicate field `id`"},
      {R"({"id":"x"})", false, "missing field `version`"},
      {R"(["x",null,1,[],"k",0,false,"normal",[],1])", false, "invalid length 10, expected fewer elements in array"},
      {R"(["x",null,1,[],"k",0,false,"normal",[],1])", true, "invalid length 10, expected 9 elements in sequence"},
      {R"(["x"])", true, "invalid length 1, expected struct Sample with 9 elements"},
      {"true", false, "invalid type: boolean `true`, expected struct Sample"},
      {R"({"id":"x","version":1,"spacing":{"luftig":null}})", false, ""},
      {R"({"id":"x","version":1,"spacing":{}})", false, "invalid value: map, expected map with a single key"},
      {R"({"id":"x","version":1,"spacing":2})", true, ""},
      {R"({"id":"x","version":1,"spacing":3})", true, "invalid value: integer `3`, expected variant index 0 <= i < 3"},
      {R"({"id":"x","version":1,"spacing":2})", false, "invalid type: integer `2`, expected string or map"},
  };
  for (const auto& c : cases) {
    auto v = c.buffered ? parse_buffered(c.text) : parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    auto s = c.buffered ? from_buffered<Sample>(*v) : from_value<Sample>(*v);
    if (c.error.empty()) {
      EXPECT_TRUE(s.has_value()) << c.text << ": " << s.error().to_string();
    } else {
      ASSERT_FALSE(s.has_value()) << c.text;
      EXPECT_EQ(s.error().to_string(), c.error) << c.text;
    }
  }
}

TEST(RecordTest, WritersFollowDeclarationOrderAndSkipRules) {
  Sample s;
  s.id = "c-1";
  EXPECT_EQ(to_text(s), R"({"id":"c-1","version":null,"kind":"sterbefall","spacing":"normal"})");

  s.note = "a \"q\"";
  s.version = -4;
  s.tags = {"t"};
  s.count = 2;
  s.done = true;
  s.inner = {Inner{"x"}};
  const std::string compact = to_text(s);
  EXPECT_EQ(compact,
            R"({"id":"c-1","note":"a \"q\"","version":-4,"tags":["t"],"kind":"sterbefall","count":2,"done":true,)"
            R"("spacing":"normal","inner":[{"label":"x"}]})");
  EXPECT_EQ(to_pretty_text(Inner{"x"}), "{\n  \"label\": \"x\"\n}");

  auto back = from_text<Sample>(to_pretty_text(s));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(to_text(*back), compact);
  EXPECT_EQ(to_text(to_value(s)), to_text(*parse(compact)));
}

}  // namespace
}  // namespace pelora::json::test
