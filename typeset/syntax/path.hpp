#pragma once
// Paths of files inside a root (the project or one package) and the 16-bit
// file ids that stand for (package, path) pairs, process-wide.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "typeset/syntax/package.hpp"
#include "typeset/syntax/span.hpp"

namespace morvel {

enum class PathError { EscapesRoot, Backslash };

// Message of a file error that names an invalid path component.
std::string invalid_component_message(std::string_view component);
// The text between double quotes, with quotes, backslashes and control
// characters escaped.
std::string quoted(std::string_view text);

class SourcePath {
 public:
  SourcePath() : text_("/") {}
  static SourcePath root() { return SourcePath(); }
  // Trusted constructor: `text` must begin with "/" and hold valid components.
  static SourcePath from_normalized(std::string text);

  static std::expected<SourcePath, PathError> join(const SourcePath& base, std::string_view relative);
  std::optional<SourcePath> parent() const;
  std::optional<std::string_view> file_name() const;
  std::optional<std::string_view> file_stem() const;
  std::optional<std::string_view> extension() const;
  SourcePath with_extension(std::string_view extension) const;
  std::string relative_to(const SourcePath& directory) const;
  std::string_view as_rootless() const;
  std::string_view text() const { return text_; }

  // The offending part of a rejected component, or none when it is fine.
  static std::optional<std::string_view> check_component(std::string_view component);

  bool operator==(const SourcePath&) const = default;

 private:
  explicit SourcePath(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

struct FileRecord {
  std::optional<PackageSpecification> package;
  SourcePath path;
  bool operator==(const FileRecord&) const = default;
};

class FileId {
 public:
  // Interns the record and returns its id; equal records get one id.
  static FileId intern(const FileRecord& record);
  // The record of an id handed out by `intern`; valid for the life of the process.
  const FileRecord& get() const;
  // Wraps a raw value without checking it (spans carry ids in their top bits).
  static constexpr FileId from_raw(FileIdValue raw) { return FileId(raw); }
  constexpr FileIdValue value() const { return value_; }
  std::string debug() const;
  bool operator==(const FileId&) const = default;

 private:
  constexpr explicit FileId(FileIdValue value) : value_(value) {}
  FileIdValue value_;
};

std::string debug_string(const FileRecord& record);

}  // namespace morvel
