#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelora::desktop {

// One file of the interface as built into the program, compressed with Brotli.
struct EmbeddedFile {
  std::string_view path;  // "/index.html", "/assets/main.js"
  const unsigned char* data;
  std::size_t size;
  std::size_t raw_size;
};

// The generated table (made by embed_ui when the program is built).
std::span<const EmbeddedFile> embedded_files();
// "'sha256-…'" for every script, in path order ignoring case.
std::span<const std::string_view> embedded_script_hashes();

// A file ready to be sent: its content uncompressed, its MIME type and, for a page, the
// content security policy to send with it.
struct ServedFile {
  std::string path;
  std::string content;
  std::string mime;
  std::optional<std::string> csp;
};

// The uncompressed content of the file under this exact path, or nothing.
std::optional<std::string> find_file(std::string_view path);

// Resolves a request path as the window and the loopback surface serve it: one trailing
// "/" removed, percent escapes decoded, then the path, path + ".html", path +
// "/index.html" and finally "index.html". Fails with "asset not found: " + path.
std::expected<ServedFile, std::string> serve_file(std::string_view request_path);

// The policy sent with every page: the configured one with a "script-src" of "'self'"
// and the hashes of every script.
std::string page_policy();

}  // namespace pelora::desktop
