#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/error.hpp"
#include "support/json/number.hpp"

namespace pelora::json {

// One step of a key path: an object key or an array index.
struct PathSegment {
  std::string key;
  std::size_t index = 0;
  bool is_index = false;
  friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

// The state of a strict read: the path of the value being read and the path
// of the first key that its record does not declare.
struct StrictState {
  // The first `depth` segments are the path; those past it keep their
  // storage for the next keys, so that a path step allocates nothing.
  std::vector<PathSegment> path;
  std::size_t depth = 0;
  std::vector<PathSegment> first_unknown;
  bool recorded = false;

  PathSegment& push() {
    if (depth == path.size()) path.emplace_back();
    return path[depth++];
  }
};

// A pull reader over the bytes of one JSON text, in one forward pass.
//
// Every step returns false (or -1) on failure and keeps the first error,
// placed as follows: a syntax error at the byte that broke the rule (at the
// end of the text, after its last byte); a composed error (invalid type,
// missing field, ...) where reading stands, i.e. after the last consumed byte.
// Columns count bytes after the last line feed.
class TextReader {
 public:
  static constexpr std::uint8_t default_depth = 128;

  explicit TextReader(std::string_view text, std::uint8_t depth = default_depth)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), depth_(depth) {}

  // Skips whitespace (space, tab, LF, CR) and returns the next byte without
  // consuming it, or -1 at the end of the text.
  int peek() {
    while (p_ != end_) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
        ++p_;
        continue;
      }
      return c;
    }
    return -1;
  }
  void bump() { ++p_; }
  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }

  // Errors. Each returns false so that callers can `return r.fail_...`.
  bool fail_at_peek(std::string_view message);  // at the next byte or the end
  bool fail_here(std::string message);          // after the last consumed byte
  bool failed() const { return failed_; }
  const Error& error() const { return error_; }
  Error take_error() { return std::move(error_); }
  std::string_view text() const { return std::string_view(begin_, static_cast<std::size_t>(end_ - begin_)); }

  // Reads the string at the next byte (which must be '"'), escapes decoded.
  // The view points into the text or into the scratch buffer and stays valid
  // until the next string is read.
  bool string(std::string_view& out);
  // Reads the number at the next byte ('-' or a digit).
  bool number(Number& out);
  // Checks the rest of a literal whose first byte was consumed ("ull", "rue", "alse").
  bool literal(std::string_view rest);
  // Skips one whole value with full syntax checks; takes no nesting levels.
  bool skip();
  // Reads the value at the next byte far enough to describe it and fails
  // with "invalid type: <found>, expected <expected>".
  bool invalid_type(std::string_view expected);
  // Fails with "invalid value: <number>, expected <expected>".
  bool invalid_value(const Number& n, std::string_view expected);

  // Nesting budget: called before an opening bracket is consumed.
  bool enter() {
    if (--depth_ == 0) return fail_at_peek(msg::recursion_limit);
    return true;
  }
  void leave() { ++depth_; }

  // Object members, after the '{' was consumed. Returns 1 with the key read
  // (its colon not yet consumed), 0 at the closing brace (left in place), -1
  // on error.
  int next_key(bool& first, std::string_view& key);
  bool colon();
  bool end_object();
  // Array elements, after the '[' was consumed. Returns 1 when an element
  // follows, 0 at the closing bracket (left in place), -1 on error.
  int next_element(bool& first);
  bool end_array();
  // After the document's value only whitespace may follow.
  bool finish();

  // An error without a position (from a buffered value read inside this
  // text). The innermost enclosing container places it with place_unplaced().
  bool fail_unplaced(std::string message);
  // Places an unplaced error where reading stands once the closing rule of
  // the container (whitespace and `bracket`) was tried.
  void place_unplaced(char bracket);

  // Strict reading: unknown keys are recorded with their path.
  void set_strict(StrictState* s) { strict_ = s; }
  StrictState* strict() const { return strict_; }
  void push_key(std::string_view key) {
    if (strict_) {
      PathSegment& seg = strict_->push();
      seg.key.assign(key);
      seg.index = 0;
      seg.is_index = false;
    }
  }
  void push_index(std::size_t i) {
    if (strict_) {
      PathSegment& seg = strict_->push();
      seg.key.clear();
      seg.index = i;
      seg.is_index = true;
    }
  }
  void pop_path() {
    if (strict_) --strict_->depth;
  }
  void record_unknown(std::string_view key) {
    if (strict_ && !strict_->recorded) {
      strict_->recorded = true;
      strict_->first_unknown.assign(strict_->path.begin(), strict_->path.begin() + strict_->depth);
      strict_->first_unknown.push_back(PathSegment{std::string(key), 0, false});
    }
  }

  // A record-level error (missing field, short array, duplicate key, ...):
  // the closing rule runs first (whitespace and the given bracket consumed),
  // then the error is placed where reading stands.
  bool fail_closing(std::string message, char bracket);

 private:
  template <bool Decode>
  bool string_impl(std::string_view* out);
  bool hex_escape(std::uint32_t& cp);
  bool skip_plain_bytes();
  Error make_error(std::string message, std::size_t offset, bool at_byte) const;

  const char* begin_;
  const char* p_;
  const char* end_;
  std::uint8_t depth_;
  bool failed_ = false;
  bool unplaced_ = false;
  StrictState* strict_ = nullptr;
  Error error_;
  std::string scratch_;
  std::string skip_stack_;
};

}  // namespace pelora::json
