// Calls in math: `f(a, b; c)` calls f when it is a function, with rows
// closed by semicolons gathered into arrays; any other value is shown
// followed by its parenthesized arguments as content.
#include "typeset/eval/vm.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/library.hpp"
#include "typeset/library/methods.hpp"

namespace morvel {

namespace {

using SK = SyntaxKind;

// One child of a math argument list: an argument or a token that matters.
struct MathToken {
  const SyntaxNode* node;
  std::optional<ast::Item> arg;  // none for a token
};

std::vector<MathToken> math_arg_tokens(const SyntaxNode& list) {
  std::vector<MathToken> out;
  bool after_hash = false;
  for (const auto& child : list.children()) {
    const SK kind = child.kind();
    if (kind == SK::Hash) {
      after_hash = true;
      continue;
    }
    if (kind == SK::Space || kind == SK::Comma || kind == SK::LeftParen || kind == SK::RightParen) {
      out.push_back({&child, std::nullopt});
    } else if (kind == SK::Semicolon) {
      if (!after_hash) out.push_back({&child, std::nullopt});
    } else if (kind == SK::Math && child.children().empty()) {
      // An empty argument, as before a leading or doubled semicolon.
    } else if (auto item = ast::cast_arg_item(child)) {
      out.push_back({&child, *item});
      continue;  // an embedded expression keeps the hash state
    }
    after_hash = false;
  }
  return out;
}

// Replaces the row entries from `start` on by one array argument.
void collapse_row(std::vector<Arg>& row, std::size_t start, Span list_span) {
  std::vector<Value> values;
  for (std::size_t i = start; i < row.size(); ++i) values.push_back(std::move(row[i].value));
  row.resize(start);
  row.push_back(Arg{list_span, std::nullopt, Value(Array(std::move(values))), list_span});
}

SourceResult<Args> eval_math_args(EvalState& state, const SyntaxNode& list) {
  const auto tokens = math_arg_tokens(list);
  std::vector<Arg> row, named;
  std::size_t row_start = 0;
  bool has_rows = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].arg) continue;
    bool semicolon = false;
    for (std::size_t k = i + 1; k < tokens.size() && !tokens[k].arg; ++k)
      if (tokens[k].node->kind() == SK::Semicolon) semicolon = true;
    std::vector<Arg> evaluated;
    MV_CHECK(eval_arg_item(state, *tokens[i].arg, evaluated));
    for (auto& a : evaluated) (a.name ? named : row).push_back(std::move(a));
    if (semicolon) {
      collapse_row(row, row_start, list.span());
      row_start = row.size();
      has_rows = true;
    }
  }
  if (has_rows && row.size() > row_start) collapse_row(row, row_start, list.span());
  for (auto& a : row) named.push_back(std::move(a));
  return Args(Span::detached(), std::move(named));
}

std::string replace_first(std::string text, std::string_view what, std::string_view with) {
  if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// A callee that is not a function: the value, then the arguments as text.
SourceResult<Value> math_content_fallback(EvalState& state, const Value& callee, const SyntaxNode& callee_node,
                                          const SyntaxNode& list) {
  std::vector<Content> pieces;
  Diags errors;
  const std::string callee_text = callee_node.full_text();
  for (const auto& token : math_arg_tokens(list)) {
    const SyntaxNode& node = *token.node;
    if (!token.arg) {
      if (node.kind() == SK::Space) pieces.push_back(content_spanned(space_content(), node.span()));
      else pieces.push_back(text_content(Str(node.text()), node.span()));
      continue;
    }
    switch (token.arg->kind) {
      case ast::ItemKind::Named:
        errors.push_back(SourceDiagnostic::error(node.span(), "named-argument syntax can only be used with functions")
                             .with_hint("`" + callee_text + "` is not a function")
                             .with_hint("to render the colon as text, escape it: `" +
                                        replace_first(node.full_text(), ":", "\\:") + "`"));
        break;
      case ast::ItemKind::Spread:
        errors.push_back(SourceDiagnostic::error(node.span(), "spread-argument syntax can only be used with functions")
                             .with_hint("`" + callee_text + "` is not a function")
                             .with_hint("to render the dots as text, add a space: `" +
                                        replace_first(node.full_text(), "..", ".. ") + "`"));
        break;
      default: {
        MV_TRY(v, eval_expr(state, *ast::Expr::cast(node)));
        pieces.push_back(content_spanned(display(v), node.span()));
      }
    }
  }
  if (!errors.empty()) return std::unexpected(std::move(errors));
  Content seq = make_element(elements::kSequence, {}, list.span());
  seq.make_mut().children = std::move(pieces);
  return Value(content_join(content_spanned(display(callee), callee_node.span()), std::move(seq)));
}

}  // namespace

SourceResult<Value> eval_math_callee(EvalState& state, const SyntaxNode& node) {
  if (node.kind() == SK::MathFieldAccess) {
    const auto access = *ast::MathFieldAccess::cast(node);
    MV_TRY(target, eval_math_callee(state, *access.target().node));
    const auto field = access.field();
    return field_of(target, field.get(), field.to_untyped().span(), node.span(), state.engine.sink);
  }
  return eval_expr(state, *ast::Expr::cast(node));
}

SourceResult<Value> eval_math_call(EvalState& state, ast::MathCall call) {
  const Span span = call.to_untyped().span();
  if (*state.engine.call_depth >= Route::kMaxCallDepth) return fail_at(span, "maximum function call depth exceeded");
  const SyntaxNode& callee = *call.callee().node;
  const SyntaxNode& list = call.args().to_untyped();
  if (callee.kind() == SK::MathFieldAccess) {
    const auto access = *ast::MathFieldAccess::cast(callee);
    MV_TRY(target, eval_math_callee(state, *access.target().node));
    const auto field = access.field().get();
    if (is_mutating_method(field) && (target.is(Kind::Array) || target.is(Kind::Dict)))
      return fail_at(span, HintedString("cannot call mutating methods in math",
                                        {"try using code mode to call the method: `#" + call.to_untyped().full_text() + "`"}));
    const bool method = !(target.is(Kind::Module) || target.is(Kind::Type) || target.is(Kind::Symbol) ||
                          (target.is(Kind::Func) && field != "with" && field != "where"));
    if (!method) {
      MV_TRY(value, field_of(target, field, access.field().to_untyped().span(), callee.span(), state.engine.sink));
      if (!value.is(Kind::Func) && !value.is(Kind::Type)) return math_content_fallback(state, value, callee, list);
    }
    MV_TRY(args, eval_math_args(state, list));
    args.span = span;
    return eval_field_call(state, std::move(target), field, access.field().to_untyped().span(), callee,
                           std::move(args), true);
  }
  MV_TRY(value, eval_math_callee(state, callee));
  std::optional<Func> func;
  if (value.is(Kind::Func)) func = value.as<Func>();
  else if (value.is(Kind::Type))
    if (auto f = type_func(*value.as<TypeRef>().record)) func = std::move(*f);
  if (!func) return math_content_fallback(state, value, callee, list);
  MV_TRY(args, eval_math_args(state, list));
  args.span = span;
  return func_call(state.engine, *func, std::move(args));
}

}  // namespace morvel
