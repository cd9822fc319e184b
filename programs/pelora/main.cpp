// The pelora program: the window by default, or the loopback surface with --headless.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "desktop/background/background_threads.hpp"
#include "desktop/commands/app_state.hpp"
#include "desktop/commands/blocking_pool.hpp"
#include "desktop/commands/dispatcher.hpp"
#include "desktop/http/loopback_server.hpp"
#include "desktop/shell/app_config.hpp"
#include "desktop/shell/window.hpp"
#include "programs/pelora/selftest_store.hpp"
#include "support/crypto/self_test.hpp"
#include "support/version.hpp"

namespace {

constexpr const char* kUsage =
    "usage: pelora [pelora://LINK]          open the window (without a display: --headless)\n"
    "       pelora --headless [--port N]     serve the interface on 127.0.0.1 and print its address\n"
    "       pelora --version | selftest-store DIR\n";

std::filesystem::path data_root() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (data_home && *data_home) {
    base = data_home;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home ? home : ".") / ".local" / "share";
  }
  return base / std::string(pelora::desktop::kIdentifier);
}

std::int64_t unix_now() { return static_cast<std::int64_t>(std::time(nullptr)); }

bool has_display() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

int run_headless(pelora::desktop::ShellContext& shell, pelora::desktop::BackgroundThreads& background, int port) {
  // Signals are taken by this thread alone, so that Ctrl+C ends the server cleanly.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  pelora::desktop::LoopbackOptions options;
  options.port = port;
  options.token_file = pelora::desktop::default_token_file(shell.state.data_dir());
  auto server = pelora::desktop::LoopbackServer::start(shell, options);
  if (!server) {
    std::fprintf(stderr, "pelora: %s\n", server.error().c_str());
    return 1;
  }
  pelora::desktop::LoopbackServer* events = server->get();
  background.start([events](std::string_view name, std::string payload) { events->emit(name, payload); });
  std::printf("Pelora läuft ohne Fenster. Im Browser öffnen:\n  %s\n(Beenden mit Strg+C)\n",
              (*server)->token_link().c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
  background.stop();
  (*server)->stop();
  (void)pelora::desktop::remove_if_present(shell.state.open_dir());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is hashed, sealed or keyed with a primitive that gives wrong answers.
  if (auto failed = pelora::crypto::self_test()) {
    std::fprintf(stderr, "pelora: the self-test of %.*s failed\n", static_cast<int>(failed->size()), failed->data());
    return 1;
  }
  std::string_view cmd = argc > 1 ? argv[1] : "";
  if (cmd == "--version" || cmd == "version") {
    std::printf("pelora %.*s\n", static_cast<int>(pelora::version().size()), pelora::version().data());
    return 0;
  }
  if (cmd == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (cmd == "selftest-store" && argc == 3) return pelora::cli::selftest_store(argv[2]);

  bool headless = false;
  int port = 0;
  pelora::desktop::WindowOptions window;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--headless") headless = true;
    else if (a == "--port" && i + 1 < argc) port = std::atoi(argv[++i]);
    else if (a == "--self-check") window.self_check = true;
    else if (a == "--self-check-wait-link") window.self_check = window.wait_for_link = true;
    else if (!a.starts_with("pelora://")) {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }

  // The shared state: without a data folder the program cannot start.
  const auto root = data_root();
  auto open_dir = pelora::desktop::prepare_data_dir(root);
  if (!open_dir) {
    std::fprintf(stderr, "pelora: the application context could not be built: %s\n", open_dir.error().c_str());
    return 101;
  }
  pelora::desktop::AppState state(root, *open_dir);
  pelora::desktop::BlockingPool pool;
  pelora::desktop::AutomationRequests automation;
  pelora::desktop::ShellContext shell{state, pool, automation, unix_now, {}};
  pelora::desktop::ManifestUpdates updates(pelora::version());
  pelora::desktop::PendingUpdate pending_update;
  shell.updates = &updates;
  shell.pending_update = &pending_update;
  shell.updater_key = pelora::desktop::kUpdaterPublicKey;

  pelora::desktop::BackgroundThreads background(state, pelora::time::system_clock());
  if (headless || !has_display()) return run_headless(shell, background, port);
  const pelora::desktop::WindowHooks hooks{
      [&](pelora::desktop::EmitEvent emit) { background.start(std::move(emit)); }, [&] { background.stop(); }};
  return pelora::desktop::run_window(shell, window, argc, argv, hooks);
}
