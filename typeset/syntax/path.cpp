#include "typeset/syntax/path.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "typeset/utils/fatal.hpp"

namespace morvel {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7F)
          out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(c));
        else
          out.push_back(static_cast<char>(c));
    }
  }
  out += '"';
  return out;
}

std::string invalid_component_message(std::string_view component) {
  return fmt::format("path contains invalid component `{}`", quoted(component));
}

SourcePath SourcePath::from_normalized(std::string text) {
  if (text.empty() || text.front() != '/') fatal("path to start with slash");
  return SourcePath(std::move(text));
}

std::expected<SourcePath, PathError> SourcePath::join(const SourcePath& base, std::string_view relative) {
  std::string out = base.text_;
  std::size_t start = 0;
  bool first = true;
  for (;;) {
    std::size_t slash = relative.find('/', start);
    std::string_view piece =
        relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (piece.empty()) {
      if (first && !relative.empty()) out = "/";
    } else if (piece == ".") {
    } else if (piece == "..") {
      if (out == "/") return std::unexpected(PathError::EscapesRoot);
      std::size_t last = out.rfind('/');
      out.resize(last == 0 ? 1 : last);
    } else {
      if (piece.find('\\') != std::string_view::npos) return std::unexpected(PathError::Backslash);
      if (out != "/") out += '/';
      out += piece;
    }
    first = false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return SourcePath(std::move(out));
}

std::optional<SourcePath> SourcePath::parent() const {
  if (text_ == "/") return std::nullopt;
  std::size_t last = text_.rfind('/');
  return SourcePath(last == 0 ? std::string("/") : text_.substr(0, last));
}

std::optional<std::string_view> SourcePath::file_name() const {
  if (text_ == "/") return std::nullopt;
  return std::string_view(text_).substr(text_.rfind('/') + 1);
}

std::optional<std::string_view> SourcePath::file_stem() const {
  auto name = file_name();
  if (!name) return std::nullopt;
  std::size_t dot = name->rfind('.');
  if (dot == std::string_view::npos || dot == 0) return name;
  return name->substr(0, dot);
}

std::optional<std::string_view> SourcePath::extension() const {
  auto name = file_name();
  if (!name) return std::nullopt;
  std::size_t dot = name->rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return name->substr(dot + 1);
}

SourcePath SourcePath::with_extension(std::string_view extension) const {
  auto stem = file_stem();
  if (!stem) return *this;
  std::string name = fmt::format("{}.{}", *stem, extension);
  if (check_component(name)) fatal("extension is invalid");
  std::size_t last = text_.rfind('/');
  return SourcePath(text_.substr(0, last + 1) + name);
}

namespace {

std::vector<std::string_view> components(std::string_view text) {
  std::vector<std::string_view> out;
  if (text.size() <= 1) return out;
  std::size_t start = 1;
  for (;;) {
    std::size_t slash = text.find('/', start);
    out.push_back(text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return out;
}

}  // namespace

std::string SourcePath::relative_to(const SourcePath& directory) const {
  auto mine = components(text_);
  auto theirs = components(directory.text_);
  std::size_t shared = 0;
  while (shared < mine.size() && shared < theirs.size() && mine[shared] == theirs[shared]) ++shared;
  std::vector<std::string_view> parts;
  for (std::size_t i = shared; i < theirs.size(); ++i) parts.push_back("..");
  for (std::size_t i = shared; i < mine.size(); ++i) parts.push_back(mine[i]);
  return fmt::format("{}", fmt::join(parts, "/"));
}

std::string_view SourcePath::as_rootless() const {
  if (text_.empty() || text_.front() != '/') fatal("path to start with slash");
  return std::string_view(text_).substr(1);
}

std::optional<std::string_view> SourcePath::check_component(std::string_view component) {
  if (component.empty() || component == "." || component == "..") return component;
  std::size_t bad = component.find_first_of("/\\");
  if (bad != std::string_view::npos) return component.substr(bad, 1);
  return std::nullopt;
}

std::string debug_string(const FileRecord& record) {
  if (record.package) return record.package->to_string() + quoted(record.path.text());
  return quoted(record.path.text());
}

namespace {

struct RecordHash {
  std::size_t operator()(const FileRecord* r) const {
    std::size_t h = std::hash<std::string_view>{}(r->path.text());
    if (r->package) {
      const auto& p = *r->package;
      auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
      mix(std::hash<std::string>{}(p.namespace_));
      mix(std::hash<std::string>{}(p.name));
      mix(p.version.major);
      mix(p.version.minor);
      mix(p.version.patch);
    }
    return h;
  }
};
struct RecordEq {
  bool operator()(const FileRecord* a, const FileRecord* b) const { return *a == *b; }
};

struct FileTable {
  std::shared_mutex lock;
  std::unordered_map<const FileRecord*, FileIdValue, RecordHash, RecordEq> map;
  // A deque never moves its elements when it grows, so references handed
  // out stay valid for the life of the process.
  std::deque<FileRecord> records;
};

FileTable& table() {
  static FileTable* t = new FileTable();  // never freed: ids outlive every user
  return *t;
}

}  // namespace

FileId FileId::intern(const FileRecord& record) {
  FileTable& t = table();
  std::unique_lock guard(t.lock);
  if (auto it = t.map.find(&record); it != t.map.end()) return FileId(it->second);
  if (t.records.size() >= 0xFFFF) fatal("out of file ids");
  t.records.push_back(record);
  auto id = static_cast<FileIdValue>(t.records.size());
  t.map.emplace(&t.records.back(), id);
  return FileId(id);
}

const FileRecord& FileId::get() const {
  FileTable& t = table();
  std::shared_lock guard(t.lock);
  if (value_ == 0 || value_ > t.records.size()) fatal("file id was never handed out");
  return t.records[value_ - 1];
}

std::string FileId::debug() const { return debug_string(get()); }

}  // namespace morvel
