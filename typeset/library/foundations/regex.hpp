#pragma once
// The `regex` type: a compiled regular expression with the pattern text it
// was compiled from. Scripts write `(?<name>...)` groups and expect `\d` to
// match every decimal digit; both are translated for the engine.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/value.hpp"

namespace re2 {
class RE2;
}

namespace morvel {

struct RegexMatch {
  std::size_t start = 0;
  std::size_t end = 0;
  std::vector<std::optional<std::string_view>> groups;  // group 1 upward
};

class Regex final : public DynamicPayload {
 public:
  static StrResult<Value> make(std::string_view pattern);
  static const Regex* of(const Value& v);

  const TypeRecord& type() const override;
  std::string repr() const override;
  bool equals(const DynamicPayload& other) const override;
  std::uint64_t hash() const override;

  const std::string& pattern() const { return pattern_; }
  // The leftmost-first match that begins at or after `from`.
  std::optional<RegexMatch> find(std::string_view text, std::size_t from = 0) const;
  // The successive non-overlapping matches; an empty match directly at the
  // end of the previous one is not reported.
  std::vector<RegexMatch> find_all(std::string_view text) const;

  explicit Regex(std::string pattern, std::shared_ptr<const re2::RE2> re)
      : pattern_(std::move(pattern)), re_(std::move(re)) {}

 private:
  std::string pattern_;
  std::shared_ptr<const re2::RE2> re_;
};

// The pattern text in the engine's syntax.
std::string translate_pattern(std::string_view pattern);

}  // namespace morvel
