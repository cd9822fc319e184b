#include "store/definitions/definition_cache.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pelora::store::definitions {
namespace {

// A small definition whose name makes the text distinct.
std::string text(const std::string& name, std::string_view extra = "") {
  return R"({"id":"sf","version":1,"name":")" + name + R"(","steps":[{"id":"s1","name":"Erstgespräch",)" +
         R"("kind":"human_task","automation":"human_required"}],"documents":[])" + std::string(extra) + "}";
}

TEST(DefinitionCache, ParsesEachTextAndReadingOnce) {
  auto a = parse_cached(text("cache-once"), false);
  ASSERT_TRUE(a) << a.error().message();
  EXPECT_EQ((*a)->step_ids(), std::vector<std::string>{"s1"});
  EXPECT_EQ(parse_cached(text("cache-once"), false).value(), *a);  // the same parse
  // One byte of white space more is another text; the strict reading another entry.
  EXPECT_NE(parse_cached(text("cache-once") + " ", false).value(), *a);
  auto strict = parse_cached(text("cache-once"), true);
  ASSERT_TRUE(strict);
  EXPECT_NE(*strict, *a);
  EXPECT_EQ((*strict)->definition(), (*a)->definition());
}

TEST(DefinitionCache, FailuresAreNotCachedAndNameTheReader) {
  const std::string unknown = text("cache-unknown", R"(,"neu":1)");
  EXPECT_TRUE(parse_cached(unknown, false));  // a device skips the key
  for (int i = 0; i < 2; ++i) {
    auto e = parse_cached(unknown, true);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error().message(), "invalid definition: invalid JSON: unknown field `neu` at line 1 column 161");
  }
  auto broken = definition_reader(false)("{\"id\":");
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), "invalid JSON: EOF while parsing a value at line 1 column 6");
  auto read = read_definition(definition_reader(false), "[]");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().message(),
            "invalid definition: invalid JSON: invalid length 0, expected struct Definition "
            "with 19 elements at line 1 column 2");
}

TEST(DefinitionCache, KeepsTheSixtyFourUsedLast) {
  auto first = parse_cached(text("lru-0"), false).value();
  auto kept = parse_cached(text("lru-1"), false).value();
  for (int i = 2; i < 64; ++i) ASSERT_TRUE(parse_cached(text("lru-" + std::to_string(i)), false));
  EXPECT_EQ(parse_cached(text("lru-1"), false).value(), kept);  // used just now
  ASSERT_TRUE(parse_cached(text("lru-64"), false));             // evicts lru-0, used longest ago
  EXPECT_EQ(parse_cached(text("lru-1"), false).value(), kept);
  EXPECT_NE(parse_cached(text("lru-0"), false).value(), first);
}

TEST(StoredDefinition, AnswersTheStoreFromTheModel) {
  const std::string doc = R"({"id":"sf","version":1,"name":"Sterbefall","fields":[
    {"key":"cremation.coroner_where","label":"Leichenschau","type":"choice","options":[{"key":"vor_ort","label":"Vor Ort"}]}],
    "steps":[{"id":"a","name":"A","kind":"human_task","automation":"human_required"},
             {"id":"b","name":"B","kind":"milestone","automation":"automatic"}],
    "documents":[{"id":"urkunde","name":"Urkunde","template":"t","fields":[]}]})";
  auto d = parse_cached(doc, false);
  ASSERT_TRUE(d) << d.error().message();
  EXPECT_EQ((*d)->step_ids(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ((*d)->document_ids(), std::vector<std::string>{"urkunde"});
  EXPECT_FALSE((*d)->has_request_block());
  EXPECT_TRUE((*d)->coroner_on_site());
  EXPECT_NE((*d)->field_schema().field("cremation.coroner_where"), nullptr);

  const std::vector<StaffCandidate> staff = {
      {.id = "p1", .name = "Anna"}, {.id = "p2", .name = "Bernd", .active = false}, {.id = "p3", .name = "Clara"}};
  const auto candidates = (*d)->step_candidates(CaseRecord{}, {{"b", {"p2", "fremd"}}}, staff);
  EXPECT_EQ(candidates.at("a"), (std::vector<std::string>{"p1", "p3"}));
  EXPECT_EQ(candidates.at("b"), (std::vector<std::string>{"p1", "p2", "p3"}));
}

}  // namespace
}  // namespace pelora::store::definitions
