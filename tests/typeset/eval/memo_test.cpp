// Module evaluation is memoised: an unchanged source with unchanged imports
// is a lookup; a change to the source or to an import evaluates again.
#include <gtest/gtest.h>

#include "typeset/eval/eval.hpp"
#include "typeset/eval/memory_world.hpp"
#include "typeset/library/foundations/content.hpp"

namespace morvel {
namespace {

std::string text_of(const SourceResult<Module>& m) {
  EXPECT_TRUE(m.has_value());
  return m ? content_plain_text(m->record().content) : "";
}

TEST(EvalMemo, SecondEvaluationIsALookupUntilASourceOrImportChanges) {
  MemoryWorld world("/memo/main.mvl");
  world.set("/memo/main.mvl", "#import \"lib.mvl\": x\n#let is = 1\n#x");
  world.set("/memo/lib.mvl", "#let x = 1 + 1");
  eval_memo_clear();
  Sink first;
  EXPECT_EQ(text_of(eval_main(world, first)), "2");
  const auto after_first = eval_memo_stats();
  EXPECT_EQ(after_first.misses, 2u);  // main and lib

  Sink second;
  EXPECT_EQ(text_of(eval_main(world, second)), "2");
  EXPECT_EQ(eval_memo_stats().hits, after_first.hits + 1);
  EXPECT_EQ(eval_memo_stats().misses, after_first.misses);
  // The warnings of the cached evaluation are given again.
  ASSERT_EQ(second.warnings().size(), 1u);
  EXPECT_EQ(second.warnings()[0].message, first.warnings()[0].message);

  world.set("/memo/lib.mvl", "#let x = 3");
  Sink third;
  EXPECT_EQ(text_of(eval_main(world, third)), "3");

  world.set("/memo/main.mvl", "#import \"lib.mvl\": x\n#(x * 2)");
  Sink fourth;
  EXPECT_EQ(text_of(eval_main(world, fourth)), "6");
}

TEST(EvalMemo, ACachedModuleIsEvaluatedAgainWhenAnyFileItReadChanges) {
  MemoryWorld world("/deps/main.mvl");
  world.set("/deps/main.mvl", "#import \"a.mvl\": x\n#x #json(\"case.json\").name #read(\"note.txt\")");
  world.set("/deps/a.mvl", "#import \"b.mvl\": y\n#let x = y");
  world.set("/deps/b.mvl", "#let y = 1");
  world.set("/deps/case.json", "{\"name\": \"Meier\"}");
  world.set("/deps/note.txt", "first");
  eval_memo_clear();
  Sink sink;
  EXPECT_EQ(text_of(eval_main(world, sink)), "1 Meier first");
  EXPECT_EQ(text_of(eval_main(world, sink)), "1 Meier first");

  // An import of an import, a data file and a text file each count.
  world.set("/deps/b.mvl", "#let y = 2");
  EXPECT_EQ(text_of(eval_main(world, sink)), "2 Meier first");
  world.set("/deps/case.json", "{\"name\": \"Schulz\"}");
  EXPECT_EQ(text_of(eval_main(world, sink)), "2 Schulz first");
  world.set("/deps/note.txt", "second");
  EXPECT_EQ(text_of(eval_main(world, sink)), "2 Schulz second");
}

TEST(EvalMemo, AFileThatWasMissingIsReadOnceItExists) {
  MemoryWorld world("/late/main.mvl");
  world.set("/late/main.mvl", "#read(\"later.txt\")");
  eval_memo_clear();
  Sink sink;
  EXPECT_FALSE(eval_main(world, sink).has_value());
  world.set("/late/later.txt", "now");
  EXPECT_EQ(text_of(eval_main(world, sink)), "now");
}

}  // namespace
}  // namespace morvel
