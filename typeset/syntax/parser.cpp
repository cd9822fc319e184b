// Parser core: the token step with its newline rules, the node list,
// error reporting and recovery, mode switches, snapshots and the nesting
// limit, and the three entry points.
#include "typeset/syntax/parser.hpp"

#include <fmt/format.h>

#include "typeset/syntax/parser_impl.hpp"
#include "typeset/syntax/record_arena.hpp"
#include "typeset/utils/fatal.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace detail {

Parser::Parser(std::string_view text, LexerMode mode) : text(text), lexer(text, mode) { lex_token(); }

namespace {

bool is_line_break_byte_start(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

// Characters between the last line break before `pos` and `pos`.
std::size_t column_at(std::string_view text, std::size_t pos) {
  std::size_t count = 0;
  while (pos > 0) {
    char32_t c = 0;
    std::size_t len = 0;
    unicode::decode_before(text, pos, c, len);
    if (is_line_break_byte_start(c)) break;
    pos -= len;
    ++count;
  }
  return count;
}

}  // namespace

SyntaxKind Parser::effective_kind(SyntaxKind real, const NewlineInfo& info) const {
  switch (rule.mode) {
    case NlMode::Continue: return real;
    case NlMode::Stop: return SyntaxKind::End;
    case NlMode::StopUnlessDotOrElse:
      return real == SyntaxKind::Dot || real == SyntaxKind::Else ? real : SyntaxKind::End;
    case NlMode::StopAtParbreak: return info.parbreak ? SyntaxKind::End : real;
    case NlMode::StopAtColumn: return info.column && *info.column <= rule.column ? SyntaxKind::End : real;
  }
  return real;
}

void Parser::lex_token() {
  const std::size_t prev_end = lexer.cursor();
  bool had_newline = false, parbreak = false;
  std::size_t n = 0;
  for (;;) {
    const std::size_t start = lexer.cursor();
    auto [kind, node] = lexer.next();
    if (is_trivia(kind)) {
      had_newline = had_newline || lexer.newline();
      if (kind == SyntaxKind::Parbreak) parbreak = true;
      nodes.push_back(std::move(node));
      ++n;
      continue;
    }
    token.node = std::move(node);
    token.n_trivia = n;
    token.start = start;
    token.prev_end = prev_end;
    token.kind = kind;
    token.newline.reset();
    if (had_newline) {
      NewlineInfo info;
      if (lexer.mode() == LexerMode::Markup) info.column = column_at(text, start);
      info.parbreak = parbreak;
      token.kind = effective_kind(kind, info);
      token.newline = info;
    }
    return;
  }
}

void Parser::relex_current() {
  lexer.jump(unicode::floor_boundary(text, std::min(token.prev_end, text.size())));
  nodes.resize(nodes.size() - token.n_trivia);
  lex_token();
}

void Parser::set_rule(NewlineRule r) {
  rule = r;
  if (token.newline) token.kind = effective_kind(token.node.kind(), *token.newline);
}

void Parser::advance() {
  nodes.push_back(std::move(token.node));
  lex_token();
}

bool Parser::advance_if(SyntaxKind k) {
  if (!at(k)) return false;
  advance();
  return true;
}

void Parser::assert_at(SyntaxKind k) {
  if (!at(k)) fatal(fmt::format("parser expected {} here", kind_debug_name(k)));
  advance();
}

bool Parser::require(SyntaxKind k) {
  if (at(k)) {
    advance();
    return true;
  }
  if (k == SyntaxKind::Ident && is_keyword(current())) {
    trim_empty_errors();
    advance();
    if (auto* n = last_node()) n->expected("identifier");
    return false;
  }
  report_expected(kind_name(k));
  return false;
}

void Parser::convert_and_advance(SyntaxKind k) {
  if (token.node.kind() != SyntaxKind::Error) token.node.convert_to_kind(k);
  advance();
}

void Parser::wrap_from(std::size_t m, SyntaxKind k) {
  const std::size_t end = mark_before_trivia();
  const std::size_t from = std::min(m, end);
  const auto first = nodes.begin() + static_cast<std::ptrdiff_t>(from);
  const auto last = nodes.begin() + static_cast<std::ptrdiff_t>(end);
  SyntaxNode node = SyntaxNode::inner_from(k, std::span<SyntaxNode>(nodes.data() + from, end - from));
  if (end == from) {
    nodes.insert(first, std::move(node));
    return;
  }
  // The new node takes the first slot of its children; the trailing trivia
  // (usually none or one) move up behind it.
  *first = std::move(node);
  if (end - from > 1) {
    std::move(last, nodes.end(), first + 1);
    nodes.resize(nodes.size() - (end - from - 1));
  }
}

void Parser::absorb_trivia() {
  token.n_trivia = 0;
  token.prev_end = token.start;
}

void Parser::report_expected(std::string_view what) {
  if (current() == SyntaxKind::Error) {
    trim_empty_errors();
    advance();
    return;
  }
  if (auto* n = last_node(); n && n->kind() == SyntaxKind::Error) return;
  report_expected_at(mark_before_trivia(), what);
}

void Parser::report_expected_at(std::size_t m, std::string_view what) {
  nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(m),
               SyntaxNode::error(fmt::format("expected {}", what), std::string()));
}

void Parser::trim_empty_errors() {
  const std::size_t end = mark_before_trivia();
  std::size_t start = end;
  while (start > 0 && nodes[start - 1].kind() == SyntaxKind::Error && nodes[start - 1].len() == 0) --start;
  nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(start), nodes.begin() + static_cast<std::ptrdiff_t>(end));
}

void Parser::reject_current() {
  trim_empty_errors();
  advance();
  if (auto* n = last_node()) n->unexpected();
}

void Parser::close_delimiter(std::size_t open, SyntaxKind k) {
  if (at(k)) {
    advance();
    return;
  }
  if (open < nodes.size()) nodes[open].convert_to_error("unclosed delimiter");
}

void Parser::hint_last(std::string text) {
  if (auto* n = last_node(); n && n->kind() == SyntaxKind::Error) n->hint(std::move(text));
}

void Parser::restore(const ParseSnapshot& s) {
  lexer.jump(unicode::floor_boundary(text, std::min(s.cursor, text.size())));
  lexer.set_mode(s.mode);
  token = s.token;
}

void Parser::depth_exceeded(bool single, SyntaxSet stop) {
  ++depth_hits;
  const std::size_t start = mark();
  const NewlineRule previous = rule;
  rule = NewlineRule{};
  // Everything skipped here ends up as the text of one error node, so the
  // tokens after the current one are lexed by kind alone, without nodes: on
  // a long input cut short early, that is most of the text. No newline rule
  // applies while skipping.
  const std::size_t first_len = token.node.len();
  const std::size_t first_end = lexer.cursor();
  std::size_t end = first_end;  // after the last skipped token
  SyntaxKind k = current();
  std::uint32_t open = 0;
  for (;;) {
    if (k == SyntaxKind::LeftBrace || k == SyntaxKind::LeftBracket || k == SyntaxKind::LeftParen) {
      if (open != UINT32_MAX) ++open;
    } else if (k == SyntaxKind::RightBrace || k == SyntaxKind::RightBracket || k == SyntaxKind::RightParen) {
      if (open > 0) --open;
    }
    end = lexer.cursor();
    do k = lexer.next_kind();
    while (is_trivia(k));
    if (single) {
      if (!(open > 0 && k != SyntaxKind::End)) break;
    } else {
      if (k == SyntaxKind::End || (open == 0 && stop.contains(k))) break;
    }
  }
  // The token the skipping stopped at is lexed again in full.
  lexer.jump(end);
  lex_token();
  set_rule(previous);
  const std::size_t len = first_len + (end - first_end);
  const std::size_t stop_at = std::min(token.prev_end, text.size());
  const std::size_t from = len <= stop_at ? stop_at - len : 0;
  nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(start),
               SyntaxNode::error("maximum parsing depth exceeded", std::string(text.substr(from, stop_at - from))));
}

std::size_t Parser::marker_column() const {
  if (token.newline && token.newline->column) return *token.newline->column;
  return column_at(text, token.start);
}

void markup_top(Parser& p) {
  int counter = 0;
  bool at_start = true;
  while (!p.at(SyntaxKind::End)) {
    markup_expr(p, at_start, counter);
    at_start = p.had_newline();
  }
}

template <typename F>
SyntaxNode run(std::string_view text, LexerMode mode, SyntaxKind root, F&& top) {
  RecordArena arena;
  Parser p(text, mode);
  top(p);
  if (!p.at(SyntaxKind::End)) fatal("assertion failed: self.at(SyntaxKind::End)");
  return SyntaxNode::inner(root, p.finish());
}

}  // namespace detail

SyntaxNode parse(std::string_view text) {
  return detail::run(text, LexerMode::Markup, SyntaxKind::Markup, [](detail::Parser& p) { detail::markup_top(p); });
}

SyntaxNode parse_code(std::string_view text) {
  return detail::run(text, LexerMode::Code, SyntaxKind::Code,
                     [](detail::Parser& p) { detail::code_sequence(p, {SyntaxKind::End}); });
}

SyntaxNode parse_math(std::string_view text) {
  return detail::run(text, LexerMode::Math, SyntaxKind::Math,
                     [](detail::Parser& p) { detail::math_sequence(p, {SyntaxKind::End}); });
}

}  // namespace morvel
