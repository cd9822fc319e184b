#include "typeset/library/introspection/selector.hpp"

#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/func.hpp"
#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/regex.hpp"
#include "typeset/library/foundations/repr.hpp"

namespace morvel {

namespace {

template <class... F>
struct Overload : F... {
  using F::operator()...;
};

// Text of a string selector, escaped so that the regular expression
// matches it literally.
std::string literal_pattern(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (std::string_view("\\.+*?()|[]{}^$#&-~").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

SourceResult<SelectorRef> selector_arg(const Arg& arg) { return at(arg.value_span, to_selector(arg.value)); }

SourceResult<SelectorRef> locatable_arg(const Arg& arg) {
  if (!(arg.value.is(Kind::Label) || arg.value.is(Kind::Func) || Selector::of(arg.value)))
    return fail_at(arg.value_span, args::cast_error("label, function, location, or selector", arg.value));
  MV_TRY(sel, selector_arg(arg));
  MV_CHECK(at(arg.value_span, sel->check_locatable()));
  return sel;
}

SourceResult<Value> construct(Engine&, Args& a) {
  MV_TRY(target, args::expect(a, "target"));
  MV_TRY(sel, selector_arg(target));
  MV_CHECK(args::finish(a));
  return Value(Dynamic{sel});
}

SourceResult<Value> combine(Args& a, bool is_or) {
  MV_TRY(self, args::expect(a, "self"));
  MV_TRY(first, selector_arg(self));
  MV_TRY(others, args::collect_positional(a, selector_arg));
  MV_CHECK(args::finish(a));
  std::vector<SelectorRef> members{first};
  members.insert(members.end(), others.begin(), others.end());
  if (is_or) return Selector::value(Selector::Or{std::move(members)});
  return Selector::value(Selector::And{std::move(members)});
}
SourceResult<Value> or_fn(Engine&, Args& a) { return combine(a, true); }
SourceResult<Value> and_fn(Engine&, Args& a) { return combine(a, false); }

SourceResult<Value> bound(Args& a, bool before) {
  MV_TRY(self, args::expect(a, "self"));
  MV_TRY(sel, selector_arg(self));
  MV_TRY(other_arg, args::expect(a, before ? "end" : "start"));
  MV_TRY(other, locatable_arg(other_arg));
  MV_TRY(inclusive, args::named(a, "inclusive", args::to_bool));
  MV_CHECK(args::finish(a));
  if (before) return Selector::value(Selector::Before{sel, other, inclusive.value_or(true)});
  return Selector::value(Selector::After{sel, other, inclusive.value_or(true)});
}
SourceResult<Value> before_fn(Engine&, Args& a) { return bound(a, true); }
SourceResult<Value> after_fn(Engine&, Args& a) { return bound(a, false); }

SourceResult<Value> within_fn(Engine&, Args& a) {
  MV_TRY(self, args::expect(a, "self"));
  MV_TRY(sel, selector_arg(self));
  MV_TRY(ancestor_arg, args::expect(a, "ancestor"));
  MV_TRY(ancestor, locatable_arg(ancestor_arg));
  MV_CHECK(args::finish(a));
  return Selector::value(Selector::Within{sel, ancestor});
}

const NativeFuncRecord kConstruct{construct, "selector", "Construct", "Selector::construct"};
const NativeFuncRecord kOr{or_fn, "or", "Or", "Selector::or"};
const NativeFuncRecord kAnd{and_fn, "and", "And", "Selector::and"};
const NativeFuncRecord kBefore{before_fn, "before", "Before", "Selector::before"};
const NativeFuncRecord kAfter{after_fn, "after", "After", "Selector::after"};
const NativeFuncRecord kWithin{within_fn, "within", "Within", "Selector::within"};

bool same(const SelectorRef& a, const SelectorRef& b) { return a->equals(*b); }
bool same(const std::vector<SelectorRef>& a, const std::vector<SelectorRef>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

}  // namespace

Value Selector::value(Repr r) { return Value(Dynamic{std::make_shared<const Selector>(std::move(r))}); }

SelectorRef Selector::of(const Value& v) {
  if (!v.is(Kind::Dynamic)) return nullptr;
  return std::dynamic_pointer_cast<const Selector>(v.as<Dynamic>().payload);
}

StrResult<std::monostate> Selector::check_locatable() const {
  auto all = [](const std::vector<SelectorRef>& members) -> StrResult<std::monostate> {
    for (const auto& m : members) MV_CHECK(m->check_locatable());
    return std::monostate{};
  };
  return std::visit(
      Overload{
          [](const Elem& e) -> StrResult<std::monostate> {
            if (!e.kind->locatable) return std::unexpected(std::string(e.kind->name) + " is not locatable");
            return std::monostate{};
          },
          [](const LabelSel&) -> StrResult<std::monostate> { return std::monostate{}; },
          [](const RegexSel&) -> StrResult<std::monostate> { return std::unexpected("text is not locatable"); },
          [&](const Or& o) { return all(o.members); },
          [&](const And& o) { return all(o.members); },
          [&](const Before& b) { return all({b.selector, b.end}); },
          [&](const After& b) { return all({b.selector, b.start}); },
          [&](const Within& w) { return all({w.selector, w.ancestor}); },
      },
      r_);
}

HintedResult<std::monostate> Selector::check_showable(bool nested) const {
  using R = HintedResult<std::monostate>;
  auto all = [](const std::vector<SelectorRef>& members) -> R {
    for (const auto& m : members) MV_CHECK(m->check_showable(true));
    return std::monostate{};
  };
  const auto refused = [] { return R(std::unexpected(HintedString("this selector cannot be used with show"))); };
  return std::visit(Overload{
                        [](const Elem&) -> R { return std::monostate{}; },
                        [](const LabelSel&) -> R { return std::monostate{}; },
                        [&](const RegexSel&) -> R { return nested ? refused() : R(std::monostate{}); },
                        [&](const Or& o) { return all(o.members); },
                        [&](const And& o) { return all(o.members); },
                        [&](const Before&) { return refused(); },
                        [&](const After&) { return refused(); },
                        [](const Within&) -> R {
                          return std::unexpected(HintedString("this selector cannot currently be used with show",
                                                              {"support for this is planned for the future"}));
                        },
                    },
                    r_);
}

const TypeRecord& Selector::type() const { return dynamic_type("selector"); }

std::string Selector::repr() const {
  auto list = [](std::string_view name, const std::vector<SelectorRef>& members) {
    std::vector<std::string> parts;
    for (const auto& m : members) parts.push_back(m->repr());
    return "selector." + std::string(name) + repr_text::join_in_parens(parts, false);
  };
  return std::visit(Overload{
                        [](const Elem& e) {
                          std::string out(e.kind->name);
                          if (e.where.empty()) return out;
                          Dict d;
                          for (const auto& [index, v] : e.where)
                            d.insert(Str(index == 255 ? std::string_view("label") : e.kind->fields[index].name), v);
                          return out + ".where" + morvel::repr(Value(std::move(d)));
                        },
                        [](const LabelSel& l) { return morvel::repr(Value(Label{l.name})); },
                        [](const RegexSel& r) { return morvel::repr(r.regex); },
                        [&](const Or& o) { return list("or", o.members); },
                        [&](const And& o) { return list("and", o.members); },
                        [](const Before& b) {
                          return b.selector->repr() + ".before(" + b.end->repr() +
                                 (b.inclusive ? "" : ", inclusive: false") + ")";
                        },
                        [](const After& b) {
                          return b.selector->repr() + ".after(" + b.start->repr() +
                                 (b.inclusive ? "" : ", inclusive: false") + ")";
                        },
                        [](const Within& w) { return w.selector->repr() + ".within(" + w.ancestor->repr() + ")"; },
                    },
                    r_);
}

bool Selector::equals(const DynamicPayload& other) const {
  const auto* o = dynamic_cast<const Selector*>(&other);
  if (!o || o->r_.index() != r_.index()) return false;
  return std::visit(
      Overload{
          [&](const Elem& e) {
            const auto& f = std::get<Elem>(o->r_);
            if (e.kind != f.kind || e.where.size() != f.where.size()) return false;
            for (std::size_t i = 0; i < e.where.size(); ++i)
              if (e.where[i].first != f.where[i].first || !ops::equal(e.where[i].second, f.where[i].second))
                return false;
            return true;
          },
          [&](const LabelSel& l) { return l.name == std::get<LabelSel>(o->r_).name; },
          [&](const RegexSel& r) { return ops::equal(r.regex, std::get<RegexSel>(o->r_).regex); },
          [&](const Or& x) { return same(x.members, std::get<Or>(o->r_).members); },
          [&](const And& x) { return same(x.members, std::get<And>(o->r_).members); },
          [&](const Before& b) {
            const auto& c = std::get<Before>(o->r_);
            return b.inclusive == c.inclusive && same(b.selector, c.selector) && same(b.end, c.end);
          },
          [&](const After& b) {
            const auto& c = std::get<After>(o->r_);
            return b.inclusive == c.inclusive && same(b.selector, c.selector) && same(b.start, c.start);
          },
          [&](const Within& w) {
            const auto& c = std::get<Within>(o->r_);
            return same(w.selector, c.selector) && same(w.ancestor, c.ancestor);
          },
      },
      r_);
}

std::uint64_t Selector::hash() const { return std::hash<std::string>{}(repr()); }

HintedResult<SelectorRef> to_selector(const Value& v) {
  if (auto s = Selector::of(v)) return s;
  if (v.is(Kind::Label)) return std::make_shared<const Selector>(Selector::LabelSel{v.as<Label>().name});
  if (Regex::of(v)) return std::make_shared<const Selector>(Selector::RegexSel{v});
  if (v.is(Kind::Str) || v.is(Kind::Symbol)) {
    const auto text = v.is(Kind::Str) ? v.as<Str>().view() : v.as<Symbol>().text.view();
    auto re = Regex::make(literal_pattern(text));
    if (!re) return std::unexpected(HintedString(std::move(re.error())));
    return std::make_shared<const Selector>(Selector::RegexSel{std::move(*re)});
  }
  if (v.is(Kind::Func)) {
    const auto& r = v.as<Func>().record();
    if (r.form == FuncRecord::Form::Element) return std::make_shared<const Selector>(Selector::Elem{r.element, {}});
    return std::unexpected(HintedString("only element functions can be used as selectors"));
  }
  return std::unexpected(
      HintedString(args::cast_error("string, function, label, regex, location, or selector", v)));
}

HintedResult<SelectorRef> to_showable_selector(const Value& v) {
  MV_TRY(sel, to_selector(v));
  MV_CHECK(sel->check_showable());
  return sel;
}

SourceResult<Value> element_where(const ElementKind& kind, Args& a) {
  Selector::Elem elem{&kind, {}};
  for (const auto& arg : a.items()) {
    if (!arg.name) continue;
    const auto name = arg.name->view();
    std::uint8_t index = 255;
    if (name != "label") {
      auto i = kind.field_index(name);
      if (!i)
        return fail_at(arg.span, "element `" + std::string(kind.name) + "` does not have field `" + std::string(name) + "`");
      index = static_cast<std::uint8_t>(*i);
    }
    elem.where.emplace_back(index, arg.value);
  }
  std::erase_if(a.make_mut(), [](const Arg& arg) { return arg.name.has_value(); });
  MV_CHECK(args::finish(a));
  return Selector::value(std::move(elem));
}

const Scope& selector_scope() {
  static const Scope scope = [] {
    Scope s;
    for (const auto* f : {&kOr, &kAnd, &kBefore, &kAfter, &kWithin}) s.define_func(*f);
    return s;
  }();
  return scope;
}

const NativeFuncRecord& selector_constructor() { return kConstruct; }

}  // namespace morvel
