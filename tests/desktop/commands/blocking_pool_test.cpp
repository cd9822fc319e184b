#include "desktop/commands/blocking_pool.hpp"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

namespace pelora::desktop {
namespace {

TEST(BlockingPool, AFailingTaskIsReportedAndThePoolGoesOn) {
  BlockingPool pool(1);
  std::promise<std::string> failure;
  pool.submit([] { throw std::runtime_error("Karte \"7\" fehlt"); },
              [&](std::string text) { failure.set_value(std::move(text)); });
  EXPECT_EQ(failure.get_future().get(), R"(task 1 panicked with message "Karte \"7\" fehlt")");

  std::promise<int> next;
  pool.submit([&] { next.set_value(42); }, nullptr);
  EXPECT_EQ(next.get_future().get(), 42);
  EXPECT_EQ(panicked_text(9, nullptr), "task 9 panicked");
}

}  // namespace
}  // namespace pelora::desktop
