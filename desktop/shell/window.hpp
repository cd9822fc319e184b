#pragma once

#include <functional>

#include "desktop/background/sync_thread.hpp"
#include "desktop/commands/dispatcher.hpp"

namespace pelora::desktop {

struct WindowOptions {
  // After the interface has loaded: print one line with what the page shows and what a
  // command through the bridge answered; then, with `wait_for_link`, wait for the first
  // link handed over by a second start, print it and quit.
  bool self_check = false;
  bool wait_for_link = false;
};

// What the program runs beside the window: `setup` once the window exists, with the means
// to send events to the page from any thread; `teardown` when the application shuts down,
// after which no more events may be sent.
struct WindowHooks {
  std::function<void(EmitEvent)> setup;
  std::function<void()> teardown;
};

// Runs the window: one GtkApplication per user (a second start hands its arguments over
// and ends with 0), a WebKit view on the interface scheme, and the command bridge.
// Returns the process's exit code.
int run_window(ShellContext& shell, const WindowOptions& options, int argc, char** argv, const WindowHooks& hooks);

}  // namespace pelora::desktop
