#pragma once
// Typed views of syntax trees. A view is a borrowed handle on one node of a
// known kind; accessors find children by kind and position and decode the
// few token texts whose meaning is not plain text. Views never fail: a
// missing child reads as an empty placeholder of the expected kind.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "typeset/syntax/node.hpp"

namespace morvel::ast {

// The shared empty leaf of a kind, with the detached span.
const SyntaxNode& placeholder(SyntaxKind kind);

// A view of a node of exactly kind K.
template <SyntaxKind K>
class View {
 public:
  static constexpr SyntaxKind kKind = K;
  static std::optional<View> cast(const SyntaxNode& node) {
    if (node.kind() != K) return std::nullopt;
    return View(&node);
  }
  static View placeholder() { return View(&ast::placeholder(K)); }
  const SyntaxNode& to_untyped() const { return *node_; }
  std::string_view text() const { return node_->text(); }

 protected:
  explicit View(const SyntaxNode* node) : node_(node) {}
  const SyntaxNode* node_;
};

// The expression view: the node of one of the 61 expression kinds.
class Expr {
 public:
  static std::optional<Expr> cast(const SyntaxNode& node);
  // Like `cast`, but a `Space` is an expression too (markup and math items).
  static std::optional<Expr> cast_in_sequence(const SyntaxNode& node);
  static Expr none_placeholder();
  SyntaxKind kind() const { return node_->kind(); }
  const SyntaxNode& to_untyped() const { return *node_; }
  template <typename V>
  std::optional<V> as() const {
    return V::cast(*node_);
  }
  // Whether the expression may follow a `#` (atomic, code-like expressions).
  bool hash() const;

 private:
  explicit Expr(const SyntaxNode* node) : node_(node) {}
  const SyntaxNode* node_;
};

enum class PatternKind { Normal, Placeholder, Parenthesized, Destructuring };

class Pattern {
 public:
  static std::optional<Pattern> cast(const SyntaxNode& node);
  static Pattern default_pattern();
  PatternKind kind() const { return kind_; }
  const SyntaxNode& to_untyped() const { return *node_; }
  // For `Normal` patterns: the expression.
  Expr expr() const;
  std::vector<std::string_view> bindings() const;

 private:
  Pattern(PatternKind kind, const SyntaxNode* node) : kind_(kind), node_(node) {}
  PatternKind kind_;
  const SyntaxNode* node_;
};

enum class ItemKind { Positional, Pattern, Named, Keyed, Spread };

// An item of a parameter list, destructuring, argument list, array or
// dictionary: which form it is and its node.
struct Item {
  ItemKind kind;
  const SyntaxNode* node;
  const SyntaxNode& to_untyped() const { return *node; }
};

std::optional<Item> cast_binding_item(const SyntaxNode& node);
std::optional<Item> cast_arg_item(const SyntaxNode& node);
std::optional<Item> cast_array_item(const SyntaxNode& node);
std::optional<Item> cast_dict_item(const SyntaxNode& node);

enum class Unit { Pt, Mm, Cm, In, Rad, Deg, Em, Fr, Percent };
enum class UnOp { Pos, Neg, Not };
enum class BinOp {
  Add, Sub, Mul, Div, And, Or, Eq, Neq, Lt, Leq, Gt, Geq, Assign, In, NotIn, AddAssign, SubAssign, MulAssign,
  DivAssign
};

// ---- views of code ----

#define MORVEL_VIEW_CTOR(Name, Kind)                                             \
  using View::View;                                                              \
  static std::optional<Name> cast(const SyntaxNode& node) {                     \
    if (node.kind() != SyntaxKind::Kind) return std::nullopt;                    \
    return Name(&node);                                                          \
  }                                                                              \
  static Name placeholder() { return Name(&ast::placeholder(SyntaxKind::Kind)); } \
  Name(const View& v) : View(v) {}

class Ident : public View<SyntaxKind::Ident> {
 public:
  MORVEL_VIEW_CTOR(Ident, Ident)
  std::string_view get() const { return text(); }
};
class Bool : public View<SyntaxKind::Bool> {
 public:
  MORVEL_VIEW_CTOR(Bool, Bool)
  bool get() const;
};
class Int : public View<SyntaxKind::Int> {
 public:
  MORVEL_VIEW_CTOR(Int, Int)
  std::int64_t get() const;
};
class Float : public View<SyntaxKind::Float> {
 public:
  MORVEL_VIEW_CTOR(Float, Float)
  double get() const;
};
class Numeric : public View<SyntaxKind::Numeric> {
 public:
  MORVEL_VIEW_CTOR(Numeric, Numeric)
  std::pair<double, Unit> get() const;
};
class Str : public View<SyntaxKind::Str> {
 public:
  MORVEL_VIEW_CTOR(Str, Str)
  std::string get() const;
};
class Code : public View<SyntaxKind::Code> {
 public:
  MORVEL_VIEW_CTOR(Code, Code)
  std::vector<Expr> items() const;
};
class Markup;
class Math;
class CodeBlock : public View<SyntaxKind::CodeBlock> {
 public:
  MORVEL_VIEW_CTOR(CodeBlock, CodeBlock)
  Code body() const;
};
class ContentBlock : public View<SyntaxKind::ContentBlock> {
 public:
  MORVEL_VIEW_CTOR(ContentBlock, ContentBlock)
  Markup body() const;
};
class Parenthesized : public View<SyntaxKind::Parenthesized> {
 public:
  MORVEL_VIEW_CTOR(Parenthesized, Parenthesized)
  Expr expr() const;
  Pattern pattern() const;
};
class Array : public View<SyntaxKind::Array> {
 public:
  MORVEL_VIEW_CTOR(Array, Array)
  std::vector<Item> items() const;
};
class Dict : public View<SyntaxKind::Dict> {
 public:
  MORVEL_VIEW_CTOR(Dict, Dict)
  std::vector<Item> items() const;
};
class Named : public View<SyntaxKind::Named> {
 public:
  MORVEL_VIEW_CTOR(Named, Named)
  Ident name() const;
  Expr expr() const;
  Pattern pattern() const;
};
class Keyed : public View<SyntaxKind::Keyed> {
 public:
  MORVEL_VIEW_CTOR(Keyed, Keyed)
  Expr key() const;
  Expr expr() const;
};
class Spread : public View<SyntaxKind::Spread> {
 public:
  MORVEL_VIEW_CTOR(Spread, Spread)
  Expr expr() const;
  std::optional<Ident> sink_name() const;
  std::optional<Expr> sink_target() const;
};
class Unary : public View<SyntaxKind::Unary> {
 public:
  MORVEL_VIEW_CTOR(Unary, Unary)
  UnOp op() const;
  Expr expr() const;
};
class Binary : public View<SyntaxKind::Binary> {
 public:
  MORVEL_VIEW_CTOR(Binary, Binary)
  BinOp op() const;
  Expr lhs() const;
  Expr rhs() const;
};
class FieldAccess : public View<SyntaxKind::FieldAccess> {
 public:
  MORVEL_VIEW_CTOR(FieldAccess, FieldAccess)
  Expr target() const;
  Ident field() const;
};
class Args : public View<SyntaxKind::Args> {
 public:
  MORVEL_VIEW_CTOR(Args, Args)
  std::vector<Item> items() const;
};
class FuncCall : public View<SyntaxKind::FuncCall> {
 public:
  MORVEL_VIEW_CTOR(FuncCall, FuncCall)
  Expr callee() const;
  Args args() const;
};
class Params : public View<SyntaxKind::Params> {
 public:
  MORVEL_VIEW_CTOR(Params, Params)
  std::vector<Item> children() const;
};
class Closure : public View<SyntaxKind::Closure> {
 public:
  MORVEL_VIEW_CTOR(Closure, Closure)
  std::optional<Ident> name() const;
  Params params() const;
  Expr body() const;
};
class Destructuring : public View<SyntaxKind::Destructuring> {
 public:
  MORVEL_VIEW_CTOR(Destructuring, Destructuring)
  std::vector<Item> items() const;
  std::vector<std::string_view> bindings() const;
};

struct LetBindingKind {
  bool closure = false;
  Pattern pattern = Pattern::default_pattern();  // for normal bindings
  Ident name = Ident::placeholder();             // for closures
  std::vector<std::string_view> bindings() const;
};

class LetBinding : public View<SyntaxKind::LetBinding> {
 public:
  MORVEL_VIEW_CTOR(LetBinding, LetBinding)
  LetBindingKind kind() const;
  std::optional<Expr> init() const;
};
class DestructAssignment : public View<SyntaxKind::DestructAssignment> {
 public:
  MORVEL_VIEW_CTOR(DestructAssignment, DestructAssignment)
  Pattern pattern() const;
  Expr value() const;
};
class SetRule : public View<SyntaxKind::SetRule> {
 public:
  MORVEL_VIEW_CTOR(SetRule, SetRule)
  Expr target() const;
  Args args() const;
  std::optional<Expr> condition() const;
};
class ShowRule : public View<SyntaxKind::ShowRule> {
 public:
  MORVEL_VIEW_CTOR(ShowRule, ShowRule)
  std::optional<Expr> selector() const;
  Expr transform() const;
};
class Contextual : public View<SyntaxKind::Contextual> {
 public:
  MORVEL_VIEW_CTOR(Contextual, Contextual)
  Expr body() const;
};
class Conditional : public View<SyntaxKind::Conditional> {
 public:
  MORVEL_VIEW_CTOR(Conditional, Conditional)
  Expr condition() const;
  Expr if_body() const;
  std::optional<Expr> else_body() const;
};
class WhileLoop : public View<SyntaxKind::WhileLoop> {
 public:
  MORVEL_VIEW_CTOR(WhileLoop, WhileLoop)
  Expr condition() const;
  Expr body() const;
};
class ForLoop : public View<SyntaxKind::ForLoop> {
 public:
  MORVEL_VIEW_CTOR(ForLoop, ForLoop)
  Pattern pattern() const;
  Expr iterable() const;
  Expr body() const;
};
class ImportItemPath : public View<SyntaxKind::ImportItemPath> {
 public:
  MORVEL_VIEW_CTOR(ImportItemPath, ImportItemPath)
  std::vector<Ident> segments() const;
  Ident name() const;
};
class RenamedImportItem : public View<SyntaxKind::RenamedImportItem> {
 public:
  MORVEL_VIEW_CTOR(RenamedImportItem, RenamedImportItem)
  ImportItemPath path() const;
  Ident new_name() const;
};
struct ImportItem {
  bool aliased = false;
  const SyntaxNode* node;
  ImportItemPath path() const;
  Ident imported_name() const;
  Ident bound_name() const;
};
class ImportItems : public View<SyntaxKind::ImportItems> {
 public:
  MORVEL_VIEW_CTOR(ImportItems, ImportItems)
  std::vector<ImportItem> items() const;
};
struct Imports {
  bool wildcard = false;
  std::optional<ImportItems> items;
};
enum class ImportNameError { Dynamic, PathInvalid, PackageInvalid };
class ModuleImport : public View<SyntaxKind::ModuleImport> {
 public:
  MORVEL_VIEW_CTOR(ModuleImport, ModuleImport)
  Expr source() const;
  std::optional<Imports> imports() const;
  std::optional<Ident> rename() const;
  std::expected<std::string, ImportNameError> import_name() const;
};
class ModuleInclude : public View<SyntaxKind::ModuleInclude> {
 public:
  MORVEL_VIEW_CTOR(ModuleInclude, ModuleInclude)
  Expr source() const;
};
class FuncReturn : public View<SyntaxKind::FuncReturn> {
 public:
  MORVEL_VIEW_CTOR(FuncReturn, FuncReturn)
  std::optional<Expr> body() const;
};

// ---- views of markup ----

class Markup : public View<SyntaxKind::Markup> {
 public:
  MORVEL_VIEW_CTOR(Markup, Markup)
  std::vector<Expr> items() const;
};
class Text : public View<SyntaxKind::Text> {
 public:
  MORVEL_VIEW_CTOR(Text, Text)
  std::string_view get() const { return text(); }
};
class Link : public View<SyntaxKind::Link> {
 public:
  MORVEL_VIEW_CTOR(Link, Link)
  std::string_view get() const { return text(); }
};
class Escape : public View<SyntaxKind::Escape> {
 public:
  MORVEL_VIEW_CTOR(Escape, Escape)
  char32_t get() const;
};
class Shorthand : public View<SyntaxKind::Shorthand> {
 public:
  MORVEL_VIEW_CTOR(Shorthand, Shorthand)
  char32_t get() const;
};
class SmartQuote : public View<SyntaxKind::SmartQuote> {
 public:
  MORVEL_VIEW_CTOR(SmartQuote, SmartQuote)
  bool is_double() const;
};
class Strong : public View<SyntaxKind::Strong> {
 public:
  MORVEL_VIEW_CTOR(Strong, Strong)
  Markup body() const;
};
class Emph : public View<SyntaxKind::Emph> {
 public:
  MORVEL_VIEW_CTOR(Emph, Emph)
  Markup body() const;
};
class Raw : public View<SyntaxKind::Raw> {
 public:
  MORVEL_VIEW_CTOR(Raw, Raw)
  std::vector<std::string_view> lines() const;
  std::optional<std::string_view> lang() const;
  bool block() const;
};
class Label : public View<SyntaxKind::Label> {
 public:
  MORVEL_VIEW_CTOR(Label, Label)
  std::string_view get() const;
};
class Ref : public View<SyntaxKind::Ref> {
 public:
  MORVEL_VIEW_CTOR(Ref, Ref)
  std::string_view target() const;
  std::optional<ContentBlock> supplement() const;
};
class Heading : public View<SyntaxKind::Heading> {
 public:
  MORVEL_VIEW_CTOR(Heading, Heading)
  std::size_t depth() const;
  Markup body() const;
};
class ListItem : public View<SyntaxKind::ListItem> {
 public:
  MORVEL_VIEW_CTOR(ListItem, ListItem)
  Markup body() const;
};
class EnumItem : public View<SyntaxKind::EnumItem> {
 public:
  MORVEL_VIEW_CTOR(EnumItem, EnumItem)
  std::optional<std::uint64_t> number() const;
  Markup body() const;
};
class TermItem : public View<SyntaxKind::TermItem> {
 public:
  MORVEL_VIEW_CTOR(TermItem, TermItem)
  Markup term() const;
  Markup description() const;
};
class Equation : public View<SyntaxKind::Equation> {
 public:
  MORVEL_VIEW_CTOR(Equation, Equation)
  Math body() const;
  bool block() const;
};

// ---- views of math ----

class Math : public View<SyntaxKind::Math> {
 public:
  MORVEL_VIEW_CTOR(Math, Math)
  std::vector<Expr> items() const;
  bool is_parenthesized() const;
};
class MathText : public View<SyntaxKind::MathText> {
 public:
  MORVEL_VIEW_CTOR(MathText, MathText)
  bool is_number() const;
};
class MathIdent : public View<SyntaxKind::MathIdent> {
 public:
  MORVEL_VIEW_CTOR(MathIdent, MathIdent)
  std::string_view get() const { return text(); }
};
class MathShorthand : public View<SyntaxKind::MathShorthand> {
 public:
  MORVEL_VIEW_CTOR(MathShorthand, MathShorthand)
  char32_t get() const;
};
// A `MathIdent` or `MathFieldAccess` node.
struct MathCallee {
  const SyntaxNode* node;
  SyntaxKind kind() const { return node->kind(); }
};
class MathFieldAccess : public View<SyntaxKind::MathFieldAccess> {
 public:
  MORVEL_VIEW_CTOR(MathFieldAccess, MathFieldAccess)
  MathCallee target() const;
  MathIdent field() const;
};
class MathArgs : public View<SyntaxKind::MathArgs> {
 public:
  MORVEL_VIEW_CTOR(MathArgs, MathArgs)
  std::vector<Item> items() const;
};
class MathCall : public View<SyntaxKind::MathCall> {
 public:
  MORVEL_VIEW_CTOR(MathCall, MathCall)
  MathCallee callee() const;
  MathArgs args() const;
};
class MathDelimited : public View<SyntaxKind::MathDelimited> {
 public:
  MORVEL_VIEW_CTOR(MathDelimited, MathDelimited)
  Expr open() const;
  Math body() const;
  Expr close() const;
};
class MathAttach : public View<SyntaxKind::MathAttach> {
 public:
  MORVEL_VIEW_CTOR(MathAttach, MathAttach)
  Expr base() const;
  std::optional<Expr> top() const;
  std::optional<Expr> bottom() const;
  std::optional<const SyntaxNode*> primes() const;
};
class MathPrimes : public View<SyntaxKind::MathPrimes> {
 public:
  MORVEL_VIEW_CTOR(MathPrimes, MathPrimes)
  std::size_t count() const { return text().size(); }
};
class MathFrac : public View<SyntaxKind::MathFrac> {
 public:
  MORVEL_VIEW_CTOR(MathFrac, MathFrac)
  Expr num() const;
  Expr denom() const;
};
class MathRoot : public View<SyntaxKind::MathRoot> {
 public:
  MORVEL_VIEW_CTOR(MathRoot, MathRoot)
  std::optional<int> index() const;
  Expr radicand() const;
};

#undef MORVEL_VIEW_CTOR

}  // namespace morvel::ast
