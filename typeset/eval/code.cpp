// Expression dispatch and the code expressions evaluated here: literals,
// identifiers, arrays, dictionaries, blocks, operators and field access.
#include <cmath>

#include "typeset/eval/vm.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/library.hpp"

namespace morvel {

namespace {

using Result = SourceResult<Value>;
using SK = SyntaxKind;

double finite(double v) { return std::isnan(v) ? 0.0 : v; }

Value eval_numeric(ast::Numeric n) {
  auto [v, unit] = n.get();
  switch (unit) {
    case ast::Unit::Pt: return Length{finite(v * 127), 0};
    case ast::Unit::Mm: return Length{finite(v * 360), 0};
    case ast::Unit::Cm: return Length{finite(v * 3600), 0};
    case ast::Unit::In: return Length{finite(v * 9144), 0};
    case ast::Unit::Rad: return Angle{finite(v)};
    case ast::Unit::Deg: return Angle{finite(v * 0.017453292519943295)};
    case ast::Unit::Em: return Length{0, finite(v)};
    case ast::Unit::Fr: return Fr{finite(v)};
    case ast::Unit::Percent: return Ratio{finite(v / 100)};
  }
  return Value();
}

Result eval_ident(EvalState& state, const SyntaxNode& node) {
  auto b = state.scopes.get(node.text(), false);
  if (!b) return fail_at(node.span(), std::move(b.error()));
  warn_if_deprecated(state.engine.sink, node.span(), **b);
  return (*b)->value;
}

Result eval_array(EvalState& state, ast::Array array) {
  std::vector<Value> out;
  bool fresh = true;
  const auto items = array.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    if (item.kind != ast::ItemKind::Spread) {
      MV_TRY(v, eval_expr(state, *ast::Expr::cast(*item.node)));
      out.push_back(std::move(v));
      fresh = false;
      continue;
    }
    const auto spread = *ast::Spread::cast(*item.node);
    MV_TRY(v, eval_expr(state, spread.expr()));
    if (v.is(Kind::None)) continue;
    if (v.is(Kind::Array)) {
      for (auto& x : v.as_mut<Array>().take()) out.push_back(std::move(x));
      fresh = false;
      continue;
    }
    HintedString e("cannot spread " + std::string(long_name(v)) + " into array");
    if (v.is(Kind::Dict) && fresh) {
      bool all_dicts = true;
      for (std::size_t j = i + 1; j < items.size() && all_dicts; ++j) {
        if (items[j].kind != ast::ItemKind::Spread) {
          all_dicts = false;
          break;
        }
        auto w = eval_expr(state, ast::Spread::cast(*items[j].node)->expr());
        all_dicts = w && w->is(Kind::Dict);
      }
      if (all_dicts) {
        std::string text = array.to_untyped().full_text();
        if (auto p = text.find('('); p != std::string::npos) text.replace(p, 1, "(: ");
        e.hint("add a colon to create a dictionary instead: `" + text + "`");
      }
    }
    return fail_at(item.node->span(), std::move(e));
  }
  return Value(Array(std::move(out)));
}

Result eval_dict(EvalState& state, ast::Dict dict) {
  Dict out;
  Diags key_errors;
  for (const auto& item : dict.items()) {
    switch (item.kind) {
      case ast::ItemKind::Named: {
        auto named = *ast::Named::cast(*item.node);
        MV_TRY(v, eval_expr(state, named.expr()));
        out.insert(Str(named.name().get()), std::move(v));
        break;
      }
      case ast::ItemKind::Keyed: {
        auto keyed = *ast::Keyed::cast(*item.node);
        MV_TRY(k, eval_expr(state, keyed.key()));
        Str key;
        if (k.is(Kind::Str)) key = k.as<Str>();
        else if (k.is(Kind::Symbol)) key = k.as<Symbol>().text;
        else key_errors.push_back(SourceDiagnostic::error(keyed.key().to_untyped().span(), args::cast_error("string", k)));
        MV_TRY(v, eval_expr(state, keyed.expr()));
        out.insert(std::move(key), std::move(v));
        break;
      }
      case ast::ItemKind::Spread: {
        MV_TRY(v, eval_expr(state, ast::Spread::cast(*item.node)->expr()));
        if (v.is(Kind::None)) break;
        if (!v.is(Kind::Dict))
          return fail_at(item.node->span(), "cannot spread " + std::string(long_name(v)) + " into dictionary");
        for (const auto& [key, value] : v.as<Dict>().entries()) out.insert(key, value);
        break;
      }
      default: break;
    }
  }
  if (!key_errors.empty()) return std::unexpected(std::move(key_errors));
  return Value(std::move(out));
}

Result eval_unary(EvalState& state, ast::Unary unary) {
  MV_TRY(v, eval_expr(state, unary.expr()));
  HintedResult<Value> r;
  switch (unary.op()) {
    case ast::UnOp::Pos: r = ops::pos(std::move(v)); break;
    case ast::UnOp::Neg: r = ops::neg(std::move(v)); break;
    case ast::UnOp::Not: r = ops::not_(std::move(v)); break;
  }
  return at(unary.to_untyped().span(), std::move(r));
}

Result eval_contextual(EvalState& state, ast::Contextual ctx) {
  (void)state;
  auto rec = std::make_shared<ClosureRecord>();
  rec->node = ctx.body().to_untyped();
  rec->file = state.file;
  const Span span = ctx.body().to_untyped().span();
  Func f = closure_func(std::move(rec), span);
  return Value(make_element(elements::kContext, {{"func", Value(std::move(f))}}, span));
}

}  // namespace

thread_local std::uint64_t* StepBudget::current_ = nullptr;

Result eval_expr(EvalState& state, ast::Expr expr) {
  const SyntaxNode& node = expr.to_untyped();
  const Span span = node.span();
  if (!StepBudget::take()) return fail_at(span, "evaluation step limit reached");
  Result r;
  switch (expr.kind()) {
    case SK::None: return Value();
    case SK::Auto: return Value(AutoValue{});
    case SK::Bool: return Value(ast::Bool::cast(node)->get());
    case SK::Int: return Value(ast::Int::cast(node)->get());
    case SK::Float: return Value(ast::Float::cast(node)->get());
    case SK::Numeric: return eval_numeric(*ast::Numeric::cast(node));
    case SK::Str: return Value(Str(ast::Str::cast(node)->get()));
    case SK::Ident: return eval_ident(state, node);
    case SK::CodeBlock: {
      state.scopes.enter();
      auto out = eval_code(state, ast::CodeBlock::cast(node)->body().items());
      state.scopes.exit();
      return out;
    }
    case SK::ContentBlock: {
      state.scopes.enter();
      auto out = eval_markup(state, ast::ContentBlock::cast(node)->body().items());
      state.scopes.exit();
      if (!out) return std::unexpected(std::move(out.error()));
      r = Value(std::move(*out));
      break;
    }
    case SK::Parenthesized: return eval_expr(state, ast::Parenthesized::cast(node)->expr());
    case SK::Array: return eval_array(state, *ast::Array::cast(node));
    case SK::Dict: return eval_dict(state, *ast::Dict::cast(node));
    case SK::Unary: return eval_unary(state, *ast::Unary::cast(node));
    case SK::Binary: return eval_binary(state, *ast::Binary::cast(node));
    case SK::FieldAccess: r = eval_field_access(state, *ast::FieldAccess::cast(node)); break;
    case SK::FuncCall: r = eval_call(state, *ast::FuncCall::cast(node)); break;
    case SK::Closure: r = eval_closure_expr(state, *ast::Closure::cast(node)); break;
    case SK::LetBinding: return eval_let(state, *ast::LetBinding::cast(node));
    case SK::DestructAssignment: return eval_destruct_assign(state, *ast::DestructAssignment::cast(node));
    case SK::SetRule: return fail_at(span, "set is only allowed directly in code and content blocks");
    case SK::ShowRule: return fail_at(span, "show is only allowed directly in code and content blocks");
    case SK::Contextual: r = eval_contextual(state, *ast::Contextual::cast(node)); break;
    case SK::Conditional: return eval_conditional(state, *ast::Conditional::cast(node));
    case SK::WhileLoop: return eval_while(state, *ast::WhileLoop::cast(node));
    case SK::ForLoop: return eval_for(state, *ast::ForLoop::cast(node));
    case SK::ModuleImport: return eval_import(state, *ast::ModuleImport::cast(node));
    case SK::ModuleInclude: r = eval_include(state, *ast::ModuleInclude::cast(node)); break;
    case SK::LoopBreak:
    case SK::LoopContinue:
      if (!state.flow)
        state.flow = FlowSignal{expr.kind() == SK::LoopBreak ? FlowSignal::Kind::Break : FlowSignal::Kind::Continue,
                                span, std::nullopt, false};
      return Value();
    case SK::FuncReturn: {
      auto ret = *ast::FuncReturn::cast(node);
      std::optional<Value> value;
      if (auto body = ret.body()) {
        MV_TRY(v, eval_expr(state, *body));
        value = std::move(v);
      }
      if (!state.flow) state.flow = FlowSignal{FlowSignal::Kind::Return, span, std::move(value), false};
      return Value();
    }
    case SK::Equation: case SK::Math: case SK::MathText: case SK::MathIdent: case SK::MathFieldAccess:
    case SK::MathShorthand: case SK::MathAlignPoint: case SK::MathCall: case SK::MathDelimited: case SK::MathAttach:
    case SK::MathPrimes: case SK::MathFrac: case SK::MathRoot: r = eval_math_expr(state, expr); break;
    default: r = eval_markup_expr(state, expr); break;
  }
  if (!r) return r;
  if (r->is(Kind::Content)) return Value(content_spanned(std::move(r->as_mut<Content>()), span));
  if (r->is(Kind::Func) && r->as<Func>().span().is_detached()) r->as_mut<Func>().set_span(span);
  return r;
}

// ---- operators, access paths and assignment ----

namespace {

using BinFn = HintedResult<Value> (*)(Value, Value);

BinFn binary_fn(ast::BinOp op) {
  switch (op) {
    case ast::BinOp::Add: case ast::BinOp::AddAssign: return ops::add;
    case ast::BinOp::Sub: case ast::BinOp::SubAssign: return ops::sub;
    case ast::BinOp::Mul: case ast::BinOp::MulAssign: return ops::mul;
    case ast::BinOp::Div: case ast::BinOp::DivAssign: return ops::div;
    case ast::BinOp::And: return ops::and_;
    case ast::BinOp::Or: return ops::or_;
    case ast::BinOp::Eq: return ops::eq;
    case ast::BinOp::Neq: return ops::neq;
    case ast::BinOp::Lt: return ops::lt;
    case ast::BinOp::Leq: return ops::leq;
    case ast::BinOp::Gt: return ops::gt;
    case ast::BinOp::Geq: return ops::geq;
    case ast::BinOp::In: return ops::in;
    case ast::BinOp::NotIn: return ops::not_in;
    case ast::BinOp::Assign: return nullptr;
  }
  return nullptr;
}

}  // namespace

SourceResult<Value*> resolve_place(EvalState& state, ast::Expr expr) {
  const SyntaxNode& node = expr.to_untyped();
  switch (expr.kind()) {
    case SK::Ident: {
      auto b = state.scopes.get_mut(node.text());
      if (!b) return fail_at(node.span(), std::move(b.error()));
      auto w = (*b)->write();
      if (!w) return fail_at(node.span(), std::move(w.error()));
      return *w;
    }
    case SK::Parenthesized: return resolve_place(state, ast::Parenthesized::cast(node)->expr());
    case SK::FieldAccess: {
      auto access = *ast::FieldAccess::cast(node);
      MV_TRY(target, resolve_place(state, access.target()));
      const auto field = access.field().get();
      if (target->is(Kind::Dict)) {
        auto& d = target->as_mut<Dict>();
        if (Value* v = d.find_mut(field)) return v;
        return fail_at(node.span(),
                       HintedString("dictionary does not contain key " + repr_text::str(field),
                                    {"use `insert` to add or update values"}));
      }
      return fail_at(access.field().to_untyped().span(),
                     HintedString("fields on " + std::string(long_name(*target)) + " are not yet mutable",
                                  {"try creating a new " + std::string(long_name(*target)) +
                                   " with the updated field value instead"}));
    }
    case SK::FuncCall: {
      auto call = *ast::FuncCall::cast(node);
      auto callee = call.callee();
      if (auto access = callee.as<ast::FieldAccess>(); access && access->field().get() == "at") {
        auto items = call.args().items();
        if (items.size() == 1 && items[0].kind == ast::ItemKind::Positional) {
          MV_TRY(key, eval_expr(state, *ast::Expr::cast(*items[0].node)));
          MV_TRY(target, resolve_place(state, access->target()));
          if (target->is(Kind::Array) && key.is(Kind::Int)) {
            auto& items_mut = target->as_mut<Array>().make_mut();
            const auto n = static_cast<std::int64_t>(items_mut.size());
            std::int64_t i = key.as<std::int64_t>();
            if (i < 0) i += n;
            if (i < 0 || i >= n)
              return fail_at(node.span(), "array index out of bounds (index: " +
                                              std::to_string(key.as<std::int64_t>()) + ", len: " + std::to_string(n) + ")");
            return &items_mut[static_cast<std::size_t>(i)];
          }
          if (target->is(Kind::Dict) && key.is(Kind::Str)) {
            if (Value* v = target->as_mut<Dict>().find_mut(key.as<Str>().view())) return v;
            return fail_at(node.span(), HintedString("dictionary does not contain key " +
                                                         repr_text::str(key.as<Str>().view()),
                                                     {"use `insert` to add or update values"}));
          }
        }
      }
      return fail_at(node.span(), "cannot mutate a temporary value");
    }
    default: return fail_at(node.span(), "cannot mutate a temporary value");
  }
}

SourceResult<Value> eval_binary(EvalState& state, ast::Binary binary) {
  const auto op = binary.op();
  const Span span = binary.to_untyped().span();
  if (op == ast::BinOp::Assign || op == ast::BinOp::AddAssign || op == ast::BinOp::SubAssign ||
      op == ast::BinOp::MulAssign || op == ast::BinOp::DivAssign) {
    MV_TRY(rhs, eval_expr(state, binary.rhs()));
    const auto lhs_expr = binary.lhs();
    if (op == ast::BinOp::Assign && lhs_expr.kind() == SK::FieldAccess) {
      // Assigning a missing key of a dictionary inserts it.
      auto access = *lhs_expr.as<ast::FieldAccess>();
      MV_TRY(target, resolve_place(state, access.target()));
      if (target->is(Kind::Dict)) {
        target->as_mut<Dict>().insert(Str(access.field().get()), std::move(rhs));
        return Value();
      }
    }
    MV_TRY(place, resolve_place(state, lhs_expr));
    if (op == ast::BinOp::Assign) {
      *place = std::move(rhs);
      return Value();
    }
    auto r = binary_fn(op)(std::move(*place), std::move(rhs));
    if (!r) {
      *place = Value();
      return fail_at(span, std::move(r.error()));
    }
    *place = std::move(*r);
    return Value();
  }
  MV_TRY(lhs, eval_expr(state, binary.lhs()));
  if (op == ast::BinOp::And && lhs.is(Kind::Bool) && !lhs.as<bool>()) return Value(false);
  if (op == ast::BinOp::Or && lhs.is(Kind::Bool) && lhs.as<bool>()) return Value(true);
  MV_TRY(rhs, eval_expr(state, binary.rhs()));
  return at(span, binary_fn(op)(std::move(lhs), std::move(rhs)));
}

SourceResult<Value> eval_field_access(EvalState& state, ast::FieldAccess access) {
  MV_TRY(target, eval_expr(state, access.target()));
  return field_of(target, access.field().get(), access.field().to_untyped().span(), access.to_untyped().span(),
                  state.engine.sink);
}

SourceResult<Value> field_of(const Value& target, std::string_view field, Span fspan, Span whole, Sink& sink) {
  switch (target.kind()) {
    case Kind::Dict: {
      if (const Value* v = target.as<Dict>().find(field)) return *v;
      return fail_at(fspan, "dictionary does not contain key " + repr_text::str(field));
    }
    case Kind::Module: {
      if (const Binding* b = target.as<Module>().record().scope.get(field)) {
        warn_if_deprecated(sink, fspan, *b);
        return b->value;
      }
      const auto& name = target.as<Module>().name();
      if (name.empty()) return fail_at(fspan, "module does not contain `" + std::string(field) + "`");
      return fail_at(fspan, "module `" + std::string(name.view()) + "` does not contain `" + std::string(field) + "`");
    }
    case Kind::Func: {
      const auto& f = target.as<Func>();
      const auto& r = f.record();
      if (r.form == FuncRecord::Form::Closure)
        return fail_at(fspan, "cannot access fields on user-defined functions");
      if (r.form == FuncRecord::Form::Native && r.native->scope)
        if (const Binding* b = r.native->scope()->get(field)) return b->value;
      if (auto name = f.name())
        return fail_at(fspan, "function `" + std::string(*name) + "` does not contain field `" + std::string(field) + "`");
      return fail_at(fspan, "function does not contain field `" + std::string(field) + "`");
    }
    case Kind::Args: return at(whole, args::named_field(target.as<Args>(), field));
    case Kind::Content: {
      auto v = content_field(target.as<Content>(), field);
      if (!v) return fail_at(fspan, std::move(v.error()));
      return std::move(*v);
    }
    case Kind::Version: {
      const auto& c = target.as<Version>().components();
      const std::size_t i = field == "major" ? 0 : field == "minor" ? 1 : field == "patch" ? 2 : 99;
      if (i < c.size()) return Value(static_cast<std::int64_t>(c[i]));
      return fail_at(fspan, "unknown version component");
    }
    case Kind::Length: {
      const auto& l = target.as<Length>();
      if (field == "em") return Value(l.em);
      if (field == "abs") return Value(Length{l.abs, 0});
      return fail_at(fspan, "length does not contain field " + repr_text::str(field));
    }
    case Kind::Relative: {
      const auto& r = target.as<Rel>();
      if (field == "ratio") return Value(Ratio{r.ratio});
      if (field == "length") return Value(r.len);
      return fail_at(fspan, "relative length does not contain field " + repr_text::str(field));
    }
    case Kind::Type: {
      const auto* t = target.as<TypeRef>().record;
      if (const Scope* scope = type_scope(*t))
        if (const Binding* b = scope->get(field)) return b->value;
      return fail_at(fspan, "type " + std::string(t->name) + " does not contain field `" + std::string(field) + "`");
    }
    default: return fail_at(fspan, "cannot access fields on type " + std::string(long_name(target)));
  }
}

// ---- joining the values of a code sequence ----

SourceResult<Value> eval_code(EvalState& state, const std::vector<ast::Expr>& exprs, std::size_t from) {
  Value out;
  for (std::size_t i = from; i < exprs.size(); ++i) {
    const auto expr = exprs[i];
    const Span span = expr.to_untyped().span();
    Value v;
    if (expr.kind() == SK::SetRule || expr.kind() == SK::ShowRule) {
      MV_TRY(styles, eval_rule(state, expr));
      MV_TRY(rest, eval_code(state, exprs, i + 1));
      Content body = rest.is(Kind::Content) ? rest.as<Content>() : display(rest);
      v = Value(content_styled(std::move(body), std::move(styles)));
      auto joined = ops::join(std::move(out), std::move(v));
      if (!joined) return fail_at(span, std::move(joined.error()));
      return std::move(*joined);
    }
    MV_TRY(value, eval_expr(state, expr));
    if (state.flow && state.flow->kind == FlowSignal::Kind::Return && state.flow->value &&
        !state.flow->conditional && !out.is(Kind::None) && out.is(Kind::Content)) {
      auto w = SourceDiagnostic::warning(state.flow->span, "this return unconditionally discards the content before it");
      w.with_hint("try omitting the `return` to automatically join all values");
      state.engine.sink.warn(std::move(w));
    }
    auto joined = ops::join(std::move(out), std::move(value));
    if (!joined) return fail_at(span, std::move(joined.error()));
    out = std::move(*joined);
    if (state.flow) break;
  }
  return out;
}

}  // namespace morvel
