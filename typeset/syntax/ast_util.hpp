#pragma once
// Child search helpers shared by the typed views.
#include <optional>

#include "typeset/syntax/ast.hpp"

namespace morvel::ast::detail {

inline const SyntaxNode* first_kind(const SyntaxNode& n, SyntaxKind k) {
  for (const auto& c : n.children())
    if (c.kind() == k) return &c;
  return nullptr;
}
inline const SyntaxNode* last_kind(const SyntaxNode& n, SyntaxKind k) {
  auto kids = n.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (it->kind() == k) return &*it;
  return nullptr;
}
template <typename V>
V first_view(const SyntaxNode& n) {
  if (auto* c = first_kind(n, V::kKind)) return *V::cast(*c);
  return V::placeholder();
}
template <typename V>
V last_view(const SyntaxNode& n) {
  if (auto* c = last_kind(n, V::kKind)) return *V::cast(*c);
  return V::placeholder();
}
inline std::optional<Expr> first_expr_opt(const SyntaxNode& n) {
  for (const auto& c : n.children())
    if (auto e = Expr::cast(c)) return e;
  return std::nullopt;
}
inline std::optional<Expr> last_expr_opt(const SyntaxNode& n) {
  auto kids = n.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto e = Expr::cast(*it)) return e;
  return std::nullopt;
}
inline Expr first_expr(const SyntaxNode& n) { return first_expr_opt(n).value_or(Expr::none_placeholder()); }
inline Expr last_expr(const SyntaxNode& n) { return last_expr_opt(n).value_or(Expr::none_placeholder()); }
inline std::optional<Expr> nth_expr(const SyntaxNode& n, std::size_t i) {
  for (const auto& c : n.children())
    if (auto e = Expr::cast(c)) {
      if (i == 0) return e;
      --i;
    }
  return std::nullopt;
}
inline std::optional<Expr> expr_after(const SyntaxNode& n, SyntaxKind k) {
  bool seen = false;
  for (const auto& c : n.children()) {
    if (seen)
      if (auto e = Expr::cast(c)) return e;
    if (!seen && c.kind() == k) seen = true;
  }
  return std::nullopt;
}
template <typename F>
auto cast_all(const SyntaxNode& n, F cast) {
  std::vector<typename decltype(cast(n))::value_type> out;
  for (const auto& c : n.children())
    if (auto v = cast(c)) out.push_back(*v);
  return out;
}

}  // namespace morvel::ast::detail
