#include "typeset/syntax/manifest.hpp"

#include <gtest/gtest.h>

namespace morvel {
namespace {

constexpr std::string_view kPackage = "[package]\nname = \"letters\"\nversion = \"1.2.0\"\nentrypoint = \"lib.mvl\"\n";

TEST(PackageManifest, ReadFailures) {
  struct Case {
    std::string text;
    std::string message;
  };
  for (const Case& c : {
           Case{"", "missing field `package`"},
           Case{"[package]\nname = \"x\"\nentrypoint = \"a\"\n", "missing field `version`"},
           Case{"[package]\n", "missing field `name`"},
           Case{"[package]\nname = \"x\"\nversion = 1\nentrypoint = \"a\"\n",
                "invalid type: integer `1`, expected a string"},
           Case{"[package]\nname = \"x\"\nversion = \"1.2\"\nentrypoint = \"a\"\n",
                "version number is missing patch version"},
           Case{std::string(kPackage) + "compiler = \"0.15.x\"\n", "`x` is not a valid patch version bound"},
           Case{std::string(kPackage) + "[template]\nentrypoint = \"t.mvl\"\n", "missing field `path`"},
           Case{std::string(kPackage) + "authors = \"Someone\"\n",
                "invalid type: string \"Someone\", expected a sequence"},
           Case{"tool = { a = 1 }\n" + std::string(kPackage), "invalid type: integer `1`, expected a map"},
           Case{"package = 3\n", "invalid type: integer `3`, expected struct PackageInfo"},
       }) {
    auto manifest = read_package_manifest(c.text);
    ASSERT_FALSE(manifest.has_value()) << c.text;
    EXPECT_EQ(manifest.error(), c.message) << c.text;
  }
  auto syntax = read_package_manifest("[package\n");
  ASSERT_FALSE(syntax);
  EXPECT_FALSE(syntax.error().empty());
  EXPECT_EQ(malformed_manifest_message("missing field `entrypoint`"),
            "package manifest is malformed (missing field `entrypoint`)");
}

TEST(PackageManifest, ReadsAllFields) {
  const std::string text = std::string(kPackage) +
                           "Name = \"x\"\nauthors = [\"A\", 'B']\nlicense = \"MIT\"\ncompiler = \"0.15\"\n"
                           "exclude = []\n[template]\npath = \"t\"\nentrypoint = \"main.mvl\"\n"
                           "[tool.b]\nk = 1\n[tool.a]\nx = \"y\"\n";
  auto manifest = read_package_manifest(text);
  ASSERT_TRUE(manifest) << manifest.error();
  EXPECT_EQ(manifest->package.name, "letters");
  EXPECT_EQ(manifest->package.version, (PackageVersion{1, 2, 0}));
  EXPECT_EQ(manifest->package.authors, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(manifest->package.license, "MIT");
  EXPECT_EQ(manifest->package.compiler, (VersionBound{0, 15, std::nullopt}));
  EXPECT_EQ(manifest->package.unknown_fields, std::set<std::string>{"Name"});
  ASSERT_TRUE(manifest->template_info);
  EXPECT_EQ(manifest->template_info->entrypoint, "main.mvl");
  ASSERT_EQ(manifest->tool.sections.size(), 2u);
  EXPECT_EQ(manifest->tool.sections.begin()->first, "a");
}

TEST(PackageManifest, Validate) {
  auto manifest = read_package_manifest(kPackage);
  ASSERT_TRUE(manifest);
  auto spec = [](std::string_view s) { return *PackageSpecification::parse(s); };
  EXPECT_TRUE(manifest->validate(spec("@local/letters:1.2.0")));
  EXPECT_EQ(manifest->validate(spec("@local/other:9.9.9")).error(),
            "package manifest contains mismatched name `letters`");
  EXPECT_EQ(manifest->validate(spec("@local/letters:1.2.1")).error(),
            "package manifest contains mismatched version 1.2.0");
  struct Case {
    std::string compiler;
    bool ok;
  };
  for (const Case& c : {Case{"0", true}, Case{"0.15", true}, Case{"0.15.1", true}, Case{"0.14.9", true},
                        Case{"0.15.2", false}, Case{"0.16", false}, Case{"1", false}}) {
    auto m = read_package_manifest(std::string(kPackage) + "compiler = \"" + c.compiler + "\"\n");
    ASSERT_TRUE(m);
    auto result = m->validate(spec("@local/letters:1.2.0"));
    EXPECT_EQ(result.has_value(), c.ok) << c.compiler;
    if (!c.ok) {
      EXPECT_EQ(result.error(),
                "package requires Morvel " + c.compiler + " or newer (current version is 0.15.1)");
    }
  }
}

}  // namespace
}  // namespace morvel
