#include "desktop/commands/runners.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <stdexcept>

#include "desktop/commands/command_table.hpp"
#include "desktop/commands/dispatcher.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

// The server side answers from a fixed reply per command; "card_get" can be made to throw.
class ScriptedServer : public OnlineOperations {
 public:
  std::expected<std::string, UiError> run(std::string_view command, const json::Value&) override {
    ++calls;
    if (command == "card_get" && throw_next.exchange(false)) throw std::runtime_error("Karte \"7\" kaputt");
    if (command == "card_list" && together) together->arrive_and_wait();
    if (command == "add_clergy") return std::string(R"("c-17")");
    if (command == "assign_bank_credit") return std::string(R"({"reply":"list","credits":[{"id":"k1"}]})");
    if (command == "ignore_bank_credit") return std::string(R"({"reply":"import","booked":1})");
    if (command == "delete_role") return std::unexpected(UiError{UiErrorKind::forbidden, "Keine Berechtigung: Rollen"});
    return std::string(R"({"z":1,"a":[true,null]})");
  }
  std::atomic<int> calls{0};
  std::atomic<bool> throw_next{false};
  std::latch* together = nullptr;
};

class OnlineCommands : public ::testing::Test {
 protected:
  AppState state{"/nonexistent/data", "/nonexistent/data/geoeffnet"};
  BlockingPool pool{2};
  AutomationRequests automation;
  ScriptedServer server;
  ShellContext shell{state, pool, automation, [] { return std::int64_t{10'000}; }, {}, &server};

  void SetUp() override { state.sign_in(SignedInSession{"t1", "p1", 10'000, std::nullopt}); }

  std::future<CallAnswer> start(std::string name) {
    auto promise = std::make_shared<std::promise<CallAnswer>>();
    auto future = promise->get_future();
    invoke_or_not_found(shell, InvokeCall{std::move(name), json::Object{}, false,
                                          [promise](CallAnswer a) { promise->set_value(std::move(a)); }});
    return future;
  }
  CallAnswer call(std::string name) { return start(std::move(name)).get(); }
};

TEST(Runners, EveryOnlineCommandIsATaskOfTheTableThatTakesTheApplication) {
  int online = 0;
  for (const auto& row : command_table()) {
    if (!runner_of(row.name)) continue;
    ++online;
    EXPECT_EQ(row.kind, CommandKind::task) << row.name;
    EXPECT_EQ(row.takes, CommandTakes::app) << row.name;
  }
  EXPECT_EQ(online, 132);
  EXPECT_FALSE(runner_of("card_gets"));
  EXPECT_FALSE(runner_of("save_stats_list_pdf"));
}

TEST_F(OnlineCommands, EachGroupFinishesTheReplyItsOwnWay) {
  struct Case {
    std::string command;
    bool ok;
    std::string json;
  };
  const Case cases[] = {
      {"card_get", true, R"({"z":1,"a":[true,null]})"},  // unchanged, key order kept
      {"new_invoice", true, R"({"z":1,"a":[true,null]})"},
      {"add_clergy", true, "null"},
      {"assign_bank_credit", true, R"({"reply":"list","credits":[{"id":"k1"}]})"},
      {"ignore_bank_credit", false, R"({"kind":"internal","message":"Unerwartete Antwort des Servers."})"},
      {"delete_role", false, R"({"kind":"forbidden","message":"Keine Berechtigung: Rollen"})"},
  };
  for (const auto& c : cases) {
    auto answer = call(c.command);
    EXPECT_EQ(answer.ok, c.ok) << c.command;
    EXPECT_EQ(answer.json, c.json) << c.command;
  }
}

TEST_F(OnlineCommands, WithoutASessionTheServerIsNotAsked) {
  AppState signed_out{"/nonexistent/data", "/nonexistent/data/geoeffnet"};
  ShellContext other{signed_out, pool, automation, [] { return std::int64_t{10'000}; }, {}, &server};
  std::promise<CallAnswer> promise;
  invoke_or_not_found(other, InvokeCall{"card_get", json::Object{}, false,
                                        [&](CallAnswer a) { promise.set_value(std::move(a)); }});
  auto answer = promise.get_future().get();
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(json::from_text<UiError>(answer.json)->kind, UiErrorKind::unauthenticated);
  EXPECT_EQ(server.calls, 0);
}

TEST_F(OnlineCommands, AFailingOperationAnswersItsTaskAndTheNextOneWorks) {
  server.throw_next = true;
  auto failed = call("card_get");
  EXPECT_FALSE(failed.ok);
  auto error = json::from_text<UiError>(failed.json);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, UiErrorKind::internal);
  EXPECT_TRUE(error->message.starts_with("task ")) << error->message;
  EXPECT_NE(error->message.find(R"(panicked with message "Karte \"7\" kaputt")"), std::string::npos);
  EXPECT_TRUE(call("card_get").ok);
}

// Both operations wait for each other inside the server; they can only finish when the
// pool runs them side by side.
TEST_F(OnlineCommands, TwoCommandsRunSideBySide) {
  std::latch together(2);
  server.together = &together;
  auto first = start("card_list");
  auto second = start("card_list");
  EXPECT_TRUE(first.get().ok);
  EXPECT_TRUE(second.get().ok);
}

}  // namespace
}  // namespace pelora::desktop
