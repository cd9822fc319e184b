#include "desktop/commands/arguments.hpp"

#include <fmt/format.h>

namespace pelora::desktop {
namespace {

std::string_view kind_word(const json::Value& v) {
  switch (v.kind()) {
    case json::Value::Kind::null:
      return "null";
    case json::Value::Kind::boolean:
      return v.as_bool() ? "boolean `true`" : "boolean `false`";
    case json::Value::Kind::unsigned_int:
    case json::Value::Kind::signed_int:
      return "integer";
    case json::Value::Kind::floating:
      return "floating point";
    case json::Value::Kind::string:
      return "string";
    case json::Value::Kind::array:
      return "sequence";
    case json::Value::Kind::object:
      return "map";
  }
  return "value";
}

}  // namespace

std::string CommandArgs::invalid(std::string_view key, std::string_view detail) const {
  return fmt::format("invalid args `{}` for command `{}`: {}", key, command_, detail);
}

const json::Value* CommandArgs::present(std::string_view key) const {
  if (bytes_payload_ || !args_.is_object()) return nullptr;
  return args_.find(key);
}

std::expected<const json::Value*, std::string> CommandArgs::value(std::string_view key) const {
  if (key.empty())
    return std::unexpected(
        invalid(key, fmt::format("command {} has an argument with no name with a non-optional value", command_)));
  if (bytes_payload_)
    return std::unexpected(invalid(
        key,
        fmt::format("command {} expected a value for key {} but the IPC call used a bytes payload", command_, key)));
  const json::Value* v = args_.is_object() ? args_.find(key) : nullptr;
  if (v == nullptr)
    return std::unexpected(invalid(key, fmt::format("command {} missing required key {}", command_, key)));
  return v;
}

std::expected<std::string, std::string> CommandArgs::text(std::string_view key) const {
  auto v = value(key);
  if (!v) return std::unexpected(v.error());
  if (!(*v)->is_string())
    return std::unexpected(invalid(key, fmt::format("invalid type: {}, expected a string", kind_word(**v))));
  return (*v)->as_string();
}

std::expected<bool, std::string> CommandArgs::boolean(std::string_view key) const {
  auto v = value(key);
  if (!v) return std::unexpected(v.error());
  if (!(*v)->is_bool())
    return std::unexpected(invalid(key, fmt::format("invalid type: {}, expected a boolean", kind_word(**v))));
  return (*v)->as_bool();
}

std::expected<std::uint64_t, std::string> CommandArgs::u64(std::string_view key) const {
  auto v = value(key);
  if (!v) return std::unexpected(v.error());
  if ((*v)->kind() == json::Value::Kind::signed_int)
    return std::unexpected(invalid(key, fmt::format("invalid value: integer `{}`, expected u64", (*v)->as_signed())));
  if ((*v)->kind() != json::Value::Kind::unsigned_int)
    return std::unexpected(invalid(key, fmt::format("invalid type: {}, expected u64", kind_word(**v))));
  return (*v)->as_unsigned();
}

}  // namespace pelora::desktop
