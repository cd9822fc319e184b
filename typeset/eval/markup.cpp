// Markup and math: sequences of markup become content; set rules become
// styles and show rules recipes, both applied to the rest of their sequence.
#include "typeset/eval/vm.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/repr.hpp"
#include "typeset/library/introspection/selector.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

// A show rule as recorded in a style list: what it selects (none: every
// element) and what it turns it into. Applying it belongs to realization.
struct Recipe {
  std::optional<Value> selector;
  Value transform;
  Span span;
};

namespace {

using Result = SourceResult<Value>;
using SK = SyntaxKind;

std::string utf8(char32_t c) {
  std::string s;
  unicode::append_utf8(s, c);
  return s;
}

SourceResult<Content> markup_body(EvalState& state, ast::Markup body) { return eval_markup(state, body.items()); }

}  // namespace

SourceResult<Content> eval_markup(EvalState& state, const std::vector<ast::Expr>& exprs, std::size_t from) {
  auto saved = std::exchange(state.flow, std::nullopt);
  Content seq = make_element(elements::kSequence, {});
  std::vector<Content> kids;
  for (std::size_t i = from; i < exprs.size(); ++i) {
    const auto expr = exprs[i];
    if (expr.kind() == SK::SetRule || expr.kind() == SK::ShowRule) {
      MV_TRY(styles, eval_rule(state, expr));
      MV_TRY(rest, eval_markup(state, exprs, i + 1));
      kids.push_back(content_styled(std::move(rest), std::move(styles)));
      break;
    }
    MV_TRY(v, eval_expr(state, expr));
    if (v.is(Kind::Label)) {
      // A label attaches to the nearest preceding element that is not a space.
      bool attached = false;
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (is_kind(*it, elements::kSpace)) continue;
        if (it->record().label)
          state.engine.sink.warn(SourceDiagnostic::warning(expr.to_untyped().span(), "content labelled multiple times")
                                     .with_hint("only the last label is used, the rest are ignored"));
        *it = content_labelled(std::move(*it), v.as<Label>().name);
        attached = true;
        break;
      }
      if (!attached) kids.push_back(display(v));
    } else {
      kids.push_back(content_spanned(display(v), expr.to_untyped().span()));
    }
    if (state.flow) break;
  }
  if (saved) state.flow = std::move(saved);
  if (kids.size() == 1) return kids.front();
  seq.make_mut().children = std::move(kids);
  return seq;
}

SourceResult<Value> eval_markup_expr(EvalState& state, ast::Expr expr) {
  const SyntaxNode& node = expr.to_untyped();
  switch (expr.kind()) {
    case SK::Text: return Value(text_content(Str(node.text())));
    case SK::Space: return Value(space_content());
    case SK::Linebreak: return Value(linebreak_content());
    case SK::Parbreak: return Value(parbreak_content());
    case SK::Escape: return Value(Symbol{Str(utf8(ast::Escape::cast(node)->get()))});
    case SK::Shorthand: return Value(Symbol{Str(utf8(ast::Shorthand::cast(node)->get()))});
    case SK::SmartQuote:
      return Value(make_element(elements::kSmartQuote, {{"double", Value(ast::SmartQuote::cast(node)->is_double())}}));
    case SK::Strong: {
      MV_TRY(body, markup_body(state, ast::Strong::cast(node)->body()));
      return Value(make_element(elements::kStrong, {{"body", Value(std::move(body))}}));
    }
    case SK::Emph: {
      MV_TRY(body, markup_body(state, ast::Emph::cast(node)->body()));
      return Value(make_element(elements::kEmph, {{"body", Value(std::move(body))}}));
    }
    case SK::Raw: {
      auto raw = *ast::Raw::cast(node);
      std::string text;
      const auto lines = raw.lines();
      for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + std::string(lines[i]);
      std::vector<std::pair<std::string_view, Value>> fields{{"text", Value(Str(std::move(text)))},
                                                             {"block", Value(raw.block())}};
      if (auto lang = raw.lang()) fields.emplace_back("lang", Value(Str(*lang)));
      return Value(make_element(elements::kRaw, std::move(fields)));
    }
    case SK::Link: {
      std::string_view url = ast::Link::cast(node)->get();
      std::string_view shown = url;
      for (std::string_view prefix : {"mailto:", "tel:"})
        if (shown.starts_with(prefix)) shown.remove_prefix(prefix.size());
      return Value(make_element(elements::kLink, {{"dest", Value(Str(url))}, {"body", Value(text_content(Str(shown)))}}));
    }
    case SK::Label: {
      const auto name = ast::Label::cast(node)->get();
      if (name.empty()) return fail_at(node.span(), "unexpected empty label");
      return Value(Label{Str(name)});
    }
    case SK::Ref: {
      auto ref = *ast::Ref::cast(node);
      if (ref.target().empty()) return fail_at(node.span(), "unexpected empty reference");
      std::vector<std::pair<std::string_view, Value>> fields{{"target", Value(Label{Str(ref.target())})}};
      if (auto sup = ref.supplement()) {
        MV_TRY(body, eval_expr(state, *ast::Expr::cast(sup->to_untyped())));
        fields.emplace_back("supplement", std::move(body));
      }
      return Value(make_element(elements::kRef, std::move(fields)));
    }
    case SK::Heading: {
      auto h = *ast::Heading::cast(node);
      MV_TRY(body, markup_body(state, h.body()));
      return Value(make_element(elements::kHeading, {{"depth", Value(static_cast<std::int64_t>(h.depth()))},
                                                     {"body", Value(std::move(body))}}));
    }
    case SK::ListItem: {
      MV_TRY(body, markup_body(state, ast::ListItem::cast(node)->body()));
      return Value(make_element(elements::kListItem, {{"body", Value(std::move(body))}}));
    }
    case SK::EnumItem: {
      auto item = *ast::EnumItem::cast(node);
      MV_TRY(body, markup_body(state, item.body()));
      std::vector<std::pair<std::string_view, Value>> fields{{"body", Value(std::move(body))}};
      if (auto n = item.number()) fields.emplace_back("number", Value(static_cast<std::int64_t>(*n)));
      return Value(make_element(elements::kEnumItem, std::move(fields)));
    }
    case SK::TermItem: {
      auto item = *ast::TermItem::cast(node);
      MV_TRY(term, markup_body(state, item.term()));
      MV_TRY(desc, markup_body(state, item.description()));
      return Value(make_element(elements::kTermItem, {{"term", Value(std::move(term))}, {"description", Value(std::move(desc))}}));
    }
    default: return fail_at(node.span(), "this expression cannot be evaluated");
  }
}

// ---- math ----

namespace {
SourceResult<Content> eval_display(EvalState& state, ast::Expr expr) {
  MV_TRY(v, eval_expr(state, expr));
  return content_spanned(display(v), expr.to_untyped().span());
}
}  // namespace

SourceResult<Value> eval_math_expr(EvalState& state, ast::Expr expr) {
  const SyntaxNode& node = expr.to_untyped();
  switch (expr.kind()) {
    case SK::Equation: {
      auto eq = *ast::Equation::cast(node);
      MV_TRY(body, eval_display(state, *ast::Expr::cast(eq.body().to_untyped())));
      return Value(make_element(elements::kEquation, {{"block", Value(eq.block())}, {"body", Value(std::move(body))}}));
    }
    case SK::Math: {
      Content seq = make_element(elements::kSequence, {});
      std::vector<Content> kids;
      for (const auto& item : ast::Math::cast(node)->items()) {
        MV_TRY(c, eval_display(state, item));
        kids.push_back(std::move(c));
      }
      seq.make_mut().children = std::move(kids);
      return Value(std::move(seq));
    }
    case SK::MathText: {
      if (ast::MathText::cast(node)->is_number() || unicode::is_single_grapheme(node.text()) == false)
        return Value(text_content(Str(node.text())));
      return Value(symbol_content(Str(node.text())));
    }
    case SK::MathIdent: {
      auto b = state.scopes.get(node.text(), true);
      if (!b) return fail_at(node.span(), std::move(b.error()));
      warn_if_deprecated(state.engine.sink, node.span(), **b);
      return (*b)->value;
    }
    case SK::MathShorthand: return Value(Symbol{Str(utf8(ast::MathShorthand::cast(node)->get()))});
    case SK::MathAlignPoint: return Value(align_point_content());
    case SK::MathDelimited: {
      auto d = *ast::MathDelimited::cast(node);
      MV_TRY(open, eval_display(state, d.open()));
      MV_TRY(body, eval_display(state, *ast::Expr::cast(d.body().to_untyped())));
      MV_TRY(close, eval_display(state, d.close()));
      Content all = content_join(content_join(std::move(open), std::move(body)), std::move(close));
      return Value(make_element(elements::kLr, {{"body", Value(std::move(all))}}));
    }
    case SK::MathAttach: {
      auto a = *ast::MathAttach::cast(node);
      MV_TRY(base, eval_display(state, a.base()));
      std::vector<std::pair<std::string_view, Value>> fields{{"base", Value(std::move(base))}};
      if (auto t = a.top()) {
        MV_TRY(top, eval_display(state, *t));
        fields.emplace_back("t", Value(std::move(top)));
      }
      if (auto b = a.bottom()) {
        MV_TRY(bottom, eval_display(state, *b));
        fields.emplace_back("b", Value(std::move(bottom)));
      }
      return Value(make_element(elements::kAttach, std::move(fields)));
    }
    case SK::MathPrimes:
      return Value(make_element(elements::kPrimes,
                                {{"count", Value(static_cast<std::int64_t>(ast::MathPrimes::cast(node)->count()))}}));
    case SK::MathFrac: {
      auto f = *ast::MathFrac::cast(node);
      MV_TRY(num, eval_display(state, f.num()));
      MV_TRY(denom, eval_display(state, f.denom()));
      return Value(make_element(elements::kFrac, {{"num", Value(std::move(num))}, {"denom", Value(std::move(denom))}}));
    }
    case SK::MathRoot: {
      auto r = *ast::MathRoot::cast(node);
      MV_TRY(radicand, eval_display(state, r.radicand()));
      std::vector<std::pair<std::string_view, Value>> fields{{"radicand", Value(std::move(radicand))}};
      if (auto i = r.index()) fields.emplace_back("index", Value(text_content(Str(std::to_string(*i)))));
      return Value(make_element(elements::kRoot, std::move(fields)));
    }
    case SK::MathFieldAccess: return eval_math_callee(state, node);
    case SK::MathCall: return eval_math_call(state, *ast::MathCall::cast(node));
    default: return fail_at(node.span(), "this expression cannot be evaluated");
  }
}

// ---- set and show rules ----

SourceResult<Styles> eval_set_rule(EvalState& state, ast::SetRule rule) {
  if (auto cond = rule.condition()) {
    MV_TRY(c, eval_expr(state, *cond));
    if (!c.is(Kind::Bool)) return fail_at(cond->to_untyped().span(), args::cast_error("boolean", c));
    if (!c.as<bool>()) return Styles{};
  }
  const auto target = rule.target();
  MV_TRY(t, eval_expr(state, target));
  if (!t.is(Kind::Func) || t.as<Func>().record().form != FuncRecord::Form::Element)
    return fail_at(target.to_untyped().span(), "only element functions can be used in set rules");
  const ElementKind& kind = *t.as<Func>().record().element;
  std::vector<Arg> items;
  for (const auto& item : rule.args().items()) {
    if (item.kind != ast::ItemKind::Named) {
      MV_TRY(v, eval_expr(state, *ast::Expr::cast(*item.node)));
      items.push_back(Arg{item.node->span(), std::nullopt, std::move(v), item.node->span()});
      continue;
    }
    auto named = *ast::Named::cast(*item.node);
    MV_TRY(v, eval_expr(state, named.expr()));
    items.push_back(Arg{item.node->span(), Str(named.name().get()), std::move(v), named.expr().to_untyped().span()});
  }
  Args args(rule.args().to_untyped().span(), std::move(items));
  auto entries = std::make_shared<std::vector<StyleEntry>>();
  for (const auto& f : kind.fields) {
    if (!f.settable) continue;
    if (auto a = args::named(args, f.name))
      entries->push_back(StyleEntry{&kind, std::string(f.name), std::make_shared<Value>(std::move(a->value)), nullptr,
                                    rule.to_untyped().span()});
  }
  MV_CHECK(args::finish(args));
  return Styles{std::move(entries)};
}

SourceResult<Styles> eval_rule(EvalState& state, ast::Expr rule) {
  if (rule.kind() == SK::SetRule) return eval_set_rule(state, *rule.as<ast::SetRule>());
  MV_TRY(recipe, eval_show_rule(state, *rule.as<ast::ShowRule>()));
  return recipe.as<Styles>();
}

SourceResult<Value> eval_show_rule(EvalState& state, ast::ShowRule rule) {
  auto recipe = std::make_shared<Recipe>();
  recipe->span = rule.to_untyped().span();
  if (auto sel = rule.selector()) {
    MV_TRY(s, eval_expr(state, *sel));
    const Span sel_span = sel->to_untyped().span();
    if (!(s.is(Kind::Symbol) || s.is(Kind::Str) || s.is(Kind::Label) || s.is(Kind::Func) ||
          (s.is(Kind::Dynamic) && (s.type().name == "regex" || s.type().name == "selector"))))
      return fail_at(sel_span, args::cast_error("symbol, string, label, function, regex, or selector", s));
    MV_TRY(selector, at(sel_span, to_showable_selector(s)));
    recipe->selector = Value(Dynamic{std::move(selector)});
  }
  MV_TRY(transform, eval_expr(state, rule.transform()));
  if (!(transform.is(Kind::None) || transform.is(Kind::Symbol) || transform.is(Kind::Str) ||
        transform.is(Kind::Content) || transform.is(Kind::Func)))
    return fail_at(rule.transform().to_untyped().span(), args::cast_error("content or function", transform));
  recipe->transform = std::move(transform);
  auto entries = std::make_shared<std::vector<StyleEntry>>();
  entries->push_back(StyleEntry{nullptr, "", nullptr, std::move(recipe), rule.to_untyped().span()});
  return Value(Styles{std::move(entries)});
}

}  // namespace morvel
