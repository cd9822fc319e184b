#include "desktop/server/server_client.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <memory>
#include <mutex>

#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

constexpr std::string_view kUnexpected = "Der Server hat unerwartet geantwortet.";
constexpr std::string_view kPermission = "Keine Berechtigung";
constexpr std::size_t kMaxReply = std::size_t{256} << 20;

// A text member of the reply's JSON object, if the body is one.
std::optional<std::string> body_member(std::string_view body, std::string_view key) {
  auto parsed = json::parse(body);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const json::Value* member = parsed->find(key);
  if (member == nullptr || !member->is_string()) return std::nullopt;
  return member->as_string();
}

std::optional<std::int64_t> body_number(std::string_view body, std::string_view key) {
  auto parsed = json::parse(body);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const json::Value* member = parsed->find(key);
  if (member == nullptr) return std::nullopt;
  if (member->kind() == json::Value::Kind::unsigned_int) return static_cast<std::int64_t>(member->as_unsigned());
  if (member->kind() == json::Value::Kind::signed_int) return member->as_signed();
  return std::nullopt;
}

struct Collected {
  std::string body;
  std::optional<int> protocol;
  bool too_large = false;
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* out = static_cast<Collected*>(user);
  const std::size_t n = size * count;
  if (out->body.size() + n > kMaxReply) {
    out->too_large = true;
    return 0;
  }
  out->body.append(data, n);
  return n;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* out = static_cast<Collected*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  constexpr std::string_view name = "pelora-protocol:";
  if (line.size() > name.size()) {
    bool match = true;
    for (std::size_t i = 0; i < name.size() && match; ++i)
      match = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i]))) == name[i];
    if (match) {
      std::string_view value = line.substr(name.size());
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      int protocol = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), protocol);
      if (ec == std::errc()) out->protocol = protocol;
    }
  }
  return n;
}

void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

ServerError server_error_of(int status, std::string_view body, std::optional<int> protocol) {
  switch (status) {
    case 503: return {ServerErrorKind::maintenance};
    case 401: return {ServerErrorKind::revoked};
    case 426:
      if (protocol && *protocol < kProtocol) return {ServerErrorKind::server_outdated};
      return {ServerErrorKind::outdated};
    case 409:
      if (body_member(body, "code") == "SEQUENCE")
        return {ServerErrorKind::sequence, {}, body_number(body, "expected").value_or(0)};
      return {ServerErrorKind::superseded};
    case 403: {
      auto message = body_member(body, "message");
      if (message && message->starts_with(kPermission)) return {ServerErrorKind::refused, std::move(*message)};
      return {ServerErrorKind::revoked};
    }
    default: break;
  }
  if (status == 429 || (status >= 500 && status <= 599)) return {ServerErrorKind::server_error};
  auto message = body_member(body, "message");
  return {ServerErrorKind::refused, message ? std::move(*message) : std::string(kUnexpected)};
}

ServerError unreadable_reply(std::string_view complaint, std::optional<int> protocol) {
  if (protocol && *protocol > kProtocol) return {ServerErrorKind::unreadable};
  return {ServerErrorKind::refused, std::string(complaint)};
}

ServerClient::ServerClient(std::string_view server_url, std::chrono::seconds timeout) : timeout_(timeout) {
  while (server_url.ends_with('/')) server_url.remove_suffix(1);
  base_ = server_url;
}

std::expected<ServerClient::Reply, ServerError> ServerClient::get(std::string_view path,
                                                                  std::string_view bearer) const {
  return request(path, nullptr, bearer);
}

std::expected<ServerClient::Reply, ServerError> ServerClient::post_json(std::string_view path, std::string_view body,
                                                                        std::string_view bearer) const {
  const std::string text(body);
  return request(path, &text, bearer);
}

std::expected<ServerClient::Reply, ServerError> ServerClient::request(std::string_view path, const std::string* body,
                                                                      std::string_view bearer) const {
  init_curl_once();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::unexpected(ServerError{ServerErrorKind::unreachable});
  const std::string url = base_ + std::string(path);
  Collected collected;
  curl_slist* headers = nullptr;
  const std::string protocol = "Pelora-Protocol: " + std::to_string(kProtocol);
  headers = curl_slist_append(headers, protocol.c_str());
  headers = curl_slist_append(headers, "Accept: application/json");
  std::string authorization;
  if (!bearer.empty()) {
    authorization = "Authorization: Bearer " + std::string(bearer);
    headers = curl_slist_append(headers, authorization.c_str());
  }
  if (body != nullptr) headers = curl_slist_append(headers, "Content-Type: application/json");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_list(headers, curl_slist_free_all);

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::chrono::milliseconds(timeout_).count()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, header_list.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &collected);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &collected);
  if (body != nullptr) {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
  }
  if (curl_easy_perform(c) != CURLE_OK || collected.too_large)
    return std::unexpected(ServerError{ServerErrorKind::unreachable});
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) return std::unexpected(server_error_of(static_cast<int>(status), collected.body, collected.protocol));
  return Reply{std::move(collected.body), collected.protocol};
}

bool probe_server(std::string_view server_url, std::chrono::milliseconds timeout) {
  std::string_view rest = server_url;
  std::string_view port = "80";
  if (auto scheme = rest.find("://"); scheme != std::string_view::npos) {
    if (rest.substr(0, scheme) == "https") port = "443";
    rest.remove_prefix(scheme + 3);
  }
  rest = rest.substr(0, rest.find('/'));
  std::string host(rest);
  std::string port_text(port);
  // A named port; an IPv6 literal keeps its colons inside the brackets.
  if (!host.empty() && host.front() == '[') {
    const auto close = host.find(']');
    if (close == std::string::npos) return false;
    if (close + 1 < host.size() && host[close + 1] == ':') port_text = host.substr(close + 2);
    host = host.substr(1, close - 1);
  } else if (auto colon = host.rfind(':'); colon != std::string::npos) {
    port_text = host.substr(colon + 1);
    host.resize(colon);
  }
  if (host.empty()) return false;
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port_text.c_str(), &hints, &found) != 0) return false;
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
  for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    bool reached = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    if (!reached && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int error = 0;
      socklen_t length = sizeof error;
      reached = ::poll(&p, 1, static_cast<int>(timeout.count())) == 1 &&
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    ::close(fd);
    if (reached) return true;
  }
  return false;
}

}  // namespace pelora::desktop
