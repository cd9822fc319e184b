#include "domain/patch/apply_patch.hpp"

#include <gtest/gtest.h>

#include "../cases/test_values.hpp"

namespace pelora::domain {
namespace {
using namespace testing;

FieldDecl text_field(std::string key, std::optional<std::string> copy_from = std::nullopt) {
  FieldDecl d;
  d.key = std::move(key);
  d.type = FieldKind::Text;
  d.copy_from = std::move(copy_from);
  return d;
}

class ApplyPatch : public ::testing::Test {
 protected:
  ApplyPatch() {
    FieldDecl a = text_field("a");
    a.unknown = true;
    FieldDecl files;
    files.key = "files";
    files.type = FieldKind::Attachments;
    FieldDecl number = text_field("case.number");
    schema = Schema({a, text_field("b", "a"), text_field("c"), files, number});
  }

  std::optional<std::string> apply(Patch p) {
    auto r = apply_patch(c, p, schema);
    if (r) return std::nullopt;
    return r.error().message();
  }

  Schema schema;
  Case c;
};

TEST_F(ApplyPatch, RefusalsLeaveTheCaseUnchanged) {
  c.fields = {{"c", txt("keep")}};
  const Case before = c;
  struct Refusal {
    Patch patch;
    std::string message;
  };
  const Refusal refusals[] = {
      {{{"case.number", FieldInput::of(txt("1"))}}, "field `case.number` cannot be written"},
      {{{"deceased.full_name", FieldInput::empty()}}, "field `deceased.full_name` cannot be written"},
      {{{"a", FieldInput::of(txt("x"))}, {"zz", FieldInput::of(txt("x"))}}, "unknown field `zz`"},
      {{{"files", FieldInput::empty()}}, "attachments field `files` is set by the attachment commands only"},
      {{{"c", FieldInput::unknown()}}, "field `c` cannot be marked unknown"},
      {{{"c", FieldInput::none()}}, "field `c` cannot be set to none"},
      {{{"a", FieldInput::of(txt("x"))}, {"c", FieldInput::of(ref("y"))}}, "field `c` got a value of the wrong type"},
  };
  for (const Refusal& r : refusals) {
    EXPECT_EQ(apply(r.patch), r.message);
    EXPECT_EQ(c, before);
  }
  EXPECT_EQ(apply({{"b", FieldInput::empty()}}), std::nullopt);  // empty on a field without value
  EXPECT_EQ(c, before);
}

TEST_F(ApplyPatch, CopiesFollowTheirSourceUntilWrittenByHand) {
  ASSERT_EQ(apply({{"a", FieldInput::of(txt("Ulm"))}}), std::nullopt);
  EXPECT_EQ(c.fields.at("b"), txt("Ulm"));
  EXPECT_TRUE(c.copied.contains("b"));

  ASSERT_EQ(apply({{"a", FieldInput::of(txt("Bonn"))}}), std::nullopt);
  EXPECT_EQ(c.fields.at("b"), txt("Bonn"));

  ASSERT_EQ(apply({{"a", FieldInput::of(txt("Bonn"))}, {"c", FieldInput::of(txt("x"))}}), std::nullopt);
  EXPECT_TRUE(c.copied.contains("b"));  // the source did not change

  ASSERT_EQ(apply({{"a", FieldInput::unknown()}}), std::nullopt);
  EXPECT_FALSE(c.fields.contains("b"));
  EXPECT_FALSE(c.copied.contains("b"));

  ASSERT_EQ(apply({{"a", FieldInput::of(txt("Kiel"))}}), std::nullopt);
  ASSERT_EQ(apply({{"b", FieldInput::of(txt("Hand"))}}), std::nullopt);
  EXPECT_FALSE(c.copied.contains("b"));
  ASSERT_EQ(apply({{"a", FieldInput::of(txt("Jena"))}}), std::nullopt);
  EXPECT_EQ(c.fields.at("b"), txt("Hand"));
  ASSERT_EQ(apply({{"a", FieldInput::empty()}}), std::nullopt);
  EXPECT_EQ(c.fields.at("b"), txt("Hand"));
}

TEST_F(ApplyPatch, ExplicitInputWinsOverTheCopy) {
  ASSERT_EQ(apply({{"a", FieldInput::of(txt("Ulm"))}, {"b", FieldInput::of(txt("Bonn"))}}), std::nullopt);
  EXPECT_EQ(c.fields.at("b"), txt("Bonn"));
  EXPECT_TRUE(c.copied.empty());
}

TEST_F(ApplyPatch, ClearingTheSourceRemovesACopiedValue) {
  ASSERT_EQ(apply({{"a", FieldInput::of(txt("Ulm"))}}), std::nullopt);
  ASSERT_EQ(apply({{"a", FieldInput::of(txt("   "))}}), std::nullopt);
  EXPECT_TRUE(c.fields.empty());
  EXPECT_TRUE(c.copied.empty());
}

}  // namespace
}  // namespace pelora::domain
