#include "desktop/background/session_watchdog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/server/server_client.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

constexpr std::int64_t kStart = 1'767'225'600;

class Watchdog : public ::testing::Test {
 protected:
  std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
                               ("pelora-watchdog-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  AppState state{root, root / "geoeffnet"};
  time::ManualClock clock{time::Instant::from_unix(kStart)};
  std::vector<std::string> events;
  int checks = 0;
  SessionWatchdog watchdog{state, [this](std::string_view name, std::string payload) {
                             events.push_back(std::string(name) + " " + payload);
                           },
                           clock, [this] { ++checks; }};

  void SetUp() override {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "geoeffnet");
  }
  void sign_in(SignedInSession s) { state.sign_in(std::move(s)); }
  bool signed_in() { return state.with_session([](auto& s) { return s.has_value(); }); }
  static SignedInSession used_at(std::int64_t last_use) {
    SignedInSession s{"t1", "p1", last_use, std::nullopt};
    s.last_server_contact = last_use;
    return s;
  }
  static std::string ended(std::string_view text) { return "session-ended " + json::to_text(json::Value(text)); }
};

TEST_F(Watchdog, SessionsEndByTheirLimits) {
  struct Case {
    std::string_view what;
    SignedInSession session;
    std::int64_t now;
    std::optional<std::string_view> text;  // none: the session survives
  };
  SignedInSession short_lived = used_at(kStart);
  short_lived.short_lived_since = kStart - 300;
  SignedInSession short_lived_almost = used_at(kStart);
  short_lived_almost.short_lived_since = kStart - 299;
  SignedInSession no_contact = used_at(kStart);
  no_contact.last_server_contact = kStart - 7'776'000;
  SignedInSession little_contact = used_at(kStart);
  little_contact.last_server_contact = kStart - 7'775'999;
  SignedInSession both = used_at(kStart - 3600);
  both.last_server_contact = kStart - 7'776'000;
  const Case cases[] = {
      {"used 3599 s ago", used_at(kStart - 3599), kStart, std::nullopt},
      {"used 3600 s ago", used_at(kStart - 3600), kStart, kSessionExpired},
      {"short-lived for 300 s", short_lived, kStart, kSessionExpired},
      {"short-lived for 299 s", short_lived_almost, kStart, std::nullopt},
      {"no contact for 90 days", no_contact, kStart, kNoContactText},
      {"no contact for a second less", little_contact, kStart, std::nullopt},
      {"idle and no contact", both, kStart, kSessionExpired},
  };
  for (const auto& c : cases) {
    events.clear();
    sign_in(c.session);
    std::filesystem::remove_all(root / "geoeffnet");  // the user deleted it
    watchdog.round(c.now);
    EXPECT_EQ(signed_in(), !c.text) << c.what;
    if (!c.text) continue;
    EXPECT_EQ(events, std::vector<std::string>{ended(*c.text)}) << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(root / "geoeffnet")) << c.what;
  }
}

TEST_F(Watchdog, WaitingSignInsExpire) {
  state.with_pending_sign_in([](auto& p) { p = PendingSignIn{kStart, std::nullopt}; });
  watchdog.round(kStart + 299);
  EXPECT_TRUE(state.with_pending_sign_in([](auto& p) { return p.has_value(); }));
  watchdog.round(kStart + 300);
  EXPECT_FALSE(state.with_pending_sign_in([](auto& p) { return p.has_value(); }));

  state.with_pending_sign_in([](auto& p) { p = PendingSignIn{kStart, kStart + 30}; });
  watchdog.round(kStart + 30);
  EXPECT_FALSE(state.with_pending_sign_in([](auto& p) { return p.has_value(); }));
  EXPECT_TRUE(events.empty());
}

TEST_F(Watchdog, TheDeviceIsCheckedEveryFiveMinutesOrEveryRoundWhileOffline) {
  watchdog.round(kStart);
  EXPECT_EQ(checks, 0) << "no session";
  state.set_device_client(std::make_shared<const ServerClient>("https://haus.example"));
  SignedInSession s = used_at(kStart);
  sign_in(s);
  for (int minute = 1; minute <= 10; ++minute) {
    s.last_use = kStart + 60 * minute;  // in use all the time
    sign_in(s);
    watchdog.round(kStart + 60 * minute);
  }
  EXPECT_EQ(checks, 2) << "the first round with a session, then five minutes later";
  s.offline = true;
  for (int minute = 11; minute <= 13; ++minute) {
    s.last_use = kStart + 60 * minute;
    sign_in(s);
    watchdog.round(kStart + 60 * minute);
  }
  EXPECT_EQ(checks, 5);

  sign_in(used_at(kStart - 3600));
  watchdog.round(kStart + 60 * 14);
  EXPECT_EQ(checks, 5) << "a round that ends the session checks nothing";
}

TEST_F(Watchdog, TheThreadRunsARoundEveryMinute) {
  sign_in(used_at(kStart - 3540));
  watchdog.start();
  clock.wait_for_sleepers(1);
  clock.advance(std::chrono::seconds(60));
  watchdog.stop();  // the round that was due has run before the thread saw the stop
  EXPECT_FALSE(signed_in());
}

}  // namespace
}  // namespace pelora::desktop
