#include "store/db/meta.hpp"

#include <fmt/format.h>

#include <charconv>

namespace pelora::store::meta {

Result<std::optional<std::string>> get(Connection& c, std::string_view key) {
  return query_optional_row(c, "SELECT value FROM meta WHERE key = ?1", {key}, col_text);
}

Status set(Connection& c, std::string_view key, std::string_view value) {
  auto r = execute(c,
                   "INSERT INTO meta (key, value) VALUES (?1, ?2)\n"
                   "         ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                   {key, value});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Status remove(Connection& c, std::string_view key) {
  auto r = execute(c, "DELETE FROM meta WHERE key = ?1", {key});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Status delete_sight(Connection& c) {
  auto r = execute(c, "DELETE FROM meta WHERE key IN ('sight_fingerprint', 'sight_person', 'sight_visibility')");
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Result<std::vector<std::pair<std::string, std::string>>> get_many(Connection& c,
                                                                   const std::vector<std::string>& keys) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& k : keys) {
    auto v = get(c, k);
    if (!v) return std::unexpected(std::move(v.error()));
    if (*v) out.emplace_back(k, std::move(**v));
  }
  return out;
}

Result<std::optional<std::int64_t>> get_number(Connection& c, std::string_view key) {
  auto v = get(c, key);
  if (!v) return std::unexpected(std::move(v.error()));
  if (!*v) return std::nullopt;
  std::string_view s = **v;
  std::string_view digits = s;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || (s.size() > 1 && s[0] == '+' && s[1] == '-'))
    return std::unexpected(Error::encoding(fmt::format("invalid number `{}` in meta value `{}`", s, key)));
  return n;
}

Result<bool> is_device(Connection& c) {
  auto role = get(c, "role");
  if (!role) return std::unexpected(std::move(role.error()));
  if (!*role) return std::unexpected(Error::not_enrolled());
  if (**role == "device") return true;
  if (**role == "server") return false;
  return std::unexpected(Error::encoding(fmt::format("unknown role `{}`", **role)));
}

}  // namespace pelora::store::meta
