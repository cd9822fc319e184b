#pragma once
// Small reads that several store lists share: leaving out the rows of
// trashed cases, a cemetery's recipients mode, whether a document carries a
// signature of a role, the latest of timed entries, the steps of a case's
// choices and the ids that case fields refer to.
#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/cases/case_trash.hpp"
#include "store/db/statement.hpp"
#include "support/time/date_time.hpp"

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

// The entry with the latest time, the times compared as instants; of equal
// times the later entry wins. Entries and times are paired in step up to the
// end of the shorter list; none when that pairs nothing.
template <class E>
std::optional<std::pair<E, time::OffsetDateTime>> latest_by_time(std::span<const E> entries,
                                                                 std::span<const time::OffsetDateTime> times) {
  const std::size_t n = std::min(entries.size(), times.size());
  if (n == 0) return std::nullopt;
  std::size_t best = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (times[i] >= times[best]) best = i;
  return std::pair<E, time::OffsetDateTime>(entries[best], times[best]);
}

// The step in which each choice of the case was made (choice id -> step id).
Result<std::map<std::string, std::string>> choice_steps(Connection& c, std::string_view tenant_id,
                                                        std::string_view case_id);

// Per key, in key order: the id that the case's value of that field refers
// to, or none for a missing field or a value of another kind.
std::vector<std::optional<std::string>> referenced_ids(const domain::FieldValues& values,
                                                       std::span<const std::string> keys);

}  // namespace pelora::store
