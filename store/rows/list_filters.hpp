#pragma once
// Small reads that several store lists share: leaving out the rows of
// trashed cases, a cemetery's recipients mode and whether a document carries
// a signature of a role.
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "store/rows/case_trash.hpp"
#include "store/statement.hpp"

namespace pelora::store {

// Removes the records of trashed cases, keeping records without a case and
// the order of the rest. `case_id_of` gives a record's case id (an optional
// text or a text; empty counts as none). A failing read of the trashed set
// fails the list.
template <class T, class CaseIdOf>
Status drop_trashed(Connection& c, std::string_view tenant_id, std::vector<T>& rows, CaseIdOf case_id_of) {
  auto trashed = case_trash::trashed_case_ids(c, tenant_id);
  if (!trashed) return std::unexpected(std::move(trashed.error()));
  if (trashed->empty()) return {};
  std::erase_if(rows, [&](const T& row) {
    const std::optional<std::string_view> id = case_id_of(row);
    return id && !id->empty() && trashed->contains(std::string(*id));
  });
  return {};
}

// True only for the exact text "replaces": the cemetery's own recipients
// then take the place of its office's list; anything else adds them.
bool recipients_mode_replaces(std::optional<std::string_view> mode);

// Whether the document row carries a signature of that role.
Result<bool> signature_exists(Connection& c, std::string_view tenant_id, std::string_view document_row_id,
                              std::string_view role);

}  // namespace pelora::store
