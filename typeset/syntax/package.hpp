#pragma once
// Package specifications `@namespace/name:version`, exact versions and
// minimum-version bounds: parsing, printing and the at-least test.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace morvel {

struct PackageVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t patch = 0;

  static std::expected<PackageVersion, std::string> parse(std::string_view text);
  std::string to_string() const;
  bool operator==(const PackageVersion&) const = default;
};

struct VersionBound {
  std::uint32_t major = 0;
  std::optional<std::uint32_t> minor;
  std::optional<std::uint32_t> patch;

  static std::expected<VersionBound, std::string> parse(std::string_view text);
  std::string to_string() const;
  bool operator==(const VersionBound&) const = default;
};

// True when the version is at least the bound, compared over the components
// that the bound gives.
bool satisfies(const PackageVersion& version, const VersionBound& bound);

struct PackageSpecification {
  std::string namespace_;
  std::string name;
  PackageVersion version;

  static std::expected<PackageSpecification, std::string> parse(std::string_view text);
  std::string to_string() const;
  bool operator==(const PackageSpecification&) const = default;
};

bool is_package_identifier(std::string_view text);

}  // namespace morvel
