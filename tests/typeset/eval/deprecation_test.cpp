// A deprecated binding still works when read, and warns once per place.
#include <gtest/gtest.h>

#include "typeset/eval/eval.hpp"
#include "typeset/eval/memory_world.hpp"

namespace morvel {
namespace {

struct Evaluation {
  MemoryWorld world;
  Sink sink;
  Route route;
  std::size_t depth = 0;
  Engine engine{world, standard_library(), sink, route, &depth, nullptr};
};

Scope with_deprecated(std::optional<std::string> until) {
  Binding b;
  b.value = Value(20);
  b.deprecation = std::make_shared<const Deprecation>(Deprecation{"`old` is deprecated, use `new` instead", until});
  Scope scope;
  scope.bind("old", b);
  Scope module_scope;
  module_scope.bind("old", b);
  Binding m;
  m.value = Value(make_module("lib", std::move(module_scope)));
  scope.bind("lib", m);
  return scope;
}

TEST(Deprecation, ReadingWarnsOncePerPlaceAndStillGivesTheValue) {
  Evaluation e;
  auto v = eval_text(e.engine, "old + old + lib.old", Span::detached(), EvalMode::Code, with_deprecated("0.15"));
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->as<std::int64_t>(), 60);
  // The evaluated text has one place, so the three reads give one warning.
  ASSERT_EQ(e.sink.warnings().size(), 1u);
  const auto& w = e.sink.warnings()[0];
  EXPECT_EQ(w.severity, Severity::Warning);
  EXPECT_EQ(w.message, "`old` is deprecated, use `new` instead");
  EXPECT_EQ(w.hints, std::vector<std::string>{"it will be removed in Morvel 0.15"});
}

TEST(Deprecation, WithoutAVersionTheWarningHasNoHint) {
  Evaluation e;
  ASSERT_TRUE(eval_text(e.engine, "old", Span::detached(), EvalMode::Code, with_deprecated(std::nullopt)));
  ASSERT_EQ(e.sink.warnings().size(), 1u);
  EXPECT_TRUE(e.sink.warnings()[0].hints.empty());
}

}  // namespace
}  // namespace morvel
