#include "typeset/syntax/manifest.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "typeset/utils/version.hpp"

#include "typeset/utils/toml_order.hpp"

namespace morvel {

namespace {

using Error = std::string;

std::string describe(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string: return fmt::format("string \"{}\"", node.value_or<std::string_view>(""));
    case toml::node_type::integer: return fmt::format("integer `{}`", node.value_or<std::int64_t>(0));
    case toml::node_type::floating_point: return fmt::format("floating point `{}`", node.value_or<double>(0.0));
    case toml::node_type::boolean: return fmt::format("boolean `{}`", node.value_or<bool>(false));
    case toml::node_type::array: return "sequence";
    case toml::node_type::table: return "map";
    default: return "datetime";
  }
}

Error type_error(const toml::node& node, std::string_view expected) {
  return fmt::format("invalid type: {}, expected {}", describe(node), expected);
}

std::expected<std::string, Error> read_string(const toml::node& node) {
  if (auto s = node.value<std::string>(); s && node.is_string()) return *s;
  return std::unexpected(type_error(node, "a string"));
}

std::expected<std::vector<std::string>, Error> read_strings(const toml::node& node) {
  const toml::array* array = node.as_array();
  if (!array) return std::unexpected(type_error(node, "a sequence"));
  std::vector<std::string> out;
  for (const auto& item : *array) {
    auto s = read_string(item);
    if (!s) return std::unexpected(s.error());
    out.push_back(std::move(*s));
  }
  return out;
}

std::expected<PackageInfo, Error> read_package_info(const toml::node& node) {
  const toml::table* table = node.as_table();
  if (!table) return std::unexpected(type_error(node, "struct PackageInfo"));
  PackageInfo info;
  bool has_name = false, has_version = false, has_entrypoint = false;
  for (const auto& [key, value] : in_document_order(*table)) {
    auto string_field = [&](std::string& out) -> std::optional<Error> {
      auto s = read_string(*value);
      if (!s) return s.error();
      out = std::move(*s);
      return std::nullopt;
    };
    auto optional_field = [&](std::optional<std::string>& out) -> std::optional<Error> {
      auto s = read_string(*value);
      if (!s) return s.error();
      out = std::move(*s);
      return std::nullopt;
    };
    auto list_field = [&](std::vector<std::string>& out) -> std::optional<Error> {
      auto s = read_strings(*value);
      if (!s) return s.error();
      out = std::move(*s);
      return std::nullopt;
    };
    std::optional<Error> error;
    if (key == "name") {
      error = string_field(info.name);
      has_name = true;
    } else if (key == "version") {
      auto s = read_string(*value);
      if (!s) return std::unexpected(s.error());
      auto v = PackageVersion::parse(*s);
      if (!v) return std::unexpected(v.error());
      info.version = *v;
      has_version = true;
    } else if (key == "entrypoint") {
      error = string_field(info.entrypoint);
      has_entrypoint = true;
    } else if (key == "authors") {
      error = list_field(info.authors);
    } else if (key == "license") {
      error = optional_field(info.license);
    } else if (key == "description") {
      error = optional_field(info.description);
    } else if (key == "homepage") {
      error = optional_field(info.homepage);
    } else if (key == "repository") {
      error = optional_field(info.repository);
    } else if (key == "keywords") {
      error = list_field(info.keywords);
    } else if (key == "categories") {
      error = list_field(info.categories);
    } else if (key == "disciplines") {
      error = list_field(info.disciplines);
    } else if (key == "compiler") {
      auto s = read_string(*value);
      if (!s) return std::unexpected(s.error());
      auto b = VersionBound::parse(*s);
      if (!b) return std::unexpected(b.error());
      info.compiler = *b;
    } else if (key == "exclude") {
      error = list_field(info.exclude);
    } else {
      info.unknown_fields.insert(key);
    }
    if (error) return std::unexpected(*error);
  }
  if (!has_name) return std::unexpected("missing field `name`");
  if (!has_version) return std::unexpected("missing field `version`");
  if (!has_entrypoint) return std::unexpected("missing field `entrypoint`");
  return info;
}

std::expected<TemplateInfo, Error> read_template_info(const toml::node& node) {
  const toml::table* table = node.as_table();
  if (!table) return std::unexpected(type_error(node, "struct TemplateInfo"));
  TemplateInfo info;
  bool has_path = false, has_entrypoint = false;
  for (const auto& [key, value] : in_document_order(*table)) {
    if (key == "path" || key == "entrypoint" || key == "thumbnail") {
      auto s = read_string(*value);
      if (!s) return std::unexpected(s.error());
      if (key == "path") {
        info.path = std::move(*s);
        has_path = true;
      } else if (key == "entrypoint") {
        info.entrypoint = std::move(*s);
        has_entrypoint = true;
      } else {
        info.thumbnail = std::move(*s);
      }
    } else {
      info.unknown_fields.insert(key);
    }
  }
  if (!has_path) return std::unexpected("missing field `path`");
  if (!has_entrypoint) return std::unexpected("missing field `entrypoint`");
  return info;
}

std::expected<ToolInfo, Error> read_tool_info(const toml::node& node) {
  const toml::table* table = node.as_table();
  if (!table) return std::unexpected(type_error(node, "struct ToolInfo"));
  ToolInfo info;
  for (const auto& [key, value] : in_document_order(*table)) {
    const toml::table* section = value->as_table();
    if (!section) return std::unexpected(type_error(*value, "a map"));
    std::ostringstream text;
    text << *section;
    info.sections.emplace(key, text.str());
  }
  return info;
}

}  // namespace

std::expected<PackageManifest, std::string> read_package_manifest(std::string_view text) {
  toml::parse_result parsed = toml::parse(text);
  if (!parsed) return std::unexpected(std::string(parsed.error().description()));
  const toml::table& root = parsed.table();
  PackageManifest manifest;
  bool has_package = false;
  for (const auto& [key, value] : in_document_order(root)) {
    if (key == "package") {
      auto info = read_package_info(*value);
      if (!info) return std::unexpected(info.error());
      manifest.package = std::move(*info);
      has_package = true;
    } else if (key == "template") {
      auto info = read_template_info(*value);
      if (!info) return std::unexpected(info.error());
      manifest.template_info = std::move(*info);
    } else if (key == "tool") {
      auto info = read_tool_info(*value);
      if (!info) return std::unexpected(info.error());
      manifest.tool = std::move(*info);
    } else {
      manifest.unknown_fields.insert(key);
    }
  }
  if (!has_package) return std::unexpected("missing field `package`");
  return manifest;
}

std::string malformed_manifest_message(std::string_view reason) {
  return fmt::format("package manifest is malformed ({})", reason);
}

std::expected<void, std::string> PackageManifest::validate(const PackageSpecification& spec) const {
  if (package.name != spec.name)
    return std::unexpected(fmt::format("package manifest contains mismatched name `{}`", package.name));
  if (!(package.version == spec.version))
    return std::unexpected(fmt::format("package manifest contains mismatched version {}", package.version.to_string()));
  if (package.compiler && !satisfies(engine_version(), *package.compiler))
    return std::unexpected(fmt::format("package requires Morvel {} or newer (current version is {})",
                                       package.compiler->to_string(), engine_version().to_string()));
  return {};
}

}  // namespace morvel
