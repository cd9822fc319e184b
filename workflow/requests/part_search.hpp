#pragma once
// The searches over the request parts of a case for the first part that holds
// something for a party, and the rows of a place list.
//
// The entries are the request context narrowed to one part each, in the
// order of the request parts; what counts as holding something is the
// request logic's own question, handed in. The searches never look inside an
// entry themselves and stop at the first that qualifies.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "workflow/definition/request_block.hpp"

namespace pelora::workflow::requests {

// One row per id, in the order of the ids, its id the place id and its one
// value the id as text under "place". Equal ids give equal rows.
std::vector<domain::ListRow> place_rows(std::vector<std::string> ids);

// The first entry for which `qualifies` says yes; each entry is asked at
// most once, in order, and none after the one returned.
template <class Entry, class Qualifies>
std::optional<Entry> first_entry_where(std::vector<Entry> entries, Qualifies&& qualifies) {
  for (Entry& e : entries) {
    if (qualifies(std::as_const(e))) return std::move(e);
  }
  return std::nullopt;
}

// The first entry in which the party's part matches, as
// `part_matches(entry, party)` gives them, are not empty.
template <class Entry, class PartMatches>
std::optional<Entry> first_part_with_matches(std::vector<Entry> entries, const RequestParty& party,
                                             PartMatches&& part_matches) {
  return first_entry_where(std::move(entries), [&](const Entry& e) { return !std::empty(part_matches(e, party)); });
}

// The first entry whose option list for the party, as
// `entry_options(entry, party, flag)` gives it, is not empty.
template <class Entry, class EntryOptions>
std::optional<Entry> first_entry_with_options(std::vector<Entry> entries, const RequestParty& party, bool flag,
                                              EntryOptions&& entry_options) {
  return first_entry_where(std::move(entries),
                           [&](const Entry& e) { return !std::empty(entry_options(e, party, flag)); });
}

}  // namespace pelora::workflow::requests
