// Case marks of masked records, kept rights of a person and layout rules.
#include <gtest/gtest.h>

#include "store/codec/case_mark_json.hpp"
#include "store/codec/kept_rights.hpp"
#include "store/codec/rule.hpp"
#include "support/json/json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(CaseMarkJson, ReaderAndWriter) {
  test::run_text_cases("case_mark_read.txt", read_case_marks, write_case_marks);
}

TEST(CoolingViewJson, ReaderAndWriter) {
  test::run_text_cases("cooling_view_read.txt", read_cooling_view, write_cooling_view);
}

TEST(RuleJson, ReaderAndWriter) {
  test::run_text_cases("rule_read.txt", read_rule, [](const Rule& r) { return json::to_text(r); });
}

TEST(RuleJson, AnOfferedLayoutWithoutReadableRuleHasNone) {
  EXPECT_FALSE(layout_rule(std::nullopt).has_value());
  EXPECT_FALSE(layout_rule(std::string(R"({"at":"weekly"})")).has_value());
  EXPECT_EQ(layout_rule(std::string(R"({"at":"step_completed","step":"s"})")), Rule{Rule::StepCompleted{"s"}});
}

TEST(KeptRightsJson, RolesAndAccessDefaultAndRightsAreRequired) {
  auto kept = read_kept_rights(R"({"rights":{"rights":["rechnungen"]},"other":1})");
  ASSERT_TRUE(kept.has_value()) << kept.error().to_string();
  EXPECT_TRUE(kept->roles.empty());
  EXPECT_FALSE(kept->access.has_value());
  const std::string text = write_kept_rights(*kept);
  EXPECT_TRUE(text.ends_with(R"(,"roles":[],"access":null})")) << text;
  auto back = read_kept_rights(text);
  ASSERT_TRUE(back.has_value()) << back.error().to_string();
  EXPECT_EQ(write_kept_rights(*back), text);

  auto missing = read_kept_rights(R"({"roles":["a"],"access":null})");
  ASSERT_FALSE(missing.has_value());
  EXPECT_TRUE(missing.error().message == "missing field `rights`") << missing.error().to_string();
  auto empty = read_kept_rights("[]");
  ASSERT_FALSE(empty.has_value());
  EXPECT_TRUE(empty.error().message == "invalid length 0, expected struct KeptRights with 3 elements")
      << empty.error().to_string();
  EXPECT_EQ(kept_rights_key("p-1"), "rights:p-1");
}

}  // namespace
}  // namespace pelora::store
