#pragma once
// The manifest of a Morvel package (`morvel.toml`): reading it into a record
// and checking it against the specification that an import asked for.
#include <expected>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "typeset/syntax/package.hpp"

namespace morvel {

struct PackageInfo {
  std::string name;
  PackageVersion version;
  std::string entrypoint;
  std::vector<std::string> authors;
  std::optional<std::string> license;
  std::optional<std::string> description;
  std::optional<std::string> homepage;
  std::optional<std::string> repository;
  std::vector<std::string> keywords;
  std::vector<std::string> categories;
  std::vector<std::string> disciplines;
  std::optional<VersionBound> compiler;
  std::vector<std::string> exclude;
  std::set<std::string> unknown_fields;
};

struct TemplateInfo {
  std::string path;
  std::string entrypoint;
  std::optional<std::string> thumbnail;
  std::set<std::string> unknown_fields;
};

// Sections under `[tool]`, by name; each holds its table as TOML text for
// the tool that owns it.
struct ToolInfo {
  std::map<std::string, std::string> sections;
};

struct PackageManifest {
  PackageInfo package;
  std::optional<TemplateInfo> template_info;
  ToolInfo tool;
  std::set<std::string> unknown_fields;

  // Checks name, version and the minimum engine version against an import.
  std::expected<void, std::string> validate(const PackageSpecification& spec) const;
};

// Reads the TOML text; the error is the reader's message for the first fault.
std::expected<PackageManifest, std::string> read_package_manifest(std::string_view text);
// The message an import reports for a manifest that does not read.
std::string malformed_manifest_message(std::string_view reason);

}  // namespace morvel
