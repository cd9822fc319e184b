// Reads arbitrary bytes as the parsed argument of a command and hands it to every
// argument reader. Whatever is read must be written back to a text whose value reads
// as the same record and is written the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "desktop/records/calendar/appointment_change.hpp"
#include "desktop/records/calendar/staffing_args.hpp"
#include "desktop/records/cards/card_shop_args.hpp"
#include "desktop/records/cards/card_words.hpp"
#include "desktop/records/cases/capture_args.hpp"
#include "desktop/records/cases/input_value.hpp"
#include "desktop/records/catalogue/list_args.hpp"
#include "desktop/records/feedback/feedback_args.hpp"
#include "desktop/records/invoices/company_args.hpp"
#include "desktop/records/invoices/invoice_draft.hpp"
#include "desktop/records/invoices/invoice_parties.hpp"
#include "desktop/records/invoices/invoice_profile.hpp"
#include "desktop/records/invoices/offer_args.hpp"
#include "desktop/records/invoices/payment_args.hpp"
#include "desktop/records/invoices/product_prices.hpp"
#include "desktop/records/master/office_args.hpp"
#include "desktop/records/master/place_import_args.hpp"
#include "desktop/records/reports/stats_filter.hpp"
#include "desktop/records/tasks/task_action.hpp"
#include "store/codec/own_field_value.hpp"
#include "store/codec/text_change_json.hpp"
#include "support/json/json.hpp"

using namespace pelora;

namespace {

template <class T>
void round_trip(const json::Value& args) {
  auto v = json::from_value<T>(args);
  if (!v) return;
  const std::string written = json::to_text(*v);
  auto parsed = json::parse(written);
  if (!parsed) std::abort();
  auto again = json::from_value<T>(*parsed);
  if (!again || !(*again == *v) || json::to_text(*again) != written) std::abort();
}

template <class... T>
void round_trip_all(const json::Value& args) {
  (round_trip<T>(args), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto args = json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!args) return 0;
  using namespace desktop;
  round_trip_all<PaymentArgs, RecipientView, InvoiceLineView, DraftArgs, CustomerView, PayerArgs, SupplierArgs,
                 ProductCostsArgs, PayerPriceView, DatevView, InvoiceProfileView, OfferArgs, OfferSettingsView,
                 CompanyView, BankAccountInputView, AppointmentChange, InputValue, InputValueMap,
                 std::map<std::string, std::string>, store::OwnFieldValues, TaskAction, Tone, Product>(*args);
  round_trip_all<ParishOfficeInput, ClergyInput, CemeteryOfficeInput, CemeteryAssignmentInput, FeedbackContext,
                 FeedbackPick, RoomCell, InvoiceCounter, OrderLine>(*args);
  round_trip_all<StatsFilter, NewspaperInput, PrintShopInput, PrintOrder, PrinterInput, ShareSettings, ShareRecipient,
                 PlaceImport, LocationRefresh, BranchLocationView, DocumentFile, IdCardScope, StaffingGroupInput,
                 WorkWeekChange>(*args);
  return 0;
}
