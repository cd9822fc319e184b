#pragma once
// The record every evaluation step works on: the variables in scope, the
// pending break, continue or return, and the engine.
#include <optional>
#include <string_view>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/scope.hpp"
#include "typeset/syntax/ast.hpp"

namespace morvel {

struct FlowSignal {
  enum class Kind : std::uint8_t { Break, Continue, Return };
  Kind kind;
  Span span;
  std::optional<Value> value;  // Return only
  bool conditional = false;    // Return only: a conditional or loop was left with it pending

  SourceDiagnostic forbidden() const;
};

class ScopeStack {
 public:
  explicit ScopeStack(const Library* base) : base_(base) {}
  ScopeStack(const Library* base, Scope top) : top_(std::move(top)), base_(base) {}

  Scope& top() { return top_; }
  void enter();
  void exit();
  // The binding of the name for code (math when `in_math`), or the error.
  HintedResult<const Binding*> get(std::string_view name, bool in_math = false) const;
  // The binding for assignment: local scopes only.
  HintedResult<Binding*> get_mut(std::string_view name);
  // Every local scope, innermost first.
  template <typename F>
  void for_each_local(F&& f) const {
    f(top_);
    for (auto it = enclosing_.rbegin(); it != enclosing_.rend(); ++it) f(*it);
  }
  Scope take_top() { return std::move(top_); }

 private:
  Scope top_;
  std::vector<Scope> enclosing_;
  const Library* base_;
};

HintedString unknown_variable(std::string_view name);

struct EvalState {
  Engine engine;
  ScopeStack scopes;
  std::optional<FlowSignal> flow;
  FileIdValue file = 0;
  bool in_math = false;

  void define(const SyntaxNode& ident, Value value);
  void define(std::string_view name, Span span, Value value);
};

// The step budget of a bounded evaluation on this thread, if any.
class StepBudget {
 public:
  explicit StepBudget(std::uint64_t* steps) : saved_(current_) { current_ = steps; }
  ~StepBudget() { current_ = saved_; }
  StepBudget(const StepBudget&) = delete;
  StepBudget& operator=(const StepBudget&) = delete;
  static bool active() { return current_ != nullptr; }
  // False once the budget is used up.
  static bool take() { return !current_ || (*current_ > 0 && (--*current_, true)); }

 private:
  std::uint64_t* saved_;
  static thread_local std::uint64_t* current_;
};

// Expression evaluation, shared by the parts of the evaluator.
SourceResult<Value> eval_expr(EvalState& state, ast::Expr expr);
SourceResult<Value> eval_code(EvalState& state, const std::vector<ast::Expr>& exprs, std::size_t from = 0);
SourceResult<Content> eval_markup(EvalState& state, const std::vector<ast::Expr>& exprs, std::size_t from = 0);
SourceResult<Value> eval_call(EvalState& state, ast::FuncCall call);
SourceResult<Value> eval_closure_expr(EvalState& state, ast::Closure closure);
SourceResult<Value> eval_binary(EvalState& state, ast::Binary binary);
SourceResult<Value> eval_field_access(EvalState& state, ast::FieldAccess access);
// The field of a value; `fspan` is the field name's span, `whole` the access's.
// Reading a deprecated binding of a module warns into the sink.
SourceResult<Value> field_of(const Value& target, std::string_view field, Span fspan, Span whole, Sink& sink);
// Warns at the span when the binding is deprecated; it is used all the same.
void warn_if_deprecated(Sink& sink, Span span, const Binding& binding);
// A call of `target.field(..)` with evaluated arguments: a method, or a
// function stored in a module, type, symbol or function.
SourceResult<Value> eval_field_call(EvalState& state, Value target, std::string_view field, Span field_span,
                                    const SyntaxNode& callee, Args args, bool in_math);
// Evaluates one argument of a call into `out`.
SourceResult<std::monostate> eval_arg_item(EvalState& state, const ast::Item& item, std::vector<Arg>& out);
SourceResult<Value> eval_math_call(EvalState& state, ast::MathCall call);
// A math identifier's value, or a field of one (`a.b.c`).
SourceResult<Value> eval_math_callee(EvalState& state, const SyntaxNode& node);
SourceResult<Value> eval_conditional(EvalState& state, ast::Conditional cond);
SourceResult<Value> eval_while(EvalState& state, ast::WhileLoop loop);
SourceResult<Value> eval_for(EvalState& state, ast::ForLoop loop);
SourceResult<Value> eval_let(EvalState& state, ast::LetBinding let);
SourceResult<Value> eval_destruct_assign(EvalState& state, ast::DestructAssignment assign);
SourceResult<std::monostate> destructure(EvalState& state, ast::Pattern pattern, Value value);
SourceResult<Value> eval_import(EvalState& state, ast::ModuleImport import);
SourceResult<Value> eval_include(EvalState& state, ast::ModuleInclude include);
SourceResult<Value> eval_markup_expr(EvalState& state, ast::Expr expr);
SourceResult<Value> eval_math_expr(EvalState& state, ast::Expr expr);
SourceResult<Styles> eval_set_rule(EvalState& state, ast::SetRule rule);
SourceResult<Value> eval_show_rule(EvalState& state, ast::ShowRule rule);
// The styles of a set or show rule that stands in a sequence.
SourceResult<Styles> eval_rule(EvalState& state, ast::Expr rule);
// Calls any function value.
SourceResult<Value> func_call(Engine& engine, const Func& func, Args args);
// A mutable reference to the value an access path names.
SourceResult<Value*> resolve_place(EvalState& state, ast::Expr expr);

}  // namespace morvel
