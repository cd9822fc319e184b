#include "typeset/syntax/source.hpp"

#include <algorithm>

#include "typeset/syntax/parser.hpp"
#include "typeset/utils/fatal.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

std::vector<LineStart> LineIndex::starts_of(std::string_view text) {
  std::vector<LineStart> out{{0, 0}};
  std::size_t pos = 0;
  std::uint64_t utf16 = 0;
  while (pos < text.size()) {
    std::size_t len = 0;
    char32_t c = unicode::decode(text, pos, len);
    utf16 += c > 0xFFFF ? 2 : 1;
    pos += len;
    if (unicode::is_newline(c)) {
      if (c == '\r' && pos < text.size() && text[pos] == '\n') {
        ++pos;
        ++utf16;
      }
      out.push_back({pos, utf16});
    }
  }
  return out;
}

LineIndex::LineIndex(std::string text) : text_(std::move(text)), starts_(starts_of(text_)) {}

std::optional<std::pair<std::size_t, std::size_t>> LineIndex::byte_to_line_column(std::size_t offset) const {
  if (offset > text_.size()) return std::nullopt;
  if (offset < text_.size() && (static_cast<unsigned char>(text_[offset]) & 0xC0) == 0x80) return std::nullopt;
  auto it = std::upper_bound(starts_.begin(), starts_.end(), offset,
                             [](std::size_t v, const LineStart& s) { return v < s.byte; });
  std::size_t line = static_cast<std::size_t>(it - starts_.begin()) - 1;
  std::size_t pos = starts_[line].byte, column = 0;
  while (pos < offset) {
    std::size_t len = 0;
    unicode::decode(text_, pos, len);
    pos += len;
    ++column;
  }
  return std::pair{line, column};
}

std::optional<std::size_t> LineIndex::line_column_to_byte(std::size_t line, std::size_t column) const {
  if (line >= starts_.size()) return std::nullopt;
  std::size_t pos = starts_[line].byte;
  const std::size_t end = line + 1 < starts_.size() ? starts_[line + 1].byte : text_.size();
  for (std::size_t i = 0; i < column; ++i) {
    if (pos >= end) return std::nullopt;
    std::size_t len = 0;
    unicode::decode(text_, pos, len);
    pos += len;
  }
  return pos;
}

Source::Source(FileId id, std::string text) : data_(std::make_shared<Data>()) {
  SyntaxNode root = parse(text);
  constexpr std::uint64_t kLo = 2, kHi = 1ull << 47;
  if (root.is_inner()) {
    if (!root.numberize(id.value(), kLo, kHi)) fatal("Unnumberable");
  } else {
    root.set_span(Span::from_number(id.value(), (kLo + kHi) / 2));
  }
  data_->root = std::move(root);
  data_->lines = std::make_shared<LineIndex>(std::move(text));
  data_->id = id;
}

std::optional<PositionedNode> Source::find(Span span) const {
  if (span.is_detached() || span.id() != id().value()) return std::nullopt;
  const SyntaxNode& root = data_->root;
  if (span.is_number()) {
    std::uint64_t offset = 0;
    const SyntaxNode* found = root.find_number(span.number(), 0, offset);
    if (!found) return std::nullopt;
    if (found == &root) return PositionedNode(root);
    // Rebuild the positioned chain by descending by offset and identity.
    PositionedNode current(root);
    for (;;) {
      bool descended = false;
      for (auto& child : current.children()) {
        if (&child.node() == found) return child;
        auto [s, e] = child.range();
        if (child.node().is_inner() && s <= offset && offset <= e && child.node().span().number() < span.number() &&
            span.number() < child.node().upper()) {
          current = child;
          descended = true;
          break;
        }
      }
      if (!descended) return std::nullopt;
    }
  }
  if (span.is_range()) return PositionedNode(root).find_range(span.range_start(), span.range_end());
  return std::nullopt;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> Source::range(
    std::uint64_t number, std::optional<std::pair<std::uint32_t, std::uint32_t>> sub) const {
  std::uint64_t offset = 0;
  const SyntaxNode* node = data_->root.find_number(number, 0, offset);
  if (!node) return std::nullopt;
  if (!sub) return std::pair{offset, offset + node->len()};
  if (offset + sub->second > offset + node->len()) fatal("assertion failed: range.end <= overall.end");
  return std::pair{offset + sub->first, offset + sub->second};
}

}  // namespace morvel
