#include "typeset/syntax/lexer.hpp"

#include "typeset/utils/unicode.hpp"

namespace morvel {

using unicode::is_newline;

bool is_ident_start(char32_t c) { return c == '_' || unicode::is_xid_start(c); }
bool is_ident_continue(char32_t c) { return c == '_' || c == '-' || unicode::is_xid_continue(c); }
bool is_math_ident_start(char32_t c) { return c != '_' && unicode::is_xid_start(c); }
bool is_math_ident_continue(char32_t c) { return c != '_' && unicode::is_xid_continue(c); }
bool is_label_char(char32_t c) { return is_ident_continue(c) || c == ':' || c == '.'; }

char32_t Lexer::decode_at(std::size_t pos, std::size_t& len) const { return unicode::decode(text_, pos, len); }

char32_t Lexer::peek_slow() const {
  std::size_t len = 0;
  return decode_at(cursor_, len);
}

char32_t Lexer::peek_at(std::size_t offset) const {
  if (offset >= text_.size()) return 0;
  std::size_t len = 0;
  return decode_at(offset, len);
}

char32_t Lexer::peek2() const {
  if (done()) return 0;
  std::size_t len = 0;
  decode_at(cursor_, len);
  return peek_at(cursor_ + len);
}

char32_t Lexer::prev_char(std::size_t pos) const {
  char32_t c = 0;
  std::size_t len = 0;
  if (!unicode::decode_before(text_, pos, c, len)) return 0;
  return c;
}

char32_t Lexer::eat_slow() {
  std::size_t len = 0;
  char32_t c = decode_at(cursor_, len);
  cursor_ += len;
  return c;
}

bool Lexer::eat_if(char32_t c) {
  if (!done() && peek() == c) {
    eat();
    return true;
  }
  return false;
}

bool Lexer::eat_if(std::string_view s) {
  if (at(s)) {
    cursor_ += s.size();
    return true;
  }
  return false;
}

SyntaxKind Lexer::error(std::string message) {
  error_ = Pending{std::move(message), {}};
  return SyntaxKind::Error;
}

void Lexer::hint(std::string text) {
  if (error_) error_->hints.push_back(std::move(text));
}

bool Lexer::is_space_slow(char32_t c) const {
  if (mode_ == LexerMode::Markup) return is_newline(c);
  return unicode::is_white_space(c);
}

bool Lexer::at_space_or_end() const {
  if (done()) return true;
  if (unicode::is_white_space(peek())) return true;
  return at("//") || at("/*");
}

SyntaxKind Lexer::whitespace(std::size_t start, char32_t c) {
  (void)c;
  eat_while([this](char32_t ch) { return is_space(ch); });
  std::string_view token = text_.substr(start, cursor_ - start);
  std::size_t newlines = 0;
  if (token != " ") {
    std::size_t pos = 0;
    while (pos < token.size()) {
      std::size_t len = 1;
      const auto b = static_cast<unsigned char>(token[pos]);
      const char32_t ch = b < 0x80 ? b : unicode::decode(token, pos, len);
      if (ch == '\r' && pos + 1 < token.size() && token[pos + 1] == '\n') {
        ++newlines;
        pos += 2;
        continue;
      }
      if (is_newline(ch)) ++newlines;
      pos += len;
    }
  }
  newline_ = newlines > 0;
  if (mode_ == LexerMode::Markup && newlines >= 2) return SyntaxKind::Parbreak;
  return SyntaxKind::Space;
}

void Lexer::block_comment() {
  int depth = 1;
  char32_t prev = 0;
  while (!done()) {
    char32_t c = eat();
    if (prev == '/' && c == '*') {
      ++depth;
      prev = 0;
    } else if (prev == '*' && c == '/') {
      if (depth == 1) return;
      --depth;
      prev = 0;
    } else {
      prev = c;
    }
  }
}

std::pair<SyntaxKind, SyntaxNode> Lexer::next() {
  newline_ = false;
  error_.reset();
  const std::size_t start = cursor_;
  if (done()) return {SyntaxKind::End, SyntaxNode::leaf(SyntaxKind::End, std::string())};
  const char32_t c = eat();
  SyntaxKind kind;
  if (is_space(c)) {
    kind = whitespace(start, c);
  } else if (c == '#' && start == 0 && eat_if(U'!')) {
    eat_while([](char32_t ch) { return !is_newline(ch); });
    kind = SyntaxKind::Shebang;
  } else if (c == '/' && eat_if(U'/')) {
    eat_while([](char32_t ch) { return !is_newline(ch); });
    kind = SyntaxKind::LineComment;
  } else if (c == '/' && eat_if(U'*')) {
    block_comment();
    kind = SyntaxKind::BlockComment;
  } else if (c == '*' && eat_if(U'/')) {
    kind = error("unexpected end of block comment");
    hint("consider escaping the `*` with a backslash or opening the block comment with `/*`");
  } else if (c == '`' && mode_ != LexerMode::Math) {
    return raw(start);
  } else {
    switch (mode_) {
      case LexerMode::Markup: kind = markup(start, c); break;
      case LexerMode::Code: kind = code(start, c); break;
      case LexerMode::Math: {
        auto [k, node] = math(start, c);
        if (node) return {k, std::move(*node)};
        kind = k;
        break;
      }
    }
  }
  if (kinds_only_) {
    const bool failed = error_.has_value();
    error_.reset();
    return {failed ? SyntaxKind::Error : kind, SyntaxNode()};
  }
  const std::string_view token = text_.substr(start, cursor_ - start);
  if (error_) [[unlikely]] {
    Pending pending = std::move(*error_);
    error_.reset();
    SyntaxNode node = SyntaxNode::error(std::move(pending.message), std::string(token));
    for (auto& h : pending.hints) node.hint(std::move(h));
    return {SyntaxKind::Error, std::move(node)};
  }
  return {kind, SyntaxNode::leaf(kind, token)};
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t line_start = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t len = 0;
    char32_t c = unicode::decode(text, pos, len);
    if (is_newline(c)) {
      lines.push_back(text.substr(line_start, pos - line_start));
      if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') len = 2;
      pos += len;
      line_start = pos;
    } else {
      pos += len;
    }
  }
  lines.push_back(text.substr(line_start));
  return lines;
}

}  // namespace morvel
