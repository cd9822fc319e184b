#pragma once
// Alignments and directions: the layout values that scripts name by the
// constants `left`, `top`, `ltr` and so on. Both travel as dynamic values.
#include <cstdint>
#include <optional>
#include <string>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/scope.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel {

// Horizontal components in their order, then vertical ones.
enum class HAlign : std::uint8_t { Start, Left, Center, Right, End };
enum class VAlign : std::uint8_t { Top, Horizon, Bottom };

class Alignment final : public DynamicPayload {
 public:
  Alignment(std::optional<HAlign> x, std::optional<VAlign> y) : x_(x), y_(y) {}
  static Value value(std::optional<HAlign> x, std::optional<VAlign> y);
  static const Alignment* of(const Value& v);

  std::optional<HAlign> x() const { return x_; }
  std::optional<VAlign> y() const { return y_; }
  // Start and end swap, left and right swap; center stays, and so on.
  Alignment inverse() const;

  const TypeRecord& type() const override;
  std::string repr() const override;
  bool equals(const DynamicPayload& other) const override;
  std::uint64_t hash() const override;

 private:
  std::optional<HAlign> x_;
  std::optional<VAlign> y_;
};

// `left + bottom`: one horizontal and one vertical alignment.
HintedResult<Value> alignment_add(const Alignment& a, const Alignment& b);

enum class Dir : std::uint8_t { Ltr, Rtl, Ttb, Btt };

class DirValue final : public DynamicPayload {
 public:
  explicit DirValue(Dir d) : dir_(d) {}
  static Value value(Dir d);
  static const DirValue* of(const Value& v);
  Dir dir() const { return dir_; }

  const TypeRecord& type() const override;
  std::string repr() const override;
  bool equals(const DynamicPayload& other) const override;
  std::uint64_t hash() const override;

 private:
  Dir dir_;
};

// The scopes of the two types: their constants, then their methods.
const Scope& alignment_scope();
const Scope& direction_scope();

}  // namespace morvel
