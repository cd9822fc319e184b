// Calls: evaluating the callee and the arguments, method calls on values,
// dispatch by function kind within the depth limit, and closures.
#include "typeset/eval/vm.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/library.hpp"
#include "typeset/library/methods.hpp"

namespace morvel {

namespace {

using Result = SourceResult<Value>;
using SK = SyntaxKind;

SourceResult<Args> eval_args(EvalState& state, ast::Args node) {
  std::vector<Arg> items;
  for (const auto& item : node.items()) MV_CHECK(eval_arg_item(state, item, items));
  return Args(node.to_untyped().span(), std::move(items));
}

// Names the closure body uses from outside, copied from the local scopes.
void collect_captures(const EvalState& state, const SyntaxNode& node, Scope& out) {
  if (node.kind() == SK::Ident || node.kind() == SK::MathIdent) {
    const auto name = node.text();
    if (out.get(name)) return;
    bool done = false;
    state.scopes.for_each_local([&](const Scope& s) {
      if (done) return;
      if (const Binding* b = s.get(name)) {
        out.bind(name, b->capture(BindingKind::CapturedByFunction));
        done = true;
      }
    });
    return;
  }
  for (const auto& c : node.children()) collect_captures(state, c, out);
}

Result construct_element(Engine&, const ElementKind& kind, Args& a) {
  auto r = std::make_shared<ContentRecord>();
  r->kind = &kind;
  r->fields.resize(kind.fields.size());
  r->span = a.span;
  for (std::size_t i = 0; i < kind.fields.size(); ++i) {
    const auto& f = kind.fields[i];
    if (f.positional) {
      if (auto arg = args::eat(a)) {
        r->fields[i] = std::move(arg->value);
      } else if (&kind == &elements::kLink && f.name == "body" && r->fields[0] && r->fields[0]->is(Kind::Str)) {
        r->fields[i] = Value(link_text_from_url(r->fields[0]->as<Str>().view()));
      } else if (f.required) {
        return args::missing_argument(a, f.name);
      }
    } else if (auto arg = args::named(a, f.name)) {
      r->fields[i] = std::move(arg->value);
    }
  }
  for (std::size_t i = 0; i < kind.fields.size(); ++i)
    if (r->fields[i] && r->fields[i]->is(Kind::Str) && kind.fields[i].name == "body")
      r->fields[i] = Value(text_content(r->fields[i]->as<Str>()));
  MV_CHECK(args::finish(a));
  return Value(Content(std::move(r)));
}

Result call_closure(Engine& engine, const Func& func, const ClosureRecord& closure, Args args) {
  EvalState state{engine, ScopeStack(&engine.library, closure.captured), std::nullopt, closure.file, false};
  state.scopes.enter();
  if (closure.name) state.define(*closure.name, func.span(), Value(func));
  const auto node = *ast::Closure::cast(closure.node);
  std::size_t default_index = 0;
  std::size_t given = 0;
  for (const auto& a : args.items()) given += !a.name;
  bool sink = false;
  std::optional<ast::Ident> sink_name;
  std::vector<Arg> sunk;
  for (const auto& param : node.params().children()) {
    switch (param.kind) {
      case ast::ItemKind::Pattern: {
        auto pattern = *ast::Pattern::cast(*param.node);
        std::string what = pattern.kind() == ast::PatternKind::Normal ? std::string(param.node->text()) : "pattern parameter";
        auto arg = args::eat(args);
        if (!arg) return args::missing_argument(args, what);
        MV_CHECK(destructure(state, pattern, std::move(arg->value)));
        break;
      }
      case ast::ItemKind::Named: {
        auto named = *ast::Named::cast(*param.node);
        const auto name = named.name().get();
        Value v = closure.defaults[default_index++];
        if (auto arg = args::named(args, name)) v = std::move(arg->value);
        state.define(named.name().to_untyped(), std::move(v));
        break;
      }
      case ast::ItemKind::Spread: {
        sink = true;
        sink_name = ast::Spread::cast(*param.node)->sink_name();
        if (given >= closure.num_pos_params) {
          MV_TRY(taken, args::take_positional(args, given - closure.num_pos_params));
          sunk = std::move(taken);
        }
        break;
      }
      default: break;
    }
  }
  if (sink) {
    Args rest = args::take_all(args);
    for (auto& a : sunk) rest.make_mut().push_back(std::move(a));
    if (sink_name) state.define(sink_name->to_untyped(), Value(std::move(rest)));
  }
  MV_CHECK(args::finish(args));
  MV_TRY(out, eval_expr(state, node.body()));
  if (state.flow) {
    auto flow = std::move(*state.flow);
    if (flow.kind != FlowSignal::Kind::Return) return std::unexpected(Diags{flow.forbidden()});
    if (flow.value) return std::move(*flow.value);
  }
  return out;
}

}  // namespace

SourceResult<std::monostate> eval_arg_item(EvalState& state, const ast::Item& item, std::vector<Arg>& items) {
  const Span span = item.node->span();
  switch (item.kind) {
    case ast::ItemKind::Positional: {
      MV_TRY(v, eval_expr(state, *ast::Expr::cast(*item.node)));
      items.push_back(Arg{span, std::nullopt, std::move(v), span});
      break;
    }
    case ast::ItemKind::Named: {
      auto named = *ast::Named::cast(*item.node);
      const auto expr = named.expr();
      MV_TRY(v, eval_expr(state, expr));
      items.push_back(Arg{span, Str(named.name().get()), std::move(v), expr.to_untyped().span()});
      break;
    }
    case ast::ItemKind::Spread: {
      MV_TRY(v, eval_expr(state, ast::Spread::cast(*item.node)->expr()));
      switch (v.kind()) {
        case Kind::None: break;
        case Kind::Array:
          for (auto& x : v.as_mut<Array>().take()) items.push_back(Arg{span, std::nullopt, std::move(x), span});
          break;
        case Kind::Dict:
          for (const auto& [k, x] : v.as<Dict>().entries()) items.push_back(Arg{span, k, x, span});
          break;
        case Kind::Args:
          for (const auto& a : v.as<Args>().items()) items.push_back(a);
          break;
        default: return fail_at(span, "cannot spread " + std::string(long_name(v)));
      }
      break;
    }
    default: break;
  }
  return std::monostate{};
}

SourceResult<Value> func_call(Engine& engine, const Func& func, Args args) {
  if (*engine.call_depth >= Route::kMaxCallDepth) return fail_at(args.span, "maximum function call depth exceeded");
  ++*engine.call_depth;
  struct Leave {
    std::size_t* depth;
    ~Leave() { --*depth; }
  } leave{engine.call_depth};
  const auto& r = func.record();
  switch (r.form) {
    case FuncRecord::Form::Native: {
      MV_TRY(v, r.native->entry(engine, args));
      MV_CHECK(args::finish(args));
      return v;
    }
    case FuncRecord::Form::Element: return construct_element(engine, *r.element, args);
    case FuncRecord::Form::Closure: return call_closure(engine, func, *r.closure, std::move(args));
    case FuncRecord::Form::With: {
      Args all = r.applied;
      auto& items = all.make_mut();
      for (auto& a : args.make_mut()) items.push_back(std::move(a));
      all.span = args.span;
      return func_call(engine, r.inner, std::move(all));
    }
  }
  return Value();
}

namespace {

SourceResult<Func> callable(const Value& v, Span span) { return at(span, func_from_value(v)); }

}  // namespace

namespace {

// Why a field of a value cannot be called as a method.
HintedString not_a_method(const Value& target, std::string_view field, const SyntaxNode& callee, bool in_math) {
  const bool content = target.is(Kind::Content);
  const std::string kind_word = content ? "element" : "type";
  const std::string name(content ? target.as<Content>().record().kind->name : long_name(target));
  const std::string f(field);
  std::optional<Value> value;
  if (target.is(Kind::Dict)) {
    if (const Value* v = target.as<Dict>().find(field)) value = *v;
  } else if (target.is(Kind::Args)) {
    for (const auto& a : target.as<Args>().items())
      if (a.name && a.name->view() == field) value = a.value;
  } else if (content) {
    value = content_field_opt(target.as<Content>(), field);
  }
  if (!value) return HintedString(kind_word + " " + name + " has no method `" + f + "`");
  const std::string text = callee.full_text();
  HintedString e;
  const char* what = "field";
  if (target.is(Kind::Dict)) {
    e.message = "cannot directly call dictionary keys as functions";
    what = "key";
  } else if (target.is(Kind::Args)) {
    e.message = "cannot directly call named argument fields as functions";
    what = "argument";
  } else {
    e.message = "`" + f + "` is not a valid method for " + kind_word + " `" + name + "`";
  }
  if (value->is(Kind::Func))
    e.hint(std::string("to call the stored function, ") + (in_math ? "use code mode and " : "") +
           "wrap the field access in parentheses: `" + (in_math ? "#" : "") + "(" + text + ")(..)`");
  else if (in_math)
    e.hint("try adding a space before the parentheses");
  else
    e.hint("to access the `" + f + "` " + what + ", remove the function arguments: `" + text + "`");
  if (target.is(Kind::Dict))
    e.hint("dictionary keys cannot be used with method syntax as keys could conflict with built-in method names");
  if (target.is(Kind::Args))
    e.hint("named arguments cannot be used with method syntax as argument names could conflict with built-in method "
           "names");
  return e;
}

}  // namespace

SourceResult<Value> eval_field_call(EvalState& state, Value target, std::string_view field, Span field_span,
                                    const SyntaxNode& callee, Args args, bool in_math) {
  if (target.is(Kind::Module) || target.is(Kind::Type) || target.is(Kind::Symbol) ||
      (target.is(Kind::Func) && field != "with" && field != "where")) {
    MV_TRY(value, field_of(target, field, field_span, callee.span(), state.engine.sink));
    MV_TRY(func, callable(value, callee.span()));
    return func_call(state.engine, func, std::move(args));
  }
  if (auto r = call_method(state.engine, target, field, args, args.span)) return std::move(*r);
  return fail_at(callee.span(), not_a_method(target, field, callee, in_math));
}

SourceResult<Value> eval_call(EvalState& state, ast::FuncCall call) {
  const Span span = call.to_untyped().span();
  if (*state.engine.call_depth >= Route::kMaxCallDepth) return fail_at(span, "maximum function call depth exceeded");
  const auto callee = call.callee();
  if (auto access = callee.as<ast::FieldAccess>()) {
    const auto field = access->field().get();
    const Span field_span = access->field().to_untyped().span();
    if (is_mutating_method(field)) {
      MV_TRY(args, eval_args(state, call.args()));
      args.span = span;
      MV_TRY(place, resolve_place(state, access->target()));
      if (place->is(Kind::Array) || (place->is(Kind::Dict) && (field == "insert" || field == "remove"))) {
        if (auto r = call_method(state.engine, *place, field, args, span)) return std::move(*r);
      }
      return eval_field_call(state, *place, field, field_span, access->to_untyped(), std::move(args), false);
    }
    MV_TRY(target, eval_expr(state, access->target()));
    MV_TRY(args, eval_args(state, call.args()));
    args.span = span;
    return eval_field_call(state, std::move(target), field, field_span, access->to_untyped(), std::move(args), false);
  }
  MV_TRY(callee_value, eval_expr(state, callee));
  MV_TRY(func, callable(callee_value, callee.to_untyped().span()));
  MV_TRY(args, eval_args(state, call.args()));
  args.span = span;
  return func_call(state.engine, func, std::move(args));
}

SourceResult<Value> eval_closure_expr(EvalState& state, ast::Closure closure) {
  auto rec = std::make_shared<ClosureRecord>();
  rec->node = closure.to_untyped();
  rec->file = state.file;
  if (auto name = closure.name()) rec->name = std::string(name->get());
  for (const auto& param : closure.params().children()) {
    if (param.kind == ast::ItemKind::Named) {
      MV_TRY(v, eval_expr(state, ast::Named::cast(*param.node)->expr()));
      rec->defaults.push_back(std::move(v));
    } else if (param.kind == ast::ItemKind::Pattern) {
      ++rec->num_pos_params;
    }
  }
  collect_captures(state, closure.to_untyped(), rec->captured);
  return Value(closure_func(std::move(rec), Span::detached()));
}

}  // namespace morvel
