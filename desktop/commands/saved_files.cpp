#include "desktop/commands/saved_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "desktop/commands/runners.hpp"
#include "domain/unicode/text.hpp"
#include "support/json/json.hpp"
#include "support/text/base64.hpp"

namespace pelora::desktop {
namespace {

struct StatsPdf {
  std::string name;
  std::string pdf;
};

const json::Record& json_record(json::Type<StatsPdf>) {
  static constexpr json::Field fields[] = {
      json::field<&StatsPdf::name>("name"),
      json::field<&StatsPdf::pdf>("pdf"),
  };
  static constexpr json::Record record{"StatsPdf", fields};
  return record;
}

bool replaced_in_names(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  switch (c) {
    case '"': case '/': case '\\': case ':': case '*': case '?': case '<': case '>': case '|': return true;
    default: return false;
  }
}

std::expected<void, UiError> write_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const auto io_error = [] { return std::unexpected(UiError::internal(std::generic_category().message(errno))); };
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return io_error();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      auto failed = io_error();
      ::close(fd);
      return failed;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return io_error();
  return {};
}

std::expected<std::optional<std::string>, UiError> ask_and_write(SaveDialog& dialog, std::string_view proposed,
                                                                 FileFilter filter,
                                                                 std::span<const std::uint8_t> bytes) {
  auto chosen = dialog.ask(proposed, filter);
  if (!chosen) return std::unexpected(UiError::internal(std::move(chosen.error())));
  if (!*chosen) return std::nullopt;
  if (auto written = write_file(**chosen, bytes); !written) return std::unexpected(written.error());
  return (*chosen)->string();
}

}  // namespace

std::string safe_file_name(std::string_view name) {
  std::string cleaned;
  cleaned.reserve(name.size());
  for (std::size_t pos = 0; pos < name.size();) {
    char32_t c = 0;
    const std::size_t length = domain::text::decode_utf8(name, pos, c);
    if (replaced_in_names(c)) cleaned += '_';
    else cleaned.append(name.substr(pos, length));
    pos += length;
  }
  std::string_view rest = domain::text::trim(cleaned);
  while (rest.starts_with('.')) rest.remove_prefix(1);
  return rest.empty() ? std::string("Drucksache") : std::string(rest);
}

FileFilter filter_for_mime(std::string_view mime) {
  if (mime == "image/png") return {"Bild", "png"};
  return {"PDF", "pdf"};
}

std::expected<std::optional<std::string>, UiError> save_with_dialog(SaveDialog& dialog, std::string_view suggested,
                                                                    std::string_view mime,
                                                                    std::span<const std::uint8_t> bytes) {
  return ask_and_write(dialog, safe_file_name(suggested), filter_for_mime(mime), bytes);
}

std::expected<std::optional<std::string>, UiError> save_stats_pdf(SaveDialog& dialog, std::string_view reply_json) {
  const auto unexpected = [] { return std::unexpected(UiError::internal(std::string(kUnexpectedReply))); };
  auto reply = json::from_text<StatsPdf>(reply_json);
  if (!reply) return unexpected();
  auto pdf = text::from_base64(reply->pdf);
  if (!pdf) return unexpected();
  return ask_and_write(dialog, reply->name, {"PDF", "pdf"}, *pdf);
}

}  // namespace pelora::desktop
