#include "desktop/commands/dispatcher.hpp"

#include <fmt/format.h>

#include <utility>

#include "app/company/country_rules.hpp"
#include "desktop/commands/arguments.hpp"
#include "desktop/commands/command_table.hpp"
#include "domain/places/map_category.hpp"
#include "support/json/json.hpp"
#include "support/log/log.hpp"

namespace pelora::desktop {
namespace {

CallAnswer success(const json::Value& value) { return {true, json::to_text(value)}; }
CallAnswer failure(const UiError& error) { return {false, to_json_text(error)}; }
CallAnswer argument_error(std::string text) { return {false, json::to_text(json::Value(std::move(text)))}; }

// ---- commands answered in place ------------------------------------------------------

CallAnswer automation_result(ShellContext& shell, const CommandArgs& args) {
  auto id = args.u64("id");
  if (!id) return argument_error(id.error());
  auto ok = args.boolean("ok");
  if (!ok) return argument_error(ok.error());
  auto value = args.text("value");
  if (!value) return argument_error(value.error());
  shell.automation.deliver(*id, *ok, std::move(*value));
  return success(nullptr);
}

CallAnswer list_map_categories() {
  json::Array rows;
  for (const auto& category : domain::MapCategory::all())
    rows.emplace_back(json::Object{{"key", json::Value(category.key)}, {"label", json::Value(category.label)}});
  return success(json::Value(std::move(rows)));
}

CallAnswer country_rules(const CommandArgs& args) {
  auto country = args.text("country");
  if (!country) return argument_error(country.error());
  return {true, json::to_text(app::company::country_rules(*country))};
}

CallAnswer app_link(ShellContext& shell) {
  auto link = shell.app_link ? shell.app_link() : std::nullopt;
  return link ? success(json::Value(*link)) : success(nullptr);
}

// ---- task commands built in this version ---------------------------------------------

using TaskBody = CallAnswer (*)(ShellContext&, const CommandArgs&);

CallAnswer session_command(ShellContext& shell, const CommandArgs&) {
  // Nobody can sign in yet, so the check answers that the session is gone; once sign-in
  // exists the session record is written here.
  auto session = shell.state.check_session(shell.now(), false);
  if (!session) return failure(session.error());
  return failure(UiError::internal(std::string(kNotBuilt)));
}

CallAnswer touch_command(ShellContext& shell, const CommandArgs&) {
  auto session = shell.state.check_session(shell.now(), true);
  if (!session) return failure(session.error());
  return failure(UiError::internal(std::string(kNotBuilt)));
}

CallAnswer app_visibility_command(ShellContext& shell, const CommandArgs& args) {
  auto visible = args.boolean("visible");
  if (!visible) return argument_error(visible.error());
  return success(json::Value(shell.state.note_visibility(*visible, shell.now())));
}

// An online command: the session is checked and touched, then the server side does the
// operation and the command's group finishes the reply.
CallAnswer online_command(ShellContext& shell, Runner runner, std::string_view name, const json::Value& args) {
  auto session = shell.state.check_session(shell.now(), true);
  if (!session) return failure(session.error());
  auto reply = finish_online(runner, shell.online->run(name, args));
  if (!reply) return failure(reply.error());
  return {true, std::move(*reply)};
}

// The statistics PDFs: fetched like an online command, then saved where the user picks.
CallAnswer stats_pdf_command(ShellContext& shell, std::string_view name, const json::Value& args) {
  auto session = shell.state.check_session(shell.now(), true);
  if (!session) return failure(session.error());
  auto reply = shell.online->run(name, args);
  if (!reply) return failure(reply.error());
  auto saved = save_stats_pdf(*shell.dialog, *reply);
  if (!saved) return failure(saved.error());
  return success(*saved ? json::Value(**saved) : json::Value(nullptr));
}

bool is_stats_pdf(std::string_view name) { return name == "save_stats_list_pdf" || name == "save_stats_cases_pdf"; }

// Never an error: whatever keeps the check from finding a newer build answers null.
CallAnswer app_update_command(ShellContext& shell, const CommandArgs&) {
  if (shell.updates == nullptr || shell.pending_update == nullptr) return success(nullptr);
  return {true, check_for_update(shell.updater_key, shell.state.data_dir(), *shell.updates, *shell.pending_update)};
}

struct BuiltTask {
  std::string_view name;
  TaskBody body;
};
CallAnswer sync_status_command(ShellContext& shell, const CommandArgs&) {
  return {true, json::to_text(shell.state.refresh_status())};
}

constexpr BuiltTask kBuiltTasks[] = {
    {"app_update", app_update_command},
    {"app_visibility", app_visibility_command},
    {"session", session_command},
    {"sync_status", sync_status_command},
    {"touch", touch_command},
};

const BuiltTask* built_task(std::string_view name) {
  for (const auto& t : kBuiltTasks)
    if (t.name == name) return &t;
  return nullptr;
}

void run_task(ShellContext& shell, const CommandInfo& info, InvokeCall call) {
  auto respond = std::make_shared<std::function<void(CallAnswer)>>(std::move(call.respond));
  auto work = [&shell, &info, respond, args = std::move(call.args),
               bytes = call.bytes_payload]() {
    CommandArgs reader(info.name, args, bytes);
    if (shell.online != nullptr && !bytes) {
      if (auto runner = runner_of(info.name)) return (*respond)(online_command(shell, *runner, info.name, args));
      if (shell.dialog != nullptr && is_stats_pdf(info.name))
        return (*respond)(stats_pdf_command(shell, info.name, args));
    }
    if (const auto* task = built_task(info.name)) {
      (*respond)(task->body(shell, reader));
      return;
    }
    log::warn("desktop::commands", "command not available in this version", log::field("command", info.name));
    (*respond)(failure(UiError::internal(std::string(kNotBuilt))));
  };
  shell.pool.submit(std::move(work),
                    [respond](std::string text) { (*respond)(failure(UiError::internal(std::move(text)))); });
}

void run_in_place(ShellContext& shell, const CommandInfo& info, InvokeCall& call) {
  CommandArgs args(info.name, call.args, call.bytes_payload);
  CallAnswer answer;
  if (info.name == "automation_result") {
    answer = automation_result(shell, args);
  } else if (info.name == "country_rules") {
    answer = country_rules(args);
  } else if (info.name == "list_map_categories") {
    answer = list_map_categories();
  } else if (info.name == "app_link") {
    answer = app_link(shell);
  } else if (info.name == "platform") {
    answer = success(json::Value("desktop"));
  } else {
    log::warn("desktop::commands", "command not available in this version", log::field("command", info.name));
    answer = failure(UiError::internal(std::string(kNotBuilt)));
  }
  call.respond(std::move(answer));
}

}  // namespace

void AutomationRequests::add(std::uint64_t id, Sender sender) {
  std::lock_guard lock(mutex_);
  waiting_[id] = std::move(sender);
}

void AutomationRequests::deliver(std::uint64_t id, bool ok, std::string value) {
  std::lock_guard lock(mutex_);
  auto it = waiting_.find(id);
  if (it == waiting_.end()) return;
  auto sender = std::move(it->second);
  waiting_.erase(it);
  if (sender) sender(ok, std::move(value));
}

std::string not_found_text(std::string_view name) { return fmt::format("Command {} not found", name); }

bool command_built(std::string_view name) {
  return name == "automation_result" || name == "country_rules" || name == "list_map_categories" || name == "app_link" ||
         name == "platform" || built_task(name) != nullptr;
}

bool invoke_handler(ShellContext& shell, InvokeCall call) {
  const CommandInfo* info = find_command(call.name);
  if (info == nullptr) return false;
  if (info->kind == CommandKind::in_place)
    run_in_place(shell, *info, call);
  else
    run_task(shell, *info, std::move(call));
  return true;
}

void invoke_or_not_found(ShellContext& shell, InvokeCall call) {
  auto respond = call.respond;
  auto name = call.name;
  if (!invoke_handler(shell, std::move(call))) respond(argument_error(not_found_text(name)));
}

}  // namespace pelora::desktop
