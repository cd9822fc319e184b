#include "support/log/log.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pelora::log {
namespace {

// Counts how often it is formatted, to show that disabled events are never formatted.
struct Probe {
  int* formatted;
};

}  // namespace
}  // namespace pelora::log

template <>
struct fmt::formatter<pelora::log::Probe> : fmt::formatter<std::string_view> {
  auto format(const pelora::log::Probe& p, format_context& ctx) const {
    ++*p.formatted;
    return fmt::formatter<std::string_view>::format("probe", ctx);
  }
};

namespace pelora::log {
namespace {

TEST(Log, NoSinkMeansNothingIsFormatted) {
  int formatted = 0;
  EXPECT_FALSE(enabled(Level::error));
  error("store::rows", "unreadable", field("value", Probe{&formatted}));
  EXPECT_EQ(formatted, 0);
}

TEST(Log, SinkSeesEventsAtOrAboveItsLevel) {
  auto sink = std::make_shared<CaptureSink>();
  int formatted = 0;
  {
    ScopedSink scope(sink, Level::warn);
    EXPECT_TRUE(enabled(Level::warn));
    EXPECT_FALSE(enabled(Level::info));
    info("store::attachments", "ignored", field("value", Probe{&formatted}));
    warn("store::attachments", "write-ahead log checkpoint failed", field("error", std::string("database is locked")),
         field("tries", 3));
    writef(Level::error, "sync", "round {} failed", 7);
  }
  EXPECT_EQ(formatted, 0);
  EXPECT_FALSE(enabled(Level::error));  // the earlier (absent) sink is back
  error("sync", "after the scope");

  const auto events = sink->events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].level, Level::warn);
  EXPECT_EQ(events[0].target, "store::attachments");
  EXPECT_EQ(events[0].message, "write-ahead log checkpoint failed");
  EXPECT_EQ(events[0].fields, (std::vector<Field>{{"error", "database is locked"}, {"tries", "3"}}));
  ASSERT_NE(events[0].field("tries"), nullptr);
  EXPECT_EQ(events[0].field("missing"), nullptr);
  EXPECT_EQ(events[1].message, "round 7 failed");
  EXPECT_EQ(sink->events("sync").size(), 1u);
  EXPECT_EQ(level_name(events[1].level), "error");
}

}  // namespace
}  // namespace pelora::log
