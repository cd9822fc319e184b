// Round trips of a command that does nothing: through the dispatcher alone (in place and on
// the blocking pool) and through the loopback surface with a kept-alive connection.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <future>

#include "desktop/commands/dispatcher.hpp"
#include "desktop/http/loopback_server.hpp"
#include "support/json/value.hpp"

namespace pelora::desktop {
namespace {

struct Shell {
  AppState state{"/nonexistent", "/nonexistent/geoeffnet"};
  BlockingPool pool{4};
  AutomationRequests automation;
  ShellContext context{state, pool, automation, [] { return std::int64_t{1'700'000'000}; }, {}};
};

CallAnswer round_trip(ShellContext& shell, const char* name, json::Value args) {
  std::promise<CallAnswer> promise;
  auto future = promise.get_future();
  invoke_or_not_found(shell, InvokeCall{name, std::move(args), false, [&](CallAnswer a) { promise.set_value(std::move(a)); }});
  return future.get();
}

void BM_DispatchInPlace(benchmark::State& state) {
  Shell shell;
  for (auto _ : state) benchmark::DoNotOptimize(round_trip(shell.context, "platform", json::Object{}));
}
BENCHMARK(BM_DispatchInPlace);

void BM_DispatchOnPool(benchmark::State& state) {
  Shell shell;
  json::Value args = json::Object{{"visible", json::Value(true)}};
  for (auto _ : state) benchmark::DoNotOptimize(round_trip(shell.context, "app_visibility", args));
}
BENCHMARK(BM_DispatchOnPool);

void BM_LoopbackRoundTrip(benchmark::State& state) {
  Shell shell;
  auto server = LoopbackServer::start(shell.context, LoopbackOptions{});
  if (!server) {
    state.SkipWithError(server.error().c_str());
    return;
  }
  // The token is only in the link; take it from there.
  const std::string link = (*server)->token_link();
  const std::string token = link.substr(link.find("token=") + 6);
  httplib::Client client("127.0.0.1", (*server)->port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);  // as browsers do
  const httplib::Headers headers{{"Authorization", "Bearer " + token}};
  for (auto _ : state) {
    auto res = client.Post("/api/cmd/platform", headers, "{}", "application/json");
    if (!res || res->status != 200) state.SkipWithError("request failed");
  }
  (*server)->stop();
}
BENCHMARK(BM_LoopbackRoundTrip);

}  // namespace
}  // namespace pelora::desktop
