#include "support/time/clock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace pelora::time {
namespace {

using std::chrono::seconds;

TEST(ManualClock, MovesOnlyWhenTold) {
  ManualClock clock(Instant::from_unix(1000));
  const MonotonicTime m0 = clock.monotonic();
  EXPECT_EQ(clock.now(), Instant::from_unix(1000));
  clock.advance(seconds(60));
  EXPECT_EQ(clock.now(), Instant::from_unix(1060));
  EXPECT_EQ(clock.monotonic() - m0, seconds(60));
  // The wall clock may jump back; the monotonic clock does not follow.
  clock.set_now(Instant::from_unix(10));
  EXPECT_EQ(clock.now(), Instant::from_unix(10));
  EXPECT_EQ(clock.monotonic() - m0, seconds(60));
  clock.advance(seconds(-5));
  EXPECT_EQ(clock.monotonic() - m0, seconds(60));
}

TEST(ManualClock, SleeperWakesAtItsDeadlineAndStopsOnRequest) {
  ManualClock clock;
  std::atomic<int> rounds = 0;
  std::jthread worker([&](std::stop_token stop) {
    while (clock.sleep_for(seconds(60), stop)) ++rounds;
  });
  clock.wait_for_sleepers(1);
  clock.advance(seconds(59));
  EXPECT_EQ(rounds.load(), 0);  // the deadline is not reached, the worker cannot have woken
  clock.advance(seconds(1));
  worker.request_stop();
  worker.join();
  // The reached deadline wins over the stop that came after it; the next sleep sees the stop.
  EXPECT_EQ(rounds.load(), 1);
  EXPECT_EQ(clock.sleepers(), 0);
}

TEST(ManualClock, PastDeadlineReturnsAtOnce) {
  ManualClock clock;
  EXPECT_TRUE(clock.sleep_until(clock.monotonic()));
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_FALSE(clock.sleep_for(seconds(1), stopped.get_token()));
}

TEST(SystemClock, StopEndsTheWaitAndTheClockIsNearTheSystemTime) {
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_FALSE(system_clock().sleep_for(std::chrono::hours(1), stopped.get_token()));
  const Instant before = Instant::from_sys(std::chrono::system_clock::now());
  const Instant now = system_clock().now();
  EXPECT_LE(before, now);
  EXPECT_LT(now - before, std::chrono::minutes(1));
}

}  // namespace
}  // namespace pelora::time
