// Reads arbitrary bytes as a pull page, as each of its row records and as the
// server's replies, its online views, the card service's records and the
// device's own records.
// Whatever is read must be written back to a text that reads as the same
// record and is written the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/json/json.hpp"
#include "sync/cards/card_reply.hpp"
#include "sync/device/device_file.hpp"
#include "sync/device/vault_records.hpp"
#include "sync/pull/pull_page.hpp"
#include "sync/push/operation_replies.hpp"
#include "sync/push/push_reply.hpp"
#include "sync/views/absence_views.hpp"
#include "sync/views/capture_replies.hpp"
#include "sync/views/accounting_views.hpp"
#include "sync/views/card_assistant.hpp"
#include "sync/views/catalogue_views.hpp"
#include "sync/views/changed_field.hpp"
#include "sync/views/import_report.hpp"
#include "sync/views/layout_views.hpp"
#include "sync/views/place_views.hpp"
#include "sync/views/save_replies.hpp"
#include "sync/views/staff_views.hpp"
#include "sync/views/suggestions.hpp"
#include "sync/views/support_replies.hpp"

using namespace pelora;

namespace {

template <class T>
void round_trip(std::string_view text) {
  auto v = json::from_text<T>(text);
  if (!v) return;
  const std::string written = json::to_text(*v);
  auto again = json::from_text<T>(written);
  if (!again || !(*again == *v) || json::to_text(*again) != written) std::abort();
}

template <class... T>
void round_trip_all(std::string_view text) {
  (round_trip<T>(text), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  round_trip_all<sync::PullPage, sync::InvoiceImage, sync::ProfileImage, sync::OfferImage, sync::CustomerImage,
                 sync::TombstoneImage, sync::CompanyImage, sync::BranchImage, sync::LocationImage, sync::PushReply,
                 sync::NumbersReply, sync::PurchaseReply, sync::InvoiceNumbersReply, sync::Vault, sync::Secrets,
                 sync::unlock::Entry, sync::DeviceFile>(text);
  round_trip_all<sync::StockBookingView, sync::ProductCostsView, sync::DatevPreview, sync::BankAccountView,
                 sync::DocumentsOverview, sync::Retired, sync::LocationImportPreview, sync::LocationImportResult,
                 sync::LocationRefreshPreview, sync::LocationRefreshResult, sync::TownSuggestion,
                 sync::AddressSuggestion, sync::CompanyCandidate, sync::StandesamtCandidate, sync::TeamView,
                 sync::LeaveAccountRow, sync::AbsenceHints, sync::StaffingGroupsView, sync::LicenceView,
                 sync::LicencePhotoPage, sync::Present, sync::WrittenText, sync::Finding, sync::CardAiUsage,
                 sync::BlockBox, sync::ChangedField>(text);
  round_trip_all<sync::cards::CardServiceReply, sync::cards::CardDoc, sync::cards::CatalogueView,
                 sync::cards::CardView, sync::cards::CardPapersView, sync::cards::ShareView, sync::cards::CommentView,
                 sync::LayoutEditView, sync::SupportLine, sync::FeedbackView, sync::LayoutReply, sync::BranchReply,
                 sync::DocumentRead, sync::StockHistoryView, sync::BulkReply, sync::ImportReport>(text);
  return 0;
}
