#pragma once

#include <chrono>
#include <condition_variable>
#include <expected>
#include <mutex>
#include <stop_token>
#include <string>

#include "support/time/date_time.hpp"
#include "support/time/error.hpp"

// The one seam through which code reads the time and waits. Production code
// takes a Clock& (system_clock() in the program); tests hand in a ManualClock
// and move it forward instead of sleeping.
namespace pelora::time {

using MonotonicTime = std::chrono::steady_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;

  // The wall clock: the current UTC instant. May jump (the user sets the clock).
  virtual Instant now() const = 0;
  // A clock that never goes backwards, for timeouts, back-off and deadlines.
  virtual MonotonicTime monotonic() const = 0;
  // Blocks until monotonic() has reached `deadline` or a stop is requested on
  // `stop`; answers true when the deadline was reached, false when stopped.
  virtual bool sleep_until(MonotonicTime deadline, std::stop_token stop = {}) = 0;

  bool sleep_for(std::chrono::nanoseconds d, std::stop_token stop = {}) {
    return sleep_until(monotonic() + d, std::move(stop));
  }
};

// The operating system's clocks.
class SystemClock final : public Clock {
 public:
  Instant now() const override;
  MonotonicTime monotonic() const override;
  bool sleep_until(MonotonicTime deadline, std::stop_token stop = {}) override;
};

// The process-wide system clock.
Clock& system_clock();

// A clock that moves only when told to. Threads that sleep on it wake when
// advance() carries the monotonic time past their deadline, or when stopped.
// Thread-safe.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(Instant start = Instant::from_unix(1'767'225'600));  // 2026-01-01T00:00:00Z

  Instant now() const override;
  MonotonicTime monotonic() const override;
  bool sleep_until(MonotonicTime deadline, std::stop_token stop = {}) override;

  // Moves both clocks forward by `d` (which must not be negative).
  void advance(std::chrono::nanoseconds d);
  // Sets the wall clock alone, forwards or backwards (the monotonic clock stays).
  void set_now(Instant t);
  // Blocks until at least `n` threads are sleeping on this clock, so that a
  // test can advance it knowing the worker waits.
  void wait_for_sleepers(int n) const;
  int sleepers() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  Instant wall_;
  MonotonicTime mono_{};
  int sleepers_ = 0;
};

// The current UTC time as RFC 3339 text ending in "Z", with a fraction only
// when the sub-second part is not zero (trailing zeros removed):
// 2026-03-01T09:05:07Z, 2026-03-01T09:05:07.25Z. Fails only for a clock
// outside the years 0..9999, with the formatter's message.
std::expected<std::string, Error> now_rfc3339(const Clock& clock);

// Today's date in Berlin.
Date berlin_today(const Clock& clock);

}  // namespace pelora::time
