// Math grammar: equations, attachments, fractions, roots, primes,
// delimited groups and math calls.
#include <fmt/format.h>

#include "typeset/syntax/parser_impl.hpp"
#include "typeset/utils/math_class.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel::detail {

namespace {

constexpr SyntaxSet kMathExprStart = {
    SyntaxKind::Linebreak,  SyntaxKind::Escape,         SyntaxKind::MathText,  SyntaxKind::MathIdent,
    SyntaxKind::MathFieldAccess, SyntaxKind::MathShorthand, SyntaxKind::MathAlignPoint, SyntaxKind::MathPrimes,
    SyntaxKind::Hash,       SyntaxKind::LeftBrace,      SyntaxKind::RightBrace, SyntaxKind::LeftParen,
    SyntaxKind::RightParen, SyntaxKind::Comma,          SyntaxKind::Semicolon, SyntaxKind::Dot,
    SyntaxKind::Root,       SyntaxKind::Bang,           SyntaxKind::Str};

struct MathOp {
  SyntaxKind node;
  int prec;
  bool operand;
};

std::optional<MathOp> math_op(SyntaxKind k) {
  switch (k) {
    case SyntaxKind::MathPrimes: return MathOp{SyntaxKind::MathAttach, 2, false};
    case SyntaxKind::Underscore:
    case SyntaxKind::Hat: return MathOp{SyntaxKind::MathAttach, 2, true};
    case SyntaxKind::Slash: return MathOp{SyntaxKind::MathFrac, 1, true};
    case SyntaxKind::Bang: return MathOp{SyntaxKind::Math, 3, false};
    default: return std::nullopt;
  }
}

bool is_alphabetic_text(std::string_view text) {
  std::size_t len = 0;
  if (text.empty()) return false;
  char32_t first = unicode::decode(text, 0, len);
  auto ascii_letter = [](char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (len == text.size()) {
    return ascii_letter(first) || default_math_class(first) == MathClass::Alphabetic ||
           (first >= 0xAA && unicode::is_alphabetic(first));
  }
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t c = unicode::decode(text, pos, len);
    if (!(ascii_letter(c) || (c >= 0xAA && unicode::is_alphabetic(c)))) return false;
    pos += len;
  }
  return true;
}

void math_unparen(Parser& p, std::size_t m) {
  SyntaxNode* n = p.node_at(m);
  if (!n || n->kind() != SyntaxKind::MathDelimited) return;
  auto kids = n->children();
  if (kids.size() < 2 || kids.front().text() != "(" || kids.back().text() != ")") return;
  InnerNodeData* data = n->children_mut();
  data->children().front().convert_to_kind(SyntaxKind::LeftParen);
  data->children().back().convert_to_kind(SyntaxKind::RightParen);
  n->convert_to_kind(SyntaxKind::Math);
}

void math_delimited(Parser& p) {
  const std::size_t start = p.mark();
  p.convert_and_advance(p.token.node.text() == "[|" ? SyntaxKind::MathShorthand : SyntaxKind::MathText);
  const std::size_t body = p.mark();
  const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::Dollar, SyntaxKind::RightBrace, SyntaxKind::RightParen};
  if (p.depth_reached())
    p.depth_exceeded(false, stop);
  else
    math_sequence(p, stop);
  if (p.at(SyntaxKind::RightBrace) || p.at(SyntaxKind::RightParen)) {
    p.wrap_from(body, SyntaxKind::Math);
    p.convert_and_advance(p.token.node.text() == "|]" ? SyntaxKind::MathShorthand : SyntaxKind::MathText);
    p.wrap_from(start, SyntaxKind::MathDelimited);
  } else {
    p.wrap_from(start, SyntaxKind::Math);
  }
}

void tight_group(Parser& p, std::size_t start) {
  if (!p.had_trivia() && (p.at(SyntaxKind::LeftBrace) || p.at(SyntaxKind::LeftParen))) {
    math_delimited(p);
    p.wrap_from(start, SyntaxKind::Math);
  }
}

void math_args(Parser& p);

void math_expr_prec(Parser& p, int min_prec, SyntaxSet stop) {
  if (p.depth_reached()) {
    p.depth_exceeded(true, {});
    return;
  }
  DepthGuard guard(p);
  const std::size_t start = p.mark();
  switch (p.current()) {
    case SyntaxKind::Linebreak:
    case SyntaxKind::MathShorthand:
    case SyntaxKind::MathAlignPoint: p.advance(); break;
    case SyntaxKind::Escape:
    case SyntaxKind::MathPrimes:
    case SyntaxKind::Str:
      p.advance();
      if (min_prec <= 2) tight_group(p, start);
      break;
    case SyntaxKind::MathText: {
      const bool alpha = is_alphabetic_text(p.current_text());
      p.advance();
      if (min_prec < 3 && alpha) tight_group(p, start);
      break;
    }
    case SyntaxKind::MathIdent:
    case SyntaxKind::MathFieldAccess:
      p.advance();
      if (min_prec <= 2) {
        if (p.at(SyntaxKind::LeftParen) && !p.had_trivia()) {
          math_args(p);
          p.wrap_from(start, SyntaxKind::MathCall);
        } else {
          tight_group(p, start);
        }
      }
      break;
    case SyntaxKind::LeftBrace:
    case SyntaxKind::LeftParen: math_delimited(p); break;
    case SyntaxKind::RightBrace:
      p.convert_and_advance(p.token.node.text() == "|]" ? SyntaxKind::MathShorthand : SyntaxKind::MathText);
      break;
    case SyntaxKind::RightParen:
    case SyntaxKind::Comma:
    case SyntaxKind::Semicolon:
    case SyntaxKind::Dot:
    case SyntaxKind::Bang: p.convert_and_advance(SyntaxKind::MathText); break;
    case SyntaxKind::Root: {
      p.advance();
      const std::size_t r = p.mark();
      math_expr_prec(p, 2, {});
      math_unparen(p, r);
      p.wrap_from(start, SyntaxKind::MathRoot);
      break;
    }
    case SyntaxKind::Hash: embedded_code(p); break;
    default: p.report_expected("expression"); break;
  }

  for (;;) {
    const SyntaxKind c = p.current();
    if (stop.contains(c)) break;
    auto op = math_op(c);
    if (!op) break;
    if ((c == SyntaxKind::MathPrimes || c == SyntaxKind::Bang) && p.had_trivia()) break;
    if (op->prec < min_prec) break;
    SyntaxSet others;
    if (op->node == SyntaxKind::MathAttach) {
      others = SyntaxSet{SyntaxKind::Underscore, SyntaxKind::Hat}.without(c);
    }
    if (c == SyntaxKind::Bang)
      p.convert_and_advance(SyntaxKind::MathText);
    else
      p.advance();
    if (c == SyntaxKind::Slash) math_unparen(p, start);
    if (op->operand) {
      const std::size_t o = p.mark();
      math_expr_prec(p, op->prec + (c == SyntaxKind::Slash ? 1 : 0), others);
      math_unparen(p, o);
    }
    if (!(c == SyntaxKind::MathPrimes && p.at_set(stop))) {
      while (p.at_set(others)) {
        const SyntaxKind k = p.current();
        p.advance();
        others.remove(k);
        const std::size_t o = p.mark();
        math_expr_prec(p, 2, others);
        math_unparen(p, o);
      }
    }
    p.wrap_from(start, op->node);
  }
}

void math_args(Parser& p) {
  const std::size_t open = p.mark();
  p.assert_at(SyntaxKind::LeftParen);
  NameSet seen;
  const SyntaxSet end = {SyntaxKind::End, SyntaxKind::RightParen, SyntaxKind::Dollar};
  const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::RightParen, SyntaxKind::Comma, SyntaxKind::Semicolon,
                          SyntaxKind::Dollar};
  while (!p.at_set(end)) {
    const std::size_t arg = p.mark();
    const std::size_t s = p.token.start;
    enum class Special { None, Spread, Named } special = Special::None;
    if (auto spread = p.lexer.math_spread(s)) {
      p.token.node = std::move(*spread);
      p.advance();
      special = Special::Spread;
    } else if (auto named = p.lexer.math_named_arg(s)) {
      p.token.node = std::move(*named);
      const std::string name(p.current_text());
      p.advance();
      p.convert_and_advance(SyntaxKind::Colon);
      if (auto* n = p.node_at(arg)) {
        if (seen.contains(name))
          n->convert_to_error(fmt::format("duplicate argument: {}", name));
        else
          seen.insert(name);
      }
      special = Special::Named;
    }
    if (p.depth_reached()) {
      p.depth_exceeded(false, stop);
    } else {
      const std::size_t body = p.mark();
      const std::size_t n = math_sequence(p, stop);
      if (n == 0 && special == Special::Named) p.report_expected("expression");
      if (n != 1) p.wrap_from(body, SyntaxKind::Math);
    }
    if (special != Special::None)
      p.wrap_from(arg, special == Special::Named ? SyntaxKind::Named : SyntaxKind::Spread);
    if (p.at_set(end)) {
    } else if (p.at(SyntaxKind::Comma) || p.at(SyntaxKind::Semicolon)) {
      p.advance();
    } else {
      p.report_expected("comma or semicolon");
    }
  }
  p.close_delimiter(open, SyntaxKind::RightParen);
  p.wrap_from(open, SyntaxKind::MathArgs);
}

}  // namespace

std::size_t math_sequence(Parser& p, SyntaxSet stop) {
  std::size_t count = 0;
  while (!p.at_set(stop)) {
    if (p.at_set(kMathExprStart))
      math_expr_prec(p, 0, {});
    else
      p.reject_current();
    ++count;
  }
  return count;
}

void equation(Parser& p) {
  const std::size_t open = p.mark();
  p.with_modes(LexerMode::Math, {NlMode::Continue}, [&] {
    p.assert_at(SyntaxKind::Dollar);
    const std::size_t body = p.mark();
    const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::Dollar};
    if (p.depth_reached())
      p.depth_exceeded(false, stop);
    else
      math_sequence(p, stop);
    p.wrap_from(body, SyntaxKind::Math);
    p.close_delimiter(open, SyntaxKind::Dollar);
  });
  p.wrap_from(open, SyntaxKind::Equation);
}

}  // namespace morvel::detail
