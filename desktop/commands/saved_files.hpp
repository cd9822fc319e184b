#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "desktop/commands/ui_error.hpp"

namespace pelora::desktop {

// The one file type a save dialog offers.
struct FileFilter {
  std::string_view name;       // "PDF", "Bild", "XML"
  std::string_view extension;  // without the dot
  bool operator==(const FileFilter&) const = default;
};

// The window's native save dialog. `ask` waits until the user has chosen: a path, nothing
// when they cancelled, or the dialog's own text when the choice is no local file.
class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  virtual std::expected<std::optional<std::filesystem::path>, std::string> ask(std::string_view proposed_name,
                                                                               FileFilter filter) = 0;
};

// A name that any file system takes: control characters, the double quote and / \ : * ? < > |
// become "_", white space is trimmed, leading dots go; an empty result is "Drucksache".
std::string safe_file_name(std::string_view name);

// "Bild" (png) for exactly "image/png", "PDF" (pdf) for every other type.
FileFilter filter_for_mime(std::string_view mime);

// Asks where to save the bytes under the cleaned name and writes them there (created or
// replaced). Answers the path as text, or nothing when the user cancelled.
std::expected<std::optional<std::string>, UiError> save_with_dialog(SaveDialog& dialog, std::string_view suggested,
                                                                    std::string_view mime,
                                                                    std::span<const std::uint8_t> bytes);

// The same for a statistics PDF the server answered as {"name": …, "pdf": base64}: the
// server's name is proposed as it is. A reply of another shape, or a PDF that does not
// decode, answers "Unerwartete Antwort des Servers." and opens no dialog.
std::expected<std::optional<std::string>, UiError> save_stats_pdf(SaveDialog& dialog, std::string_view reply_json);

}  // namespace pelora::desktop
