// Typed views of markup and math.
#include <charconv>

#include "typeset/syntax/ast.hpp"
#include "typeset/syntax/ast_util.hpp"
#include "typeset/syntax/lexer.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel::ast {

using namespace detail;

std::vector<Expr> Markup::items() const {
  std::vector<Expr> out;
  bool skip_space = false;
  for (const auto& c : node_->children()) {
    const SyntaxKind k = c.kind();
    const bool skip = skip_space && k == SyntaxKind::Space;
    skip_space = k == SyntaxKind::LetBinding || k == SyntaxKind::SetRule || k == SyntaxKind::ShowRule ||
                 k == SyntaxKind::ModuleImport || k == SyntaxKind::ModuleInclude;
    if (skip) continue;
    if (auto e = Expr::cast_in_sequence(c)) out.push_back(*e);
  }
  return out;
}

char32_t Escape::get() const { return escape_value(text()); }
char32_t Shorthand::get() const { return shorthand_value(text()); }
bool SmartQuote::is_double() const { return smart_quote_is_double(text()); }
Markup Strong::body() const { return first_view<Markup>(*node_); }
Markup Emph::body() const { return first_view<Markup>(*node_); }

std::vector<std::string_view> Raw::lines() const {
  std::vector<std::string_view> out;
  for (const auto& c : node_->children())
    if (c.kind() == SyntaxKind::Text) out.push_back(c.text());
  return out;
}

namespace {
bool is_block_delim(const SyntaxNode& raw) {
  auto* d = first_kind(raw, SyntaxKind::RawDelim);
  return d && d->len() >= 3;
}
}  // namespace

std::optional<std::string_view> Raw::lang() const {
  if (!is_block_delim(*node_)) return std::nullopt;
  if (auto* l = first_kind(*node_, SyntaxKind::RawLang)) return l->text();
  return std::nullopt;
}

bool Raw::block() const {
  if (!is_block_delim(*node_)) return false;
  for (const auto& c : node_->children()) {
    if (c.kind() != SyntaxKind::RawTrimmed) continue;
    std::string_view t = c.text();
    std::size_t pos = 0;
    while (pos < t.size()) {
      std::size_t len = 0;
      if (unicode::is_newline(unicode::decode(t, pos, len))) return true;
      pos += len;
    }
  }
  return false;
}

std::string_view Label::get() const {
  std::string_view t = text();
  while (!t.empty() && t.front() == '<') t.remove_prefix(1);
  while (!t.empty() && t.back() == '>') t.remove_suffix(1);
  return t;
}

std::string_view Ref::target() const {
  auto* m = first_kind(*node_, SyntaxKind::RefMarker);
  if (!m) return {};
  std::string_view t = m->text();
  while (!t.empty() && t.front() == '@') t.remove_prefix(1);
  return t;
}
std::optional<ContentBlock> Ref::supplement() const {
  if (auto* c = last_kind(*node_, SyntaxKind::ContentBlock)) return ContentBlock::cast(*c);
  return std::nullopt;
}

std::size_t Heading::depth() const {
  auto* m = first_kind(*node_, SyntaxKind::HeadingMarker);
  if (!m || m->len() == 0) return 1;
  return m->len();
}
Markup Heading::body() const { return first_view<Markup>(*node_); }
Markup ListItem::body() const { return first_view<Markup>(*node_); }

std::optional<std::uint64_t> EnumItem::number() const {
  for (const auto& c : node_->children()) {
    if (c.kind() != SyntaxKind::EnumMarker) continue;
    std::string_view t = c.text();
    while (!t.empty() && t.back() == '.') t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) continue;
    std::uint64_t v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
  }
  return std::nullopt;
}
Markup EnumItem::body() const { return first_view<Markup>(*node_); }
Markup TermItem::term() const { return first_view<Markup>(*node_); }
Markup TermItem::description() const { return last_view<Markup>(*node_); }
Math Equation::body() const { return first_view<Math>(*node_); }
bool Equation::block() const {
  auto kids = node_->children();
  return kids.size() >= 2 && kids[1].kind() == SyntaxKind::Space && kids[kids.size() - 2].kind() == SyntaxKind::Space;
}

std::vector<Expr> Math::items() const { return cast_all(*node_, Expr::cast_in_sequence); }
bool Math::is_parenthesized() const {
  auto kids = node_->children();
  return kids.size() >= 2 && kids.front().kind() == SyntaxKind::LeftParen && kids.back().kind() == SyntaxKind::RightParen;
}

bool MathText::is_number() const {
  std::string_view t = text();
  if (t.empty()) return false;
  std::size_t len = 0;
  char32_t c = unicode::decode(t, 0, len);
  return (c >= '0' && c <= '9') || (c >= 0xB2 && unicode::is_numeric(c));
}

char32_t MathShorthand::get() const { return math_shorthand_value(text()); }

namespace {
MathCallee callee_of(const SyntaxNode& n) {
  for (const auto& c : n.children())
    if (c.kind() == SyntaxKind::MathIdent || c.kind() == SyntaxKind::MathFieldAccess) return MathCallee{&c};
  return MathCallee{&placeholder(SyntaxKind::MathIdent)};
}
}  // namespace

MathCallee MathFieldAccess::target() const { return callee_of(*node_); }
MathIdent MathFieldAccess::field() const { return last_view<MathIdent>(*node_); }
std::vector<Item> MathArgs::items() const { return cast_all(*node_, cast_arg_item); }
MathCallee MathCall::callee() const { return callee_of(*node_); }
MathArgs MathCall::args() const { return last_view<MathArgs>(*node_); }
Expr MathDelimited::open() const { return first_expr(*node_); }
Math MathDelimited::body() const { return first_view<Math>(*node_); }
Expr MathDelimited::close() const { return last_expr(*node_); }
Expr MathAttach::base() const { return first_expr(*node_); }
std::optional<Expr> MathAttach::top() const { return expr_after(*node_, SyntaxKind::Hat); }
std::optional<Expr> MathAttach::bottom() const { return expr_after(*node_, SyntaxKind::Underscore); }
std::optional<const SyntaxNode*> MathAttach::primes() const {
  auto kids = node_->children();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    if (!Expr::cast(kids[i])) continue;
    if (i + 1 < kids.size() && kids[i + 1].kind() == SyntaxKind::MathPrimes) return &kids[i + 1];
    return std::nullopt;
  }
  return std::nullopt;
}
Expr MathFrac::num() const { return first_expr(*node_); }
Expr MathFrac::denom() const { return last_expr(*node_); }
std::optional<int> MathRoot::index() const {
  auto kids = node_->children();
  if (kids.empty()) return std::nullopt;
  if (kids.front().text() == "\u221C") return 4;
  if (kids.front().text() == "\u221B") return 3;
  return std::nullopt;
}
Expr MathRoot::radicand() const { return first_expr(*node_); }

}  // namespace morvel::ast
