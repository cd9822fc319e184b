#include "desktop/commands/blocking_pool.hpp"

#include <fmt/format.h>

#include <exception>

namespace pelora::desktop {

BlockingPool::BlockingPool(unsigned threads) {
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { run_worker(); });
}

BlockingPool::~BlockingPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& t : threads_) t.join();
}

void BlockingPool::submit(std::function<void()> work, std::function<void(std::string)> failed) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{next_number_++, std::move(work), std::move(failed)});
  }
  ready_.notify_one();
}

std::string panicked_text(std::uint64_t task, const char* what) {
  if (what == nullptr) return fmt::format("task {} panicked", task);
  std::string quoted = "\"";
  for (const char* p = what; *p != '\0'; ++p) {
    switch (*p) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      case '\r': quoted += "\\r"; break;
      default: quoted += *p;
    }
  }
  quoted += '"';
  return fmt::format("task {} panicked with message {}", task, quoted);
}

void BlockingPool::run_worker() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Work already submitted still runs, so that every call is answered.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    std::string failure;
    try {
      job.work();
      continue;
    } catch (const std::exception& e) {
      failure = panicked_text(job.number, e.what());
    } catch (...) {
      failure = panicked_text(job.number, nullptr);
    }
    if (job.failed) job.failed(std::move(failure));
  }
}

}  // namespace pelora::desktop
