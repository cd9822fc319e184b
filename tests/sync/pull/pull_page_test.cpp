// The pull page and its rows: one page in object form and the same page with
// every row that has an array form written as an array read alike, write back
// and read back equal; bad inputs per reading rule come from the case files.
#include "sync/pull/pull_page.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "tests/sync/wire_cases.hpp"

namespace pelora::sync {
namespace {

using test::data_path;
using test::read_file;

PullPage read_page(const std::string& file) {
  auto page = json::from_text<PullPage>(read_file(data_path(file)));
  if (!page) ADD_FAILURE() << file << ": " << page.error().to_string();
  return page.value_or(PullPage{});
}

TEST(PullPageTest, ObjectAndArrayFormsReadTheSamePageAndWriteBack) {
  const PullPage page = read_page("pull_page_object.json");
  EXPECT_EQ(read_page("pull_page_array.json"), page);

  auto again = json::from_text<PullPage>(json::to_text(page));
  ASSERT_TRUE(again) << again.error().to_string();
  EXPECT_EQ(*again, page);

  // A few values that only a correct field order and default give.
  ASSERT_EQ(page.invoices.size(), 1u);
  const InvoiceImage& inv = page.invoices[0];
  EXPECT_EQ(inv.lines.at(1).name, "Gebühr \"Friedhof\"");
  EXPECT_FALSE(inv.lines.at(1).product_id);
  EXPECT_EQ(inv.reminders.at(0).level, 2);
  EXPECT_EQ(inv.deductions.at(0).totals.total_cents, 1190);
  EXPECT_EQ(inv.currency, "CHF");
  EXPECT_EQ(page.offers.at(0).total_gross_cents, -11900);
  EXPECT_EQ(page.master_cursor, -3);
  EXPECT_EQ(page.invoice_cursor, 77);
  EXPECT_EQ(page.prices.at("sarg"), 2000);
  ASSERT_TRUE(page.flow_appointment_types);
  EXPECT_EQ(page.flow_appointment_types->at(0).color, domain::CalendarColor::Blau);
  EXPECT_FALSE(page.flow_appointment_types->at(0).before);
  EXPECT_NE(page.rights, domain::Rights::defaults());
  ASSERT_TRUE(page.tenant_settings);
  EXPECT_EQ(page.tenant_settings->case_numbering, CaseNumbering::per_company);
  EXPECT_EQ(page.tenant_settings->work_hours.from, "07:30");
  EXPECT_EQ(page.task_types.at(0).action->to, store::SendTo::pool);
  EXPECT_EQ(page.task_series.at(0).rhythm, Rhythm::monthly);
  EXPECT_EQ(page.outside_busy.at(0).blocks.at(0).second, 1767229200);
  EXPECT_EQ(page.invoice_viewers_by_firm->at("f1").at(0), "u-1");
  EXPECT_EQ(page.masked.at(0).marks.size(), 1u);
  EXPECT_EQ(page.people->at(0).access, domain::Access{});

  ASSERT_EQ(page.companies.size(), 2u);
  EXPECT_EQ(page.companies[0].place.lat, 51.05);
  EXPECT_EQ(page.companies[0].place.position_source, "karte");
  EXPECT_FALSE(page.companies[1].place.lat);
  EXPECT_EQ(page.companies[1].case_prefix, "");
  EXPECT_EQ(page.branches.at(0).place.lat, 51.0);
  EXPECT_EQ(page.branches.at(0).transfer_pricing.zones.at(0).up_to_km, 30u);
  const LocationImage& loc = page.locations.at(0);
  EXPECT_EQ(loc.features.size(), 3u);
  ASSERT_TRUE(loc.ceremony_rules);
  EXPECT_TRUE(loc.ceremony_rules->cemetery_hours);
  EXPECT_EQ(loc.cemetery_rules, domain::CemeteryRules{});

  ASSERT_EQ(page.cases.size(), 1u);
  const CaseImage& c = page.cases[0];
  EXPECT_EQ(c.revision, 18446744073709551615u);
  EXPECT_EQ(c.case_record.fields.size(), 2u);
  EXPECT_EQ(c.steps.at(0).state, store::StepState::in_progress);
  EXPECT_FALSE(c.steps.at(0).assignee_ids);
  EXPECT_EQ(c.tasks.at(0).automation, AutomationLevel::prepare_and_confirm);
  EXPECT_EQ(c.tasks.at(0).appointment_minutes, 4294967295u);
  EXPECT_EQ(c.conflicts.at(0).resolution, store::Resolution::kept_current);
  EXPECT_EQ(c.deregistrations.at(0).way, store::DeregistrationWay::letter);
  EXPECT_EQ(c.flow_seats.at("feier").seats.at(0).parts.size(), 3u);
  ASSERT_TRUE(c.trash);
  EXPECT_EQ(c.trash->reason, "doppelt");
  EXPECT_EQ(page.tasks.at(0).branch_id, "b-1");
  EXPECT_EQ(page.appointments.at(0).appointment.seats.at(0).id, 1u);

  // Work weeks come in ascending order of their first day.
  const auto& weeks = page.staff.at(0).workweeks;
  ASSERT_EQ(weeks.size(), 2u);
  EXPECT_LT(weeks[0].from, weeks[1].from);
  EXPECT_EQ(page.staff[0].employment, domain::StaffEmployment::Aushilfe);
  EXPECT_EQ(page.products.at(0).vat_class, domain::VatClass::Reduced2);
  EXPECT_EQ(page.rooms.at(0).layout->cells.at(1), std::nullopt);
  EXPECT_FALSE(page.parish_offices.at(0).clergy.at(0).in_distribution);
  EXPECT_EQ(page.cemetery_assignments.at(0).recipients_mode, RecipientsMode::replaces);
  ASSERT_TRUE(page.processes);
  EXPECT_EQ(page.processes->at(0).definition_version, 4u);
}

// Only the five required keys: everything else takes its default.
TEST(PullPageTest, TheSmallestPagesInBothForms) {
  const auto object = json::from_text<PullPage>(R"({"definitions":[],"branches":[],"cases":[],"cursor":5,"more":false})");
  ASSERT_TRUE(object) << object.error().to_string();
  EXPECT_EQ(object->cursor, 5);
  EXPECT_EQ(object->master_cursor, 0);
  EXPECT_FALSE(object->restored_at);
  EXPECT_FALSE(object->people);
  EXPECT_EQ(object->rights, domain::Rights::defaults());

  std::string fifty = "[[],[]";
  for (int i = 2; i < 46; ++i) fifty += i == 29 || i == 30 || i == 40 || i == 45 ? ",null" : ",[]";
  fifty += ",[],5,0,false]";
  const auto array = json::from_text<PullPage>(fifty);
  ASSERT_TRUE(array) << array.error().to_string();
  EXPECT_EQ(*array, *object);
}

TEST(PullPageTest, BadInputsGiveTheirMessagesAndPositions) {
  test::run_wire_cases("pull_page.cases", {test::reader<PullPage>("PullPage")});
}

TEST(PullPageTest, BadRowsGiveTheirMessagesAndPositions) {
  test::run_wire_cases("invoice_rows.cases",
                       {test::reader<InvoiceLineImage>("InvoiceLineImage"), test::reader<PaymentImage>("PaymentImage"),
                        test::reader<ReminderImage>("ReminderImage"), test::reader<InvoiceImage>("InvoiceImage"),
                        test::reader<ProfileImage>("ProfileImage"), test::reader<OfferImage>("OfferImage"),
                        test::reader<CustomerImage>("CustomerImage"), test::reader<TombstoneImage>("TombstoneImage")});
  test::run_wire_cases("case_rows.cases",
                       {test::reader<TaskRow>("TaskRow"), test::reader<TaskImage>("TaskImage"),
                        test::reader<AppointmentImage>("AppointmentImage"), test::reader<CaseImage>("CaseImage")});
  test::run_wire_cases(
      "master_rows.cases",
      {test::reader<CompanyImage>("CompanyImage"), test::reader<BranchImage>("BranchImage"),
       test::reader<LocationImage>("LocationImage"), test::reader<StaffImage>("StaffImage"),
       test::reader<ProductImage>("ProductImage"), test::reader<RoomImage>("RoomImage"),
       test::reader<VehicleImage>("VehicleImage"), test::reader<ClergyLink>("ClergyLink"),
       test::reader<ActiveImage>("ActiveImage"), test::reader<AbsenceImage>("AbsenceImage"),
       test::reader<CemeteryOfficeImage>("CemeteryOfficeImage")});
}

}  // namespace
}  // namespace pelora::sync
