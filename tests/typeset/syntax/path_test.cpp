#include "typeset/syntax/path.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace morvel {
namespace {

SourcePath p(std::string text) { return SourcePath::from_normalized(std::move(text)); }

TEST(SourcePath, Join) {
  struct Case {
    std::string base, relative;
    std::expected<std::string, PathError> result;
  };
  for (const Case& c : {
           Case{"/", "..", std::unexpected(PathError::EscapesRoot)},
           Case{"/a", "../b", "/b"},
           Case{"/a/b", "/c", "/c"},
           Case{"/a", "", "/a"},
           Case{"/a", "./x//y/", "/a/x/y"},
           Case{"/a", "x\\y", std::unexpected(PathError::Backslash)},
           Case{"/a/b", "../../..", std::unexpected(PathError::EscapesRoot)},
       }) {
    auto joined = SourcePath::join(p(c.base), c.relative);
    if (c.result) {
      ASSERT_TRUE(joined) << c.base << " + " << c.relative;
      EXPECT_EQ(joined->text(), *c.result);
    } else {
      ASSERT_FALSE(joined) << c.base << " + " << c.relative;
      EXPECT_EQ(joined.error(), c.result.error());
    }
  }
}

TEST(SourcePath, Parts) {
  EXPECT_FALSE(SourcePath::root().parent());
  EXPECT_FALSE(SourcePath::root().file_name());
  EXPECT_EQ(SourcePath::root().with_extension("mvl"), SourcePath::root());
  EXPECT_EQ(p("/a").parent()->text(), "/");
  EXPECT_EQ(p("/a/b").parent()->text(), "/a");
  EXPECT_EQ(p("/d/.config").file_stem(), ".config");
  EXPECT_FALSE(p("/d/.config").extension());
  EXPECT_EQ(p("/d/a.").file_stem(), "a");
  EXPECT_EQ(p("/d/a.").extension(), "");
  EXPECT_EQ(p("/d/a.b.c").file_stem(), "a.b");
  EXPECT_EQ(p("/d/a.b.c").extension(), "c");
  EXPECT_EQ(p("/d/a.txt").with_extension("mvl").text(), "/d/a.mvl");
  EXPECT_EQ(p("/a/b/c.mvl").relative_to(p("/a/d")), "../b/c.mvl");
  EXPECT_EQ(p("/a").relative_to(p("/a/b/c")), "../..");
  EXPECT_EQ(p("/x").relative_to(SourcePath::root()), "x");
  EXPECT_EQ(p("/x/y").relative_to(p("/x/y")), "");
  EXPECT_EQ(p("/a/b").as_rootless(), "a/b");
  EXPECT_EQ(SourcePath::check_component(".."), "..");
  EXPECT_EQ(SourcePath::check_component("a\\b"), "\\");
  EXPECT_FALSE(SourcePath::check_component("a.b"));
  EXPECT_EQ(invalid_component_message("a\"b"), "path contains invalid component `\"a\\\"b\"`");
}

TEST(FileId, InterningIsStableAcrossThreads) {
  auto pkg = PackageSpecification::parse("@local/letters:1.2.0");
  ASSERT_TRUE(pkg);
  const FileRecord in_project{std::nullopt, p("/fileid-test/main.mvl")};
  const FileRecord in_package{*pkg, p("/fileid-test/main.mvl")};
  std::vector<FileIdValue> ids(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < ids.size(); ++i)
    threads.emplace_back([&, i] { ids[i] = FileId::intern(i % 2 ? in_package : in_project).value(); });
  for (auto& t : threads) t.join();
  for (std::size_t i = 2; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i % 2]);
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[0], 0);
  const FileId id = FileId::intern(in_package);
  EXPECT_EQ(id.get(), in_package);
  EXPECT_EQ(id.debug(), "@local/letters:1.2.0\"/fileid-test/main.mvl\"");
  EXPECT_EQ(FileId::intern(in_project).debug(), "\"/fileid-test/main.mvl\"");
}

}  // namespace
}  // namespace morvel
