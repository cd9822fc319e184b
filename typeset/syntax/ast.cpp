#include "typeset/syntax/ast.hpp"

#include <array>
#include <mutex>

#include "typeset/syntax/ast_util.hpp"
#include "typeset/syntax/lexer.hpp"
#include "typeset/syntax/package.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

std::string string_value(std::string_view text) {
  if (text.size() < 2) return {};
  std::string_view s = text.substr(1, text.size() - 2);
  if (s.find('\\') == std::string_view::npos) return std::string(s);
  std::string out;
  std::size_t pos = 0;
  while (pos < s.size()) {
    char c = s[pos];
    if (c != '\\') {
      out.push_back(c);
      ++pos;
      continue;
    }
    if (pos + 1 >= s.size()) {
      out.push_back('\\');
      ++pos;
      continue;
    }
    char n = s[pos + 1];
    switch (n) {
      case '\\': out.push_back('\\'); pos += 2; continue;
      case '"': out.push_back('"'); pos += 2; continue;
      case 'n': out.push_back('\n'); pos += 2; continue;
      case 'r': out.push_back('\r'); pos += 2; continue;
      case 't': out.push_back('\t'); pos += 2; continue;
      default: break;
    }
    if (n == 'u' && pos + 2 < s.size() && s[pos + 2] == '{') {
      std::size_t start = pos + 3, end = start;
      while (end < s.size() && std::isxdigit(static_cast<unsigned char>(s[end]))) ++end;
      std::string_view hex = s.substr(start, end - start);
      std::size_t after = end;
      if (after < s.size() && s[after] == '}') ++after;
      std::uint64_t value = 0;
      bool ok = !hex.empty() && hex.size() <= 8;
      for (char h : hex) value = value * 16 + static_cast<std::uint64_t>(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
      ok = ok && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
      if (ok)
        unicode::append_utf8(out, static_cast<char32_t>(value));
      else
        out.append(s.substr(pos, after - pos));
      pos = after;
      continue;
    }
    // Any other escape stays as written; step over the whole next character.
    std::size_t len = 0;
    unicode::decode(s, pos + 1, len);
    out.append(s.substr(pos, 1 + len));
    pos += 1 + len;
  }
  return out;
}

namespace ast {

using namespace detail;

const SyntaxNode& placeholder(SyntaxKind kind) {
  static const std::array<SyntaxNode, kSyntaxKindCount> nodes = [] {
    std::array<SyntaxNode, kSyntaxKindCount> out;
    for (int i = 0; i < kSyntaxKindCount; ++i)
      if (static_cast<SyntaxKind>(i) != SyntaxKind::Error) out[i] = SyntaxNode::leaf(static_cast<SyntaxKind>(i), "");
    return out;
  }();
  return nodes[static_cast<int>(kind)];
}

namespace {

bool is_expr_kind(SyntaxKind k) {
  switch (k) {
    case SyntaxKind::Text: case SyntaxKind::Linebreak: case SyntaxKind::Parbreak: case SyntaxKind::Escape:
    case SyntaxKind::Shorthand: case SyntaxKind::SmartQuote: case SyntaxKind::Strong: case SyntaxKind::Emph:
    case SyntaxKind::Raw: case SyntaxKind::Link: case SyntaxKind::Label: case SyntaxKind::Ref:
    case SyntaxKind::Heading: case SyntaxKind::ListItem: case SyntaxKind::EnumItem: case SyntaxKind::TermItem:
    case SyntaxKind::Equation: case SyntaxKind::Math: case SyntaxKind::MathText: case SyntaxKind::MathIdent:
    case SyntaxKind::MathFieldAccess: case SyntaxKind::MathShorthand: case SyntaxKind::MathAlignPoint:
    case SyntaxKind::MathCall: case SyntaxKind::MathDelimited: case SyntaxKind::MathAttach:
    case SyntaxKind::MathPrimes: case SyntaxKind::MathFrac: case SyntaxKind::MathRoot: case SyntaxKind::Ident:
    case SyntaxKind::None: case SyntaxKind::Auto: case SyntaxKind::Bool: case SyntaxKind::Int:
    case SyntaxKind::Float: case SyntaxKind::Numeric: case SyntaxKind::Str: case SyntaxKind::CodeBlock:
    case SyntaxKind::ContentBlock: case SyntaxKind::Parenthesized: case SyntaxKind::Array: case SyntaxKind::Dict:
    case SyntaxKind::Unary: case SyntaxKind::Binary: case SyntaxKind::FieldAccess: case SyntaxKind::FuncCall:
    case SyntaxKind::Closure: case SyntaxKind::LetBinding: case SyntaxKind::DestructAssignment:
    case SyntaxKind::SetRule: case SyntaxKind::ShowRule: case SyntaxKind::Contextual:
    case SyntaxKind::Conditional: case SyntaxKind::WhileLoop: case SyntaxKind::ForLoop:
    case SyntaxKind::ModuleImport: case SyntaxKind::ModuleInclude: case SyntaxKind::LoopBreak:
    case SyntaxKind::LoopContinue: case SyntaxKind::FuncReturn: return true;
    default: return false;
  }
}

}  // namespace

std::optional<Expr> Expr::cast(const SyntaxNode& node) {
  if (!is_expr_kind(node.kind())) return std::nullopt;
  return Expr(&node);
}

std::optional<Expr> Expr::cast_in_sequence(const SyntaxNode& node) {
  if (node.kind() == SyntaxKind::Space) return Expr(&node);
  return cast(node);
}

Expr Expr::none_placeholder() { return Expr(&placeholder(SyntaxKind::None)); }

bool Expr::hash() const {
  switch (kind()) {
    case SyntaxKind::Ident: case SyntaxKind::None: case SyntaxKind::Auto: case SyntaxKind::Bool:
    case SyntaxKind::Int: case SyntaxKind::Float: case SyntaxKind::Numeric: case SyntaxKind::Str:
    case SyntaxKind::CodeBlock: case SyntaxKind::ContentBlock: case SyntaxKind::Parenthesized:
    case SyntaxKind::Array: case SyntaxKind::Dict: case SyntaxKind::FieldAccess: case SyntaxKind::FuncCall:
    case SyntaxKind::LetBinding: case SyntaxKind::SetRule: case SyntaxKind::ShowRule:
    case SyntaxKind::Contextual: case SyntaxKind::Conditional: case SyntaxKind::WhileLoop:
    case SyntaxKind::ForLoop: case SyntaxKind::ModuleImport: case SyntaxKind::ModuleInclude:
    case SyntaxKind::LoopBreak: case SyntaxKind::LoopContinue: case SyntaxKind::FuncReturn: return true;
    default: return false;
  }
}

std::optional<Pattern> Pattern::cast(const SyntaxNode& node) {
  switch (node.kind()) {
    case SyntaxKind::Underscore: return Pattern(PatternKind::Placeholder, &node);
    case SyntaxKind::Parenthesized: return Pattern(PatternKind::Parenthesized, &node);
    case SyntaxKind::Destructuring: return Pattern(PatternKind::Destructuring, &node);
    default:
      if (Expr::cast(node)) return Pattern(PatternKind::Normal, &node);
      return std::nullopt;
  }
}

Pattern Pattern::default_pattern() { return Pattern(PatternKind::Normal, &placeholder(SyntaxKind::None)); }

Expr Pattern::expr() const { return Expr::cast(*node_).value_or(Expr::none_placeholder()); }

std::vector<std::string_view> Pattern::bindings() const {
  switch (kind_) {
    case PatternKind::Normal:
      if (node_->kind() == SyntaxKind::Ident) return {node_->text()};
      return {};
    case PatternKind::Placeholder: return {};
    case PatternKind::Parenthesized: return Parenthesized::cast(*node_)->pattern().bindings();
    case PatternKind::Destructuring: return Destructuring::cast(*node_)->bindings();
  }
  return {};
}

std::optional<Item> cast_binding_item(const SyntaxNode& node) {
  if (node.kind() == SyntaxKind::Named) return Item{ItemKind::Named, &node};
  if (node.kind() == SyntaxKind::Spread) return Item{ItemKind::Spread, &node};
  if (Pattern::cast(node)) return Item{ItemKind::Pattern, &node};
  return std::nullopt;
}
std::optional<Item> cast_arg_item(const SyntaxNode& node) {
  if (node.kind() == SyntaxKind::Named) return Item{ItemKind::Named, &node};
  if (node.kind() == SyntaxKind::Spread) return Item{ItemKind::Spread, &node};
  if (Expr::cast(node)) return Item{ItemKind::Positional, &node};
  return std::nullopt;
}
std::optional<Item> cast_array_item(const SyntaxNode& node) {
  if (node.kind() == SyntaxKind::Spread) return Item{ItemKind::Spread, &node};
  if (Expr::cast(node)) return Item{ItemKind::Positional, &node};
  return std::nullopt;
}
std::optional<Item> cast_dict_item(const SyntaxNode& node) {
  if (node.kind() == SyntaxKind::Named) return Item{ItemKind::Named, &node};
  if (node.kind() == SyntaxKind::Keyed) return Item{ItemKind::Keyed, &node};
  if (node.kind() == SyntaxKind::Spread) return Item{ItemKind::Spread, &node};
  return std::nullopt;
}

bool Bool::get() const { return bool_value(text()); }
std::int64_t Int::get() const { return int_value(text()); }
double Float::get() const { return float_value(text()); }

std::pair<double, Unit> Numeric::get() const {
  std::string_view t = text();
  std::size_t split = t.size();
  while (split > 0 && ((t[split - 1] >= 'a' && t[split - 1] <= 'z') || t[split - 1] == '%')) --split;
  std::string_view suffix = t.substr(split);
  double value = float_value(t.substr(0, split));
  Unit unit = Unit::Percent;
  if (suffix == "pt") unit = Unit::Pt;
  else if (suffix == "mm") unit = Unit::Mm;
  else if (suffix == "cm") unit = Unit::Cm;
  else if (suffix == "in") unit = Unit::In;
  else if (suffix == "rad") unit = Unit::Rad;
  else if (suffix == "deg") unit = Unit::Deg;
  else if (suffix == "em") unit = Unit::Em;
  else if (suffix == "fr") unit = Unit::Fr;
  return {value, unit};
}

std::string Str::get() const { return string_value(text()); }

std::vector<Expr> Code::items() const { return cast_all(*node_, Expr::cast); }
Code CodeBlock::body() const { return first_view<Code>(*node_); }
Markup ContentBlock::body() const { return first_view<Markup>(*node_); }
Expr Parenthesized::expr() const { return first_expr(*node_); }
Pattern Parenthesized::pattern() const {
  for (const auto& c : node_->children())
    if (auto p = Pattern::cast(c)) return *p;
  return Pattern::default_pattern();
}
std::vector<Item> Array::items() const { return cast_all(*node_, cast_array_item); }
std::vector<Item> Dict::items() const { return cast_all(*node_, cast_dict_item); }
Ident Named::name() const { return first_view<Ident>(*node_); }
Expr Named::expr() const { return last_expr(*node_); }
Pattern Named::pattern() const {
  auto kids = node_->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto p = Pattern::cast(*it)) return *p;
  return Pattern::default_pattern();
}
Expr Keyed::key() const { return first_expr(*node_); }
Expr Keyed::expr() const { return last_expr(*node_); }
Expr Spread::expr() const { return first_expr(*node_); }
std::optional<Ident> Spread::sink_name() const {
  if (auto* c = first_kind(*node_, SyntaxKind::Ident)) return Ident::cast(*c);
  return std::nullopt;
}
std::optional<Expr> Spread::sink_target() const { return first_expr_opt(*node_); }

UnOp Unary::op() const {
  for (const auto& c : node_->children()) {
    if (c.kind() == SyntaxKind::Plus) return UnOp::Pos;
    if (c.kind() == SyntaxKind::Minus) return UnOp::Neg;
    if (c.kind() == SyntaxKind::Not) return UnOp::Not;
  }
  return UnOp::Pos;
}
Expr Unary::expr() const { return last_expr(*node_); }

BinOp Binary::op() const {
  bool not_seen = false;
  for (const auto& c : node_->children()) {
    switch (c.kind()) {
      case SyntaxKind::Not: not_seen = true; continue;
      case SyntaxKind::In: return not_seen ? BinOp::NotIn : BinOp::In;
      case SyntaxKind::Plus: return BinOp::Add;
      case SyntaxKind::Minus: return BinOp::Sub;
      case SyntaxKind::Star: return BinOp::Mul;
      case SyntaxKind::Slash: return BinOp::Div;
      case SyntaxKind::And: return BinOp::And;
      case SyntaxKind::Or: return BinOp::Or;
      case SyntaxKind::EqEq: return BinOp::Eq;
      case SyntaxKind::ExclEq: return BinOp::Neq;
      case SyntaxKind::Lt: return BinOp::Lt;
      case SyntaxKind::LtEq: return BinOp::Leq;
      case SyntaxKind::Gt: return BinOp::Gt;
      case SyntaxKind::GtEq: return BinOp::Geq;
      case SyntaxKind::Eq: return BinOp::Assign;
      case SyntaxKind::PlusEq: return BinOp::AddAssign;
      case SyntaxKind::HyphEq: return BinOp::SubAssign;
      case SyntaxKind::StarEq: return BinOp::MulAssign;
      case SyntaxKind::SlashEq: return BinOp::DivAssign;
      default: continue;
    }
  }
  return BinOp::Add;
}
Expr Binary::lhs() const { return first_expr(*node_); }
Expr Binary::rhs() const { return last_expr(*node_); }
Expr FieldAccess::target() const { return first_expr(*node_); }
Ident FieldAccess::field() const { return last_view<Ident>(*node_); }
std::vector<Item> Args::items() const { return cast_all(*node_, cast_arg_item); }
Expr FuncCall::callee() const { return first_expr(*node_); }
Args FuncCall::args() const { return last_view<Args>(*node_); }
std::vector<Item> Params::children() const { return cast_all(*node_, cast_binding_item); }
std::optional<Ident> Closure::name() const {
  auto kids = node_->children();
  if (!kids.empty() && kids.front().kind() == SyntaxKind::Ident) return Ident::cast(kids.front());
  return std::nullopt;
}
Params Closure::params() const { return first_view<Params>(*node_); }
Expr Closure::body() const { return last_expr(*node_); }
std::vector<Item> Destructuring::items() const { return cast_all(*node_, cast_binding_item); }

std::vector<std::string_view> Destructuring::bindings() const {
  std::vector<std::string_view> out;
  for (const Item& item : items()) {
    std::vector<std::string_view> part;
    switch (item.kind) {
      case ItemKind::Pattern: part = Pattern::cast(*item.node)->bindings(); break;
      case ItemKind::Named: part = Named::cast(*item.node)->pattern().bindings(); break;
      case ItemKind::Spread:
        if (auto name = Spread::cast(*item.node)->sink_name()) part.push_back(name->get());
        break;
      default: break;
    }
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

std::vector<std::string_view> LetBindingKind::bindings() const {
  if (closure) return {name.get()};
  return pattern.bindings();
}

LetBindingKind LetBinding::kind() const {
  LetBindingKind out;
  for (const auto& c : node_->children()) {
    auto p = Pattern::cast(c);
    if (!p) continue;
    if (p->kind() == PatternKind::Normal && c.kind() == SyntaxKind::Closure) {
      out.closure = true;
      auto kids = c.children();
      if (!kids.empty() && kids.front().kind() == SyntaxKind::Ident) out.name = *Ident::cast(kids.front());
      return out;
    }
    out.pattern = *p;
    return out;
  }
  return out;
}

std::optional<Expr> LetBinding::init() const {
  LetBindingKind k = kind();
  if (k.closure) return first_expr_opt(*node_);
  if (k.pattern.kind() == PatternKind::Placeholder || k.pattern.kind() == PatternKind::Destructuring)
    return first_expr_opt(*node_);
  return nth_expr(*node_, 1);
}

Pattern DestructAssignment::pattern() const {
  for (const auto& c : node_->children())
    if (auto p = Pattern::cast(c)) return *p;
  return Pattern::default_pattern();
}
Expr DestructAssignment::value() const { return last_expr(*node_); }
Expr SetRule::target() const { return first_expr(*node_); }
Args SetRule::args() const { return last_view<Args>(*node_); }
std::optional<Expr> SetRule::condition() const { return expr_after(*node_, SyntaxKind::If); }

std::optional<Expr> ShowRule::selector() const {
  auto kids = node_->children();
  std::size_t colon = kids.size();
  for (std::size_t i = kids.size(); i-- > 0;)
    if (kids[i].kind() == SyntaxKind::Colon) {
      colon = i;
      break;
    }
  if (colon == kids.size()) return std::nullopt;
  for (std::size_t i = colon; i-- > 0;)
    if (auto e = Expr::cast(kids[i])) return e;
  return std::nullopt;
}
Expr ShowRule::transform() const { return last_expr(*node_); }
Expr Contextual::body() const { return first_expr(*node_); }
Expr Conditional::condition() const { return nth_expr(*node_, 0).value_or(Expr::none_placeholder()); }
Expr Conditional::if_body() const { return nth_expr(*node_, 1).value_or(Expr::none_placeholder()); }
std::optional<Expr> Conditional::else_body() const { return nth_expr(*node_, 2); }
Expr WhileLoop::condition() const { return first_expr(*node_); }
Expr WhileLoop::body() const { return last_expr(*node_); }
Pattern ForLoop::pattern() const {
  for (const auto& c : node_->children())
    if (auto p = Pattern::cast(c)) return *p;
  return Pattern::default_pattern();
}
Expr ForLoop::iterable() const { return expr_after(*node_, SyntaxKind::In).value_or(Expr::none_placeholder()); }
Expr ForLoop::body() const { return last_expr(*node_); }

std::vector<Ident> ImportItemPath::segments() const { return cast_all(*node_, Ident::cast); }
Ident ImportItemPath::name() const { return last_view<Ident>(*node_); }
ImportItemPath RenamedImportItem::path() const { return first_view<ImportItemPath>(*node_); }
Ident RenamedImportItem::new_name() const { return last_view<Ident>(*node_); }
ImportItemPath ImportItem::path() const {
  if (aliased) return RenamedImportItem::cast(*node)->path();
  return *ImportItemPath::cast(*node);
}
Ident ImportItem::imported_name() const { return path().name(); }
Ident ImportItem::bound_name() const {
  if (aliased) return RenamedImportItem::cast(*node)->new_name();
  return path().name();
}
std::vector<ImportItem> ImportItems::items() const {
  std::vector<ImportItem> out;
  for (const auto& c : node_->children()) {
    if (c.kind() == SyntaxKind::ImportItemPath) out.push_back(ImportItem{false, &c});
    if (c.kind() == SyntaxKind::RenamedImportItem) out.push_back(ImportItem{true, &c});
  }
  return out;
}

Expr ModuleImport::source() const { return first_expr(*node_); }
std::optional<Imports> ModuleImport::imports() const {
  for (const auto& c : node_->children()) {
    if (c.kind() == SyntaxKind::ImportItems) return Imports{false, ImportItems::cast(c)};
    if (c.kind() == SyntaxKind::Star) return Imports{true, std::nullopt};
  }
  return std::nullopt;
}
std::optional<Ident> ModuleImport::rename() const {
  bool seen = false;
  for (const auto& c : node_->children()) {
    if (seen && c.kind() == SyntaxKind::Ident) return Ident::cast(c);
    if (c.kind() == SyntaxKind::As) seen = true;
  }
  return std::nullopt;
}

std::expected<std::string, ImportNameError> ModuleImport::import_name() const {
  auto src = first_expr_opt(*node_);
  if (!src) return std::unexpected(ImportNameError::Dynamic);
  const SyntaxNode& n = src->to_untyped();
  if (n.kind() == SyntaxKind::Ident) return std::string(n.text());
  if (n.kind() == SyntaxKind::FieldAccess) return std::string(FieldAccess::cast(n)->field().get());
  if (n.kind() != SyntaxKind::Str) return std::unexpected(ImportNameError::Dynamic);
  std::string v = string_value(n.text());
  std::string name;
  if (!v.empty() && v.front() == '@') {
    auto spec = PackageSpecification::parse(v);
    if (!spec) return std::unexpected(ImportNameError::PackageInvalid);
    name = spec->name;
  } else {
    std::size_t cut = v.find_last_of("/\\");
    std::string_view last = cut == std::string::npos ? std::string_view(v) : std::string_view(v).substr(cut + 1);
    if (last.empty() || last == "..") return std::unexpected(ImportNameError::PathInvalid);
    std::size_t dot = last.rfind('.');
    name = std::string(dot == std::string_view::npos || dot == 0 ? last : last.substr(0, dot));
  }
  if (!unicode::is_ident(name)) return std::unexpected(ImportNameError::PathInvalid);
  return name;
}

Expr ModuleInclude::source() const { return last_expr(*node_); }
std::optional<Expr> FuncReturn::body() const { return last_expr_opt(*node_); }

}  // namespace ast
}  // namespace morvel
