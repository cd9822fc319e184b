#include "typeset/eval/eval.hpp"

#include <mutex>
#include <unordered_map>

#include "typeset/eval/vm.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/syntax/parser.hpp"

namespace morvel {

// ---- engine services ----

std::string FileError::message() const {
  switch (kind) {
    case Kind::NotFound: return "file not found (searched at " + detail + ")";
    case Kind::AccessDenied: return "failed to load file (access denied)";
    case Kind::IsDirectory: return "failed to load file (is a directory)";
    case Kind::NotSource: return "not a Morvel source file";
    case Kind::InvalidUtf8: return "file is not valid UTF-8";
    case Kind::Other: return detail.empty() ? "failed to load file" : "failed to load file (" + detail + ")";
  }
  return "failed to load file";
}

bool FileRead::still_same(const World& world) const {
  if (as_source) {
    auto now = world.source(id);
    if (!now || !source) return !now && !source;
    return now->text().data() == source->text().data() || now->text() == source->text();
  }
  auto now = world.file(id);
  if (!now || !bytes) return !now && !bytes;
  return now->data == bytes->data || now->view() == bytes->view();
}

std::expected<Source, FileError> Engine::read_source(FileId id) {
  auto got = world.source(id);
  if (reads) reads->push_back(FileRead{id, true, got ? std::optional(*got) : std::nullopt, std::nullopt});
  return got;
}

std::expected<Bytes, FileError> Engine::read_file(FileId id) {
  auto got = world.file(id);
  if (reads) reads->push_back(FileRead{id, false, std::nullopt, got ? std::optional(*got) : std::nullopt});
  return got;
}

void Sink::warn(SourceDiagnostic diag) {
  if (!seen_.emplace(diag.span.raw(), diag.message).second) return;
  warnings_.push_back(std::move(diag));
}

bool Route::contains(FileIdValue id) const {
  for (const Route* r = this; r; r = r->outer)
    if (r->file && *r->file == id) return true;
  return false;
}

std::size_t Route::depth() const {
  std::size_t n = 0;
  for (const Route* r = this; r; r = r->outer) n += r->len;
  return n;
}

namespace {

SourceResult<Value> call_func_routine(Engine& engine, const Func& func, Args args) {
  return func_call(engine, func, std::move(args));
}

SourceResult<Value> eval_text_routine(Engine& engine, std::string_view text, Span span, int mode, Scope scope) {
  return eval_text(engine, text, span, static_cast<EvalMode>(mode), std::move(scope));
}

// ---- the memo of module evaluation ----

struct MemoEntry {
  Source source;
  std::vector<FileRead> reads;  // every file read, imports of imports included
  SourceResult<Module> result;
  std::vector<SourceDiagnostic> warnings;
};

struct Memo {
  std::mutex mutex;
  std::unordered_multimap<FileIdValue, MemoEntry> entries;
  EvalMemoStats stats;
};

Memo& memo() {
  static Memo m;
  return m;
}

bool same_text(const Source& a, const Source& b) {
  return a.text().data() == b.text().data() || a.text() == b.text();
}

// Whether the entry still holds: its source and every file read through
// the world are unchanged.
bool still_valid(const MemoEntry& e, const World& world, const Source& source) {
  if (!same_text(e.source, source)) return false;
  for (const auto& read : e.reads)
    if (!read.still_same(world)) return false;
  return true;
}

SourceResult<Module> eval_uncached(const World& world, const Library& library, Sink& sink, const Route& outer,
                                   const Source& source, std::vector<FileRead>& reads) {
  const Route route{&outer, source.id().value(), 0};
  std::size_t depth = 0;
  Engine engine{world, library, sink, route, &depth, &reads};
  EvalState state{engine, ScopeStack(&library), std::nullopt, source.id().value(), false};
  const auto& root = source.root();
  auto errors = root.errors();
  if (!errors.empty()) {
    Diags out;
    for (auto& e : errors) {
      SourceDiagnostic d = SourceDiagnostic::error(e.span, std::move(e.message));
      for (auto& h : e.hints) d.hints.push_back(std::move(h.message));
      out.push_back(std::move(d));
    }
    return std::unexpected(std::move(out));
  }
  auto markup = ast::Markup::cast(root);
  if (!markup) return fail_at(root.span(), "expected markup");
  MV_TRY(content, eval_markup(state, markup->items()));
  if (state.flow) return std::unexpected(Diags{state.flow->forbidden()});
  const auto& path = source.id().get().path;
  Str name(path.file_stem().value_or(""));
  return make_module(std::move(name), state.scopes.take_top(), std::move(content));
}

}  // namespace

const Library& standard_library() {
  static const Library lib = build_library(Routines{call_func_routine, eval_text_routine});
  return lib;
}

SourceResult<Module> eval(const World& world, const Library& library, Sink& sink, const Route& route,
                          const Source& source, std::vector<FileRead>* outer_reads) {
  if (StepBudget::active()) {
    std::vector<FileRead> reads;
    auto result = eval_uncached(world, library, sink, route, source, reads);
    if (outer_reads) outer_reads->insert(outer_reads->end(), reads.begin(), reads.end());
    return result;
  }
  auto& m = memo();
  const FileIdValue id = source.id().value();
  {
    std::lock_guard lock(m.mutex);
    auto [lo, hi] = m.entries.equal_range(id);
    for (auto it = lo; it != hi; ++it) {
      if (!still_valid(it->second, world, source)) continue;
      ++m.stats.hits;
      sink.extend(it->second.warnings);
      if (outer_reads) outer_reads->insert(outer_reads->end(), it->second.reads.begin(), it->second.reads.end());
      return it->second.result;
    }
    ++m.stats.misses;
  }
  Sink local;
  std::vector<FileRead> reads;
  auto result = eval_uncached(world, library, local, route, source, reads);
  sink.extend(local.warnings());
  if (outer_reads) outer_reads->insert(outer_reads->end(), reads.begin(), reads.end());
  // A failure that came from the route (a cycle or the depth) depends on who
  // imports, so only results that do not name the route are kept.
  std::lock_guard lock(m.mutex);
  auto [lo, hi] = m.entries.equal_range(id);
  for (auto it = lo; it != hi;) it = same_text(it->second.source, source) ? m.entries.erase(it) : std::next(it);
  if (m.entries.size() > 4096) m.entries.clear();
  bool keep = true;
  if (!result)
    for (const auto& d : result.error())
      if (d.message == "cyclic import") keep = false;
  if (keep) m.entries.emplace(id, MemoEntry{source, std::move(reads), result, local.warnings()});
  return result;
}

SourceResult<Module> eval_main(const World& world, Sink& sink, EvalLimits limits) {
  auto source = world.source(world.main());
  if (!source) return fail_at(Span::detached(), source.error().message());
  const Route root;
  if (limits.max_steps == 0) return eval(world, standard_library(), sink, root, *source);
  // A bounded evaluation neither reads nor fills the memo: its result
  // depends on the bound.
  std::uint64_t steps = limits.max_steps;
  StepBudget budget(&steps);
  std::vector<FileRead> reads;
  return eval_uncached(world, standard_library(), sink, root, *source, reads);
}

SourceResult<Value> eval_text(Engine& engine, std::string_view text, Span span, EvalMode mode, Scope scope) {
  SyntaxNode root = mode == EvalMode::Code ? parse_code(text) : mode == EvalMode::Markup ? parse(text) : parse_math(text);
  root.synthesize(span);
  auto errors = root.errors();
  if (!errors.empty()) {
    Diags out;
    for (auto& e : errors) out.push_back(SourceDiagnostic::error(span, std::move(e.message)));
    return std::unexpected(std::move(out));
  }
  EvalState state{engine, ScopeStack(&engine.library, std::move(scope)), std::nullopt, span.id(), false};
  SourceResult<Value> out;
  if (mode == EvalMode::Code) {
    out = eval_code(state, ast::Code::cast(root)->items());
  } else if (mode == EvalMode::Markup) {
    auto c = eval_markup(state, ast::Markup::cast(root)->items());
    if (!c) return std::unexpected(std::move(c.error()));
    out = Value(std::move(*c));
  } else {
    out = eval_math_expr(state, *ast::Expr::cast(root));
  }
  if (!out) return out;
  if (state.flow) return std::unexpected(Diags{state.flow->forbidden()});
  return out;
}

EvalMemoStats eval_memo_stats() {
  std::lock_guard lock(memo().mutex);
  return memo().stats;
}

void eval_memo_clear() {
  std::lock_guard lock(memo().mutex);
  memo().entries.clear();
  memo().stats = {};
}

}  // namespace morvel
