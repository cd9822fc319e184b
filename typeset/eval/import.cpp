// Imports and includes: files are resolved against the importing file and
// evaluated on a route that refuses cycles.
#include "typeset/eval/eval.hpp"
#include "typeset/eval/vm.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/func.hpp"
#include "typeset/library/library.hpp"
#include "typeset/library/loading/loaded.hpp"

namespace morvel {

namespace {

using SK = SyntaxKind;

SourceResult<Module> import_file(EvalState& state, std::string_view path, Span span) {
  std::optional<FileId> resolved;
  if (path.starts_with("@")) {
    auto spec = PackageSpecification::parse(path);
    if (!spec) return fail_at(span, spec.error());
    resolved = FileId::intern(FileRecord{*spec, SourcePath::from_normalized("/")});
  } else {
    MV_TRY(in_root, at(span, resolve_path(path, span)));
    resolved = in_root;
  }
  const FileId id = *resolved;
  if (state.engine.route.contains(id.value())) return fail_at(span, "cyclic import");
  auto source = state.engine.read_source(id);
  if (!source) return fail_at(span, source.error().message());
  auto module = eval(state.engine.world, state.engine.library, state.engine.sink, state.engine.route, *source,
                     state.engine.reads);
  if (!module) return std::unexpected(std::move(module.error()));
  return std::move(*module);
}

SourceResult<Value> import_source(EvalState& state, ast::Expr source) {
  MV_TRY(v, eval_expr(state, source));
  const Span span = source.to_untyped().span();
  if (v.is(Kind::Str)) {
    MV_TRY(m, import_file(state, v.as<Str>().view(), span));
    return Value(std::move(m));
  }
  return v;
}

// The bindings that can be imported from a value.
SourceResult<const Scope*> scope_of(const Value& v, Span span) {
  switch (v.kind()) {
    case Kind::Module: return &v.as<Module>().record().scope;
    case Kind::Func: {
      const auto& r = v.as<Func>().record();
      if (r.form == FuncRecord::Form::Closure) return fail_at(span, "cannot import from user-defined functions");
      static const Scope empty;
      if (r.form == FuncRecord::Form::Native && r.native->scope) return r.native->scope();
      return &empty;
    }
    case Kind::Type: {
      static const Scope empty;
      return &empty;
    }
    default:
      return fail_at(span, "expected module, function, or type, found " + std::string(long_name(v)));
  }
}

}  // namespace

SourceResult<Value> eval_import(EvalState& state, ast::ModuleImport import) {
  const auto source_expr = import.source();
  const Span span = source_expr.to_untyped().span();
  MV_TRY(source, import_source(state, source_expr));
  if (!(source.is(Kind::Module) || source.is(Kind::Func) || source.is(Kind::Type)))
    return fail_at(span, "expected path, module, function, or type, found " + std::string(long_name(source)));
  const auto imports = import.imports();
  if (auto rename = import.rename()) {
    if (source_expr.kind() == SK::Ident && source_expr.to_untyped().text() == rename->get())
      state.engine.sink.warn(SourceDiagnostic::warning(rename->to_untyped().span(),
                                                       "unnecessary import rename to same name"));
    state.define(rename->to_untyped(), source);
  } else if (!imports) {
    auto name = import.import_name();
    if (!name) {
      switch (name.error()) {
        case ast::ImportNameError::Dynamic: return fail_at(span, "dynamic import requires an explicit name");
        case ast::ImportNameError::PathInvalid:
        case ast::ImportNameError::PackageInvalid:
          return fail_at(span, HintedString("module name would not be a valid identifier",
                                            {"you can rename the import with `as`"}));
      }
    }
    state.define(*name, source_expr.to_untyped().span(), source);
  }
  if (!imports) return Value();
  MV_TRY(scope, scope_of(source, span));
  if (imports->wildcard) {
    for (const auto& [name, binding] : scope->entries()) state.define(name, span, binding.value);
    return Value();
  }
  if (!imports->items) return Value();
  Diags errors;
  for (const auto& item : imports->items->items()) {
    const Scope* current = scope;
    const auto path = item.path().segments();
    const Binding* found = nullptr;
    for (std::size_t i = 0; i < path.size(); ++i) {
      found = current->get(path[i].get());
      if (!found) {
        errors.push_back(SourceDiagnostic::error(path[i].to_untyped().span(), "unresolved import"));
        break;
      }
      if (i + 1 < path.size()) {
        if (!found->value.is(Kind::Module)) {
          errors.push_back(SourceDiagnostic::error(
              path[i].to_untyped().span(),
              "expected module, found " + std::string(long_name(found->value))));
          found = nullptr;
          break;
        }
        current = &found->value.as<Module>().record().scope;
      }
    }
    if (!found) continue;
    if (item.aliased && item.bound_name().get() == item.imported_name().get())
      state.engine.sink.warn(SourceDiagnostic::warning(item.bound_name().to_untyped().span(),
                                                       "unnecessary import rename to same name"));
    state.define(item.bound_name().to_untyped(), found->value);
  }
  if (!errors.empty()) return std::unexpected(std::move(errors));
  return Value();
}

SourceResult<Value> eval_include(EvalState& state, ast::ModuleInclude include) {
  const auto source_expr = include.source();
  MV_TRY(source, import_source(state, source_expr));
  if (!source.is(Kind::Module))
    return fail_at(source_expr.to_untyped().span(), "expected path or module, found " + std::string(long_name(source)));
  const auto& content = source.as<Module>().record().content;
  return Value(content.valid() ? content : empty_content());
}

}  // namespace morvel
