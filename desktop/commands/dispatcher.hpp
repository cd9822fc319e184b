#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/commands/app_state.hpp"
#include "desktop/commands/blocking_pool.hpp"
#include "desktop/commands/runners.hpp"
#include "desktop/commands/saved_files.hpp"
#include "desktop/commands/update_check.hpp"
#include "support/json/value.hpp"

namespace pelora::desktop {

// The answer of one call: the reply as JSON text, or a rejection whose JSON text is a
// UiError object (a command's own failure) or a string (argument errors and names
// outside the table).
struct CallAnswer {
  bool ok = true;
  std::string json;
};

// One call of the interface: the command's name, its arguments and the way to answer.
// `respond` is called exactly once, from whatever thread finishes the command.
struct InvokeCall {
  std::string name;
  json::Value args;
  bool bytes_payload = false;  // the arguments came as a raw byte body
  std::function<void(CallAnswer)> respond;
};

// Automation requests that wait for a result from the interface, by id.
class AutomationRequests {
 public:
  using Sender = std::function<void(bool ok, std::string value)>;
  void add(std::uint64_t id, Sender sender);
  // Hands the result to the request waiting under `id`; an id without one changes nothing.
  void deliver(std::uint64_t id, bool ok, std::string value);

 private:
  std::mutex mutex_;
  std::map<std::uint64_t, Sender> waiting_;
};

// What the commands reach besides their arguments: the shared state, the blocking pool,
// the automation registry, the clock, the window shell's current deep link, and where
// present the server side of the online commands, the window's save dialog and the update
// service.
struct ShellContext {
  AppState& state;
  BlockingPool& pool;
  AutomationRequests& automation;
  std::function<std::int64_t()> now;                      // Unix seconds
  std::function<std::optional<std::string>()> app_link;  // first link the program was opened with
  OnlineOperations* online = nullptr;
  SaveDialog* dialog = nullptr;
  // The update check: where builds come from, the one found last, and the key that
  // proves a build is ours (none: no check is made).
  UpdateService* updates = nullptr;
  PendingUpdate* pending_update = nullptr;
  std::string_view updater_key;
};

// The message of a command whose service this version does not have yet.
inline constexpr std::string_view kNotBuilt = "Diese Funktion ist in dieser Version noch nicht verfügbar.";

// The text of a call whose name no handler knows.
std::string not_found_text(std::string_view name);

// Matches the call's name against the command table and starts the command: in place
// (answered before returning) or on the blocking pool. Answers false, without answering
// the call, for a name outside the table.
bool invoke_handler(ShellContext& shell, InvokeCall call);

// Like invoke_handler, and answers a name outside the table with its "not found" text.
void invoke_or_not_found(ShellContext& shell, InvokeCall call);

// Whether this version answers the command with its own handler (the rest answer
// kNotBuilt).
bool command_built(std::string_view name);

}  // namespace pelora::desktop
