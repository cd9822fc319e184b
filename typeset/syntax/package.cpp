#include "typeset/syntax/package.hpp"

#include <fmt/format.h>

#include <vector>

#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
}

// An optional `+`, then one or more ASCII digits, at most 2^32 - 1.
std::optional<std::uint32_t> parse_component(std::string_view piece) {
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

constexpr const char* kComponents[3] = {"major", "minor", "patch"};

}  // namespace

bool is_package_identifier(std::string_view text) { return unicode::is_ident(text); }

std::expected<PackageVersion, std::string> PackageVersion::parse(std::string_view text) {
  auto parts = split_dots(text);
  std::uint32_t values[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (static_cast<std::size_t>(i) >= parts.size() || parts[i].empty())
      return std::unexpected(fmt::format("version number is missing {} version", kComponents[i]));
    auto v = parse_component(parts[i]);
    if (!v) return std::unexpected(fmt::format("`{}` is not a valid {} version", parts[i], kComponents[i]));
    values[i] = *v;
  }
  if (parts.size() > 3)
    return std::unexpected(fmt::format("version number has unexpected fourth component: `{}`", parts[3]));
  return PackageVersion{values[0], values[1], values[2]};
}

std::string PackageVersion::to_string() const { return fmt::format("{}.{}.{}", major, minor, patch); }

std::expected<VersionBound, std::string> VersionBound::parse(std::string_view text) {
  auto parts = split_dots(text);
  VersionBound bound;
  for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
    auto v = parse_component(parts[i]);
    if (!v) return std::unexpected(fmt::format("`{}` is not a valid {} version bound", parts[i], kComponents[i]));
    if (i == 0) bound.major = *v;
    if (i == 1) bound.minor = *v;
    if (i == 2) bound.patch = *v;
  }
  if (parts.size() > 3)
    return std::unexpected(fmt::format("version bound has unexpected fourth component: `{}`", parts[3]));
  return bound;
}

std::string VersionBound::to_string() const {
  std::string out = fmt::format("{}", major);
  if (minor) out += fmt::format(".{}", *minor);
  if (patch) out += fmt::format(".{}", *patch);
  return out;
}

bool satisfies(const PackageVersion& version, const VersionBound& bound) {
  if (version.major != bound.major) return version.major > bound.major;
  if (bound.minor && *bound.minor != version.minor) return version.minor > *bound.minor;
  if (!bound.patch) return true;
  return version.patch >= *bound.patch;
}

std::expected<PackageSpecification, std::string> PackageSpecification::parse(std::string_view text) {
  if (text.empty() || text.front() != '@') return std::unexpected("package specification must start with '@'");
  std::string_view rest = text.substr(1);
  std::size_t slash = rest.find('/');
  std::string_view ns = rest.substr(0, slash);
  if (ns.empty()) return std::unexpected("package specification is missing namespace");
  if (!is_package_identifier(ns)) return std::unexpected(fmt::format("`{}` is not a valid package namespace", ns));
  rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  std::size_t colon = rest.find(':');
  std::string_view name = rest.substr(0, colon);
  if (name.empty()) return std::unexpected("package specification is missing name");
  if (!is_package_identifier(name)) return std::unexpected(fmt::format("`{}` is not a valid package name", name));
  rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  if (rest.empty()) return std::unexpected("package specification is missing version");
  auto version = PackageVersion::parse(rest);
  if (!version) return std::unexpected(version.error());
  return PackageSpecification{std::string(ns), std::string(name), *version};
}

std::string PackageSpecification::to_string() const {
  return fmt::format("@{}/{}:{}", namespace_, name, version.to_string());
}

}  // namespace morvel
