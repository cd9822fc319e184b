#include "desktop/commands/update_check.hpp"

#include <array>
#include <charconv>

#include "desktop/background/background_threads.hpp"
#include "desktop/server/server_client.hpp"
#include "domain/unicode/text.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::desktop {
namespace {

// major.minor.patch, each a decimal number.
std::optional<std::array<std::uint64_t, 3>> version_numbers(std::string_view text) {
  std::array<std::uint64_t, 3> parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto end = i + 1 < parts.size() ? text.find('.') : text.size();
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(0, end);
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parts[i]);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    text.remove_prefix(std::min(text.size(), end + 1));
  }
  return parts;
}

}  // namespace

const json::Record& json_record(json::Type<UpdateInfo>) {
  static constexpr json::Field fields[] = {
      json::field<&UpdateInfo::version>("version"),
      json::field<&UpdateInfo::notes>("notes"),
      json::field<&UpdateInfo::date>("date"),
  };
  static constexpr json::Record record{"UpdateInfo", fields};
  return record;
}

std::expected<std::optional<FoundUpdate>, std::string> ManifestUpdates::check(std::string_view manifest_url) {
  auto reply = ServerClient(manifest_url).get("");
  if (!reply) return std::unexpected(std::string("the release manifest could not be fetched"));
  auto manifest = json::parse(reply->body);
  if (!manifest || !manifest->is_object()) return std::unexpected(std::string("the release manifest is no object"));
  const json::Value* version = manifest->find("version");
  if (version == nullptr || !version->is_string()) return std::unexpected(std::string("the manifest names no version"));
  const auto offered = version_numbers(version->as_string());
  const auto current = version_numbers(current_);
  if (!offered || !current) return std::unexpected(std::string("a version is no major.minor.patch"));
  if (*offered <= *current) return std::nullopt;
  FoundUpdate found{version->as_string(), std::nullopt, std::nullopt, reply->body};
  if (const json::Value* notes = manifest->find("notes"); notes != nullptr && notes->is_string())
    found.notes = notes->as_string();
  if (const json::Value* date = manifest->find("pub_date"); date != nullptr && date->is_string())
    if (auto parsed = time::parse_rfc3339(date->as_string())) found.date = *parsed;
  return found;
}

std::optional<std::string> manifest_address(std::string_view server_url) {
  while (server_url.ends_with('/')) server_url.remove_suffix(1);
  if (server_url.empty()) return std::nullopt;
  const auto scheme = server_url.find("://");
  if (scheme == std::string_view::npos) return std::nullopt;
  const std::string_view name = server_url.substr(0, scheme);
  const std::string_view host = server_url.substr(scheme + 3);
  if ((name != "https" && name != "http") || host.empty() || host.front() == '/') return std::nullopt;
  return std::string(server_url) + "/api/public/desktop/latest.json";
}

std::string check_for_update(std::string_view public_key, const std::filesystem::path& data_dir,
                             UpdateService& service, PendingUpdate& pending) {
  const std::string null = "null";
  if (domain::text::is_blank(public_key)) return null;
  auto registration = load_device_file(data_dir);
  if (!registration || !*registration || (*registration)->pending) return null;
  const auto address = manifest_address((*registration)->server_url);
  if (!address) return null;
  auto found = service.check(*address);
  if (!found || !*found) return null;
  UpdateInfo info{(*found)->version, std::nullopt, std::nullopt};
  if ((*found)->notes && !domain::text::is_blank(*(*found)->notes)) info.notes = (*found)->notes;
  if ((*found)->date)
    if (auto text = time::format_rfc3339(*(*found)->date)) info.date = std::move(*text);
  pending.put(std::move(**found));
  return json::to_text(info);
}

}  // namespace pelora::desktop
