#include "desktop/commands/command_table.hpp"

#include <algorithm>
#include <array>

namespace pelora::desktop {
namespace {

using Group = CommandGroup;
using Takes = CommandTakes;
using Kind = CommandKind;

constexpr CommandInfo kCommands[] = {
#include "desktop/commands/command_table.inc"
};

constexpr bool by_length_then_bytes(const CommandInfo* a, const CommandInfo* b) {
  if (a->name.size() != b->name.size()) return a->name.size() < b->name.size();
  return a->name < b->name;
}

// The names ordered by length and then by bytes, so that a lookup compares only names
// of the caller's length.
const auto& sorted_index() {
  static const auto index = [] {
    std::array<const CommandInfo*, std::size(kCommands)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = &kCommands[i];
    std::sort(out.begin(), out.end(), by_length_then_bytes);
    return out;
  }();
  return index;
}

}  // namespace

std::span<const CommandInfo> command_table() { return kCommands; }

const CommandInfo* find_command(std::string_view name) {
  if (name.size() < 4 || name.size() > 30) return nullptr;
  const auto& index = sorted_index();
  CommandInfo probe{name, Group::dispatch, Takes::none, Kind::task, {}};
  auto it = std::lower_bound(index.begin(), index.end(), &probe, by_length_then_bytes);
  if (it == index.end() || (*it)->name != name) return nullptr;
  return *it;
}

}  // namespace pelora::desktop
