// Code tokens: operators, identifiers and keywords, numbers with units,
// strings, and hints for characters that other languages use.
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <optional>

#include "typeset/syntax/lexer.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

std::optional<SyntaxKind> keyword(std::string_view word) {
  struct Entry {
    std::string_view word;
    SyntaxKind kind;
  };
  static constexpr Entry kKeywords[] = {
      {"none", SyntaxKind::None},       {"auto", SyntaxKind::Auto},         {"true", SyntaxKind::Bool},
      {"false", SyntaxKind::Bool},      {"not", SyntaxKind::Not},           {"and", SyntaxKind::And},
      {"or", SyntaxKind::Or},           {"let", SyntaxKind::Let},           {"set", SyntaxKind::Set},
      {"show", SyntaxKind::Show},       {"context", SyntaxKind::Context},   {"if", SyntaxKind::If},
      {"else", SyntaxKind::Else},       {"for", SyntaxKind::For},           {"in", SyntaxKind::In},
      {"while", SyntaxKind::While},     {"break", SyntaxKind::Break},       {"continue", SyntaxKind::Continue},
      {"return", SyntaxKind::Return},   {"import", SyntaxKind::Import},     {"include", SyntaxKind::Include},
      {"as", SyntaxKind::As},
  };
  if (word.size() < 2 || word.size() > 8) return std::nullopt;
  for (const auto& e : kKeywords)
    if (e.word[0] == word[0] && e.word == word) return e.kind;
  return std::nullopt;
}

bool is_unit(std::string_view s) {
  return s == "pt" || s == "mm" || s == "cm" || s == "in" || s == "em" || s == "fr" || s == "deg" || s == "rad" ||
         s == "%";
}

bool ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }

std::optional<double> parse_f64(std::string_view s) {
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range still reads (as infinity or zero), as a float literal should.
    std::string copy(s);
    char* end = nullptr;
    v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return v;
  }
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

SyntaxKind Lexer::code(std::size_t start, char32_t c) {
  switch (c) {
    case '<':
      if (!done() && is_ident_continue(peek())) return label();
      if (eat_if(U'=')) return SyntaxKind::LtEq;
      return SyntaxKind::Lt;
    case '.':
      if (ascii_digit(peek())) return number(start, c);
      if (eat_if(U'.')) return SyntaxKind::Dots;
      return SyntaxKind::Dot;
    case '"': return string();
    case '=':
      if (eat_if(U'>')) return SyntaxKind::Arrow;
      if (eat_if(U'=')) return SyntaxKind::EqEq;
      return SyntaxKind::Eq;
    case '!':
      if (eat_if(U'=')) return SyntaxKind::ExclEq;
      return invalid_code_char(start, c);
    case '>': return eat_if(U'=') ? SyntaxKind::GtEq : SyntaxKind::Gt;
    case '+': return eat_if(U'=') ? SyntaxKind::PlusEq : SyntaxKind::Plus;
    case '-':
    case 0x2212: return eat_if(U'=') ? SyntaxKind::HyphEq : SyntaxKind::Minus;
    case '*': return eat_if(U'=') ? SyntaxKind::StarEq : SyntaxKind::Star;
    case '/': return eat_if(U'=') ? SyntaxKind::SlashEq : SyntaxKind::Slash;
    case '{': return SyntaxKind::LeftBrace;
    case '}': return SyntaxKind::RightBrace;
    case '[': return SyntaxKind::LeftBracket;
    case ']': return SyntaxKind::RightBracket;
    case '(': return SyntaxKind::LeftParen;
    case ')': return SyntaxKind::RightParen;
    case '$': return SyntaxKind::Dollar;
    case ',': return SyntaxKind::Comma;
    case ';': return SyntaxKind::Semicolon;
    case ':': return SyntaxKind::Colon;
    default: break;
  }
  if (ascii_digit(c)) return number(start, c);
  if (is_ident_start(c)) return ident(start);
  return invalid_code_char(start, c);
}

SyntaxKind Lexer::ident(std::size_t start) {
  eat_while(is_ident_continue);
  std::string_view word = text_.substr(start, cursor_ - start);
  std::string_view before = text_.substr(0, start);
  bool after_access = (before.ends_with('.') || before.ends_with('@')) && !before.ends_with("..");
  if (!after_access) {
    if (auto kw = keyword(word)) return *kw;
  }
  if (word == "_") return SyntaxKind::Underscore;
  return SyntaxKind::Ident;
}

SyntaxKind Lexer::number(std::size_t start, char32_t c) {
  int base = 10;
  if (c == '0' && !done()) {
    char32_t n = peek();
    if (n == 'b') base = 2;
    if (n == 'o') base = 8;
    if (n == 'x') base = 16;
    if (base != 10) eat();
  }
  if (base == 16) {
    eat_while([](char32_t ch) { return ch < 128 && std::isalnum(static_cast<int>(ch)); });
  } else {
    eat_while(ascii_digit);
  }
  bool is_float = false;
  if (base == 10) {
    is_float = c == '.';
    if (c != '.' && !at("..") && peek() == '.') {
      char32_t after = peek2();
      std::size_t dot_len = 1;
      bool dot_last = cursor_ + dot_len >= text_.size();
      if (dot_last || !(after == '_' || unicode::is_xid_start(after))) {
        eat();
        eat_while(ascii_digit);
        is_float = true;
      }
    }
    if (!at("em") && (peek() == 'e' || peek() == 'E')) {
      eat();
      if (peek() == '+' || peek() == '-') eat();
      eat_while(ascii_digit);
      is_float = true;
    }
  }
  const std::size_t suffix_start = cursor_;
  eat_while([](char32_t ch) { return ch == '%' || (ch < 128 && std::isalnum(static_cast<int>(ch))); });
  std::string_view number = text_.substr(start, suffix_start - start);
  std::string_view suffix = text_.substr(suffix_start, cursor_ - suffix_start);

  if (base == 10 && !is_float) {
    std::int64_t v = 0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    if (r.ec != std::errc() && parse_f64(number)) is_float = true;
  }
  std::optional<std::string> suffix_error;
  const bool unit = !suffix.empty() && is_unit(suffix);
  if (!suffix.empty() && !unit) suffix_error = fmt::format("invalid number suffix: `{}`", suffix);

  if (base == 10) {
    if (is_float && !parse_f64(number)) {
      auto k = error(fmt::format("invalid floating point number: `{}`", number));
      if (suffix_error) hint(*suffix_error);
      return k;
    }
    if (suffix_error) return error(*suffix_error);
    if (unit) return SyntaxKind::Numeric;
    return is_float ? SyntaxKind::Float : SyntaxKind::Int;
  }

  const char* name = base == 2 ? "binary" : base == 8 ? "octal" : "hexadecimal";
  std::string_view digits = number.substr(2);
  if (digits.empty()) {
    auto k = error(fmt::format("expected a{} {} number", base == 8 ? "n" : "", name));
    if (suffix_error) hint(*suffix_error);
    return k;
  }
  std::int64_t value = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || digits.front() == '-' ||
      digits.front() == '+') {
    auto k = error(fmt::format("invalid {} number: `{}`", name, number));
    if (suffix_error) hint(*suffix_error);
    return k;
  }
  if (suffix.empty()) return SyntaxKind::Int;
  auto k = error(fmt::format("{} numbers cannot have a suffix", name));
  if (unit)
    hint(fmt::format("try using a decimal number: `{}{}`", value, suffix));
  else
    hint(*suffix_error);
  return k;
}

SyntaxKind Lexer::string() {
  bool escaped = false;
  while (!done()) {
    char32_t c = eat();
    if (c == '\\') {
      escaped = !escaped;
    } else if (c == '"' && !escaped) {
      return SyntaxKind::Str;
    } else {
      escaped = false;
    }
  }
  return error("unclosed string");
}

SyntaxKind Lexer::invalid_code_char(std::size_t start, char32_t c) {
  std::string ch;
  unicode::append_utf8(ch, c);
  if (prev_char(start) == '#') {
    auto k = error(fmt::format("the character `{}` is not valid in code", ch));
    hint("the preceding hash is causing this to parse in code mode");
    hint("try escaping the preceding hash: `\\#`");
    return k;
  }
  switch (c) {
    case '!': {
      auto k = error("the character `!` is not valid in code");
      hint("in Morvel, `not` is used for negation");
      hint("or did you mean to write `!=` for not-equal?");
      return k;
    }
    case '#': {
      auto k = error("the character `#` is not valid in code");
      hint("you are already in code mode");
      hint("try removing the `#`");
      return k;
    }
    case '&':
      if (eat_if(U'&')) {
        auto k = error("`&&` is not valid in code");
        hint("in Morvel, `and` is used for logical AND");
        return k;
      }
      break;
    case '|':
      if (eat_if(U'|')) {
        auto k = error("`||` is not valid in code");
        hint("in Morvel, `or` is used for logical OR");
        return k;
      }
      break;
    case '~':
      if (eat_if(U'=')) {
        auto k = error("`~=` is not valid in code");
        hint("in Morvel, `!=` is used for not-equal");
        return k;
      }
      break;
    default: break;
  }
  return error(fmt::format("the character `{}` is not valid in code", ch));
}

bool bool_value(std::string_view text) { return text == "true"; }

std::int64_t int_value(std::string_view text) {
  int base = 10;
  if (text.size() > 1 && (text.starts_with("0x") || text.starts_with("0o") || text.starts_with("0b"))) {
    base = text[1] == 'x' ? 16 : text[1] == 'o' ? 8 : 2;
    text.remove_prefix(2);
  }
  std::int64_t v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v, base);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return 0;
  return v;
}

double float_value(std::string_view text) { return parse_f64(text).value_or(0.0); }

}  // namespace morvel
