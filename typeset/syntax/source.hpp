#pragma once
// A source file as the engine holds it: its id, its text with a line index
// and its parsed, numbered syntax tree. Immutable and shared.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "typeset/syntax/node.hpp"
#include "typeset/syntax/path.hpp"
#include "typeset/utils/lazy_hash.hpp"

namespace morvel {

struct LineStart {
  std::uint64_t byte = 0;
  std::uint64_t utf16 = 0;
  bool operator==(const LineStart&) const = default;
};

class LineIndex {
 public:
  explicit LineIndex(std::string text);
  static std::vector<LineStart> starts_of(std::string_view text);

  const std::string& text() const { return text_; }
  const std::vector<LineStart>& starts() const { return starts_; }
  // Line and column (in characters), both from 0; none beyond the text or
  // inside a character.
  std::optional<std::pair<std::size_t, std::size_t>> byte_to_line_column(std::size_t offset) const;
  std::optional<std::size_t> line_column_to_byte(std::size_t line, std::size_t column) const;

 private:
  std::string text_;
  std::vector<LineStart> starts_;
};

class Source {
 public:
  Source(FileId id, std::string text);  // parses and numbers the text

  FileId id() const { return data_->id; }
  const SyntaxNode& root() const { return data_->root; }
  const std::string& text() const { return data_->lines->text(); }
  const LineIndex& lines() const { return *data_->lines; }
  LazyHashSlot& hash_slot() const { return data_->hash; }

  std::optional<PositionedNode> find(Span span) const;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> range(
      std::uint64_t number, std::optional<std::pair<std::uint32_t, std::uint32_t>> sub = std::nullopt) const;

 private:
  struct Data {
    mutable LazyHashSlot hash;
    SyntaxNode root;
    std::shared_ptr<LineIndex> lines;
    FileId id = FileId::from_raw(0);
  };
  std::shared_ptr<Data> data_;
};

inline Source create_source(FileId id, std::string text) { return Source(id, std::move(text)); }

}  // namespace morvel
