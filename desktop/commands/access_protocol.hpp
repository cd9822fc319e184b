#pragma once

#include <cstdio>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/commands/ui_error.hpp"
#include "store/access/access_notes.hpp"
#include "store/db/store.hpp"

namespace pelora::desktop {

inline constexpr std::string_view kOpened = "geöffnet";
inline constexpr std::string_view kDownloaded = "heruntergeladen";

// One line of the protocol of access: who opened or downloaded which record.
struct AccessEntry {
  std::string target_id;
  std::string target_label;
  std::string summary;
  std::optional<std::string> case_id;
  std::string way;   // kOpened or kDownloaded
  std::string area;  // the rights area the record belongs to
};

// What a builder answers: an entry, nothing when none is due, or why it could not tell.
using EntryResult = std::expected<std::optional<AccessEntry>, UiError>;

EntryResult invoice_access_entry(store::Store& store, std::string_view tenant, std::string_view invoice_id,
                                 std::string_view way, bool as_xrechnung);
EntryResult offer_access_entry(store::Store& store, std::string_view tenant, std::string_view offer_id,
                               std::string_view way);
AccessEntry deregistrations_printed_entry(std::string_view case_id);
AccessEntry card_download_entry(std::string_view card_id, std::string_view case_id, std::string_view card_label);

// Whose access is noted: the signed-in session's store, tenant, person and device.
struct ProtocolSession {
  store::Store& store;
  std::string tenant;
  store::ActingPerson person;
  std::optional<std::string> device_name;
};

// Notes the entry in the case's activity log and queues it for the server, unless the
// same person noted the same record the same way less than ten minutes ago. Noting never
// changes a command's answer: a failure only writes one line to `errors`.
void note_opened_in_protocol(ProtocolSession& session, const EntryResult& entry, std::FILE* errors = stderr);

}  // namespace pelora::desktop
