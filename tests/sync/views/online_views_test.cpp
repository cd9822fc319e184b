// The server's online views: every reading rule is a case of the case files,
// and each view writes back what it read.
#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "sync/views/absence_views.hpp"
#include "sync/views/accounting_views.hpp"
#include "sync/views/card_assistant.hpp"
#include "sync/views/catalogue_views.hpp"
#include "sync/views/changed_field.hpp"
#include "sync/views/layout_views.hpp"
#include "sync/views/place_views.hpp"
#include "sync/views/staff_views.hpp"
#include "sync/views/suggestions.hpp"
#include "tests/sync/wire_cases.hpp"

namespace pelora::sync {
namespace {

TEST(OnlineViewsTest, CatalogueAccountsAndLayoutsReadByTheirRules) {
  test::run_wire_cases(
      "views.cases",
      {test::reader<StockBookingView>("StockBookingView"), test::reader<StockCaseView>("StockCaseView"),
       test::reader<ProductCostsView>("ProductCostsView"), test::reader<DatevPreview>("DatevPreview"),
       test::reader<BankAccountView>("BankAccountView"), test::reader<DocumentsOverview>("DocumentsOverview"),
       test::reader<SlotView>("SlotView"), test::reader<FirmSlotView>("FirmSlotView"),
       test::reader<StepRef>("StepRef"), test::reader<LayoutSummary>("LayoutSummary"),
       test::reader<Retired>("Retired"), test::reader<RetiredSlot>("RetiredSlot")});
}

TEST(OnlineViewsTest, PlacesAndSuggestionsReadByTheirRules) {
  test::run_wire_cases(
      "place_views.cases",
      {test::reader<LocationImportPreview>("LocationImportPreview"), test::reader<PlaceCandidate>("PlaceCandidate"),
       test::reader<MapValues>("MapValues"), test::reader<LocationImportResult>("LocationImportResult"),
       test::reader<LocationRefreshPreview>("LocationRefreshPreview"), test::reader<RefreshRow>("RefreshRow"),
       test::reader<LocationRefreshResult>("LocationRefreshResult"),
       test::reader<std::vector<TownSuggestion>>("TownSuggestions"),
       test::reader<AddressSuggestion>("AddressSuggestion"), test::reader<CompanyCandidate>("CompanyCandidate"),
       test::reader<StandesamtCandidate>("StandesamtCandidate")});
}

TEST(OnlineViewsTest, AbsencesAndPeopleReadByTheirRules) {
  test::run_wire_cases(
      "absence_views.cases",
      {test::reader<AbsenceItem>("AbsenceItem"), test::reader<YearRemaining>("YearRemaining"),
       test::reader<Understaffed>("Understaffed"), test::reader<PersonOption>("PersonOption"),
       test::reader<RulePerson>("RulePerson"), test::reader<LeaveAccount>("LeaveAccount"),
       test::reader<LeaveAccountRow>("LeaveAccountRow"), test::reader<TeamView>("TeamView"),
       test::reader<AbsenceHints>("AbsenceHints"), test::reader<StaffingGroupsView>("StaffingGroupsView"),
       test::reader<LicenceView>("LicenceView"), test::reader<std::vector<LicencePhotoPage>>("LicencePhotoPages"),
       test::reader<std::vector<Present>>("Presence")});
}

TEST(OnlineViewsTest, CardAssistantBoxesAndChangedFieldsReadByTheirRules) {
  test::run_wire_cases("card_views.cases",
                       {test::reader<WrittenText>("WrittenText"), test::reader<Finding>("Finding"),
                        test::reader<CardAiUsage>("CardAiUsage"), test::reader<BlockBox>("BlockBox"),
                        test::reader<InputValue>("InputValue"), test::reader<ChangedField>("ChangedField")});
}

}  // namespace
}  // namespace pelora::sync
