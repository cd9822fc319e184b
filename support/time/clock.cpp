#include "support/time/clock.hpp"

#include "support/time/berlin.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::time {

Instant SystemClock::now() const {
  return Instant::from_sys(std::chrono::system_clock::now());
}

MonotonicTime SystemClock::monotonic() const {
  return std::chrono::steady_clock::now();
}

bool SystemClock::sleep_until(MonotonicTime deadline, std::stop_token stop) {
  std::mutex m;
  std::condition_variable_any cv;
  std::unique_lock lock(m);
  // Waits for the stop request only; the predicate is never otherwise true.
  cv.wait_until(lock, stop, deadline, [] { return false; });
  return !stop.stop_requested();
}

Clock& system_clock() {
  static SystemClock clock;
  return clock;
}

ManualClock::ManualClock(Instant start) : wall_(start) {}

Instant ManualClock::now() const {
  std::lock_guard lock(mutex_);
  return wall_;
}

MonotonicTime ManualClock::monotonic() const {
  std::lock_guard lock(mutex_);
  return mono_;
}

bool ManualClock::sleep_until(MonotonicTime deadline, std::stop_token stop) {
  std::unique_lock lock(mutex_);
  ++sleepers_;
  changed_.notify_all();
  const bool reached = changed_.wait(lock, stop, [&] { return mono_ >= deadline; });
  --sleepers_;
  changed_.notify_all();
  return reached;
}

void ManualClock::advance(std::chrono::nanoseconds d) {
  {
    std::lock_guard lock(mutex_);
    if (d.count() > 0) {
      mono_ += d;
      wall_ = wall_ + d;
    }
  }
  changed_.notify_all();
}

void ManualClock::set_now(Instant t) {
  {
    std::lock_guard lock(mutex_);
    wall_ = t;
  }
  changed_.notify_all();
}

void ManualClock::wait_for_sleepers(int n) const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return sleepers_ >= n; });
}

int ManualClock::sleepers() const {
  std::lock_guard lock(mutex_);
  return sleepers_;
}

std::expected<std::string, Error> now_rfc3339(const Clock& clock) {
  return format_rfc3339(clock.now());
}

Date berlin_today(const Clock& clock) {
  return berlin_date(clock.now());
}

}  // namespace pelora::time
