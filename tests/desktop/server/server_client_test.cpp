#include "desktop/server/server_client.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop/background/background_threads.hpp"
#include "desktop/commands/update_check.hpp"

namespace pelora::desktop {
namespace {

// A stand-in for the funeral home's server on the loopback address: /status/{n} answers
// status n with the request's body as its own, and the protocol of the `protocol` query.
class TestServer {
 public:
  TestServer() {
    server_.Post(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      last_authorization = req.get_header_value("Authorization");
      last_protocol = req.get_header_value("Pelora-Protocol");
      res.status = std::stoi(req.matches[1]);
      if (req.has_param("protocol")) res.set_header("Pelora-Protocol", req.get_param_value("protocol"));
      res.set_content(req.body, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~TestServer() {
    server_.stop();
    thread_.join();
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }

  std::string last_authorization, last_protocol;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A port on which nothing listens: bound, never listened on, then closed.
int closed_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

TEST(ServerClient, RepliesBecomeTheirErrorKinds) {
  TestServer server;
  const ServerClient client(server.address() + "//");
  EXPECT_EQ(client.base_address(), server.address());
  struct Case {
    std::string path, body;
    ServerError expected;
  };
  const Case cases[] = {
      {"/status/503", "", {ServerErrorKind::maintenance}},
      {"/status/429", "", {ServerErrorKind::server_error}},
      {"/status/500", "", {ServerErrorKind::server_error}},
      {"/status/599", "", {ServerErrorKind::server_error}},
      {"/status/401", "", {ServerErrorKind::revoked}},
      {"/status/403", R"({"message":"Gerät gesperrt"})", {ServerErrorKind::revoked}},
      {"/status/403", R"({"message":"Keine Berechtigung: Rechnungen"})",
       {ServerErrorKind::refused, "Keine Berechtigung: Rechnungen"}},
      {"/status/409", R"({"code":"OTHER"})", {ServerErrorKind::superseded}},
      {"/status/409", R"({"code":"SEQUENCE","expected":17})", {ServerErrorKind::sequence, "", 17}},
      {"/status/426?protocol=289", "", {ServerErrorKind::server_outdated}},
      {"/status/426?protocol=290", "", {ServerErrorKind::outdated}},
      {"/status/426", "", {ServerErrorKind::outdated}},
      {"/status/400", R"({"message":"Der Fall ist abgeschlossen."})",
       {ServerErrorKind::refused, "Der Fall ist abgeschlossen."}},
      {"/status/404", "kein JSON", {ServerErrorKind::refused, "Der Server hat unerwartet geantwortet."}},
  };
  for (const auto& c : cases) {
    auto reply = client.post_json(c.path, c.body);
    ASSERT_FALSE(reply) << c.path;
    EXPECT_EQ(reply.error(), c.expected) << c.path << " " << c.body;
  }
}

TEST(ServerClient, AGoodReplyCarriesItsBodyAndProtocolAndTheRequestItsHeaders) {
  TestServer server;
  const ServerClient client(server.address());
  auto reply = client.post_json("/status/200?protocol=291", R"({"ok":true})", "geheim");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, R"({"ok":true})");
  EXPECT_EQ(reply->protocol, 291);
  EXPECT_EQ(server.last_authorization, "Bearer geheim");
  EXPECT_EQ(server.last_protocol, "290");

  EXPECT_EQ(unreadable_reply("expected a list", 291), ServerError{ServerErrorKind::unreadable});
  EXPECT_EQ(unreadable_reply("expected a list", 290), (ServerError{ServerErrorKind::refused, "expected a list"}));
  EXPECT_EQ(unreadable_reply("expected a list", std::nullopt),
            (ServerError{ServerErrorKind::refused, "expected a list"}));
}

TEST(ServerClient, AServerThatDoesNotAnswerIsUnreachableAndTheProbeSaysSo) {
  TestServer server;
  const std::string nobody = "http://127.0.0.1:" + std::to_string(closed_port());
  auto reply = ServerClient(nobody).get("/api/device/check");
  ASSERT_FALSE(reply);
  EXPECT_EQ(reply.error().kind, ServerErrorKind::unreachable);
  EXPECT_TRUE(probe_server(server.address() + "/api/x"));
  EXPECT_FALSE(probe_server(nobody));
  EXPECT_FALSE(probe_server("http://"));
}

TEST(ManifestUpdates, OnlyANewerBuildIsAnUpdate) {
  httplib::Server server;
  std::string manifest;
  server.Get("/latest.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(manifest, "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/latest.json";
  ManifestUpdates updates("0.2.9");

  manifest = R"({"version":"0.10.0","notes":"Neu","pub_date":"2026-03-01T10:00:00Z","platforms":{}})";
  auto found = updates.check(url);
  ASSERT_TRUE(found && *found);
  EXPECT_EQ((*found)->version, "0.10.0");
  EXPECT_EQ((*found)->notes, "Neu");
  EXPECT_EQ((*found)->manifest, manifest);
  ASSERT_TRUE((*found)->date);

  for (std::string_view same : {R"({"version":"0.2.9"})", R"({"version":"0.2.1","notes":"alt"})"}) {
    manifest = same;
    auto none = updates.check(url);
    ASSERT_TRUE(none) << same;
    EXPECT_FALSE(*none) << same;
  }
  for (std::string_view bad : {R"({"version":"1.0"})", R"({"version":"1.0.0-beta"})", R"([1])", "kein JSON"}) {
    manifest = bad;
    EXPECT_FALSE(updates.check(url)) << bad;
  }
  server.stop();
  thread.join();
}

TEST(DeviceRegistration, OnlyACompleteRegistrationGivesAServer) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "pelora-device-file";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  const auto write = [&](std::string_view text) { std::ofstream(root / "device.json") << text; };

  EXPECT_EQ(load_device_file(root), std::nullopt);
  EXPECT_EQ(registered_server(root), nullptr);

  write(R"({"device_id":"d","server_url":"https://haus.example///","tenant_id":"t","tenant_name":"Haus"})");
  auto server = registered_server(root);
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->base_address(), "https://haus.example");

  write(R"({"device_id":"d","server_url":"https://haus.example","tenant_id":"t","tenant_name":"Haus","pending":true})");
  EXPECT_EQ(registered_server(root), nullptr);

  write(R"({"device_id":"d",)");
  EXPECT_EQ(load_device_file(root).error(), kDeviceFileDamaged);
  EXPECT_EQ(registered_server(root), nullptr);
}

}  // namespace
}  // namespace pelora::desktop
