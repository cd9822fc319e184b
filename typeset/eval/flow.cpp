// Control flow (conditionals and loops) and bindings with destructuring.
#include "typeset/eval/vm.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

using Result = SourceResult<Value>;
using SK = SyntaxKind;

SourceResult<bool> condition(EvalState& state, ast::Expr expr) {
  MV_TRY(v, eval_expr(state, expr));
  if (v.is(Kind::Bool)) return v.as<bool>();
  return fail_at(expr.to_untyped().span(), args::cast_error("boolean", v));
}

void mark_conditional(EvalState& state) {
  if (state.flow && state.flow->kind == FlowSignal::Kind::Return) state.flow->conditional = true;
}

bool is_invariant(const SyntaxNode& node) {
  switch (node.kind()) {
    case SK::Ident: case SK::MathIdent: return false;
    case SK::FieldAccess: return is_invariant(ast::FieldAccess::cast(node)->target().to_untyped());
    default:
      for (const auto& c : node.children())
        if (!is_invariant(c)) return false;
      return true;
  }
}

bool can_diverge(const SyntaxNode& node) {
  if (node.kind() == SK::Break || node.kind() == SK::Return) return true;
  for (const auto& c : node.children())
    if (can_diverge(c)) return true;
  return false;
}

// Handles the signal after one iteration; true when the loop ends.
bool loop_signal(EvalState& state) {
  if (!state.flow) return false;
  switch (state.flow->kind) {
    case FlowSignal::Kind::Continue: state.flow.reset(); return false;
    case FlowSignal::Kind::Break: state.flow.reset(); return true;
    case FlowSignal::Kind::Return: return true;
  }
  return true;
}

void finish_loop(EvalState& state, std::optional<FlowSignal> saved) {
  if (saved) state.flow = std::move(saved);
  mark_conditional(state);
}

}  // namespace

SourceResult<Value> eval_conditional(EvalState& state, ast::Conditional cond) {
  MV_TRY(c, condition(state, cond.condition()));
  Value out;
  if (c) {
    MV_TRY(v, eval_expr(state, cond.if_body()));
    out = std::move(v);
  } else if (auto e = cond.else_body()) {
    MV_TRY(v, eval_expr(state, *e));
    out = std::move(v);
  }
  mark_conditional(state);
  return out;
}

SourceResult<Value> eval_while(EvalState& state, ast::WhileLoop loop) {
  auto saved = std::exchange(state.flow, std::nullopt);
  Value out;
  std::uint64_t count = 0;
  const auto cond = loop.condition();
  const auto body = loop.body();
  for (;;) {
    MV_TRY(c, condition(state, cond));
    if (!c) break;
    if (count == 0 && is_invariant(cond.to_untyped()) && !can_diverge(body.to_untyped()))
      return fail_at(cond.to_untyped().span(), "condition is always true");
    if (count > 9999) return fail_at(loop.to_untyped().span(), "loop seems to be infinite");
    MV_TRY(v, eval_expr(state, body));
    auto joined = ops::join(std::move(out), std::move(v));
    if (!joined) return fail_at(body.to_untyped().span(), std::move(joined.error()));
    out = std::move(*joined);
    if (loop_signal(state)) break;
    ++count;
  }
  finish_loop(state, std::move(saved));
  return out;
}

SourceResult<Value> eval_for(EvalState& state, ast::ForLoop loop) {
  auto saved = std::exchange(state.flow, std::nullopt);
  Value out;
  MV_TRY(iterable, eval_expr(state, loop.iterable()));
  const auto pattern = loop.pattern();
  const auto body = loop.body();
  const bool text = iterable.is(Kind::Str) || iterable.is(Kind::Bytes);
  if (text && pattern.kind() == ast::PatternKind::Destructuring)
    return fail_at(pattern.to_untyped().span(), "cannot destructure values of " + std::string(long_name(iterable)));
  if ((text && pattern.kind() == ast::PatternKind::Parenthesized) ||
      !(text || iterable.is(Kind::Array) || iterable.is(Kind::Dict)))
    return fail_at(loop.iterable().to_untyped().span(), "cannot loop over " + std::string(long_name(iterable)));
  state.scopes.enter();
  auto step = [&](Value item) -> SourceResult<bool> {
    MV_CHECK(destructure(state, pattern, std::move(item)));
    MV_TRY(v, eval_expr(state, body));
    auto joined = ops::join(std::move(out), std::move(v));
    if (!joined) return fail_at(body.to_untyped().span(), std::move(joined.error()));
    out = std::move(*joined);
    return loop_signal(state);
  };
  SourceResult<bool> r = false;
  switch (iterable.kind()) {
    case Kind::Str: {
      const auto s = iterable.as<Str>();
      const auto v = s.view();
      for (std::size_t i = 0; i < v.size();) {
        std::size_t n = unicode::grapheme_len(v, i);
        if (n == 0) n = 1;
        r = step(Value(Str(v.substr(i, n))));
        i += n;
        if (!r || *r) break;
      }
      break;
    }
    case Kind::Bytes: {
      const auto b = iterable.as<Bytes>();
      for (unsigned char c : b.view()) {
        r = step(Value(static_cast<std::int64_t>(c)));
        if (!r || *r) break;
      }
      break;
    }
    case Kind::Array: {
      auto items = iterable.as_mut<Array>().take();
      for (auto& item : items) {
        r = step(std::move(item));
        if (!r || *r) break;
      }
      break;
    }
    case Kind::Dict: {
      const auto d = iterable.as<Dict>();
      for (const auto& [k, v] : d.entries()) {
        r = step(Value(Array({Value(k), v})));
        if (!r || *r) break;
      }
      break;
    }
    default: break;
  }
  state.scopes.exit();
  if (!r) return std::unexpected(std::move(r.error()));
  finish_loop(state, std::move(saved));
  return out;
}

// ---- bindings and destructuring ----

namespace {

using Bind = SourceResult<std::monostate>;

// Binds a name, or assigns to a place when `assign` is set.
Bind bind_normal(EvalState& state, ast::Expr expr, Value value, bool assign) {
  if (!assign) {
    if (expr.kind() != SK::Ident) return fail_at(expr.to_untyped().span(), "cannot assign to this expression");
    state.define(expr.to_untyped(), std::move(value));
    return std::monostate{};
  }
  MV_TRY(place, resolve_place(state, expr));
  *place = std::move(value);
  return std::monostate{};
}

Bind pattern_impl(EvalState& state, ast::Pattern pattern, Value value, bool assign);

Bind destructure_array(EvalState& state, ast::Destructuring d, const Array& array, bool assign) {
  const auto& items = array.items();
  const auto len = items.size();
  const auto parts = d.items();
  std::size_t i = 0;
  std::size_t fixed = 0;
  for (const auto& p : parts)
    if (p.kind == ast::ItemKind::Pattern) ++fixed;
  bool has_sink = false;
  auto wrong_len = [&]() {
    std::string expected;
    if (has_sink) expected = fixed == 1 ? "at least 1 element" : "at least " + std::to_string(fixed) + " elements";
    else expected = fixed == 0 ? "an empty array" : fixed == 1 ? "a single element" : std::to_string(fixed) + " elements";
    return fail_at(d.to_untyped().span(),
                   HintedString(std::string(fixed < len ? "too many" : "not enough") + " elements to destructure",
                                {"the provided array has a length of " + std::to_string(len) +
                                 ", but the pattern expects " + expected}));
  };
  for (const auto& p : parts) has_sink = has_sink || p.kind == ast::ItemKind::Spread;
  for (const auto& p : parts) {
    switch (p.kind) {
      case ast::ItemKind::Pattern: {
        if (i >= len) return wrong_len();
        MV_CHECK(pattern_impl(state, *ast::Pattern::cast(*p.node), items[i], assign));
        ++i;
        break;
      }
      case ast::ItemKind::Spread: {
        const std::size_t take = len >= fixed ? len - fixed : 0;
        if (len < fixed) return wrong_len();
        std::vector<Value> sunk(items.begin() + static_cast<std::ptrdiff_t>(i),
                                items.begin() + static_cast<std::ptrdiff_t>(i + take));
        i += take;
        auto spread = *ast::Spread::cast(*p.node);
        if (auto name = spread.sink_name(); name && !assign) {
          state.define(name->to_untyped(), Value(Array(std::move(sunk))));
        } else if (auto target = spread.sink_target(); target && assign) {
          MV_CHECK(bind_normal(state, *target, Value(Array(std::move(sunk))), true));
        }
        break;
      }
      case ast::ItemKind::Named:
        return fail_at(p.node->span(), "cannot destructure named pattern from an array");
      default: break;
    }
  }
  if (i < len) return wrong_len();
  return std::monostate{};
}

Bind destructure_dict(EvalState& state, ast::Destructuring d, const Dict& dict, bool assign) {
  std::vector<std::string_view> used;
  for (const auto& p : d.items()) {
    switch (p.kind) {
      case ast::ItemKind::Pattern: {
        auto pattern = *ast::Pattern::cast(*p.node);
        if (pattern.kind() != ast::PatternKind::Normal || pattern.expr().kind() != SK::Ident)
          return fail_at(p.node->span(), "cannot destructure unnamed pattern from dictionary");
        const auto name = pattern.expr().to_untyped().text();
        const Value* v = dict.find(name);
        if (!v) return fail_at(p.node->span(), "dictionary does not contain key " + repr_text::str(name));
        MV_CHECK(bind_normal(state, pattern.expr(), *v, assign));
        used.push_back(name);
        break;
      }
      case ast::ItemKind::Named: {
        auto named = *ast::Named::cast(*p.node);
        const auto name = named.name().get();
        const Value* v = dict.find(name);
        if (!v) return fail_at(named.name().to_untyped().span(), "dictionary does not contain key " + repr_text::str(name));
        MV_CHECK(pattern_impl(state, named.pattern(), *v, assign));
        used.push_back(name);
        break;
      }
      case ast::ItemKind::Spread: {
        Dict rest;
        for (const auto& [k, v] : dict.entries())
          if (std::find(used.begin(), used.end(), k.view()) == used.end()) rest.insert(k, v);
        auto spread = *ast::Spread::cast(*p.node);
        if (auto name = spread.sink_name(); name && !assign) state.define(name->to_untyped(), Value(std::move(rest)));
        else if (auto target = spread.sink_target(); target && assign)
          MV_CHECK(bind_normal(state, *target, Value(std::move(rest)), true));
        break;
      }
      default: break;
    }
  }
  return std::monostate{};
}

Bind pattern_impl(EvalState& state, ast::Pattern pattern, Value value, bool assign) {
  switch (pattern.kind()) {
    case ast::PatternKind::Placeholder: return std::monostate{};
    case ast::PatternKind::Normal: return bind_normal(state, pattern.expr(), std::move(value), assign);
    case ast::PatternKind::Parenthesized:
      return pattern_impl(state, ast::Parenthesized::cast(pattern.to_untyped())->pattern(), std::move(value), assign);
    case ast::PatternKind::Destructuring: {
      auto d = *ast::Destructuring::cast(pattern.to_untyped());
      if (value.is(Kind::Array)) return destructure_array(state, d, value.as<Array>(), assign);
      if (value.is(Kind::Dict)) return destructure_dict(state, d, value.as<Dict>(), assign);
      return fail_at(pattern.to_untyped().span(), "cannot destructure " + std::string(long_name(value)));
    }
  }
  return std::monostate{};
}

}  // namespace

SourceResult<std::monostate> destructure(EvalState& state, ast::Pattern pattern, Value value) {
  return pattern_impl(state, pattern, std::move(value), false);
}

SourceResult<Value> eval_let(EvalState& state, ast::LetBinding let) {
  const auto kind = let.kind();
  Value value;
  if (auto init = let.init()) {
    MV_TRY(v, eval_expr(state, *init));
    value = std::move(v);
  }
  if (kind.closure) {
    state.define(kind.name.to_untyped(), std::move(value));
    return Value();
  }
  MV_CHECK(destructure(state, kind.pattern, std::move(value)));
  return Value();
}

SourceResult<Value> eval_destruct_assign(EvalState& state, ast::DestructAssignment assign) {
  MV_TRY(v, eval_expr(state, assign.value()));
  MV_CHECK(pattern_impl(state, assign.pattern(), std::move(v), true));
  return Value();
}

}  // namespace morvel
