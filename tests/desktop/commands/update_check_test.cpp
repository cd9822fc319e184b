#include "desktop/commands/update_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/time/iso_text.hpp"

namespace pelora::desktop {
namespace {

TEST(UpdateCheck, TheManifestLiesOnTheRegisteredServer) {
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"https://haus.example", "https://haus.example/api/public/desktop/latest.json"},
      {"https://haus.example///", "https://haus.example/api/public/desktop/latest.json"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/api/public/desktop/latest.json"},
      {"", std::nullopt},
      {"///", std::nullopt},
      {"haus.example", std::nullopt},
      {"ftp://haus.example", std::nullopt},
      {"https://", std::nullopt},
  };
  for (const auto& [url, address] : cases) EXPECT_EQ(manifest_address(url), address) << url;
}

// Answers the queued result and remembers the addresses it was asked.
class ScriptedUpdates : public UpdateService {
 public:
  std::expected<std::optional<FoundUpdate>, std::string> check(std::string_view url) override {
    asked.emplace_back(url);
    return next;
  }
  std::vector<std::string> asked;
  std::expected<std::optional<FoundUpdate>, std::string> next = std::nullopt;
};

class UpdateCheckTest : public ::testing::Test {
 protected:
  std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "pelora-update-check";
  ScriptedUpdates service;
  PendingUpdate pending;
  void SetUp() override {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  void register_device(std::string_view extra = "") {
    std::ofstream(root / "device.json") << R"({"device_id":"d","server_url":"https://haus.example/","tenant_id":"t",)"
                                        << R"("tenant_name":"Haus")" << extra << "}";
  }
  static FoundUpdate found(std::optional<std::string> notes, std::optional<std::string_view> date) {
    FoundUpdate f{"0.3.0", std::move(notes), std::nullopt, "{}"};
    if (date) f.date = *time::parse_rfc3339(*date);
    return f;
  }
  std::string check(std::string_view key = "a-key") { return check_for_update(key, root, service, pending); }
};

TEST_F(UpdateCheckTest, WithoutKeyOrCompleteRegistrationNothingIsAsked) {
  service.next = found("Neu", std::nullopt);
  EXPECT_EQ(check(), "null") << "not registered";
  register_device(R"(,"pending":true)");
  EXPECT_EQ(check(), "null") << "registration pending";
  register_device();
  EXPECT_EQ(check(" \n "), "null") << "no key";
  EXPECT_TRUE(service.asked.empty());
  EXPECT_FALSE(pending.get());
}

TEST_F(UpdateCheckTest, AFoundUpdateIsAnsweredAndKeptUntilAnotherIsFound) {
  register_device();
  struct Case {
    std::optional<std::string> notes;
    std::optional<std::string_view> date;
    std::string reply;
  };
  const Case cases[] = {
      {"  Neue Vorlagen\n", "2026-03-01T10:00:00+01:00",
       R"({"version":"0.3.0","notes":"  Neue Vorlagen\n","date":"2026-03-01T10:00:00+01:00"})"},
      {" \n\t", "2026-03-01T09:00:00.250+00:00", R"({"version":"0.3.0","notes":null,"date":"2026-03-01T09:00:00.25Z"})"},
      {std::nullopt, std::nullopt, R"({"version":"0.3.0","notes":null,"date":null})"},
  };
  for (const auto& c : cases) {
    service.next = found(c.notes, c.date);
    EXPECT_EQ(check(), c.reply);
  }
  EXPECT_EQ(service.asked.back(), "https://haus.example/api/public/desktop/latest.json");
  ASSERT_TRUE(pending.get());

  service.next = std::nullopt;
  EXPECT_EQ(check(), "null");
  service.next = std::unexpected(std::string("offline"));
  EXPECT_EQ(check(), "null");
  ASSERT_TRUE(pending.get()) << "the update found earlier stays available";
  EXPECT_EQ(pending.get()->version, "0.3.0");
}

}  // namespace
}  // namespace pelora::desktop
