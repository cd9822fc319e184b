#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace pelora::desktop {

// The protocol this build speaks; sent with every request and compared with the server's.
inline constexpr int kProtocol = 290;

// Why a call to the server failed.
enum class ServerErrorKind : std::uint8_t {
  unreachable,      // no connection, or no readable reply
  maintenance,      // 503
  server_error,     // 429, 500 to 599 except 503
  server_outdated,  // 426 from a server of a lower protocol
  revoked,          // 401, or 403 without a permission text
  superseded,       // 409
  outdated,         // 426 otherwise: this build is too old
  unreadable,       // a good reply of a newer server that this build cannot read
  sequence,         // 409 with the code "SEQUENCE"
  refused,          // the server's own text (`text`)
};

struct ServerError {
  ServerErrorKind kind = ServerErrorKind::unreachable;
  std::string text;           // `refused`: what the server said
  std::int64_t sequence = 0;  // `sequence`: the number the server expects
  bool operator==(const ServerError&) const = default;
};

// What a reply other than 200 means. `protocol` is the reply's protocol header, if any.
ServerError server_error_of(int status, std::string_view body, std::optional<int> protocol);

// A reply of status 200 that could not be read: from a newer server it is this build
// that is outdated; otherwise the reader's complaint is the server's fault.
ServerError unreadable_reply(std::string_view complaint, std::optional<int> protocol);

// The connection to the funeral home's server: its base address (the registered address
// without trailing "/") and the time-out of every call.
class ServerClient {
 public:
  explicit ServerClient(std::string_view server_url, std::chrono::seconds timeout = std::chrono::seconds(5));

  const std::string& base_address() const { return base_; }

  struct Reply {
    std::string body;
    std::optional<int> protocol;
  };
  // GET or POST (with a JSON body) of the path under the base address, with the bearer
  // token when one is given. A reply of 200 answers its body; every other status its
  // `ServerError`.
  std::expected<Reply, ServerError> get(std::string_view path, std::string_view bearer = {}) const;
  std::expected<Reply, ServerError> post_json(std::string_view path, std::string_view body,
                                              std::string_view bearer = {}) const;

 private:
  std::expected<Reply, ServerError> request(std::string_view path, const std::string* body,
                                            std::string_view bearer) const;
  std::string base_;
  std::chrono::seconds timeout_;
};

// Whether the host of the address answers on its port (443 for https, else 80, unless the
// address names one).
bool probe_server(std::string_view server_url, std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace pelora::desktop
