#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelora::desktop {

// The pool of threads on which command work runs, away from the thread that delivers the
// interface's calls. Work is numbered as it is submitted; a piece of work that throws is
// reported through its failure callback with the text of a failed task.
class BlockingPool {
 public:
  explicit BlockingPool(unsigned threads = 4);
  ~BlockingPool();
  BlockingPool(const BlockingPool&) = delete;
  BlockingPool& operator=(const BlockingPool&) = delete;

  // Runs `work` on a pool thread. When it throws, `failed` runs there with
  // "task {n} panicked with message \"{what}\"" (or "task {n} panicked").
  void submit(std::function<void()> work, std::function<void(std::string)> failed);

 private:
  struct Job {
    std::uint64_t number;
    std::function<void()> work;
    std::function<void(std::string)> failed;
  };
  void run_worker();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  std::uint64_t next_number_ = 1;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The text of a task that failed with a panic text, quoted with the usual escapes.
std::string panicked_text(std::uint64_t task, const char* what);

}  // namespace pelora::desktop
