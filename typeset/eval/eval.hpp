#pragma once
// The entry of evaluation: a source becomes a module, its top-level
// bindings together with its content. Evaluating a source that is unchanged,
// and whose imports are unchanged, is a lookup in a process-wide memo.
#include <string_view>

#include "typeset/library/diag.hpp"
#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/scope.hpp"
#include "typeset/syntax/source.hpp"

namespace morvel {

enum class EvalMode { Code = 0, Markup = 1, Math = 2 };

// The standard library, whose routines reach this evaluator.
const Library& standard_library();

// Evaluates the source into a module (memoised). The files it read, its
// imports' included, are added to `outer_reads` when given.
SourceResult<Module> eval(const World& world, const Library& library, Sink& sink, const Route& route,
                          const Source& source, std::vector<FileRead>* outer_reads = nullptr);
// A bound on the work of one evaluation, for callers that run untrusted
// sources: every evaluated expression takes one step.
struct EvalLimits {
  std::uint64_t max_steps = 0;  // 0: no bound
};

// Evaluates the world's main source on a root route.
SourceResult<Module> eval_main(const World& world, Sink& sink, EvalLimits limits = {});
// Evaluates a string of code, markup or math with extra bindings; every
// node gets the given span.
SourceResult<Value> eval_text(Engine& engine, std::string_view text, Span span, EvalMode mode, Scope scope);

// The memo: how many evaluations it answered and how many it ran.
struct EvalMemoStats {
  std::size_t hits = 0;
  std::size_t misses = 0;
};
EvalMemoStats eval_memo_stats();
void eval_memo_clear();

}  // namespace morvel
