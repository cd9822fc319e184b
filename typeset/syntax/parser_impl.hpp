#pragma once
// Parser state and core operations shared by the grammar files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "typeset/syntax/lexer.hpp"
#include "typeset/syntax/node.hpp"

namespace morvel::detail {

class SyntaxSet {
 public:
  constexpr SyntaxSet() = default;
  constexpr SyntaxSet(std::initializer_list<SyntaxKind> kinds) {
    for (auto k : kinds) add(k);
  }
  constexpr SyntaxSet& add(SyntaxKind k) {
    auto i = static_cast<unsigned>(k);
    if (i < 128) bits_[i / 64] |= 1ull << (i % 64);
    return *this;
  }
  constexpr SyntaxSet& remove(SyntaxKind k) {
    auto i = static_cast<unsigned>(k);
    if (i < 128) bits_[i / 64] &= ~(1ull << (i % 64));
    return *this;
  }
  constexpr SyntaxSet with(SyntaxKind k) const {
    SyntaxSet s = *this;
    return s.add(k);
  }
  constexpr SyntaxSet without(SyntaxKind k) const {
    SyntaxSet s = *this;
    return s.remove(k);
  }
  constexpr bool contains(SyntaxKind k) const {
    auto i = static_cast<unsigned>(k);
    return i < 128 && ((bits_[i / 64] >> (i % 64)) & 1) != 0;
  }
  constexpr bool empty() const { return bits_[0] == 0 && bits_[1] == 0; }

 private:
  std::uint64_t bits_[2] = {0, 0};
};

enum class NlMode : std::uint8_t { Continue, Stop, StopUnlessDotOrElse, StopAtParbreak, StopAtColumn };

struct NewlineRule {
  NlMode mode = NlMode::Continue;
  std::size_t column = 0;
  bool operator==(const NewlineRule&) const = default;
};

struct NewlineInfo {
  std::optional<std::size_t> column;
  bool parbreak = false;
};

struct Token {
  SyntaxKind kind = SyntaxKind::End;
  SyntaxNode node;
  std::size_t n_trivia = 0;
  std::optional<NewlineInfo> newline;
  std::size_t start = 0;
  std::size_t prev_end = 0;
};

struct ParseSnapshot {
  std::size_t node_len = 0;
  std::size_t cursor = 0;
  LexerMode mode = LexerMode::Markup;
  Token token;
};

struct MemoEntry {
  std::size_t first = 0;
  std::size_t end = 0;
  ParseSnapshot snapshot;
};

// Names seen in one list, for the duplicate checks. Lists are short, so the
// first few names are kept in place and searched in order; long lists
// switch to a hash set.
class NameSet {
 public:
  bool contains(std::string_view name) const {
    if (!large_.empty()) return large_.contains(std::string(name));
    for (std::size_t i = 0; i < count_; ++i)
      if (small_[i] == name) return true;
    return false;
  }
  void insert(std::string_view name) {
    if (large_.empty() && count_ < small_.size()) {
      small_[count_++] = name;
      return;
    }
    if (large_.empty()) large_.insert(small_.begin(), small_.begin() + static_cast<std::ptrdiff_t>(count_));
    large_.emplace(name);
  }

 private:
  std::array<std::string, 8> small_;
  std::size_t count_ = 0;
  std::unordered_set<std::string> large_;
};

inline constexpr std::uint32_t kMaxDepth = 256;

class Parser {
 public:
  Parser(std::string_view text, LexerMode mode);

  SyntaxKind current() const { return token.kind; }
  bool at(SyntaxKind k) const { return token.kind == k; }
  bool at_set(SyntaxSet s) const { return s.contains(token.kind); }
  bool had_trivia() const { return token.n_trivia > 0; }
  bool had_newline() const { return token.newline.has_value(); }
  std::string_view current_text() const { return text.substr(token.start, lexer.cursor() - token.start); }

  std::size_t mark() const { return nodes.size(); }
  std::size_t mark_before_trivia() const { return nodes.size() - token.n_trivia; }
  // The finished node at index i, or null when i is not before the trivia
  // of the current token.
  SyntaxNode* node_at(std::size_t i) { return i < mark_before_trivia() ? &nodes[i] : nullptr; }
  SyntaxNode* last_node() {
    std::size_t m = mark_before_trivia();
    return m > 0 ? &nodes[m - 1] : nullptr;
  }

  void advance();
  bool advance_if(SyntaxKind k);
  void assert_at(SyntaxKind k);
  bool require(SyntaxKind k);
  void convert_and_advance(SyntaxKind k);
  void wrap_from(std::size_t m, SyntaxKind k);
  void absorb_trivia();
  void report_expected(std::string_view what);
  void report_expected_at(std::size_t m, std::string_view what);
  void trim_empty_errors();
  void reject_current();
  void close_delimiter(std::size_t open, SyntaxKind k);
  void hint_last(std::string text);
  void set_rule(NewlineRule rule);
  // The kind a token with a newline before it reads as under the current rule.
  SyntaxKind effective_kind(SyntaxKind real, const NewlineInfo& info) const;

  template <typename F>
  void with_newline_rule(NewlineRule r, F&& step) {
    NewlineRule previous = rule;
    rule = r;  // the current token keeps its kind; the rule applies from the next one
    step();
    set_rule(previous);
  }
  template <typename F>
  void with_modes(LexerMode mode, NewlineRule r, F&& step) {
    LexerMode previous = lexer.mode();
    lexer.set_mode(mode);
    with_newline_rule(r, step);
    if (mode != previous) {
      lexer.set_mode(previous);
      relex_current();
    }
  }

  ParseSnapshot snapshot() const { return ParseSnapshot{nodes.size(), lexer.cursor(), lexer.mode(), token}; }
  void restore(const ParseSnapshot& s);
  void truncate(std::size_t n) { nodes.resize(n); }

  bool depth_reached() const { return depth >= kMaxDepth; }
  void depth_exceeded(bool single, SyntaxSet stop);

  std::vector<SyntaxNode> finish() { return std::move(nodes); }

  void lex_token();
  void relex_current();
  std::size_t marker_column() const;

  std::string_view text;
  Lexer lexer;
  NewlineRule rule;
  Token token;
  std::vector<SyntaxNode> nodes;
  std::vector<SyntaxNode> arena;
  std::unordered_map<std::size_t, MemoEntry> memo;
  std::uint32_t depth = 0;
  // Parenthesised constructs being parsed. Memo entries can only be replayed
  // while an enclosing construct re-parses, so the memo is emptied whenever
  // the outermost one is finished; this keeps it small on long inputs.
  std::uint32_t open_parens = 0;
  // For lists opening at an offset: whether their own `)` is followed right
  // away by `=>`, as found by lexing ahead. Kept as long as the memo.
  std::unordered_map<std::size_t, bool> arrow_after;
  // How often the nesting limit cut the input short.
  std::uint32_t depth_hits = 0;
};

// Counts one level of a depth-counted grammar step for its lifetime.
struct DepthGuard {
  explicit DepthGuard(Parser& p) : p(p) { ++p.depth; }
  ~DepthGuard() { --p.depth; }
  Parser& p;
};

// Grammar steps.
void markup_top(Parser& p);
void markup_expr(Parser& p, bool at_start, int& counter);
void markup_sequence(Parser& p, bool at_start, SyntaxSet stop);
void content_block(Parser& p);  // wraps as ContentBlock
void embedded_code(Parser& p);
void code_sequence(Parser& p, SyntaxSet stop);
void code_expr(Parser& p);
void code_expr_prec(Parser& p, bool atomic, int min_prec);
void code_block(Parser& p);
void block(Parser& p);
void parenthesized(Parser& p, bool atomic);
void args(Parser& p);
void params(Parser& p, std::size_t open);
void pattern(Parser& p, bool reassignment, NameSet& seen, std::string_view what);
void equation(Parser& p);  // wraps as Equation
void math_sequence_top(Parser& p);
std::size_t math_sequence(Parser& p, SyntaxSet stop);

inline constexpr SyntaxSet kCodeExprStart = {
    SyntaxKind::Raw,  SyntaxKind::Label,   SyntaxKind::LeftBrace, SyntaxKind::LeftBracket, SyntaxKind::LeftParen,
    SyntaxKind::Underscore, SyntaxKind::Dollar, SyntaxKind::Plus, SyntaxKind::Minus, SyntaxKind::Not,
    SyntaxKind::None, SyntaxKind::Auto, SyntaxKind::Let, SyntaxKind::Set, SyntaxKind::Show, SyntaxKind::Context,
    SyntaxKind::If, SyntaxKind::For, SyntaxKind::While, SyntaxKind::Break, SyntaxKind::Continue, SyntaxKind::Return,
    SyntaxKind::Import, SyntaxKind::Include, SyntaxKind::Ident, SyntaxKind::Bool, SyntaxKind::Int,
    SyntaxKind::Float, SyntaxKind::Numeric, SyntaxKind::Str};
inline constexpr SyntaxSet kAtomicStart = kCodeExprStart.without(SyntaxKind::Underscore)
                                               .without(SyntaxKind::Plus)
                                               .without(SyntaxKind::Minus)
                                               .without(SyntaxKind::Not);
inline constexpr SyntaxSet kStatementKeywords = {SyntaxKind::Let,    SyntaxKind::Set,    SyntaxKind::Show,
                                                 SyntaxKind::Return, SyntaxKind::Import, SyntaxKind::Include};
inline constexpr SyntaxSet kArgStart = kCodeExprStart.with(SyntaxKind::Dots);
inline constexpr SyntaxSet kBindingItemStart = kAtomicStart.with(SyntaxKind::Underscore).with(SyntaxKind::Dots);

}  // namespace morvel::detail
