#include "desktop/background/sync_thread.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

using Kind = RoundOutcome::Kind;

RoundOutcome server_failure(ServerErrorKind kind, std::string text = {}) {
  RoundOutcome o;
  o.kind = Kind::server_failure;
  o.server = {kind, std::move(text)};
  return o;
}

TEST(SyncLoop, WaitsLongerAfterEachFailureUpToFiveMinutes) {
  const std::pair<std::uint32_t, int> cases[] = {{0, 30}, {1, 30},   {2, 60},          {3, 120},
                                                 {4, 240}, {5, 300}, {6, 300}, {UINT32_MAX, 300}};
  for (auto [failures, seconds] : cases) EXPECT_EQ(round_wait(failures).count(), seconds) << failures;
}

TEST(SyncLoop, EachOutcomeHasItsStatusCountingAndCheck) {
  struct Case {
    RoundOutcome outcome;
    std::string_view state;
    Counting counting;
    bool device_check;
  };
  RoundOutcome store;
  store.kind = Kind::store_failure;
  RoundOutcome changed;
  changed.kind = Kind::session_changed;
  const Case cases[] = {
      {RoundOutcome{}, "ok", Counting::success, false},
      {changed, "ok", Counting::success, false},
      {store, "failed", Counting::failure, false},
      {server_failure(ServerErrorKind::unreachable), "failed", Counting::failure, false},
      {server_failure(ServerErrorKind::maintenance), "maintenance", Counting::failure, false},
      {server_failure(ServerErrorKind::server_error), "server_error", Counting::failure, false},
      {server_failure(ServerErrorKind::server_outdated), "server_outdated", Counting::failure, false},
      {server_failure(ServerErrorKind::revoked), "failed", Counting::stop, true},
      {server_failure(ServerErrorKind::superseded), "failed", Counting::stop, true},
      {server_failure(ServerErrorKind::outdated), "outdated", Counting::stop, false},
      {server_failure(ServerErrorKind::unreadable), "outdated", Counting::stop, false},
      {server_failure(ServerErrorKind::sequence), "failed", Counting::failure, false},
      {server_failure(ServerErrorKind::refused, "Keine Berechtigung"), "refused", Counting::failure, false},
  };
  for (const auto& c : cases) {
    const OutcomeRule rule = rule_of(c.outcome);
    EXPECT_EQ(rule.state, c.state) << c.state;
    EXPECT_EQ(rule.counting, c.counting) << c.state;
    EXPECT_EQ(rule.device_check, c.device_check) << c.state;
  }
}

// The session's side, scripted: the rounds answer the queued outcomes in turn.
class ScriptedSide : public SyncSide {
 public:
  std::optional<RoundContext> server_context() override {
    if (!bearer) return std::nullopt;
    return RoundContext{*bearer, nullptr};
  }
  RoundOutcome sync_round(const RoundContext&, int year, int month) override {
    ++rounds;
    round_month = {year, month};
    RoundOutcome next = outcomes.front();
    outcomes.pop_front();
    return next;
  }
  SyncStatus snapshot(std::string_view state, const std::optional<std::string>& message) override {
    SyncStatus status;
    if (!bearer) return status;
    status.state = state;
    status.message = message;
    return status;
  }
  void device_check() override { ++device_checks; }
  void prune_unused_files() override {}
  PostRoundResult post_round_work(const RoundContext&) override {
    ++post_rounds;
    if (hold_post_round) {
      post_round_started.set_value();
      post_round_may_end.get_future().wait();
    }
    return {{"case-9"}, true, false};
  }
  void fetch_missing_files(const RoundContext&) override {}

  std::optional<std::string> bearer;
  std::deque<RoundOutcome> outcomes;
  int rounds = 0, device_checks = 0;
  std::atomic<int> post_rounds{0};
  std::pair<int, int> round_month;
  bool hold_post_round = false;  // the post-round work waits until the test lets it end
  std::promise<void> post_round_started, post_round_may_end;
};

class SyncPasses : public ::testing::Test {
 protected:
  AppState state{"/nonexistent/data", "/nonexistent/data/geoeffnet"};
  ScriptedSide side;
  time::ManualClock clock{time::Instant::from_unix(1'767'225'600)};  // 2026-01-01T00:00:00Z
  std::mutex events_mutex;
  std::vector<std::string> events;
  // The probe answers unreachable first, then reachable; `probes` counts its calls.
  std::atomic<int> probes{0};
  SyncThread sync{state, side,
                  [this](std::string_view name, std::string payload) {
                    std::lock_guard lock(events_mutex);
                    events.push_back(std::string(name) + " " + payload);
                  },
                  clock, [this]() -> std::optional<bool> {
                    const bool reached = probes.load() > 0;
                    ++probes;
                    probes.notify_all();
                    return reached;
                  }};

  std::vector<std::string> take_events() {
    std::lock_guard lock(events_mutex);
    return std::exchange(events, {});
  }
};

TEST_F(SyncPasses, WithoutASessionNoRoundRunsAndTheStatusIsOk) {
  sync.pass();
  sync.pass();
  EXPECT_EQ(side.rounds, 0);
  EXPECT_EQ(sync.failures(), 0u);
  EXPECT_TRUE(take_events().empty()) << "the status did not change from the one at start";
}

TEST_F(SyncPasses, AServerTextIsReportedUntilTheNextRoundEndsOtherwise) {
  side.bearer = "token-1";
  side.outcomes = {server_failure(ServerErrorKind::refused, "Keine Berechtigung: Abrechnung"),
                   server_failure(ServerErrorKind::maintenance)};
  sync.pass();
  EXPECT_EQ(state.last_status().state, "refused");
  EXPECT_EQ(state.last_status().message, "Keine Berechtigung: Abrechnung");
  EXPECT_EQ(sync.failures(), 1u);
  EXPECT_EQ(side.round_month, (std::pair{2026, 1}));
  sync.pass();
  EXPECT_EQ(state.last_status().state, "maintenance");
  EXPECT_EQ(state.last_status().message, std::nullopt);
  EXPECT_EQ(sync.failures(), 2u);
  const auto seen = take_events();
  ASSERT_EQ(seen.size(), 2u) << "the report before each round repeated the last one";
  EXPECT_EQ(seen[0], R"(sync-status {"pending":0,"state":"refused","last_sync_at":null,"loading":false,)"
                     R"("message":"Keine Berechtigung: Abrechnung","incomplete":false,"pending_since":null})");
}

TEST_F(SyncPasses, ARevokedTokenIsCheckedAndGetsNoFurtherRounds) {
  side.bearer = "token-1";
  side.outcomes = {server_failure(ServerErrorKind::revoked), RoundOutcome{}};
  sync.pass();
  EXPECT_EQ(side.device_checks, 1);
  EXPECT_EQ(state.last_status().state, "failed");
  sync.pass();
  sync.pass();
  EXPECT_EQ(side.rounds, 1) << "stopped for this token";
  EXPECT_EQ(sync.failures(), 0u);
  side.bearer = "token-2";  // signed in again
  sync.pass();
  EXPECT_EQ(side.rounds, 2);
  EXPECT_EQ(state.last_status().state, "ok");
  sync.join_post_round();
}

TEST_F(SyncPasses, AGoodRoundTellsWhatChangedAndStartsOnePostRoundThread) {
  side.bearer = "token-1";
  RoundOutcome good;
  good.changed_cases = {"case-1", "case-2"};
  good.invoices_changed = true;
  RoundOutcome quiet;
  side.outcomes = {good, quiet};
  side.hold_post_round = true;
  auto started = side.post_round_started.get_future();
  sync.pass();
  started.wait();
  sync.pass();  // while the first post-round work runs: no second one
  side.post_round_may_end.set_value();
  sync.join_post_round();
  EXPECT_EQ(side.post_rounds, 1);
  const std::vector<std::string> expected = {
      R"(data-changed ["case-1","case-2"])", "invoices-changed null", R"(data-changed ["case-9"])",
      "catalogue-changed null"};
  std::vector<std::string> changes;
  for (auto& e : take_events())
    if (!e.starts_with("sync-status")) changes.push_back(e);
  EXPECT_EQ(changes, expected);
}

TEST_F(SyncPasses, WakesWithinASecondMakeOneRoundAndClosingEndsTheLoop) {
  for (int i = 0; i < 5; ++i) state.wake_sync();
  auto waited = std::async(std::launch::async, [this] { return sync.wait_for_next_round(); });
  clock.wait_for_sleepers(1);  // the pause of one second after the first wake
  state.wake_sync();
  clock.advance(std::chrono::seconds(1));
  EXPECT_TRUE(waited.get());
  EXPECT_EQ(state.sync_wake().take(), 0u) << "the wakes meanwhile were taken with the first";

  auto closed = std::async(std::launch::async, [this] { return sync.wait_for_next_round(); });
  clock.wait_for_sleepers(1);
  state.sync_wake().close();
  EXPECT_FALSE(closed.get());
}

TEST_F(SyncPasses, AfterFailuresAServerThatComesBackEndsTheWait) {
  side.bearer = "token-1";
  side.outcomes = {server_failure(ServerErrorKind::unreachable), server_failure(ServerErrorKind::unreachable),
                   server_failure(ServerErrorKind::unreachable)};
  for (int i = 0; i < 3; ++i) sync.pass();  // the next wait is 120 s
  auto waited = std::async(std::launch::async, [this] { return sync.wait_for_next_round(); });
  clock.wait_for_sleepers(1);
  clock.advance(std::chrono::seconds(5));  // first probe: unreachable
  probes.wait(0);
  clock.wait_for_sleepers(1);
  clock.advance(std::chrono::seconds(5));  // second probe: back, 10 s into a wait of 120 s
  EXPECT_TRUE(waited.get());
  EXPECT_EQ(probes, 2);
}

}  // namespace
}  // namespace pelora::desktop
