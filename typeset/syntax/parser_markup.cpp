// Markup grammar: headings, lists, enumerations, terms, strong and
// emphasised text, references and content blocks.
#include "typeset/syntax/parser_impl.hpp"

namespace morvel::detail {

namespace {

void strong_or_emph(Parser& p) {
  const SyntaxKind delim = p.current();
  const SyntaxKind kind = delim == SyntaxKind::Star ? SyntaxKind::Strong : SyntaxKind::Emph;
  const std::size_t open = p.mark();
  p.with_newline_rule({NlMode::StopAtParbreak}, [&] {
    p.advance();
    const std::size_t body = p.mark_before_trivia();
    const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::RightBracket, delim};
    if (p.depth_reached())
      p.depth_exceeded(false, stop);
    else
      markup_sequence(p, p.had_newline(), stop);
    p.absorb_trivia();
    p.wrap_from(body, SyntaxKind::Markup);
    bool closed = false;
    if (p.at(delim)) {
      p.advance();
      closed = true;
    } else {
      p.nodes[open].convert_to_error("unclosed delimiter");
    }
    p.wrap_from(open, kind);
    if (closed && p.nodes[open].len() == 2) {
      if (delim == SyntaxKind::Star) {
        p.nodes[open].convert_to_error("no text within stars");
        p.nodes[open].hint("using multiple consecutive stars (e.g. **) has no additional effect");
      } else {
        p.nodes[open].convert_to_error("no text within underscores");
        p.nodes[open].hint("using multiple consecutive underscores (e.g. __) has no additional effect");
      }
    }
  });
}

void heading(Parser& p) {
  const std::size_t start = p.mark();
  p.with_newline_rule({NlMode::Stop}, [&] {
    p.assert_at(SyntaxKind::HeadingMarker);
    const std::size_t body = p.mark();
    const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::Label, SyntaxKind::RightBracket};
    if (p.depth_reached())
      p.depth_exceeded(false, stop);
    else
      markup_sequence(p, p.had_newline(), stop);
    p.wrap_from(body, SyntaxKind::Markup);
    p.wrap_from(start, SyntaxKind::Heading);
  });
}

void list_or_enum_item(Parser& p, SyntaxKind marker, SyntaxKind kind) {
  const std::size_t column = p.marker_column();
  const std::size_t start = p.mark();
  p.with_newline_rule({NlMode::StopAtColumn, column}, [&] {
    p.assert_at(marker);
    const std::size_t body = p.mark();
    const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::RightBracket};
    if (p.depth_reached())
      p.depth_exceeded(false, stop);
    else
      markup_sequence(p, true, stop);
    p.wrap_from(body, SyntaxKind::Markup);
    p.wrap_from(start, kind);
  });
}

void term_item(Parser& p) {
  const std::size_t column = p.marker_column();
  const std::size_t start = p.mark();
  const NewlineRule outer = p.rule;
  p.rule = NewlineRule{NlMode::Stop};
  p.assert_at(SyntaxKind::TermMarker);
  const std::size_t term = p.mark();
  const SyntaxSet term_stop = {SyntaxKind::End, SyntaxKind::RightBracket, SyntaxKind::Colon};
  if (p.depth_reached())
    p.depth_exceeded(false, term_stop);
  else
    markup_sequence(p, p.had_newline(), term_stop);
  p.wrap_from(term, SyntaxKind::Markup);
  p.set_rule({NlMode::StopAtColumn, column});
  if (p.at(SyntaxKind::Colon))
    p.advance();
  else
    p.report_expected("colon");
  const std::size_t description = p.mark();
  const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::RightBracket};
  if (p.depth_reached())
    p.depth_exceeded(false, stop);
  else
    markup_sequence(p, true, stop);
  p.wrap_from(description, SyntaxKind::Markup);
  p.wrap_from(start, SyntaxKind::TermItem);
  p.set_rule(outer);
}

void reference(Parser& p) {
  const std::size_t start = p.mark();
  p.advance();
  if (p.at(SyntaxKind::LeftBracket) && !p.had_trivia()) content_block(p);
  p.wrap_from(start, SyntaxKind::Ref);
}

}  // namespace

void markup_expr(Parser& p, bool at_start, int& counter) {
  if (p.depth_reached()) {
    p.depth_exceeded(true, {});
    return;
  }
  DepthGuard guard(p);
  switch (p.current()) {
    case SyntaxKind::Text:
    case SyntaxKind::Linebreak:
    case SyntaxKind::Escape:
    case SyntaxKind::Shorthand:
    case SyntaxKind::SmartQuote:
    case SyntaxKind::Raw:
    case SyntaxKind::Link:
    case SyntaxKind::Label: p.advance(); break;
    case SyntaxKind::RefMarker: reference(p); break;
    case SyntaxKind::HeadingMarker:
      if (at_start)
        heading(p);
      else
        p.convert_and_advance(SyntaxKind::Text);
      break;
    case SyntaxKind::ListMarker:
      if (at_start)
        list_or_enum_item(p, SyntaxKind::ListMarker, SyntaxKind::ListItem);
      else
        p.convert_and_advance(SyntaxKind::Text);
      break;
    case SyntaxKind::EnumMarker:
      if (at_start)
        list_or_enum_item(p, SyntaxKind::EnumMarker, SyntaxKind::EnumItem);
      else
        p.convert_and_advance(SyntaxKind::Text);
      break;
    case SyntaxKind::TermMarker:
      if (at_start)
        term_item(p);
      else
        p.convert_and_advance(SyntaxKind::Text);
      break;
    case SyntaxKind::Colon: p.convert_and_advance(SyntaxKind::Text); break;
    case SyntaxKind::LeftBracket:
      ++counter;
      p.convert_and_advance(SyntaxKind::Text);
      break;
    case SyntaxKind::RightBracket:
      if (counter > 0) {
        --counter;
        p.convert_and_advance(SyntaxKind::Text);
      } else {
        p.reject_current();
        p.hint_last("try using a backslash escape: \\]");
      }
      break;
    case SyntaxKind::Star:
    case SyntaxKind::Underscore: strong_or_emph(p); break;
    case SyntaxKind::Dollar: equation(p); break;
    case SyntaxKind::Hash: embedded_code(p); break;
    default: p.reject_current(); break;
  }
}

void markup_sequence(Parser& p, bool at_start, SyntaxSet stop) {
  int counter = 0;
  while (!(p.at_set(stop) && (!p.at(SyntaxKind::RightBracket) || counter == 0))) {
    markup_expr(p, at_start, counter);
    at_start = p.had_newline();
  }
}

void content_block(Parser& p) {
  const std::size_t open = p.mark();
  p.with_modes(LexerMode::Markup, {NlMode::Continue}, [&] {
    p.assert_at(SyntaxKind::LeftBracket);
    const std::size_t body = p.mark_before_trivia();
    const SyntaxSet stop = {SyntaxKind::End, SyntaxKind::RightBracket};
    if (p.depth_reached())
      p.depth_exceeded(false, stop);
    else
      markup_sequence(p, true, stop);
    p.absorb_trivia();
    p.wrap_from(body, SyntaxKind::Markup);
    p.close_delimiter(open, SyntaxKind::RightBracket);
  });
  p.wrap_from(open, SyntaxKind::ContentBlock);
}

}  // namespace morvel::detail
