// Parenthesised forms (groups, arrays, dictionaries, closures and
// destructuring assignments), patterns, parameters and arguments.
#include <fmt/format.h>

#include "typeset/syntax/parser_impl.hpp"

namespace morvel::detail {

namespace {

bool closes_list(SyntaxKind k) {
  return k == SyntaxKind::End || k == SyntaxKind::RightBrace || k == SyntaxKind::RightBracket ||
         k == SyntaxKind::Semicolon;
}

void unclosed(Parser& p, std::size_t open) {
  if (open < p.nodes.size()) p.nodes[open].convert_to_error("unclosed delimiter");
}

// Comma or end after a list item.
void item_separator(Parser& p, bool* just_parens = nullptr) {
  if (is_terminator(p.current())) return;
  if (p.at(SyntaxKind::Comma)) {
    p.advance();
    if (just_parens) *just_parens = false;
  } else {
    p.report_expected("comma");
  }
}

SyntaxKind paren_items(Parser& p) {
  enum class Decided { None, Array, Dict };
  Decided kind = Decided::None;
  std::size_t count = 0;
  bool just_parens = true;
  NameSet seen;
  const std::size_t open = p.mark();
  SyntaxKind result = SyntaxKind::Array;
  p.with_newline_rule({NlMode::Continue}, [&] {
    p.assert_at(SyntaxKind::LeftParen);
    if (p.at(SyntaxKind::Colon)) {
      p.advance();
      kind = Decided::Dict;
      just_parens = false;
    }
    for (;;) {
      const SyntaxKind k = p.current();
      if (closes_list(k)) {
        unclosed(p, open);
        break;
      }
      if (k == SyntaxKind::RightParen) {
        p.advance();
        break;
      }
      if (!kArgStart.contains(k)) {
        p.reject_current();
        continue;
      }
      const std::size_t item = p.mark();
      if (k == SyntaxKind::Dots) {
        p.advance();
        code_expr(p);
        p.wrap_from(item, SyntaxKind::Spread);
        just_parens = false;
      } else {
        code_expr(p);
        if (p.at(SyntaxKind::Colon)) {
          p.advance();
          code_expr(p);
          bool ident = false;
          if (auto* key = p.node_at(item)) {
            ident = key->kind() == SyntaxKind::Ident;
            std::optional<std::string> name;
            if (ident) name = std::string(key->text());
            if (key->kind() == SyntaxKind::Str) name = string_value(key->text());
            if (name) {
              if (seen.contains(*name))
                key->convert_to_error(fmt::format("duplicate key: {}", *name));
              else
                seen.insert(*name);
            }
          }
          p.wrap_from(item, ident ? SyntaxKind::Named : SyntaxKind::Keyed);
          just_parens = false;
          if (kind == Decided::Array) {
            if (auto* n = p.node_at(item)) n->expected("expression");
          } else {
            kind = Decided::Dict;
          }
        } else if (kind == Decided::Dict) {
          if (auto* n = p.node_at(item)) n->expected("named or keyed pair");
        } else {
          kind = Decided::Array;
        }
      }
      ++count;
      item_separator(p, &just_parens);
    }
    if (count == 1 && just_parens)
      result = SyntaxKind::Parenthesized;
    else
      result = kind == Decided::Dict ? SyntaxKind::Dict : SyntaxKind::Array;
    p.wrap_from(open, result);
  });
  return result;
}

void destructuring(Parser& p, bool reassignment, NameSet& seen) {
  std::size_t count = 0;
  bool sink = false;
  bool just_parens = true;
  const std::size_t open = p.mark();
  p.with_newline_rule({NlMode::Continue}, [&] {
    p.assert_at(SyntaxKind::LeftParen);
    while (!is_terminator(p.current())) {
      if (!kBindingItemStart.contains(p.current())) {
        p.reject_current();
        continue;
      }
      const std::size_t item = p.mark();
      if (p.at(SyntaxKind::Dots)) {
        p.advance();
        if (p.at_set(kAtomicStart)) pattern(p, reassignment, seen, "binding");
        p.wrap_from(item, SyntaxKind::Spread);
        if (sink)
          if (auto* n = p.node_at(item)) n->convert_to_error("only one destructuring sink is allowed");
        sink = true;
      } else {
        bool named = false;
        if (p.at(SyntaxKind::Ident)) {
          const ParseSnapshot snap = p.snapshot();
          p.advance();
          if (p.at(SyntaxKind::Colon)) {
            named = true;
          } else {
            p.truncate(snap.node_len);
            p.restore(snap);
          }
        }
        if (!named) {
          pattern(p, reassignment, seen, "binding");
          named = p.at(SyntaxKind::Colon);
        }
        if (named) {
          p.advance();
          if (auto* n = p.node_at(item); n && n->kind() != SyntaxKind::Ident) n->expected("identifier");
          pattern(p, reassignment, seen, "binding");
          p.wrap_from(item, SyntaxKind::Named);
          just_parens = false;
        }
      }
      ++count;
      item_separator(p, &just_parens);
    }
    if (p.at(SyntaxKind::RightParen))
      p.advance();
    else
      unclosed(p, open);
    p.wrap_from(open, just_parens && count == 1 && !sink ? SyntaxKind::Parenthesized : SyntaxKind::Destructuring);
  });
}

// Whether the list opening at the current `(` is closed by its own `)` with
// `=>` right after it. The tokens are lexed ahead in code mode, once for all
// lists nested inside; lists holding blocks, content, math, semicolons or bad
// tokens (which could end the list elsewhere) are never judged closures here.
bool arrow_follows(Parser& p) {
  const std::size_t key = p.token.start;
  if (auto it = p.arrow_after.find(key); it != p.arrow_after.end()) return it->second;
  if (p.lexer.mode() != LexerMode::Code || !p.at(SyntaxKind::LeftParen)) return false;
  // Lexing ahead pays only where lists nest inside lists being parsed and
  // this one begins like a parameter list.
  if (p.open_parens < 2) return false;
  {
    Lexer probe(p.text, LexerMode::Code);
    probe.jump(p.lexer.cursor());
    SyntaxKind first = probe.next_kind();
    while (is_trivia(first)) first = probe.next_kind();
    if (first != SyntaxKind::Ident && first != SyntaxKind::Underscore && first != SyntaxKind::Dots &&
        first != SyntaxKind::RightParen)
      return false;
  }
  Lexer lexer(p.text, LexerMode::Code);
  lexer.jump(p.lexer.cursor());
  std::vector<std::size_t> open{key};
  std::vector<std::size_t> closed;  // lists waiting for the token after their `)`
  bool newline = false;
  bool judged = true;
  while (judged) {
    const std::size_t start = lexer.cursor();
    const SyntaxKind k = lexer.next_kind();
    if (is_trivia(k)) {
      newline = newline || lexer.newline();
      continue;
    }
    for (std::size_t o : closed) p.arrow_after[o] = k == SyntaxKind::Arrow && !newline;
    closed.clear();
    newline = false;
    if (open.empty()) break;
    switch (k) {
      case SyntaxKind::LeftParen: open.push_back(start); break;
      case SyntaxKind::RightParen:
        closed.push_back(open.back());
        open.pop_back();
        break;
      case SyntaxKind::LeftBrace:
      case SyntaxKind::RightBrace:
      case SyntaxKind::LeftBracket:
      case SyntaxKind::RightBracket:
      case SyntaxKind::Semicolon:
      case SyntaxKind::Dollar:
      case SyntaxKind::Error:
      case SyntaxKind::End: judged = false; break;
      default: break;
    }
  }
  for (std::size_t o : open) p.arrow_after[o] = false;
  return p.arrow_after[key];
}

struct OpenParen {
  explicit OpenParen(Parser& p) : p(p) { ++p.open_parens; }
  ~OpenParen() {
    if (--p.open_parens == 0) {
      if (!p.memo.empty()) {
        p.memo.clear();
        p.arena.clear();
      }
      if (!p.arrow_after.empty()) p.arrow_after.clear();
    }
  }
  Parser& p;
};

// The body after `=` or `=>`; the finished form is kept for replays.
void finish_paren(Parser& p, const ParseSnapshot& s, std::size_t key, std::size_t m, SyntaxKind result) {
  p.advance();
  code_expr(p);
  p.wrap_from(m, result);
  const ParseSnapshot t = p.snapshot();
  const std::size_t first = p.arena.size();
  for (std::size_t i = s.node_len; i < t.node_len; ++i) p.arena.push_back(p.nodes[i]);
  p.memo[key] = MemoEntry{first, p.arena.size(), t};
}

}  // namespace

void parenthesized(Parser& p, bool atomic) {
  if (atomic) {
    paren_items(p);
    return;
  }
  OpenParen open(p);
  const std::size_t key = p.token.start;
  if (auto it = p.memo.find(key); it != p.memo.end()) {
    const MemoEntry& entry = it->second;
    for (std::size_t i = entry.first; i < entry.end; ++i) p.nodes.push_back(p.arena[i]);
    p.restore(entry.snapshot);
    return;
  }
  const ParseSnapshot s = p.snapshot();
  SyntaxKind result;
  std::size_t m = 0;
  if (arrow_follows(p)) {
    // A closure for sure: its parameters are parsed once, not first as a
    // list. Should the nesting limit cut them short, the list is parsed
    // first after all, as for any other parenthesised form.
    const std::uint32_t hits = p.depth_hits;
    m = p.mark();
    params(p, m);
    p.wrap_from(m, SyntaxKind::Params);
    if (p.depth_hits == hits && p.at(SyntaxKind::Arrow)) {
      result = SyntaxKind::Closure;
      finish_paren(p, s, key, m, result);
      return;
    }
    p.truncate(s.node_len);
    p.restore(s);
    // Lists inside are parsed the same way, without a second attempt each.
    std::erase_if(p.memo, [&](const auto& entry) { return entry.first > key; });
    for (auto& [at, arrow] : p.arrow_after)
      if (at >= key) arrow = false;
  }
  const SyntaxKind kind = paren_items(p);
  if (p.at(SyntaxKind::Eq) && kind != SyntaxKind::Parenthesized) {
    p.truncate(s.node_len);
    p.restore(s);
    m = p.mark();
    NameSet seen;
    destructuring(p, true, seen);
    if (!p.at(SyntaxKind::Eq)) {
      p.report_expected("equals sign");
      return;
    }
    result = SyntaxKind::DestructAssignment;
  } else if (p.at(SyntaxKind::Arrow)) {
    p.truncate(s.node_len);
    p.restore(s);
    m = p.mark();
    params(p, m);
    p.wrap_from(m, SyntaxKind::Params);
    if (!p.at(SyntaxKind::Arrow)) {
      p.report_expected("arrow");
      return;
    }
    result = SyntaxKind::Closure;
  } else {
    return;
  }
  finish_paren(p, s, key, m, result);
}

void pattern(Parser& p, bool reassignment, NameSet& seen, std::string_view what) {
  if (p.depth_reached()) {
    p.depth_exceeded(true, {});
    return;
  }
  DepthGuard guard(p);
  if (p.at(SyntaxKind::LeftParen)) {
    destructuring(p, reassignment, seen);
    return;
  }
  if (p.at(SyntaxKind::Underscore)) {
    p.advance();
    return;
  }
  if (is_keyword(p.current())) {
    p.advance();
    if (auto* n = p.last_node()) n->expected("pattern");
    return;
  }
  if (!p.at_set(kAtomicStart)) {
    p.report_expected("pattern");
    return;
  }
  const std::string name(p.current_text());
  const std::size_t m = p.mark();
  code_expr_prec(p, true, 0);
  if (reassignment) return;
  SyntaxNode* n = p.node_at(m);
  if (!n) return;
  if (n->kind() != SyntaxKind::Ident) {
    n->expected("pattern");
    return;
  }
  if (seen.contains(name))
    n->convert_to_error(fmt::format("duplicate {}: {}", what, name));
  else
    seen.insert(name);
}

void params(Parser& p, std::size_t open) {
  NameSet seen;
  bool sink = false;
  p.with_newline_rule({NlMode::Continue}, [&] {
    p.assert_at(SyntaxKind::LeftParen);
    for (;;) {
      const SyntaxKind k = p.current();
      if (closes_list(k)) {
        unclosed(p, open);
        break;
      }
      if (k == SyntaxKind::RightParen) {
        p.advance();
        break;
      }
      if (!kBindingItemStart.contains(k)) {
        p.reject_current();
        continue;
      }
      const std::size_t item = p.mark();
      if (k == SyntaxKind::Dots) {
        p.advance();
        if (p.at_set(kAtomicStart)) pattern(p, false, seen, "parameter");
        p.wrap_from(item, SyntaxKind::Spread);
        if (sink)
          if (auto* n = p.node_at(item)) n->convert_to_error("only one argument sink is allowed");
        sink = true;
      } else {
        pattern(p, false, seen, "parameter");
        if (p.at(SyntaxKind::Colon)) {
          p.advance();
          if (auto* n = p.node_at(item); n && n->kind() != SyntaxKind::Ident) n->expected("identifier");
          code_expr(p);
          p.wrap_from(item, SyntaxKind::Named);
        }
      }
      item_separator(p);
    }
  });
}

void args(Parser& p) {
  std::size_t start = 0;
  bool paren = false;
  if (p.at(SyntaxKind::LeftParen) && !p.had_trivia()) {
    start = p.mark();
    paren = true;
  } else if (p.at(SyntaxKind::LeftBracket) && !p.had_trivia()) {
    start = p.mark();
  } else {
    const bool spaced = p.at(SyntaxKind::LeftParen) || p.at(SyntaxKind::LeftBracket);
    p.report_expected("argument list");
    if (spaced) p.hint_last("there may not be any spaces before the argument list");
    start = p.mark();
    paren = p.at(SyntaxKind::LeftParen);
  }
  if (paren) {
    p.with_newline_rule({NlMode::Continue}, [&] {
      NameSet seen;
      p.advance();
      for (;;) {
        const SyntaxKind k = p.current();
        if (closes_list(k)) {
          unclosed(p, start);
          break;
        }
        if (k == SyntaxKind::RightParen) {
          p.advance();
          break;
        }
        if (!kArgStart.contains(k)) {
          p.reject_current();
          continue;
        }
        const std::size_t item = p.mark();
        if (k == SyntaxKind::Dots) {
          p.advance();
          code_expr(p);
          p.wrap_from(item, SyntaxKind::Spread);
        } else {
          const std::string name(p.current_text());
          code_expr(p);
          if (p.at(SyntaxKind::Colon)) {
            p.advance();
            if (auto* n = p.node_at(item)) {
              if (n->kind() == SyntaxKind::Ident) {
                if (seen.contains(name))
                  n->convert_to_error(fmt::format("duplicate argument: {}", name));
                else
                  seen.insert(name);
              } else {
                n->expected("identifier");
              }
            }
            code_expr(p);
            p.wrap_from(item, SyntaxKind::Named);
          }
        }
        item_separator(p);
      }
    });
  }
  while (p.at(SyntaxKind::LeftBracket) && !p.had_trivia()) content_block(p);
  p.wrap_from(start, SyntaxKind::Args);
}

}  // namespace morvel::detail
