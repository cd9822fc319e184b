#pragma once
// What the store knows of cases in the trash: whether a case is there, the
// set of such cases, writing the trash columns, the blockers that keep a case
// out of the trash, and the guard that every queued action passes first.
// None of these checks the tenant or opens a transaction: they run on the
// caller's connection, inside the caller's transaction.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "store/codec/action.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// A case's number (none when it has none or there is no such case) and the
// deceased's name: the texts of `deceased.first_name` and
// `deceased.last_name`, joined by one blank (none when neither holds a text).
struct CaseNumberAndName {
  std::optional<std::string> number;
  std::optional<std::string> name;
  bool operator==(const CaseNumberAndName&) const = default;
};
Result<CaseNumberAndName> case_number_and_name(Connection& c, std::string_view tenant_id, std::string_view case_id);

}  // namespace pelora::store

namespace pelora::store::case_trash {

// How the activity log names a case: "Fall 2024-017 · Erika Muster", "Fall"
// without a number, " · " and the name only when a name is known.
Result<std::string> case_label(Connection& c, std::string_view tenant_id, std::string_view case_id);

// The trash state of a case as the server sends it with a case image.
struct CaseTrash {
  std::string at;  // RFC 3339, UTC
  std::string by;
  std::string reason;
};

// A case that does not exist counts as not trashed.
Result<bool> is_trashed(Connection& c, std::string_view tenant_id, std::string_view case_id);
// The ids of every case in the trash; the store's lists leave out the rows
// that name one of them and keep rows that name no case.
Result<std::set<std::string>> trashed_case_ids(Connection& c, std::string_view tenant_id);
// Sets the three trash columns, or clears them all without a trash state;
// the number of rows changed (0 or 1).
Result<std::int64_t> write_trash(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                 const std::optional<CaseTrash>& trash);

// The first reason why the case may not go to the trash: an issued invoice
// (or a firm fixed by one), a signed document, a cash-book entry.
Result<std::optional<std::string>> delete_blocker(Connection& c, std::string_view tenant_id, std::string_view case_id);

// `CaseTrashed` for a case in the trash, else `CaseArchived` for an archive
// case; a case that does not exist passes.
Status ensure_case_writable(Connection& c, std::string_view tenant_id, std::string_view case_id);

// Run before every queued action: no case (or an empty id) passes; a purged
// case refuses every action with `CasePurged`; trashed and archive cases take
// only moving to the trash and restoring.
Status guard_action_case(Connection& c, std::string_view tenant_id, const Action& action,
                         std::optional<std::string_view> case_id);

// The first step of deleting a purged case on the device: its refused
// attachments and case, its queued actions (in clear and sealed under its
// mark id), its payer and its sealed item. The number of rows deleted; the
// first failing statement stops it, and the caller's transaction undoes the
// rest.
Result<std::int64_t> purge_case_rows(Connection& c, std::string_view tenant_id, std::string_view case_id);

}  // namespace pelora::store::case_trash
