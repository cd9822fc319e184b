#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "support/json/value.hpp"

namespace pelora::desktop {

// Reads one command's arguments by key; a failure is the argument error text that the
// call is rejected with (a JSON string).
class CommandArgs {
 public:
  CommandArgs(std::string_view command, const json::Value& args, bool bytes_payload)
      : command_(command), args_(args), bytes_payload_(bytes_payload) {}

  std::expected<std::string, std::string> text(std::string_view key) const;
  std::expected<bool, std::string> boolean(std::string_view key) const;
  std::expected<std::uint64_t, std::string> u64(std::string_view key) const;

 private:
  std::expected<const json::Value*, std::string> value(std::string_view key) const;
  std::string invalid(std::string_view key, std::string_view detail) const;

  std::string_view command_;
  const json::Value& args_;
  bool bytes_payload_;
};

}  // namespace pelora::desktop
