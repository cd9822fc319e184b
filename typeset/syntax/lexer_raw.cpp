// Raw blocks: verbatim text between backtick runs, split into delimiters,
// the language tag, text lines and the trimmed parts between them.
#include <fmt/format.h>

#include "typeset/syntax/lexer.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace {

bool all_white(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t len = 0;
    if (!unicode::is_white_space(unicode::decode(s, pos, len))) return false;
    pos += len;
  }
  return true;
}

std::size_t leading_white_chars(std::string_view s) {
  std::size_t pos = 0, count = 0;
  while (pos < s.size()) {
    std::size_t len = 0;
    if (!unicode::is_white_space(unicode::decode(s, pos, len))) break;
    pos += len;
    ++count;
  }
  return count;
}

std::size_t bytes_of_chars(std::string_view s, std::size_t chars) {
  std::size_t pos = 0;
  while (chars > 0 && pos < s.size()) {
    std::size_t len = 0;
    unicode::decode(s, pos, len);
    pos += len;
    --chars;
  }
  return pos;
}

std::string_view trim_end_white(std::string_view s) {
  while (!s.empty()) {
    char32_t c = 0;
    std::size_t len = 0;
    unicode::decode_before(s, s.size(), c, len);
    if (!unicode::is_white_space(c)) break;
    s.remove_suffix(len);
  }
  return s;
}

SyntaxNode leaf(SyntaxKind kind, std::string_view text) { return SyntaxNode::leaf(kind, std::string(text)); }

}  // namespace

std::pair<SyntaxKind, SyntaxNode> Lexer::raw(std::size_t start) {
  std::size_t n = 1;
  while (!done() && text_[cursor_] == '`') {
    ++cursor_;
    ++n;
  }
  std::string_view delim = text_.substr(start, n);
  if (n == 2) {
    std::vector<SyntaxNode> children;
    children.push_back(leaf(SyntaxKind::RawDelim, "`"));
    children.push_back(leaf(SyntaxKind::RawDelim, "`"));
    return {SyntaxKind::Raw, SyntaxNode::inner(SyntaxKind::Raw, std::move(children))};
  }
  const std::size_t content_start = cursor_;
  std::size_t count = 0;
  while (!done() && count < n) {
    // Backticks are ASCII: byte steps are character steps here.
    if (text_[cursor_] == '`') {
      ++count;
      ++cursor_;
    } else {
      count = 0;
      std::size_t len = 0;
      decode_at(cursor_, len);
      cursor_ += len;
    }
  }
  if (count < n) {
    cursor_ = text_.size();
    if (kinds_only_) return {SyntaxKind::Error, SyntaxNode()};
    return {SyntaxKind::Error, SyntaxNode::error("unclosed raw text", std::string(text_.substr(start)))};
  }
  if (kinds_only_) return {SyntaxKind::Raw, SyntaxNode()};
  std::string_view content = text_.substr(content_start, cursor_ - n - content_start);

  std::vector<SyntaxNode> children;
  children.push_back(leaf(SyntaxKind::RawDelim, delim));

  std::string_view word, tag;
  if (n == 1) {
    std::size_t last = 0, pos = 0;
    while (pos < content.size()) {
      std::size_t len = 0;
      char32_t c = unicode::decode(content, pos, len);
      if (unicode::is_newline(c)) {
        children.push_back(leaf(SyntaxKind::Text, content.substr(last, pos - last)));
        if (c == '\r' && pos + 1 < content.size() && content[pos + 1] == '\n') len = 2;
        children.push_back(leaf(SyntaxKind::RawTrimmed, content.substr(pos, len)));
        pos += len;
        last = pos;
      } else {
        pos += len;
      }
    }
    children.push_back(leaf(SyntaxKind::Text, content.substr(last)));
  } else {
    // First word and language tag.
    std::size_t wlen = 0;
    while (wlen < content.size()) {
      std::size_t len = 0;
      char32_t c = unicode::decode(content, wlen, len);
      if (c == '`' || unicode::is_white_space(c)) break;
      wlen += len;
    }
    word = content.substr(0, wlen);
    std::size_t pos = 0;
    if (!word.empty()) {
      std::size_t len = 0;
      char32_t first = unicode::decode(word, 0, len);
      if (is_ident_start(first)) {
        std::size_t tlen = len;
        while (tlen < content.size()) {
          std::size_t l = 0;
          if (!is_ident_continue(unicode::decode(content, tlen, l))) break;
          tlen += l;
        }
        tag = content.substr(0, tlen);
        children.push_back(leaf(SyntaxKind::RawLang, tag));
        pos = tlen;
      }
    }
    auto lines = split_lines(content.substr(pos));
    // Dedent over the lines after the first that hold text, and the last line.
    std::size_t dedent = SIZE_MAX;
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (!all_white(lines[i])) dedent = std::min(dedent, leading_white_chars(lines[i]));
    dedent = std::min(dedent, leading_white_chars(lines.back()));
    // The last line.
    std::string_view& last = lines.back();
    if (!all_white(last)) {
      if (trim_end_white(last).ends_with('`') && last.ends_with(' ')) last.remove_suffix(1);
    } else {
      lines.pop_back();
    }
    auto offset_of = [&](std::string_view s) { return static_cast<std::size_t>(s.data() - content.data()); };
    if (!lines.empty()) {
      std::string_view first = lines.front();
      if (!all_white(first)) {
        if (first.starts_with(' ')) {
          children.push_back(leaf(SyntaxKind::RawTrimmed, " "));
          first.remove_prefix(1);
        }
        children.push_back(leaf(SyntaxKind::Text, first));
        pos = offset_of(first) + first.size();
      }
      for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        std::size_t skip = bytes_of_chars(line, dedent);
        std::size_t line_start = offset_of(line);
        children.push_back(leaf(SyntaxKind::RawTrimmed, content.substr(pos, line_start + skip - pos)));
        children.push_back(leaf(SyntaxKind::Text, line.substr(skip)));
        pos = line_start + line.size();
      }
    }
    if (pos < content.size()) children.push_back(leaf(SyntaxKind::RawTrimmed, content.substr(pos)));
  }
  children.push_back(leaf(SyntaxKind::RawDelim, delim));
  SyntaxNode node = SyntaxNode::inner(SyntaxKind::Raw, std::move(children));

  if (n >= 3) {
    if (!tag.empty() && tag.size() == content.size()) {
      node.warn("empty raw text");
      node.hint(fmt::format("Morvel is treating `{}` as the language tag", tag));
      node.hint_at(n, n + content.size(), "to treat this as text, add a space after the initial backticks");
    } else if (!word.empty() && tag.empty()) {
      node.warn_at(n, n + word.size(), "no whitespace before raw text");
      node.hint("in the next version of Morvel, this text will be treated as the language tag for this element");
      node.hint("to avoid this, add a space after the initial backticks");
    } else if (!tag.empty() && tag.size() < word.size()) {
      node.warn_at(n, n + word.size(), "no whitespace between language tag and raw text");
      node.hint(fmt::format("currently, Morvel is treating `{}` as the language tag", tag));
      node.hint(
          "in the next version of Morvel, this will change and we will treat all text until the first whitespace as "
          "the language tag");
      node.hint_at(n, n + tag.size(), fmt::format("if the current behavior is correct, please add a space after `{}`", tag));
      node.hint_at(n, n + tag.size(), "otherwise, add a space or newline after the initial backticks");
    }
  }
  return {SyntaxKind::Raw, std::move(node)};
}

}  // namespace morvel
