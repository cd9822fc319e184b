#include "desktop/http/loopback_server.hpp"

#include <httplib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <future>

#include "support/crypto/random.hpp"
#include "support/crypto/secret_buffer.hpp"
#include "support/io/atomic_file.hpp"
#include "support/json/json.hpp"
#include "support/text/hex.hpp"
#include "desktop/ui_files/ui_files.hpp"

namespace pelora::desktop {
namespace {

constexpr std::string_view kCookie = "pelora_token";
constexpr std::size_t kMaxEvents = 256;  // frames kept for streams that fall behind

bool same_secret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && crypto::equal_constant_time(as_bytes(a), as_bytes(b));
}

std::string cookie_token(const httplib::Request& req) {
  const std::string cookies = req.get_header_value("Cookie");
  std::string_view rest = cookies;
  while (!rest.empty()) {
    auto end = rest.find(';');
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    if (part.starts_with(kCookie) && part.size() > kCookie.size() && part[kCookie.size()] == '=')
      return std::string(part.substr(kCookie.size() + 1));
  }
  return {};
}

void refuse(httplib::Response& res, int status, std::string_view text) {
  res.status = status;
  res.set_content(std::string(text), "text/plain; charset=utf-8");
}

}  // namespace

std::filesystem::path default_token_file(const std::filesystem::path& data_dir) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path base = runtime && *runtime ? std::filesystem::path(runtime) : data_dir;
  return base / "pelora" / "http.json";
}

std::expected<void, std::string> write_token_file(const std::filesystem::path& file, int port,
                                                  std::string_view token) {
  std::error_code ec;
  const auto folder = file.parent_path();
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::unexpected(ec.message());
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
  json::Object body{{"port", json::Value(port)}, {"token", json::Value(token)}};
  const std::string text = json::to_text(json::Value(std::move(body)));
  // The temporary file is created 0600 and keeps that mode when it replaces the target.
  std::filesystem::remove(io::temp_path_for(file), ec);
  auto written = io::write_atomic(file, as_bytes(text));
  if (!written) return std::unexpected("the token file could not be written");
  if (::chmod(file.c_str(), 0600) != 0) return std::unexpected("the token file could not be protected");
  return {};
}

LoopbackServer::LoopbackServer(ShellContext& shell) : shell_(shell), server_(std::make_unique<httplib::Server>()) {}

LoopbackServer::~LoopbackServer() { stop(); }

std::expected<std::unique_ptr<LoopbackServer>, std::string> LoopbackServer::start(ShellContext& shell,
                                                                                 LoopbackOptions options) {
  if (options.host != "127.0.0.1")
    return std::unexpected("the loopback surface binds to 127.0.0.1 only, not " + options.host);
  std::unique_ptr<LoopbackServer> self(new LoopbackServer(shell));
  self->token_ = text::to_hex(crypto::random_bytes(32));
  auto& svr = *self->server_;
  LoopbackServer* me = self.get();
  // A reply is one small write; without this it waits for the browser's delayed
  // acknowledgement of the previous one (tens of milliseconds per command).
  svr.set_tcp_nodelay(true);

  svr.set_pre_routing_handler([me](const httplib::Request& req, httplib::Response& res) {
    return me->admitted(req, res) ? httplib::Server::HandlerResponse::Unhandled
                                  : httplib::Server::HandlerResponse::Handled;
  });
  svr.Post(R"(/api/cmd/([^/]*))", [me](const httplib::Request& req, httplib::Response& res) {
    me->handle_command(req, res);
  });
  svr.Get("/api/events", [me](const httplib::Request&, httplib::Response& res) { me->handle_events(res); });
  svr.Get(R"(/.*)", [](const httplib::Request& req, httplib::Response& res) {
    auto file = serve_file(req.path);
    if (!file) return refuse(res, 404, file.error());
    if (file->csp) res.set_header("Content-Security-Policy", *file->csp);
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_content(std::move(file->content), file->mime.c_str());
  });

  const int port = options.port == 0 ? svr.bind_to_any_port(options.host)
                                     : (svr.bind_to_port(options.host, options.port) ? options.port : -1);
  if (port <= 0) return std::unexpected("the loopback surface could not bind to " + options.host);
  self->port_ = port;
  if (!options.token_file.empty()) {
    if (auto w = write_token_file(options.token_file, port, self->token_); !w) return std::unexpected(w.error());
  }
  self->thread_ = std::thread([me] { me->server_->listen_after_bind(); });
  // stop() only reaches a server that has started listening.
  while (!svr.is_running()) std::this_thread::yield();
  return self;
}

std::string LoopbackServer::token_link() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/?token=" + token_;
}

bool LoopbackServer::admitted(const httplib::Request& req, httplib::Response& res) const {
  const std::string port = std::to_string(port_);
  const std::string host = req.get_header_value("Host");
  if (host != "127.0.0.1:" + port && host != "localhost:" + port) {
    refuse(res, 403, "wrong host");
    return false;
  }
  if (req.has_header("Origin")) {
    const std::string origin = req.get_header_value("Origin");
    if (origin != "http://127.0.0.1:" + port && origin != "http://localhost:" + port) {
      refuse(res, 403, "foreign origin");
      return false;
    }
  }
  std::string presented;
  const std::string auth = req.get_header_value("Authorization");
  if (auth.starts_with("Bearer ")) presented = auth.substr(7);
  else presented = cookie_token(req);
  if (!presented.empty() && same_secret(presented, token_)) return true;

  // The token link: checked like the header, then kept as a cookie for the page's own
  // requests, and the address without the token is shown.
  if (req.method == "GET" && req.has_param("token") && same_secret(req.get_param_value("token"), token_)) {
    res.set_header("Set-Cookie", std::string(kCookie) + "=" + token_ + "; Path=/; HttpOnly; SameSite=Strict");
    res.set_redirect(req.path.empty() ? "/" : req.path, 303);
    return false;
  }
  refuse(res, 401, "token required");
  return false;
}

void LoopbackServer::handle_command(const httplib::Request& req, httplib::Response& res) {
  const std::string name = req.matches[1];
  json::Value args = json::Object{};
  if (!req.body.empty()) {
    auto parsed = json::parse(req.body);
    if (!parsed) return refuse(res, 400, "the body is not JSON: " + parsed.error().to_string());
    args = std::move(*parsed);
  }
  auto promise = std::make_shared<std::promise<CallAnswer>>();
  auto future = promise->get_future();
  invoke_or_not_found(shell_, InvokeCall{name, std::move(args), false,
                                         [promise](CallAnswer answer) { promise->set_value(std::move(answer)); }});
  CallAnswer answer = future.get();
  res.status = answer.ok ? 200 : 422;
  res.set_header("Cache-Control", "no-store");
  res.set_content(std::move(answer.json), "application/json");
}

void LoopbackServer::emit(std::string_view name, std::string_view payload_json) {
  {
    std::lock_guard lock(events_mutex_);
    std::string frame = "event: " + std::string(name) + "\ndata: " + std::string(payload_json) + "\n\n";
    events_.push_back(std::move(frame));
    if (events_.size() > kMaxEvents) {
      events_.pop_front();
      ++event_base_;
    }
  }
  events_ready_.notify_all();
}

void LoopbackServer::handle_events(httplib::Response& res) {
  std::uint64_t next;
  {
    std::lock_guard lock(events_mutex_);
    next = event_base_ + events_.size();
  }
  res.set_header("Cache-Control", "no-store");
  res.set_chunked_content_provider("text/event-stream", [this, next, opened = false](std::size_t,
                                                                                   httplib::DataSink& sink) mutable {
    if (!opened) {
      opened = true;
      return sink.write(": open\n\n", 8);
    }
    std::unique_lock lock(events_mutex_);
    events_ready_.wait_for(lock, std::chrono::seconds(1),
                           [&] { return stopping_ || next < event_base_ + events_.size(); });
    if (stopping_) return false;
    std::string out;
    if (next < event_base_) next = event_base_;
    for (; next < event_base_ + events_.size(); ++next) out += events_[next - event_base_];
    lock.unlock();
    if (out.empty()) out = ": keep-alive\n\n";
    return sink.write(out.data(), out.size());
  });
}

void LoopbackServer::stop() {
  {
    std::lock_guard lock(events_mutex_);
    stopping_ = true;
  }
  events_ready_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace pelora::desktop
