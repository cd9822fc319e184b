#pragma once

#include <span>
#include <string_view>

namespace pelora::desktop {

// The area of the program whose handler answers a command.
enum class CommandGroup { dispatch, shell, sign_in, cases, settings, cards, staff, catalogue, invoices };
// What a handler takes from the call itself besides its JSON arguments.
enum class CommandTakes { none, state, app, both };
// Answered before the dispatcher returns, or run as a task.
enum class CommandKind { task, in_place };

struct CommandInfo {
  std::string_view name;
  CommandGroup group;
  CommandTakes takes;
  CommandKind kind;
  std::string_view arg_keys;  // comma-separated, in the order the handler reads them
};

// Every command the interface may invoke, in the order of the groups.
std::span<const CommandInfo> command_table();

// The command of exactly this name (bytes compared, no trimming or case folding), or
// nullptr. Allocates nothing.
const CommandInfo* find_command(std::string_view name);

}  // namespace pelora::desktop
