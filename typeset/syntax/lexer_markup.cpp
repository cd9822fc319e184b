// Markup tokens: text, escapes, shorthands, markers, links, labels and
// references.
#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <vector>

#include "typeset/syntax/lexer.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

constexpr std::array<bool, 128> make_stop_table() {
  std::array<bool, 128> t{};
  for (char c : std::string_view("\t\n\v\f\r \"#$'*-./:<>@[\\]_`~h")) t[static_cast<unsigned char>(c)] = true;
  return t;
}
constexpr auto kStop = make_stop_table();

bool alnum(char32_t c) { return unicode::is_alphabetic(c) || unicode::is_numeric(c); }

}  // namespace

bool Lexer::in_word() const {
  // The delimiter was just consumed: it is the character before the cursor.
  std::size_t delim = cursor_ - 1;
  char32_t prev = prev_char(delim);
  char32_t next = peek();
  if (delim == 0 || done()) return false;
  return unicode::is_wordy(prev) && unicode::is_wordy(next);
}

SyntaxKind Lexer::markup(std::size_t start, char32_t c) {
  switch (c) {
    case '\\': return backslash();
    case 'h':
      if (eat_if("ttp://") || eat_if("ttps://")) return link();
      return text_token();
    case '<':
      if (is_ident_continue(peek()) && !done()) return label();
      return text_token();
    case '@':
      if (!done() && is_ident_continue(peek())) {
        eat_while(is_label_char);
        while (cursor_ > start + 1 && (text_[cursor_ - 1] == '.' || text_[cursor_ - 1] == ':')) --cursor_;
        return SyntaxKind::RefMarker;
      }
      return text_token();
    case '.':
      if (eat_if("..")) return SyntaxKind::Shorthand;
      return text_token();
    case '-':
      if (eat_if("--")) return SyntaxKind::Shorthand;
      if (eat_if(U'-')) return SyntaxKind::Shorthand;
      if (eat_if(U'?')) return SyntaxKind::Shorthand;
      if (!done() && unicode::is_numeric(peek())) return SyntaxKind::Shorthand;
      if (at_space_or_end()) return SyntaxKind::ListMarker;
      return text_token();
    case '*':
      if (in_word()) return text_token();
      return SyntaxKind::Star;
    case '_':
      if (in_word()) return text_token();
      return SyntaxKind::Underscore;
    case '#': return SyntaxKind::Hash;
    case '[': return SyntaxKind::LeftBracket;
    case ']': return SyntaxKind::RightBracket;
    case '\'':
    case '"': return SyntaxKind::SmartQuote;
    case '$': return SyntaxKind::Dollar;
    case '~': return SyntaxKind::Shorthand;
    case ':': return SyntaxKind::Colon;
    case '=':
      eat_while([](char32_t ch) { return ch == '='; });
      if (at_space_or_end()) return SyntaxKind::HeadingMarker;
      return text_token();
    case '+':
      if (at_space_or_end()) return SyntaxKind::EnumMarker;
      return text_token();
    case '/':
      if (at_space_or_end()) return SyntaxKind::TermMarker;
      return text_token();
    default: break;
  }
  if (c >= '0' && c <= '9') {
    eat_while([](char32_t ch) { return ch >= '0' && ch <= '9'; });
    std::size_t digits_end = cursor_;
    if (eat_if(U'.') && at_space_or_end()) {
      std::uint64_t value = 0;
      auto r = std::from_chars(text_.data() + start, text_.data() + digits_end, value);
      if (r.ec == std::errc() && r.ptr == text_.data() + digits_end) return SyntaxKind::EnumMarker;
    }
    return text_token();
  }
  return text_token();
}

SyntaxKind Lexer::text_token() {
  for (;;) {
    // Run up to the next stop character.
    while (!done()) {
      unsigned char b = static_cast<unsigned char>(text_[cursor_]);
      if (b < 128) {
        if (kStop[b]) break;
        ++cursor_;
      } else {
        std::size_t len = 0;
        char32_t ch = decode_at(cursor_, len);
        if (unicode::is_white_space(ch)) break;
        cursor_ += len;
      }
    }
    if (done()) break;
    const char32_t s = peek();
    const std::size_t after = cursor_ + unicode::utf8_len(s);
    const bool end_after = after >= text_.size();
    std::string_view rest = text_.substr(after);
    bool cont = false;
    switch (s) {
      case ' ': cont = end_after || alnum(peek_at(after)); break;
      case '/': cont = end_after || !(rest[0] == '/' || rest[0] == '*'); break;
      case '-': cont = end_after || !(rest[0] == '-' || rest[0] == '?'); break;
      case '.': cont = end_after || !rest.starts_with(".."); break;
      case 'h': cont = end_after || !(rest.starts_with("ttp://") || rest.starts_with("ttps://")); break;
      case '@': cont = end_after || !is_label_char(peek_at(after)); break;
      default: break;
    }
    if (!cont) break;
    cursor_ = after;
  }
  return SyntaxKind::Text;
}

SyntaxKind Lexer::backslash() {
  if (eat_if("u{")) {
    std::size_t hex_start = cursor_;
    eat_while([](char32_t ch) { return ch < 128 && std::isalnum(static_cast<int>(ch)); });
    std::string_view hex = text_.substr(hex_start, cursor_ - hex_start);
    if (!eat_if(U'}')) return error("unclosed Unicode escape sequence");
    std::uint32_t value = 0;
    auto r = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    bool ok = !hex.empty() && r.ec == std::errc() && r.ptr == hex.data() + hex.size() && value <= 0x10FFFF &&
              !(value >= 0xD800 && value <= 0xDFFF);
    if (!ok) return error(fmt::format("invalid Unicode codepoint: {}", hex));
    return SyntaxKind::Escape;
  }
  if (done() || unicode::is_white_space(peek())) return SyntaxKind::Linebreak;
  eat();
  return SyntaxKind::Escape;
}

SyntaxKind Lexer::label() {
  eat_while(is_label_char);
  if (eat_if(U'>')) return SyntaxKind::Label;
  return error("unclosed label");
}

SyntaxKind Lexer::link() {
  auto [len, balanced] = link_extent(text_.substr(cursor_));
  cursor_ += len;
  if (!balanced)
    return error("automatic links cannot contain unbalanced brackets, use the `link` function instead");
  return SyntaxKind::Link;
}

std::pair<std::size_t, bool> link_extent(std::string_view text) {
  std::vector<char> stack;
  std::size_t pos = 0;
  auto accepted = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+,-./:;=?@_~").find(c) != std::string_view::npos;
  };
  while (pos < text.size()) {
    char c = text[pos];
    if (accepted(c)) {
      ++pos;
    } else if (c == '(' || c == '[') {
      stack.push_back(c);
      ++pos;
    } else if (c == ')' || c == ']') {
      if (stack.empty()) break;
      char open = stack.back();
      stack.pop_back();
      if ((c == ')' && open == '(') || (c == ']' && open == '[')) {
        ++pos;
      } else {
        break;
      }
    } else {
      break;
    }
  }
  while (pos > 0 && std::string_view("!,.:;?'").find(text[pos - 1]) != std::string_view::npos) --pos;
  return {pos, stack.empty()};
}

bool is_label_literal(std::string_view text) {
  if (text.empty()) return false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t len = 0;
    if (!is_label_char(unicode::decode(text, pos, len))) return false;
    pos += len;
  }
  return true;
}

char32_t escape_value(std::string_view text) {
  if (text.size() < 2 || text[0] != '\\') return 0;
  std::string_view rest = text.substr(1);
  if (rest.starts_with("u{")) {
    std::string_view hex = rest.substr(2);
    std::size_t n = 0;
    while (n < hex.size() && std::isxdigit(static_cast<unsigned char>(hex[n]))) ++n;
    std::uint32_t value = 0;
    auto r = std::from_chars(hex.data(), hex.data() + n, value, 16);
    if (n == 0 || r.ec != std::errc() || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return value;
  }
  std::size_t len = 0;
  return unicode::decode(rest, 0, len);
}

char32_t shorthand_value(std::string_view text) {
  if (text == "~") return 0x00A0;
  if (text == "-?") return 0x00AD;
  if (text == "--") return 0x2013;
  if (text == "---") return 0x2014;
  if (text == "...") return 0x2026;
  if (text == "-") return 0x2212;
  return 0;
}

bool smart_quote_is_double(std::string_view text) { return text == "\""; }

}  // namespace morvel
