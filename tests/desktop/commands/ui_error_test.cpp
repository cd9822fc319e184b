#include "desktop/commands/ui_error.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

TEST(UiError, WritesOnlyTheFieldsThatAreSet) {
  EXPECT_EQ(to_json_text(UiError{UiErrorKind::internal, "kaputt"}), R"({"kind":"internal","message":"kaputt"})");
  EXPECT_EQ(to_json_text(UiError{UiErrorKind::invalid, "Wartet noch auf: A, B.", {"A", "B"}}),
            R"({"kind":"invalid","message":"Wartet noch auf: A, B.","unmet":["A","B"]})");

  UiError server{UiErrorKind::forbidden, "Nein.", {}, std::string("faelle")};
  server.changed.push_back(ChangedField{"a.b", "Name", "Alt", sync::InputValue(sync::inputs::Empty{}),
                                        "Eva", "2026-01-01T00:00:00Z", "Neu", std::nullopt, std::nullopt});
  EXPECT_EQ(to_json_text(server),
            R"({"changed":[{"path":"a.b","label":"Name","saved":"Alt","saved_input":{"kind":"empty"},"by":"Eva",)"
            R"("at":"2026-01-01T00:00:00Z","mine":"Neu"}],"kind":"forbidden","message":"Nein.","need":"faelle"})");
}

TEST(UiError, EveryKindHasItsName) {
  const std::pair<UiErrorKind, std::string_view> kinds[] = {
      {UiErrorKind::wrong_key, "wrong_key"},   {UiErrorKind::not_found, "not_found"},
      {UiErrorKind::invalid, "invalid"},       {UiErrorKind::internal, "internal"},
      {UiErrorKind::unauthenticated, "unauthenticated"}, {UiErrorKind::forbidden, "forbidden"},
  };
  for (auto [kind, name] : kinds) {
    auto read = json::from_text<UiError>(to_json_text(UiError{kind, "x"}));
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->kind, kind);
    EXPECT_NE(to_json_text(UiError{kind, "x"}).find("\"" + std::string(name) + "\""), std::string::npos);
  }
}

}  // namespace
}  // namespace pelora::desktop
