#pragma once

#include <fmt/core.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The logging facade. Code logs events with a level, a named target (such as "store::attachments"),
// a fixed English message and named fields. The program itself installs no sink: without one every
// call stops at one atomic level check, before any formatting. Tests (and a diagnostic build) attach
// a sink to see the events.
namespace pelora::log {

enum class Level : int { trace = 0, debug = 1, info = 2, warn = 3, error = 4, off = 5 };

std::string_view level_name(Level level);

struct Field {
  std::string key;
  std::string value;
  friend bool operator==(const Field&, const Field&) = default;
};

struct Event {
  Level level = Level::info;
  std::string target;
  std::string message;
  std::vector<Field> fields;

  // The value of the named field, or nullptr.
  const std::string* field(std::string_view key) const;
};

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(const Event& event) = 0;
};

// Installs the sink for events at min_level and above (replacing any earlier one); nullptr removes
// it. Returns the sink that was installed before, with its level.
std::pair<std::shared_ptr<Sink>, Level> set_sink(std::shared_ptr<Sink> sink, Level min_level = Level::trace);

namespace detail {
extern std::atomic<int> g_min_level;
void dispatch(Event&& event);
}  // namespace detail

// Whether an event of this level reaches a sink. Cheap: one relaxed atomic load.
inline bool enabled(Level level) {
  return static_cast<int>(level) >= detail::g_min_level.load(std::memory_order_relaxed);
}

// A named value; formatted with {fmt} only when the event is enabled.
template <class T>
struct FieldRef {
  std::string_view key;
  const T& value;
};
template <class T>
FieldRef<T> field(std::string_view key, const T& value) {
  return {key, value};
}

template <class... T>
void write(Level level, std::string_view target, std::string_view message, const FieldRef<T>&... fields) {
  if (!enabled(level)) return;
  Event event{level, std::string(target), std::string(message), {}};
  event.fields.reserve(sizeof...(T));
  (event.fields.push_back(Field{std::string(fields.key), fmt::format("{}", fields.value)}), ...);
  detail::dispatch(std::move(event));
}

// An event whose message is formatted from arguments.
template <class... A>
void writef(Level level, std::string_view target, fmt::format_string<A...> format, A&&... args) {
  if (!enabled(level)) return;
  detail::dispatch(Event{level, std::string(target), fmt::format(format, std::forward<A>(args)...), {}});
}

template <class... T>
void trace(std::string_view target, std::string_view message, const FieldRef<T>&... fields) {
  write(Level::trace, target, message, fields...);
}
template <class... T>
void debug(std::string_view target, std::string_view message, const FieldRef<T>&... fields) {
  write(Level::debug, target, message, fields...);
}
template <class... T>
void info(std::string_view target, std::string_view message, const FieldRef<T>&... fields) {
  write(Level::info, target, message, fields...);
}
template <class... T>
void warn(std::string_view target, std::string_view message, const FieldRef<T>&... fields) {
  write(Level::warn, target, message, fields...);
}
template <class... T>
void error(std::string_view target, std::string_view message, const FieldRef<T>&... fields) {
  write(Level::error, target, message, fields...);
}

// A sink that keeps every event, for tests.
class CaptureSink : public Sink {
 public:
  void write(const Event& event) override;
  std::vector<Event> events() const;
  // The events of one target.
  std::vector<Event> events(std::string_view target) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

// Installs a sink for the lifetime of the object and restores the earlier one afterwards.
class ScopedSink {
 public:
  explicit ScopedSink(std::shared_ptr<Sink> sink, Level min_level = Level::trace);
  ~ScopedSink();
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;

 private:
  std::pair<std::shared_ptr<Sink>, Level> previous_;
};

}  // namespace pelora::log
