// Math tokens: shorthands, delimiters, identifiers with field access, math
// text, and the probes for named arguments and spreads.
#include "typeset/syntax/lexer.hpp"
#include "typeset/utils/math_class.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

struct MathShorthand {
  std::string_view text;
  char32_t value;
};

constexpr MathShorthand kMathShorthands[] = {
    {"...", 0x2026},  {"-", 0x2212},    {"*", 0x2217},    {"~", 0x223C},    {"!=", 0x2260},   {":=", 0x2254},
    {"::=", 0x2A74},  {"=:", 0x2255},   {"<<", 0x226A},   {"<<<", 0x22D8},  {">>", 0x226B},   {">>>", 0x22D9},
    {"<=", 0x2264},   {">=", 0x2265},   {"->", 0x2192},   {"-->", 0x27F6},  {"|->", 0x21A6},  {">->", 0x21A3},
    {"->>", 0x21A0},  {"<-", 0x2190},   {"<--", 0x27F5},  {"<-<", 0x21A2},  {"<<-", 0x219E},  {"<->", 0x2194},
    {"<-->", 0x27F7}, {"~>", 0x21DD},   {"~~>", 0x27FF},  {"<~", 0x21DC},   {"<~~", 0x2B33},  {"=>", 0x21D2},
    {"|=>", 0x2907},  {"==>", 0x27F9},  {"<==", 0x27F8},  {"<=>", 0x21D4},  {"<==>", 0x27FA}, {"[|", 0x27E6},
    {"|]", 0x27E7},   {"||", 0x2016},
};

bool math_numeric(char32_t c) { return (c >= '0' && c <= '9') || (c >= 0xB2 && unicode::is_numeric(c)); }

}  // namespace

char32_t math_shorthand_value(std::string_view text) {
  for (const auto& s : kMathShorthands)
    if (s.text == text) return s.value;
  return 0;
}

std::pair<SyntaxKind, std::optional<SyntaxNode>> Lexer::math(std::size_t start, char32_t c) {
  auto simple = [](SyntaxKind k) { return std::pair<SyntaxKind, std::optional<SyntaxNode>>{k, std::nullopt}; };
  switch (c) {
    case '.': case '-': case '*': case '~': case '!': case ':': case '=': case '<': case '>': case '|': case '[': {
      std::string_view rest = text_.substr(start);
      std::size_t best = 0;
      for (const auto& s : kMathShorthands)
        if (s.text[0] == rest[0] && s.text.size() > best && rest.starts_with(s.text)) best = s.text.size();
      if (best > 0) {
        cursor_ = start + best;
        std::string_view t = rest.substr(0, best);
        if (t == "[|") return simple(SyntaxKind::LeftBrace);
        if (t == "|]") return simple(SyntaxKind::RightBrace);
        return simple(SyntaxKind::MathShorthand);
      }
      if (c == '!') return simple(SyntaxKind::Bang);
      if (c == '.') return simple(SyntaxKind::Dot);
      break;
    }
    case '#': return simple(SyntaxKind::Hash);
    case '$': return simple(SyntaxKind::Dollar);
    case '&': return simple(SyntaxKind::MathAlignPoint);
    case '\'':
      eat_while([](char32_t ch) { return ch == '\''; });
      return simple(SyntaxKind::MathPrimes);
    case '(': return simple(SyntaxKind::LeftParen);
    case ')': return simple(SyntaxKind::RightParen);
    case ',': return simple(SyntaxKind::Comma);
    case ';': return simple(SyntaxKind::Semicolon);
    case '/': return simple(SyntaxKind::Slash);
    case '^': return simple(SyntaxKind::Hat);
    case '_': return simple(SyntaxKind::Underscore);
    case '"': return simple(string());
    case '\\': return simple(backslash());
    case 0x221A: case 0x221B: case 0x221C: return simple(SyntaxKind::Root);
    default: break;
  }
  // The general rule.
  auto cls = default_math_class(c);
  if (cls == MathClass::Opening) return simple(SyntaxKind::LeftBrace);
  if (cls == MathClass::Closing) return simple(SyntaxKind::RightBrace);
  if (is_math_ident_start(c) && !done() && is_math_ident_continue(peek())) {
    eat_while(is_math_ident_continue);
    if (unicode::is_single_grapheme(text_.substr(start, cursor_ - start))) return simple(SyntaxKind::MathText);
    auto [kind, node] = math_ident_or_field(start);
    return {kind, std::move(node)};
  }
  math_text(start, c);
  return simple(SyntaxKind::MathText);
}

std::pair<SyntaxKind, SyntaxNode> Lexer::math_ident_or_field(std::size_t start) {
  SyntaxKind kind = SyntaxKind::MathIdent;
  SyntaxNode node = SyntaxNode::leaf(kind, std::string(text_.substr(start, cursor_ - start)));
  while (peek() == '.' && is_math_ident_start(peek2())) {
    eat();
    std::size_t field_start = cursor_;
    eat();
    eat_while(is_math_ident_continue);
    std::vector<SyntaxNode> children;
    children.push_back(std::move(node));
    children.push_back(SyntaxNode::leaf(SyntaxKind::Dot, "."));
    children.push_back(
        SyntaxNode::leaf(SyntaxKind::MathIdent, std::string(text_.substr(field_start, cursor_ - field_start))));
    node = SyntaxNode::inner(SyntaxKind::MathFieldAccess, std::move(children));
    kind = SyntaxKind::MathFieldAccess;
  }
  return {kind, std::move(node)};
}

void Lexer::math_text(std::size_t start, char32_t c) {
  if (math_numeric(c)) {
    eat_while(math_numeric);
    if (peek() == '.' && math_numeric(peek2())) {
      eat();
      eat_while(math_numeric);
    }
    return;
  }
  cursor_ = start + unicode::grapheme_len(text_, start);
}

std::optional<SyntaxNode> Lexer::math_named_arg(std::size_t start) {
  const std::size_t saved = cursor_;
  cursor_ = start;
  if (!done() && is_ident_start(peek())) {
    eat();
    eat_while(is_ident_continue);
    std::string_view name = text_.substr(start, cursor_ - start);
    if (peek() == ':' && !at(":=") && !at("::=")) {
      if (name == "_") return SyntaxNode::error("expected identifier, found underscore", "_");
      return SyntaxNode::leaf(SyntaxKind::Ident, std::string(name));
    }
  }
  cursor_ = saved;
  return std::nullopt;
}

std::optional<SyntaxNode> Lexer::math_spread(std::size_t start) {
  const std::size_t saved = cursor_;
  cursor_ = start;
  if (eat_if("..")) {
    char32_t n = peek();
    if (!at_space_or_end() && n != ',' && n != '.' && n != '$' && n != ')' && n != ';')
      return SyntaxNode::leaf(SyntaxKind::Dots, "..");
  }
  cursor_ = saved;
  return std::nullopt;
}

}  // namespace morvel
