#include "desktop/commands/dispatcher.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>

#include "desktop/commands/command_table.hpp"
#include "support/json/json.hpp"
#include "support/log/log.hpp"

namespace pelora::desktop {
namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  AppState state{"/nonexistent/data", "/nonexistent/data/geoeffnet"};
  BlockingPool pool{2};
  AutomationRequests automation;
  std::int64_t clock = 1'700'000'000;
  std::optional<std::string> link;
  ShellContext shell{state, pool, automation, [this] { return clock; }, [this] { return link; }};

  // Runs the call and waits for its one answer.
  CallAnswer call(std::string name, std::string args_json = "{}") {
    std::promise<CallAnswer> promise;
    auto future = promise.get_future();
    int answers = 0;
    invoke_or_not_found(shell, InvokeCall{std::move(name), *json::parse(args_json), false, [&](CallAnswer a) {
                                            ++answers;
                                            promise.set_value(std::move(a));
                                          }});
    auto answer = future.get();
    EXPECT_EQ(answers, 1);
    return answer;
  }
};

TEST_F(DispatcherTest, InPlaceCommandsAnswerBeforeReturning) {
  std::optional<CallAnswer> answer;
  EXPECT_TRUE(invoke_handler(shell, InvokeCall{"platform", json::Value(json::Object{{"x", json::Value(1)}}), false,
                                               [&](CallAnswer a) { answer = std::move(a); }}));
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->ok);
  EXPECT_EQ(answer->json, "\"desktop\"");

  EXPECT_EQ(call("app_link").json, "null");
  link = "pelora://haus.example/app/#/cases";
  EXPECT_EQ(call("app_link").json, "\"pelora://haus.example/app/#/cases\"");
  EXPECT_EQ(call("app_link").json, "\"pelora://haus.example/app/#/cases\"");

  auto categories = json::parse(call("list_map_categories").json);
  ASSERT_TRUE(categories && categories->is_array());
  ASSERT_EQ(categories->as_array().size(), 16u);
  EXPECT_EQ(json::to_text(categories->as_array().front()), R"({"key":"hospiz","label":"Hospiz"})");
  EXPECT_EQ(json::to_text(categories->as_array().back()), R"({"key":"zeitung","label":"Zeitung/Verlag"})");

  auto rules = json::parse(call("country_rules", R"({"country":" de "})").json);
  ASSERT_TRUE(rules && rules->is_object());
  EXPECT_EQ(json::to_text(*rules->find("code")), "\"DE\"");
  EXPECT_EQ(json::to_text(*rules->find("known")), "true");
}

TEST_F(DispatcherTest, NamesOutsideTheTableAreNotHandled) {
  bool answered = false;
  EXPECT_FALSE(invoke_handler(shell, InvokeCall{"Get_case", json::Object{}, false, [&](CallAnswer) { answered = true; }}));
  EXPECT_FALSE(answered);
  for (std::string name : {"Get_case", "get_case ", "get_cas", ""}) {
    auto answer = call(name);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.json, json::to_text(json::Value("Command " + name + " not found")));
  }
}

TEST_F(DispatcherTest, ArgumentErrorsAreStringsNamingTheFirstBadKey) {
  struct Case {
    std::string name, args, error;
  };
  const Case cases[] = {
      {"automation_result", R"({"id":1,"value":"v"})",
       "invalid args `ok` for command `automation_result`: command automation_result missing required key ok"},
      {"automation_result", R"({"id":-1,"ok":true,"value":"v"})",
       "invalid args `id` for command `automation_result`: invalid value: integer `-1`, expected u64"},
      {"automation_result", R"({"id":1.5,"ok":true,"value":"v"})",
       "invalid args `id` for command `automation_result`: invalid type: floating point, expected u64"},
      {"automation_result", R"([1,true,"v"])",
       "invalid args `id` for command `automation_result`: command automation_result missing required key id"},
      {"country_rules", R"({"country":49})",
       "invalid args `country` for command `country_rules`: invalid type: integer, expected a string"},
      {"app_visibility", R"({"visible":"ja"})",
       "invalid args `visible` for command `app_visibility`: invalid type: string, expected a boolean"},
  };
  for (const auto& c : cases) {
    auto answer = call(c.name, c.args);
    EXPECT_FALSE(answer.ok) << c.args;
    EXPECT_EQ(answer.json, json::to_text(json::Value(c.error))) << c.args;
  }
}

TEST_F(DispatcherTest, AutomationResultReachesTheWaitingRequestOnce) {
  int delivered = 0;
  automation.add(7, [&](bool ok, std::string value) {
    ++delivered;
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, "fertig");
  });
  EXPECT_EQ(call("automation_result", R"({"id":7,"ok":true,"value":"fertig"})").json, "null");
  EXPECT_EQ(call("automation_result", R"({"id":7,"ok":true,"value":"fertig"})").json, "null");
  EXPECT_EQ(call("automation_result", R"({"id":8,"ok":false,"value":""})").json, "null");
  EXPECT_EQ(delivered, 1);
}

TEST_F(DispatcherTest, VisibilityShownAfterHiddenWakesTheSyncLoopOnce) {
  EXPECT_EQ(call("app_visibility", R"({"visible":true})").json, "false");
  EXPECT_EQ(state.sync_wake().take(), 0u);
  call("app_visibility", R"({"visible":false})");
  call("app_visibility", R"({"visible":false})");
  call("app_visibility", R"({"visible":true})");
  call("app_visibility", R"({"visible":true})");
  EXPECT_EQ(state.sync_wake().take(), 1u);
}

TEST_F(DispatcherTest, TheSyncStatusIsOkWithoutASessionAndKeepsTheLastNameWithOne) {
  SyncStatus refused;
  refused.state = "refused";
  refused.message = "Keine Berechtigung";
  state.report_status(refused);
  EXPECT_EQ(call("sync_status").json,
            R"({"pending":0,"state":"ok","last_sync_at":null,"loading":false,"message":null,)"
            R"("incomplete":false,"pending_since":null})");
  state.report_status(refused);
  state.sign_in(SignedInSession{"t", "p", clock, std::nullopt});
  EXPECT_EQ(call("sync_status").json,
            R"({"pending":0,"state":"refused","last_sync_at":null,"loading":true,"message":"Keine Berechtigung",)"
            R"("incomplete":false,"pending_since":null})");
  EXPECT_EQ(state.last_status().loading, true) << "the answer is kept as the last status";
}

TEST_F(DispatcherTest, WithoutASessionTheSessionCommandsAnswerUnauthenticated) {
  for (std::string name : {"session", "touch"}) {
    auto answer = call(name);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.json,
              R"({"kind":"unauthenticated","message":"Die Sitzung ist abgelaufen. Bitte erneut anmelden."})");
  }
}

// The commands whose services this version lacks answer the fixed error and leave their
// name in the log; the list in the data file shrinks as they are built.
TEST_F(DispatcherTest, CommandsNotBuiltYetSayso) {
  std::set<std::string> listed;
  std::ifstream file(std::string(PELORA_TEST_DATA) + "/desktop/not_built_commands.txt");
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#') listed.insert(line);

  std::set<std::string> not_built;
  for (const auto& row : command_table())
    if (!command_built(row.name)) not_built.emplace(row.name);
  EXPECT_EQ(listed, not_built);

  auto sink = std::make_shared<log::CaptureSink>();
  log::ScopedSink scoped(sink);
  const std::string expected =
      R"({"kind":"internal","message":"Diese Funktion ist in dieser Version noch nicht verfügbar."})";
  for (const auto& name : not_built) {
    auto answer = call(name);
    EXPECT_FALSE(answer.ok) << name;
    EXPECT_EQ(answer.json, expected) << name;
  }
  std::set<std::string> logged;
  for (const auto& event : sink->events("desktop::commands"))
    if (const auto* name = event.field("command")) logged.insert(*name);
  EXPECT_EQ(logged, not_built);
}

}  // namespace
}  // namespace pelora::desktop
