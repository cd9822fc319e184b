#include "desktop/http/loopback_server.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

class LoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(::testing::TempDir()) /
          ("pelora-loopback-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    auto started = LoopbackServer::start(shell, LoopbackOptions{"127.0.0.1", 0, dir / "pelora" / "http.json"});
    ASSERT_TRUE(started) << started.error();
    server = std::move(*started);
    auto file = json::parse(read(dir / "pelora" / "http.json"));
    ASSERT_TRUE(file);
    token = file->find("token")->as_string();
    EXPECT_EQ(static_cast<int>(file->find("port")->as_unsigned()), server->port());
  }
  void TearDown() override {
    if (server) server->stop();
    std::filesystem::remove_all(dir);
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  httplib::Client client() { return httplib::Client("127.0.0.1", server->port()); }
  httplib::Headers bearer(const std::string& t) { return {{"Authorization", "Bearer " + t}}; }

  AppState state{"/nonexistent", "/nonexistent/geoeffnet"};
  BlockingPool pool{2};
  AutomationRequests automation;
  ShellContext shell{state, pool, automation, [] { return std::int64_t{1'700'000'000}; }, {}};
  std::filesystem::path dir;
  std::unique_ptr<LoopbackServer> server;
  std::string token;
};

TEST_F(LoopbackTest, TheTokenFileIsTheOwnersAlone) {
  struct stat st{};
  ASSERT_EQ(::stat((dir / "pelora" / "http.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((dir / "pelora").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0u);
  EXPECT_EQ(token.size(), 64u);
}

TEST_F(LoopbackTest, RefusesRequestsWithoutTheRightTokenHostOrOrigin) {
  const std::string port = std::to_string(server->port());
  struct Case {
    std::string what;
    httplib::Headers headers;
    int status;
  };
  const Case cases[] = {
      {"no token", {}, 401},
      {"wrong token", bearer(std::string(64, '0')), 401},
      {"token prefix", bearer(token.substr(0, 63)), 401},
      {"wrong cookie", {{"Cookie", "pelora_token=abc"}}, 401},
      {"wrong host", {{"Authorization", "Bearer " + token}, {"Host", "evil.example:" + port}}, 403},
      {"host without port", {{"Authorization", "Bearer " + token}, {"Host", "127.0.0.1"}}, 403},
      {"foreign origin", {{"Authorization", "Bearer " + token}, {"Origin", "http://evil.example"}}, 403},
      {"other port origin", {{"Authorization", "Bearer " + token}, {"Origin", "http://127.0.0.1:1"}}, 403},
      {"right", bearer(token), 200},
      {"right with own origin", {{"Authorization", "Bearer " + token}, {"Origin", "http://127.0.0.1:" + port}}, 200},
  };
  for (const auto& c : cases) {
    auto cli = client();
    auto res = cli.Post("/api/cmd/platform", c.headers, "{}", "application/json");
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what;
    if (c.status == 200) EXPECT_EQ(res->body, "\"desktop\"");
    else EXPECT_EQ(res->body.find("desktop"), std::string::npos) << c.what;
    auto page = cli.Get("/", c.headers);
    ASSERT_TRUE(page) << c.what;
    EXPECT_EQ(page->status, c.status) << c.what;
  }
}

TEST_F(LoopbackTest, BindsToLoopbackOnly) {
  for (std::string host : {"0.0.0.0", "::", "192.168.1.2", "localhost"}) {
    auto other = LoopbackServer::start(shell, LoopbackOptions{host, 0, {}});
    EXPECT_FALSE(other) << host;
  }
}

TEST_F(LoopbackTest, TheTokenLinkSetsACookieForThePage) {
  auto cli = client();
  auto wrong = cli.Get("/?token=" + std::string(64, 'f'));
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->status, 401);
  EXPECT_FALSE(wrong->has_header("Set-Cookie"));

  auto res = cli.Get("/?token=" + token);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 303);
  EXPECT_EQ(res->get_header_value("Location"), "/");
  const std::string cookie = res->get_header_value("Set-Cookie");
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);

  auto page = cli.Get("/", {{"Cookie", cookie.substr(0, cookie.find(';'))}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("script-src 'self'"), std::string::npos);
}

TEST_F(LoopbackTest, CommandsAnswerTheirReplyOrTheirError) {
  auto cli = client();
  auto missing = cli.Post("/api/cmd/nicht_da", bearer(token), "", "application/json");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 422);
  EXPECT_EQ(missing->body, "\"Command nicht_da not found\"");

  auto touch = cli.Post("/api/cmd/touch", bearer(token), "{}", "application/json");
  ASSERT_TRUE(touch);
  EXPECT_EQ(touch->status, 422);
  EXPECT_EQ(touch->body, R"({"kind":"unauthenticated","message":"Die Sitzung ist abgelaufen. Bitte erneut anmelden."})");

  auto broken = cli.Post("/api/cmd/platform", bearer(token), "{", "application/json");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->status, 400);
}

TEST_F(LoopbackTest, EventsReachOpenStreams) {
  std::string received;
  std::thread reader([&] {
    auto cli = client();
    cli.Get("/api/events", bearer(token), [&](const char* data, std::size_t size) {
      received.append(data, size);
      if (received.find(": open") != std::string::npos && received.find("sync-status") == std::string::npos)
        server->emit("sync-status", R"({"state":"ok"})");
      return received.find("sync-status") == std::string::npos;
    });
  });
  reader.join();
  EXPECT_NE(received.find("event: sync-status\ndata: {\"state\":\"ok\"}\n\n"), std::string::npos);
}

}  // namespace
}  // namespace pelora::desktop
