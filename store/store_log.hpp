#pragma once

// Warnings of the store go through one hook with a target, a message and one
// `error` field. The program installs no sink of its own; tests may.

#include <functional>
#include <string_view>

namespace pelora::store {

using LogSink = std::function<void(std::string_view target, std::string_view message, std::string_view error)>;

// Replaces the sink; returns the one before. An empty sink drops the lines.
LogSink set_log_sink(LogSink sink);
void log_warning(std::string_view target, std::string_view message, std::string_view error = {});

}  // namespace pelora::store
