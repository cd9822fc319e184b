#include "desktop/commands/access_protocol.hpp"

#include <fmt/format.h>

#include "store/attachments/device_access_notes.hpp"
#include "store/invoices/invoice_records.hpp"
#include "store/invoices/offer_records.hpp"
#include "support/ids/uuid.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

// The record of a failure as the protocol line shows it: every field by name.
std::string dump(const UiError& error) {
  return fmt::format("kind: {}, message: {}, unmet: {}, need: {}, changed: {}", json::to_text(error.kind),
                     json::to_text(json::Value(error.message)), json::to_text(error.unmet),
                     error.need ? json::to_text(json::Value(*error.need)) : std::string("none"),
                     json::to_text(error.changed));
}

void report(const UiError& error, std::FILE* errors) {
  std::fprintf(errors, "the open could not be noted for the Protokoll (%s)\n", dump(error).c_str());
}

UiError from_store(const store::Error& error) { return UiError::internal(error.message()); }

}  // namespace

EntryResult invoice_access_entry(store::Store& store, std::string_view tenant, std::string_view invoice_id,
                                 std::string_view way, bool as_xrechnung) {
  auto invoice = store::invoices::by_id(store, tenant, invoice_id);
  if (!invoice) return std::unexpected(from_store(invoice.error()));
  const std::string label = invoice->number.value_or("");
  const std::string summary = as_xrechnung ? fmt::format("Rechnung „{}“ als XRechnung {}", label, way)
                                           : fmt::format("Rechnung „{}“ {}", label, way);
  return AccessEntry{std::string(invoice_id), label, summary, invoice->case_id, std::string(way), "rechnungen"};
}

EntryResult offer_access_entry(store::Store& store, std::string_view tenant, std::string_view offer_id,
                               std::string_view way) {
  auto offer = store::offers::by_id(store, tenant, offer_id);
  if (!offer) return std::unexpected(from_store(offer.error()));
  return AccessEntry{std::string(offer_id), offer->number, fmt::format("Angebot „{}“ {}", offer->number, way),
                     offer->case_id, std::string(way), "rechnungen"};
}

AccessEntry deregistrations_printed_entry(std::string_view case_id) {
  return {std::string(case_id), "Abmeldungen", "Abmeldungen gedruckt", std::string(case_id), std::string(kOpened),
          "abmeldungen"};
}

AccessEntry card_download_entry(std::string_view card_id, std::string_view case_id, std::string_view card_label) {
  return {std::string(card_id), std::string(card_label),
          fmt::format("Davuzovadod-Karte „{}“ {}", card_label, kDownloaded), std::string(case_id),
          std::string(kDownloaded), "davuzovadod"};
}

void note_opened_in_protocol(ProtocolSession& session, const EntryResult& entry, std::FILE* errors) {
  if (!entry) return report(entry.error(), errors);
  if (!*entry) return;
  const AccessEntry& e = **entry;
  const json::Value details = json::Object{{"way", json::Value(e.way)}};
  auto written = store::note_access(session.store, session.tenant, session.person, session.device_name,
                                    store::AccessNote{details, e.area, e.target_id, e.target_label, e.summary,
                                                      e.case_id, std::nullopt});
  if (!written) return report(from_store(written.error()), errors);
  if (!*written) return;  // noted a moment ago: no second note goes to the server either
  auto now = session.store.now_text();
  if (!now) return report(from_store(now.error()), errors);
  const store::attachments::DeviceAccessNote note{ids::new_id(), *now,          e.way,   e.case_id,
                                                  e.target_id,   e.target_label, e.summary};
  if (auto kept = store::attachments::keep_access_note(session.store, session.tenant, note); !kept)
    report(from_store(kept.error()), errors);
}

}  // namespace pelora::desktop
