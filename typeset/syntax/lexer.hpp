#pragma once
// The modal lexer: cuts Morvel text into tokens one call at a time, in
// markup, math or code mode. It never stops on bad input: problems become
// error tokens or warnings on otherwise valid nodes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "typeset/syntax/kind.hpp"
#include "typeset/syntax/node.hpp"

namespace morvel {

enum class LexerMode : std::uint8_t { Markup = 0, Math = 1, Code = 2 };

class Lexer {
 public:
  Lexer(std::string_view text, LexerMode mode) : text_(text), mode_(mode) {}

  LexerMode mode() const { return mode_; }
  void set_mode(LexerMode mode) { mode_ = mode; }
  std::size_t cursor() const { return cursor_; }
  void jump(std::size_t offset) { cursor_ = offset; }
  bool newline() const { return newline_; }
  std::string_view text() const { return text_; }

  std::pair<SyntaxKind, SyntaxNode> next();
  // The kind of the next token alone, for looking ahead; no node is made.
  SyntaxKind next_kind() {
    kinds_only_ = true;
    const SyntaxKind kind = next().first;
    kinds_only_ = false;
    return kind;
  }

  // Probes at the start of a math argument (`start` = start of the token).
  std::optional<SyntaxNode> math_named_arg(std::size_t start);
  std::optional<SyntaxNode> math_spread(std::size_t start);

 private:
  struct Pending {
    std::string message;
    std::vector<std::string> hints;
  };

  // Character access.
  bool done() const { return cursor_ >= text_.size(); }
  char32_t peek() const {  // 0 at the end
    if (cursor_ >= text_.size()) return 0;
    const auto b = static_cast<unsigned char>(text_[cursor_]);
    return b < 0x80 ? b : peek_slow();
  }
  char32_t peek_slow() const;
  char32_t peek_at(std::size_t offset) const;  // character at byte offset, 0 at the end
  char32_t peek2() const;           // the character after the next one
  char32_t prev_char(std::size_t pos) const;  // the character before pos, 0 at the start
  char32_t eat() {
    if (cursor_ >= text_.size()) return 0;
    const auto b = static_cast<unsigned char>(text_[cursor_]);
    if (b < 0x80) {
      ++cursor_;
      return b;
    }
    return eat_slow();
  }
  char32_t eat_slow();
  bool eat_if(char32_t c);
  bool eat_if(std::string_view s);
  bool at(std::string_view s) const { return text_.substr(cursor_).starts_with(s); }
  template <typename F>
  void eat_while(F pred) {
    while (!done()) {
      const auto b = static_cast<unsigned char>(text_[cursor_]);
      if (b < 0x80) {
        if (!pred(static_cast<char32_t>(b))) break;
        ++cursor_;
        continue;
      }
      std::size_t len = 0;
      char32_t c = decode_at(cursor_, len);
      if (!pred(c)) break;
      cursor_ += len;
    }
  }
  char32_t decode_at(std::size_t pos, std::size_t& len) const;

  SyntaxKind error(std::string message);
  void hint(std::string text);
  bool is_space(char32_t c) const {
    if (c < 0x80) {
      if (c == ' ' || c == '\t') return true;
      if (c >= 0x0A && c <= 0x0D) return true;
      return false;
    }
    return is_space_slow(c);
  }
  bool is_space_slow(char32_t c) const;
  bool at_space_or_end() const;

  SyntaxKind whitespace(std::size_t start, char32_t c);
  void block_comment();

  // Markup.
  SyntaxKind markup(std::size_t start, char32_t c);
  SyntaxKind text_token();
  SyntaxKind backslash();
  SyntaxKind label();
  SyntaxKind link();
  bool in_word() const;

  // Code.
  SyntaxKind code(std::size_t start, char32_t c);
  SyntaxKind number(std::size_t start, char32_t c);
  SyntaxKind string();
  SyntaxKind ident(std::size_t start);
  SyntaxKind invalid_code_char(std::size_t start, char32_t c);

  // Math.
  std::pair<SyntaxKind, std::optional<SyntaxNode>> math(std::size_t start, char32_t c);
  std::pair<SyntaxKind, SyntaxNode> math_ident_or_field(std::size_t start);
  void math_text(std::size_t start, char32_t c);

  // Raw.
  std::pair<SyntaxKind, SyntaxNode> raw(std::size_t start);

  std::optional<Pending> error_;
  std::string_view text_;
  std::size_t cursor_ = 0;
  LexerMode mode_;
  bool newline_ = false;
  bool kinds_only_ = false;  // next() makes no nodes while looking ahead
};

// Lines of a text, split at every newline character (CR LF counts once).
std::vector<std::string_view> split_lines(std::string_view text);
// Byte length of a web address at the start of `text` and whether its
// brackets balance.
std::pair<std::size_t, bool> link_extent(std::string_view text);
bool is_label_literal(std::string_view text);

bool is_ident_start(char32_t c);
bool is_ident_continue(char32_t c);
bool is_math_ident_start(char32_t c);
bool is_math_ident_continue(char32_t c);
bool is_label_char(char32_t c);

// Values of tokens, read by the typed views.
char32_t escape_value(std::string_view text);
char32_t shorthand_value(std::string_view text);
char32_t math_shorthand_value(std::string_view text);
bool smart_quote_is_double(std::string_view text);
bool bool_value(std::string_view text);
std::int64_t int_value(std::string_view text);
double float_value(std::string_view text);
// The value of a string literal (quotes included in `text`), escapes decoded.
std::string string_value(std::string_view text);

}  // namespace morvel
