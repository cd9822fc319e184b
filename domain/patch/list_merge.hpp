#pragma once
// Three-way merge of the rows of a list field: a queued write that meets a
// list changed meanwhile keeps both sides' non-overlapping changes.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "domain/patch/apply_patch.hpp"

namespace pelora::domain {

struct ListMerge {
  enum class Kind : std::uint8_t { NoMerge = 0, Clean, Conflict };
  Kind kind = Kind::NoMerge;
  // Clean and Conflict: the merged list (theirs wins conflicting rows); absent without rows.
  std::optional<FieldValue> merged;
  // Conflict: the same list with mine's version of each conflicting row.
  std::optional<FieldValue> alternative;

  static ListMerge no_merge() { return {}; }
  bool operator==(const ListMerge&) const = default;
};

namespace row_merge {

// `seen` is not given (outer none) or the value the input's author saw.
std::expected<ListMerge, PatchError> merge_list_input(const Case& c, const Schema& schema, std::string_view key,
                                                      const FieldInput& input,
                                                      const std::optional<std::optional<FieldValue>>& seen);

ListMerge merge_rows(const std::optional<FieldValue>& base, const std::optional<FieldValue>& theirs,
                     const std::optional<FieldValue>& mine);

}  // namespace row_merge
}  // namespace pelora::domain
