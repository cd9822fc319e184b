#pragma once

#include <condition_variable>
#include <deque>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "desktop/commands/dispatcher.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace pelora::desktop {

struct LoopbackOptions {
  std::string host = "127.0.0.1";  // anything but the loopback address is refused
  int port = 0;                    // 0: the system picks a free port
  std::filesystem::path token_file;
};

// The interface and the command surface on plain HTTP, for browser tests and for machines
// without a display. Every request needs the token (an "Authorization: Bearer" header, or
// the cookie that the token link sets), a Host of the loopback address with this port, and
// no Origin but this server's own.
//   GET  /?token=…         sets the cookie and leads to the interface
//   POST /api/cmd/{name}   runs a command with the JSON argument object of the body
//   GET  /api/events       the shell's events as server-sent events
//   GET  anything else     the embedded interface files
class LoopbackServer {
 public:
  static std::expected<std::unique_ptr<LoopbackServer>, std::string> start(ShellContext& shell,
                                                                          LoopbackOptions options);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // The address that signs a browser in: the token link.
  std::string token_link() const;

  // Sends an event to every open event stream.
  void emit(std::string_view name, std::string_view payload_json);

  // Stops serving; open event streams end.
  void stop();

 private:
  explicit LoopbackServer(ShellContext& shell);
  bool admitted(const httplib::Request& req, httplib::Response& res) const;
  void handle_command(const httplib::Request& req, httplib::Response& res);
  void handle_events(httplib::Response& res);

  ShellContext& shell_;
  std::unique_ptr<httplib::Server> server_;
  std::string token_;
  int port_ = 0;
  std::thread thread_;

  std::mutex events_mutex_;
  std::condition_variable events_ready_;
  std::deque<std::string> events_;  // formatted event frames, numbered by `event_base_`
  std::uint64_t event_base_ = 0;
  bool stopping_ = false;
};

// Writes {"port": …, "token": …} to the file with mode 0600, its folder 0700.
std::expected<void, std::string> write_token_file(const std::filesystem::path& file, int port,
                                                  std::string_view token);

// $XDG_RUNTIME_DIR/pelora/http.json, or the same under the data folder without it.
std::filesystem::path default_token_file(const std::filesystem::path& data_dir);

}  // namespace pelora::desktop
