// Code grammar: code sequences, embedded code after `#`, expressions by
// precedence, and the keyword constructs.
#include "typeset/syntax/parser_impl.hpp"

namespace morvel::detail {

namespace {

struct BinInfo {
  int prec;
  bool right;
};

std::optional<BinInfo> binary_op(SyntaxKind k) {
  switch (k) {
    case SyntaxKind::Star:
    case SyntaxKind::Slash: return BinInfo{6, false};
    case SyntaxKind::Plus:
    case SyntaxKind::Minus: return BinInfo{5, false};
    case SyntaxKind::EqEq:
    case SyntaxKind::ExclEq:
    case SyntaxKind::Lt:
    case SyntaxKind::LtEq:
    case SyntaxKind::Gt:
    case SyntaxKind::GtEq:
    case SyntaxKind::In: return BinInfo{4, false};
    case SyntaxKind::And: return BinInfo{3, false};
    case SyntaxKind::Or: return BinInfo{2, false};
    case SyntaxKind::Eq:
    case SyntaxKind::PlusEq:
    case SyntaxKind::HyphEq:
    case SyntaxKind::StarEq:
    case SyntaxKind::SlashEq: return BinInfo{1, true};
    default: return std::nullopt;
  }
}

void wrap_simple(Parser& p, SyntaxKind keyword, SyntaxKind kind) {
  const std::size_t start = p.mark();
  p.assert_at(keyword);
  p.wrap_from(start, kind);
}

void let_binding(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::Let);
  const std::size_t binding = p.mark();
  if (p.at(SyntaxKind::Ident)) {
    p.advance();
    if (p.at(SyntaxKind::LeftParen) && !p.had_trivia()) {
      const std::size_t m = p.mark();
      params(p, m);
      p.wrap_from(m, SyntaxKind::Params);
      if (p.require(SyntaxKind::Eq)) code_expr(p);
      p.wrap_from(binding, SyntaxKind::Closure);
    } else if (p.advance_if(SyntaxKind::Eq)) {
      code_expr(p);
    }
  } else {
    NameSet seen;
    pattern(p, false, seen, "binding");
    if (p.require(SyntaxKind::Eq)) code_expr(p);
  }
  p.wrap_from(start, SyntaxKind::LetBinding);
}

void set_rule(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::Set);
  const std::size_t target = p.mark();
  p.require(SyntaxKind::Ident);
  while (p.at(SyntaxKind::Dot)) {
    p.advance();
    p.require(SyntaxKind::Ident);
    p.wrap_from(target, SyntaxKind::FieldAccess);
  }
  args(p);
  if (p.at(SyntaxKind::If)) {
    p.advance();
    code_expr(p);
  }
  p.wrap_from(start, SyntaxKind::SetRule);
}

void show_rule(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::Show);
  if (p.at(SyntaxKind::Colon)) {
    p.advance();
    code_expr(p);
  } else {
    const std::size_t m = p.mark_before_trivia();
    code_expr(p);
    if (p.at(SyntaxKind::Colon)) {
      p.advance();
      code_expr(p);
    } else {
      p.report_expected_at(m, "colon");
    }
  }
  p.wrap_from(start, SyntaxKind::ShowRule);
}

void contextual(Parser& p, bool atomic) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::Context);
  code_expr_prec(p, atomic, 0);
  p.wrap_from(start, SyntaxKind::Contextual);
}

void conditional(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::If);
  code_expr(p);
  block(p);
  if (p.at(SyntaxKind::Else)) {
    p.advance();
    if (p.at(SyntaxKind::LeftBrace))
      code_block(p);
    else if (p.at(SyntaxKind::LeftBracket))
      content_block(p);
    else if (p.at(SyntaxKind::If))
      conditional(p);
    else
      p.report_expected("block");
  }
  p.wrap_from(start, SyntaxKind::Conditional);
}

void while_loop(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::While);
  code_expr(p);
  block(p);
  p.wrap_from(start, SyntaxKind::WhileLoop);
}

void for_loop(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::For);
  NameSet seen;
  pattern(p, false, seen, "binding");
  if (p.at(SyntaxKind::Comma)) {
    p.advance();
    if (auto* n = p.last_node()) {
      n->unexpected();
      n->hint("destructuring patterns must be wrapped in parentheses");
    }
    if (p.at_set(kAtomicStart)) pattern(p, false, seen, "binding");
  }
  if (!p.advance_if(SyntaxKind::In)) p.report_expected("keyword `in`");
  code_expr(p);
  block(p);
  p.wrap_from(start, SyntaxKind::ForLoop);
}

void import_items(Parser& p) {
  const std::size_t items = p.mark();
  while (!is_terminator(p.current())) {
    const std::size_t item = p.mark();
    if (p.at(SyntaxKind::Ident))
      p.advance();
    else
      p.reject_current();
    while (p.at(SyntaxKind::Dot)) {
      p.advance();
      p.require(SyntaxKind::Ident);
    }
    p.wrap_from(item, SyntaxKind::ImportItemPath);
    if (p.at(SyntaxKind::As)) {
      p.advance();
      p.require(SyntaxKind::Ident);
      p.wrap_from(item, SyntaxKind::RenamedImportItem);
    }
    if (is_terminator(p.current())) {
    } else if (p.at(SyntaxKind::Comma)) {
      p.advance();
    } else {
      p.report_expected("comma");
    }
  }
  p.wrap_from(items, SyntaxKind::ImportItems);
}

void module_import(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::Import);
  code_expr(p);
  if (p.at(SyntaxKind::As)) {
    p.advance();
    p.require(SyntaxKind::Ident);
  }
  if (p.at(SyntaxKind::Colon)) {
    p.advance();
    if (p.at(SyntaxKind::LeftParen)) {
      p.with_newline_rule({NlMode::Continue}, [&] {
        const std::size_t open = p.mark();
        p.advance();
        import_items(p);
        p.close_delimiter(open, SyntaxKind::RightParen);
      });
    } else if (p.at(SyntaxKind::Star)) {
      p.advance();
    } else {
      import_items(p);
    }
  }
  p.wrap_from(start, SyntaxKind::ModuleImport);
}

void module_include(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::Include);
  code_expr(p);
  p.wrap_from(start, SyntaxKind::ModuleInclude);
}

void func_return(Parser& p) {
  const std::size_t start = p.mark();
  p.assert_at(SyntaxKind::Return);
  if (p.at_set(kCodeExprStart)) code_expr(p);
  p.wrap_from(start, SyntaxKind::FuncReturn);
}

// Whether the token after the current one (lexed on a copy of the lexer)
// is an identifier.
bool next_is_ident(const Parser& p) {
  Lexer copy = p.lexer;
  return copy.next().first == SyntaxKind::Ident;
}

void code_primary(Parser& p, bool atomic) {
  const std::size_t start = p.mark();
  switch (p.current()) {
    case SyntaxKind::Raw:
    case SyntaxKind::Label:
    case SyntaxKind::None:
    case SyntaxKind::Auto:
    case SyntaxKind::Bool:
    case SyntaxKind::Int:
    case SyntaxKind::Float:
    case SyntaxKind::Numeric:
    case SyntaxKind::Str: p.advance(); return;
    case SyntaxKind::Ident:
      p.advance();
      if (!atomic && p.at(SyntaxKind::Arrow)) {
        p.wrap_from(start, SyntaxKind::Params);
        p.assert_at(SyntaxKind::Arrow);
        code_expr(p);
        p.wrap_from(start, SyntaxKind::Closure);
      }
      return;
    case SyntaxKind::Underscore:
      if (atomic) {
        p.reject_current();
        return;
      }
      p.advance();
      if (p.at(SyntaxKind::Eq)) {
        p.advance();
        code_expr(p);
        p.wrap_from(start, SyntaxKind::DestructAssignment);
      } else if (p.at(SyntaxKind::Arrow)) {
        p.wrap_from(start, SyntaxKind::Params);
        p.advance();
        code_expr(p);
        p.wrap_from(start, SyntaxKind::Closure);
      } else if (auto* n = p.node_at(start)) {
        n->expected("expression");
      }
      return;
    case SyntaxKind::LeftBrace: code_block(p); return;
    case SyntaxKind::LeftBracket: content_block(p); return;
    case SyntaxKind::LeftParen: parenthesized(p, atomic); return;
    case SyntaxKind::Dollar: equation(p); return;
    case SyntaxKind::Let: let_binding(p); return;
    case SyntaxKind::Set: set_rule(p); return;
    case SyntaxKind::Show: show_rule(p); return;
    case SyntaxKind::If: conditional(p); return;
    case SyntaxKind::For: for_loop(p); return;
    case SyntaxKind::While: while_loop(p); return;
    case SyntaxKind::Break: wrap_simple(p, SyntaxKind::Break, SyntaxKind::LoopBreak); return;
    case SyntaxKind::Continue: wrap_simple(p, SyntaxKind::Continue, SyntaxKind::LoopContinue); return;
    case SyntaxKind::Return: func_return(p); return;
    case SyntaxKind::Import: module_import(p); return;
    case SyntaxKind::Include: module_include(p); return;
    case SyntaxKind::Context: contextual(p, atomic); return;
    default:
      if (atomic)
        p.reject_current();
      else
        p.report_expected("expression");
      return;
  }
}

}  // namespace

void code_expr(Parser& p) { code_expr_prec(p, false, 0); }

void code_expr_prec(Parser& p, bool atomic, int min_prec) {
  if (p.depth_reached()) {
    p.depth_exceeded(true, {});
    return;
  }
  DepthGuard guard(p);
  const std::size_t start = p.mark();
  const SyntaxKind first = p.current();
  if (first == SyntaxKind::Plus || first == SyntaxKind::Minus || first == SyntaxKind::Not) {
    if (atomic) {
      p.reject_current();
      p.hint_last("to use a unary operator here, wrap the entire expression in parentheses");
    } else {
      p.advance();
      code_expr_prec(p, false, first == SyntaxKind::Not ? 4 : 7);
      p.wrap_from(start, SyntaxKind::Unary);
    }
  } else {
    code_primary(p, atomic);
  }
  for (;;) {
    if (!p.had_trivia() && (p.at(SyntaxKind::LeftParen) || p.at(SyntaxKind::LeftBracket))) {
      args(p);
      p.wrap_from(start, SyntaxKind::FuncCall);
      continue;
    }
    if (atomic) {
      if (!(p.at(SyntaxKind::Dot) && !p.had_trivia() && next_is_ident(p))) break;
    }
    if (p.at(SyntaxKind::Dot)) {
      p.advance();
      p.require(SyntaxKind::Ident);
      p.wrap_from(start, SyntaxKind::FieldAccess);
      continue;
    }
    auto op = binary_op(p.current());
    int prec = 0;
    bool right = false;
    if (op) {
      prec = op->prec;
      right = op->right;
      if (prec < min_prec) break;
    } else if (min_prec <= 4 && p.at(SyntaxKind::Not)) {
      p.advance();
      if (!p.at(SyntaxKind::In)) {
        p.report_expected("keyword `in`");
        break;
      }
      prec = 4;
    } else {
      break;
    }
    p.advance();
    code_expr_prec(p, false, right ? prec : prec + 1);
    p.wrap_from(start, SyntaxKind::Binary);
  }
}

void code_sequence(Parser& p, SyntaxSet stop) {
  if (p.depth_reached()) {
    p.depth_exceeded(false, stop);
    return;
  }
  while (!p.at_set(stop)) {
    p.with_newline_rule({NlMode::StopUnlessDotOrElse}, [&] {
      if (p.at_set(kCodeExprStart)) {
        code_expr(p);
        if (!p.at_set(stop)) {
          if (p.at(SyntaxKind::Semicolon)) {
            p.advance();
          } else {
            const bool label = p.at(SyntaxKind::Label);
            p.report_expected("semicolon or line break");
            if (label) {
              p.hint_last("labels can only be applied in markup mode");
              p.hint_last("try wrapping your code in a markup block (`[ ]`)");
            }
          }
        }
      } else {
        p.reject_current();
      }
    });
  }
}

void code_block(Parser& p) {
  const std::size_t open = p.mark();
  p.with_modes(LexerMode::Code, {NlMode::Continue}, [&] {
    p.assert_at(SyntaxKind::LeftBrace);
    const std::size_t body = p.mark();
    code_sequence(p, {SyntaxKind::End, SyntaxKind::RightBrace, SyntaxKind::RightBracket, SyntaxKind::RightParen});
    p.wrap_from(body, SyntaxKind::Code);
    p.close_delimiter(open, SyntaxKind::RightBrace);
  });
  p.wrap_from(open, SyntaxKind::CodeBlock);
}

void block(Parser& p) {
  if (p.at(SyntaxKind::LeftBrace))
    code_block(p);
  else if (p.at(SyntaxKind::LeftBracket))
    content_block(p);
  else
    p.report_expected("block");
}

void embedded_code(Parser& p) {
  p.with_modes(LexerMode::Code, {NlMode::Stop}, [&] {
    p.assert_at(SyntaxKind::Hash);
    if (p.had_trivia() || p.at(SyntaxKind::End)) {
      p.report_expected("expression");
      return;
    }
    const SyntaxKind first = p.current();
    code_expr_prec(p, true, 0);
    if (kStatementKeywords.contains(first)) {
      if (p.at(SyntaxKind::End) || p.at(SyntaxKind::RightBracket)) {
      } else if (p.at(SyntaxKind::Semicolon)) {
        p.advance();
      } else {
        p.report_expected("semicolon or line break");
      }
    } else if (p.at(SyntaxKind::Semicolon) && !p.had_trivia()) {
      p.advance();
    }
  });
}

}  // namespace morvel::detail
