#include "support/log/log.hpp"

namespace pelora::log {
namespace {

std::mutex g_sink_mutex;
std::shared_ptr<Sink> g_sink;
Level g_sink_level = Level::off;

}  // namespace

namespace detail {

std::atomic<int> g_min_level{static_cast<int>(Level::off)};

void dispatch(Event&& event) {
  std::shared_ptr<Sink> sink;
  {
    std::lock_guard lock(g_sink_mutex);
    if (static_cast<int>(event.level) < static_cast<int>(g_sink_level)) return;
    sink = g_sink;
  }
  if (sink) sink->write(event);
}

}  // namespace detail

std::string_view level_name(Level level) {
  switch (level) {
    case Level::trace:
      return "trace";
    case Level::debug:
      return "debug";
    case Level::info:
      return "info";
    case Level::warn:
      return "warn";
    case Level::error:
      return "error";
    case Level::off:
      return "off";
  }
  return "unknown";
}

const std::string* Event::field(std::string_view key) const {
  for (const auto& f : fields) {
    if (f.key == key) return &f.value;
  }
  return nullptr;
}

std::pair<std::shared_ptr<Sink>, Level> set_sink(std::shared_ptr<Sink> sink, Level min_level) {
  std::lock_guard lock(g_sink_mutex);
  std::pair<std::shared_ptr<Sink>, Level> previous{std::move(g_sink), g_sink_level};
  g_sink_level = sink ? min_level : Level::off;
  g_sink = std::move(sink);
  detail::g_min_level.store(static_cast<int>(g_sink_level), std::memory_order_relaxed);
  return previous;
}

void CaptureSink::write(const Event& event) {
  std::lock_guard lock(mutex_);
  events_.push_back(event);
}

std::vector<Event> CaptureSink::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<Event> CaptureSink::events(std::string_view target) const {
  std::lock_guard lock(mutex_);
  std::vector<Event> out;
  for (const auto& e : events_) {
    if (e.target == target) out.push_back(e);
  }
  return out;
}

void CaptureSink::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

ScopedSink::ScopedSink(std::shared_ptr<Sink> sink, Level min_level) : previous_(set_sink(std::move(sink), min_level)) {}

ScopedSink::~ScopedSink() {
  set_sink(std::move(previous_.first), previous_.second);
}

}  // namespace pelora::log
