#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "support/json/json.hpp"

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

  // An argument of a record or enumeration type: a record reads from an object or from
  // the array of its fields, an enumeration from its word or a one-key object; the
  // reader's own message follows the argument's key and the command's name.
  template <class T>
  std::expected<T, std::string> read(std::string_view key) const {
    auto v = value(key);
    if (!v) return std::unexpected(v.error());
    return convert<T>(key, **v);
  }
  // The same for an optional argument: absent or null is none.
  template <class T>
  std::expected<std::optional<T>, std::string> read_optional(std::string_view key) const {
    const json::Value* v = present(key);
    if (v == nullptr || v->is_null()) return std::optional<T>();
    auto got = convert<T>(key, *v);
    if (!got) return std::unexpected(got.error());
    return std::optional<T>(std::move(*got));
  }

 private:
  std::expected<const json::Value*, std::string> value(std::string_view key) const;
  const json::Value* present(std::string_view key) const;
  template <class T>
  std::expected<T, std::string> convert(std::string_view key, const json::Value& v) const {
    auto got = json::from_value<T>(v);
    if (!got) return std::unexpected(invalid(key, got.error().message));
    return std::move(*got);
  }
  std::string invalid(std::string_view key, std::string_view detail) const;

  std::string_view command_;
  const json::Value& args_;
  bool bytes_payload_;
};

}  // namespace pelora::desktop
