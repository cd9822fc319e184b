// Stored task-type actions and own field values.
#include <gtest/gtest.h>

#include "store/codec/own_field_value.hpp"
#include "store/codec/task_type_action.hpp"

namespace pelora::store {
namespace {

TEST(TaskTypeActionJson, WrittenAndRead) {
  const TaskAction admin{SendTo::admin, "S", "B", false};
  const std::vector<std::pair<TaskTypeAction, std::optional<std::string>>> rows = {
      {{std::nullopt, false}, std::nullopt},
      {{std::nullopt, true}, R"({"call":"contact"})"},
      {{admin, false}, R"({"channel":"email","to":"admin","template":{"subject":"S","body":"B"}})"},
      {{TaskAction{SendTo::pool, "S", "B", true}, false},
       R"({"channel":"email","to":"pool","template":{"subject":"S","body":"B"},"attach_auto":true})"},
      {{TaskAction{SendTo::assignee, "S", "B", false}, true},
       R"({"channel":"email","to":"assignee","template":{"subject":"S","body":"B"},"call":"contact"})"},
  };
  for (const auto& [pair, text] : rows) {
    EXPECT_EQ(write_task_type_action(pair), text);
    auto back = task_type_action_of(text);
    ASSERT_TRUE(back.has_value()) << text.value_or("NULL");
    EXPECT_EQ(*back, pair) << text.value_or("NULL");
  }
}

TEST(TaskTypeActionJson, ReaderTolerancesAndErrors) {
  using R = std::expected<TaskTypeAction, json::Error>;
  auto ok = [](const R& r) { return r.has_value() ? std::string("ok") : r.error().message; };
  EXPECT_EQ(read_task_type_action("{}"), (TaskTypeAction{}));
  EXPECT_EQ(read_task_type_action(R"({"channel":"email","template":{"subject":"S","body":"B"}})"), (TaskTypeAction{}));
  EXPECT_EQ(read_task_type_action(R"({"to":"pool","template":{"subject":"S","body":"B"},"channel":"email","note":[1]})")
                ->action->to,
            SendTo::pool);
  EXPECT_EQ(read_task_type_action(R"(["email","contact",{"subject":"S","body":"B"}])"),
            (TaskTypeAction{TaskAction{SendTo::contact, "S", "B", false}, false}));
  EXPECT_TRUE(ok(read_task_type_action(R"({"channel":"sms"})")).starts_with("unknown variant `sms`, expected `email`"));
  EXPECT_TRUE(ok(read_task_type_action(R"({"to":"admins"})")).starts_with("unknown variant `admins`"));
  EXPECT_TRUE(
      ok(read_task_type_action(R"({"attach_auto":null})")).starts_with("invalid type: null, expected a boolean"));
  EXPECT_TRUE(ok(read_task_type_action(R"({"template":{"subject":"S"}})")).starts_with("missing field `body`"));
  EXPECT_TRUE(ok(read_task_type_action(R"({"to":"pool","to":"pool"})")).starts_with("duplicate field `to`"));
  auto bad = task_type_action_of(std::string("x"));
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().code(), ErrorCode::Encoding);
}

TEST(OwnFieldValueJson, ShapesByJsonType) {
  auto values = read_own_field_values(R"({"n":12,"t":"12","b":true,"m":-1,"n":13})");
  ASSERT_TRUE(values.has_value()) << values.error().to_string();
  EXPECT_EQ(write_own_field_values(*values), R"({"b":true,"m":-1,"n":13,"t":"12"})");
  for (const char* bad : {R"({"x":12.0})", R"({"x":null})", R"({"x":18446744073709551615})", R"({"x":[1]})"}) {
    auto r = read_own_field_values(bad);
    ASSERT_FALSE(r.has_value()) << bad;
    EXPECT_TRUE(r.error().message.starts_with("data did not match any variant of untagged enum OwnFieldValue")) << bad;
    EXPECT_TRUE(own_field_values_of(bad).empty()) << bad;
  }
}

}  // namespace
}  // namespace pelora::store
