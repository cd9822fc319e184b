#include "typeset/eval/vm.hpp"

#include "typeset/utils/fatal.hpp"

namespace morvel {

SourceDiagnostic FlowSignal::forbidden() const {
  switch (kind) {
    case Kind::Break: return SourceDiagnostic::error(span, "cannot break outside of loop");
    case Kind::Continue: return SourceDiagnostic::error(span, "cannot continue outside of loop");
    case Kind::Return: return SourceDiagnostic::error(span, "cannot return outside of function");
  }
  return SourceDiagnostic::error(span, "");
}

void ScopeStack::enter() { enclosing_.push_back(std::exchange(top_, Scope())); }

void ScopeStack::exit() {
  if (enclosing_.empty()) fatal("no pushed scope");
  top_ = std::move(enclosing_.back());
  enclosing_.pop_back();
}

HintedString unknown_variable(std::string_view name) {
  HintedString e("unknown variable: " + std::string(name));
  const auto hyphens = std::count(name.begin(), name.end(), '-');
  if (hyphens > 0) {
    std::string spaced;
    for (char c : name) spaced += c == '-' ? std::string(" - ") : std::string(1, c);
    e.hint("if you meant to use subtraction, try adding spaces around the minus sign" +
           std::string(hyphens > 1 ? "s" : "") + ": `" + spaced + "`");
  }
  return e;
}

namespace {
HintedString unknown_in_math(std::string_view name, const Library* base) {
  HintedString e("unknown variable: " + std::string(name));
  const std::string n(name);
  if (name == "none" || name == "auto" || name == "true" || name == "false") {
    e.hint("if you meant to use a literal, try adding a hash before it: `#" + n + "`");
  } else if (base && base->global().record().scope.get(name)) {
    e.hint("`" + n + "` is not available directly in math, but is in the standard library");
    e.hint("to access `" + n + "` in code mode you can add a hash: `#" + n + "`");
    e.hint("or access `" + n + "` in math mode by using the `std` module: `std." + n + "`");
  } else {
    std::string spaced;
    std::size_t i = 0;
    while (i < name.size()) {
      std::size_t len = 1;
      const auto b = static_cast<unsigned char>(name[i]);
      len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      if (!spaced.empty()) spaced += ' ';
      spaced += name.substr(i, len);
      i += len;
    }
    e.hint("if you meant to display multiple letters as is, try adding spaces between each letter: `" + spaced + "`");
    e.hint("or if you meant to display this as text, try placing it in quotes: `\"" + n + "\"`");
  }
  return e;
}

const Binding& std_binding(const Library& lib) {
  static const Binding b = [&] {
    Binding x;
    x.value = lib.global();
    return x;
  }();
  return b;
}
}  // namespace

void warn_if_deprecated(Sink& sink, Span span, const Binding& binding) {
  if (!binding.deprecation) return;
  auto warning = SourceDiagnostic::warning(span, binding.deprecation->message);
  if (binding.deprecation->until) warning.with_hint("it will be removed in Morvel " + *binding.deprecation->until);
  sink.warn(std::move(warning));
}

HintedResult<const Binding*> ScopeStack::get(std::string_view name, bool in_math) const {
  if (const Binding* b = top_.get(name)) return b;
  for (auto it = enclosing_.rbegin(); it != enclosing_.rend(); ++it)
    if (const Binding* b = it->get(name)) return b;
  if (base_) {
    const auto& scope = in_math ? base_->math().record().scope : base_->global().record().scope;
    if (const Binding* b = scope.get(name)) return b;
    if (name == "std") return &std_binding(*base_);
  }
  if (in_math) return std::unexpected(unknown_in_math(name, base_));
  return std::unexpected(unknown_variable(name));
}

HintedResult<Binding*> ScopeStack::get_mut(std::string_view name) {
  if (Binding* b = top_.get_mut(name)) return b;
  for (auto it = enclosing_.rbegin(); it != enclosing_.rend(); ++it)
    if (Binding* b = it->get_mut(name)) return b;
  if (base_ && (base_->global().record().scope.get(name) || name == "std"))
    return std::unexpected(HintedString("cannot mutate a constant: " + std::string(name)));
  return std::unexpected(unknown_variable(name));
}

void EvalState::define(std::string_view name, Span span, Value value) {
  if (name == "is") {
    auto w = SourceDiagnostic::warning(
        span, "`is` will likely become a keyword in future versions and will not be allowed as an identifier");
    w.with_hint("rename this variable to avoid future errors").with_hint("try `is_` instead");
    engine.sink.warn(std::move(w));
  }
  Binding b;
  b.value = std::move(value);
  b.span = span;
  scopes.top().bind(name, std::move(b));
}

void EvalState::define(const SyntaxNode& ident, Value value) { define(ident.text(), ident.span(), std::move(value)); }

}  // namespace morvel
