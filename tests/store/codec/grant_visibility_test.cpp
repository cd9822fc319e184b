// Grants of a person's kept rights and the visibility kept for a person.
#include <gtest/gtest.h>

#include "domain/rights/rights_json.hpp"
#include "support/json/json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

template <class T>
void run(const char* file) {
  test::run_text_cases(file, [](const std::string& text) { return json::from_text<T>(text); },
                       [](const T& v) { return json::to_text(v); });
}

TEST(GrantJson, ReaderAndWriter) {
  run<domain::RawGrant>("grant_read.txt");
  run<domain::RawCreateGrant>("create_grant_read.txt");
}

TEST(GrantJson, RightGrantReachDefaultsInBothForms) {
  for (const char* text : {R"({"right":"storno"})", R"(["storno"])", R"({"right":"storno","reach":null})"}) {
    auto g = json::from_text<domain::RawRightGrant>(text);
    ASSERT_TRUE(g.has_value()) << text << ": " << g.error().to_string();
    EXPECT_EQ(g->right, "storno");
    EXPECT_FALSE(g->reach.has_value()) << text;
  }
  auto empty = json::from_text<domain::RawRightGrant>("[]");
  ASSERT_FALSE(empty.has_value());
  EXPECT_TRUE(empty.error().to_string().starts_with("invalid length 0, expected struct RawRightGrant with 2 elements"))
      << empty.error().to_string();
}

TEST(VisibilityJson, ReaderAndWriter) { run<domain::RawVisibility>("visibility_read.txt"); }

TEST(VisibilityJson, LaterAreaReplacesEarlierOne) {
  auto v = json::from_text<domain::RawVisibility>(
      R"({"areas":{"faelle":{"all":true},"faelle":{"firms":["f1"]}}})");
  ASSERT_TRUE(v.has_value()) << v.error().to_string();
  ASSERT_EQ(v->areas.size(), 1u);
  EXPECT_FALSE(v->areas.at("faelle").all);
  EXPECT_EQ(v->areas.at("faelle").firms, std::vector<std::string>{"f1"});
}

}  // namespace
}  // namespace pelora::store
