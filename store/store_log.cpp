#include "store/store_log.hpp"

#include <mutex>
#include <utility>

namespace pelora::store {
namespace {
std::mutex g_mutex;
LogSink g_sink;
}  // namespace

LogSink set_log_sink(LogSink sink) {
  std::lock_guard lock(g_mutex);
  return std::exchange(g_sink, std::move(sink));
}

void log_warning(std::string_view target, std::string_view message, std::string_view error) {
  std::lock_guard lock(g_mutex);
  if (g_sink) g_sink(target, message, error);
}

}  // namespace pelora::store
