#include "desktop/ui_files/ui_files.hpp"

#include <brotli/decode.h>

#include <algorithm>

#include "desktop/shell/app_config.hpp"

namespace pelora::desktop {
namespace {

const EmbeddedFile* lookup(std::string_view key) {
  const auto files = embedded_files();
  auto it = std::lower_bound(files.begin(), files.end(), key,
                             [](const EmbeddedFile& f, std::string_view k) { return f.path < k; });
  return it != files.end() && it->path == key ? &*it : nullptr;
}

std::optional<std::string> decompress(const EmbeddedFile& file) {
  std::string out(file.raw_size, '\0');
  std::size_t size = out.size();
  if (BrotliDecoderDecompress(file.size, file.data, &size, reinterpret_cast<std::uint8_t*>(out.data())) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      size != file.raw_size)
    return std::nullopt;
  return out;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percent_decode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

std::string_view mime_of(std::string_view path) {
  struct Type {
    std::string_view ext, mime;
  };
  static constexpr Type types[] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},   {".svg", "image/svg+xml"},
      {".woff2", "font/woff2"},              {".png", "image/png"},
      {".json", "application/json"},
  };
  for (const auto& t : types)
    if (path.ends_with(t.ext)) return t.mime;
  return "application/octet-stream";
}

}  // namespace

std::optional<std::string> find_file(std::string_view path) {
  const EmbeddedFile* file = lookup(path);
  if (file == nullptr) return std::nullopt;
  return decompress(*file);
}

std::string page_policy() {
  std::string policy(kContentSecurityPolicy);
  policy += "; script-src 'self'";
  for (auto hash : embedded_script_hashes()) {
    policy += ' ';
    policy += hash;
  }
  return policy;
}

std::expected<ServedFile, std::string> serve_file(std::string_view request_path) {
  std::string_view raw = request_path;
  if (raw.ends_with('/')) raw.remove_suffix(1);
  std::string path = percent_decode(raw);
  if (path.empty())
    path = "index.html";
  else if (path.front() == '/')
    path.erase(0, 1);
  const std::string key = "/" + path;
  for (const std::string& candidate : {key, key + ".html", key + "/index.html", std::string("/index.html")}) {
    const EmbeddedFile* file = lookup(candidate);
    if (file == nullptr) continue;
    auto content = decompress(*file);
    if (!content) break;
    ServedFile served{candidate, std::move(*content), std::string(mime_of(candidate)), std::nullopt};
    if (candidate.ends_with(".html")) served.csp = page_policy();
    return served;
  }
  return std::unexpected("asset not found: " + path);
}

}  // namespace pelora::desktop
