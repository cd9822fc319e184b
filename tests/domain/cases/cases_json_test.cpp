#include "domain/cases/cases_json.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "test_values.hpp"

namespace pelora::domain {
namespace {
using namespace testing;

TEST(FieldValueJson, WrittenFormsReadBack) {
  struct Case {
    FieldValue value;
    std::string_view text;
  };
  const Case cases[] = {
      {txt("feuer"), R"({"type":"text","value":"feuer"})"},
      {ref("b-1"), R"({"type":"ref","value":"b-1"})"},
      {day(2025, 3, 5), R"({"type":"date","value":"2025-03-05"})"},
      {at(2026, 11, 10, 9, 0), R"({"type":"date_time","value":"2026-11-10T09:00:00Z"})"},
      {at(2026, 11, 10, 10, 0, 1), R"({"type":"date_time","value":"2026-11-10T10:00:00+01:00"})"},
      {FieldValue::boolean(true), R"({"type":"bool","value":true})"},
      {FieldValue::unknown(), R"({"type":"unknown"})"},
      {FieldValue::none(), R"({"type":"none"})"},
      {rows({}), R"({"type":"list","value":[]})"},
      {rows({row("r1", {{"z", txt("1")}, {"a", FieldValue::none()}}), row("r2", {})}),
       R"({"type":"list","value":[{"id":"r1","values":{"a":{"type":"none"},"z":{"type":"text","value":"1"}}},)"
       R"({"id":"r2","values":{}}]})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json::to_text(c.value), c.text);
    auto back = json::from_text<FieldValue>(c.text);
    ASSERT_TRUE(back) << c.text << ": " << back.error().to_string();
    EXPECT_EQ(*back, c.value);
  }
  auto reordered = json::from_text<FieldValue>(R"({"value":"x","type":"ref"})");
  ASSERT_TRUE(reordered);
  EXPECT_EQ(*reordered, ref("x"));
  for (std::string_view bad :
       {R"({"type":"text"})", R"({"type":"colour","value":"x"})", R"({"type":"date","value":"5.3.2025"})",
        R"({"type":"bool","value":"true"})", R"("text")", R"({"value":"x"})"}) {
    EXPECT_FALSE(json::from_text<FieldValue>(bad)) << bad;
  }
}

// The domain's tables read field values more loosely than the stored form:
// a repeated key keeps the later value, variants without content ignore any,
// list rows may leave out their values; only the object form is taken.
TEST(FieldValueJson, LooseReadingOfTheDomainTables) {
  struct Case {
    std::string_view text;
    std::string_view result;  // the value as written, or "!" and the error
  };
  const Case cases[] = {
      {R"({"type":"unknown","value":17})", R"({"type":"unknown"})"},
      {R"({"type":"ref","value":"a","type":"text","value":"b"})", R"({"type":"text","value":"b"})"},
      {R"({"type":"list","value":[{"id":"r"}]})", R"({"type":"list","value":[{"id":"r","values":{}}]})"},
      {R"(["text","x"])", "!invalid type: sequence, expected internally tagged enum FieldValue at line 1 column 12"},
      {R"({"type":"date","value":[2024,60]})", R"({"type":"date","value":"2024-02-29"})"},
  };
  for (const Case& c : cases) {
    auto v = json::from_text<FieldValue>(c.text);
    EXPECT_EQ(v ? json::to_text(*v) : "!" + v.error().to_string(), c.result) << c.text;
  }
}

TEST(ApplicabilityJson, ReadsAndWritesOnlyTheTestsThatAreSet) {
  auto a = json::from_text<Applicability>(R"({"field":"f","filled":true,"or":[{"field":"g","one_of":["x",1]}]})");
  ASSERT_TRUE(a) << a.error().to_string();
  EXPECT_EQ(a->filled, true);
  ASSERT_EQ(a->or_.size(), 1u);
  EXPECT_EQ(a->or_[0].one_of, (std::vector<json::Value>{"x", json::Value(1)}));
  EXPECT_EQ(json::to_text(*a), R"({"field":"f","filled":true,"or":[{"field":"g","one_of":["x",1]}]})");

  Applicability bare;
  bare.field = "f";
  EXPECT_EQ(json::to_text(bare), R"({"field":"f","one_of":[]})");
  EXPECT_FALSE(json::from_text<Applicability>(R"({"one_of":[]})"));
}

}  // namespace
}  // namespace pelora::domain
