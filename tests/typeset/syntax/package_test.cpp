#include "typeset/syntax/package.hpp"

#include <gtest/gtest.h>

namespace morvel {
namespace {

TEST(PackageSpecification, ParseFailures) {
  struct Case {
    std::string text;
    std::string message;
  };
  for (const Case& c : {
           Case{"", "package specification must start with '@'"},
           Case{"local/x:1.0.0", "package specification must start with '@'"},
           Case{"@", "package specification is missing namespace"},
           Case{"@/x:1.0.0", "package specification is missing namespace"},
           Case{"@1abc/x:1.0.0", "`1abc` is not a valid package namespace"},
           Case{"@ns", "package specification is missing name"},
           Case{"@ns/:1.0.0", "package specification is missing name"},
           Case{"@ns/-x:1.0.0", "`-x` is not a valid package name"},
           Case{"@ns/x", "package specification is missing version"},
           Case{"@ns/x:", "package specification is missing version"},
           Case{"@ns/x:1.0", "version number is missing patch version"},
           Case{"@ns/x:1..0", "version number is missing minor version"},
           Case{"@ns/x:1.0.0.0", "version number has unexpected fourth component: `0`"},
           Case{"@ns/x:1.0.0.", "version number has unexpected fourth component: ``"},
           Case{"@ns/x:1.0.0:beta", "`0:beta` is not a valid patch version"},
           Case{"@ns/x:-1.0.0", "`-1` is not a valid major version"},
           Case{"@ns/x:4294967296.0.0", "`4294967296` is not a valid major version"},
       }) {
    auto spec = PackageSpecification::parse(c.text);
    ASSERT_FALSE(spec.has_value()) << c.text;
    EXPECT_EQ(spec.error(), c.message) << c.text;
  }
}

TEST(PackageSpecification, ParsesAndPrints) {
  for (std::string text : {"@my-ns/x:1.0.0", "@_a/b_c-d:0.0.1", "@ns/x:4294967295.0.0"}) {
    auto spec = PackageSpecification::parse(text);
    ASSERT_TRUE(spec.has_value()) << text;
    EXPECT_EQ(spec->to_string(), text);
  }
  auto v = PackageVersion::parse("+1.02.3");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->to_string(), "1.2.3");
}

TEST(VersionBound, ParseAndSatisfy) {
  EXPECT_EQ(VersionBound::parse("").error(), "`` is not a valid major version bound");
  EXPECT_EQ(VersionBound::parse("1.").error(), "`` is not a valid minor version bound");
  EXPECT_EQ(VersionBound::parse("1.2.3.4").error(), "version bound has unexpected fourth component: `4`");
  EXPECT_EQ(VersionBound::parse("0.x").error(), "`x` is not a valid minor version bound");
  EXPECT_EQ(VersionBound::parse("0.14")->to_string(), "0.14");
  const PackageVersion v{0, 15, 1};
  for (std::string ok : {"0", "0.15", "0.15.1", "0.14.9"}) EXPECT_TRUE(satisfies(v, *VersionBound::parse(ok))) << ok;
  for (std::string no : {"0.15.2", "0.16", "1"}) EXPECT_FALSE(satisfies(v, *VersionBound::parse(no))) << no;
}

}  // namespace
}  // namespace morvel
