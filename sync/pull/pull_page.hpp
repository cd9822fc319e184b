#pragma once

// One page of server changes: the reply of a sync pull. It says where the
// next pull continues, whether further pages follow, whether the server's
// data was restored, what the person who pulls may do and see, and carries
// the changed rows of the tenant's tables. Read from an object or from an
// array of its 72 values; a page that fails to read is refused whole.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/rights/rights.hpp"
#include "domain/rights/visibility.hpp"
#include "support/json/fwd.hpp"
#include "store/codec/busy_blocks.hpp"
#include "sync/cases/case_image.hpp"
#include "sync/cases/task_row.hpp"
#include "sync/cases/task_type_image.hpp"
#include "sync/invoices/account_image.hpp"
#include "sync/invoices/invoice_image.hpp"
#include "sync/invoices/offer_image.hpp"
#include "sync/master/branch_image.hpp"
#include "sync/master/company_image.hpp"
#include "sync/master/catalogue_image.hpp"
#include "sync/master/location_image.hpp"
#include "sync/master/office_image.hpp"
#include "sync/master/own_field_image.hpp"
#include "sync/master/room_image.hpp"
#include "sync/master/settings_image.hpp"
#include "sync/master/staff_image.hpp"
#include "sync/pull/sight_records.hpp"
#include "sync/pull/tombstone_image.hpp"

namespace pelora::sync {

struct PullPage {
  std::vector<DefinitionImage> definitions;
  std::vector<BranchImage> branches;
  std::vector<VehicleImage> vehicles;
  std::vector<VehicleKindImage> vehicle_kinds;
  std::vector<ParishOfficeImage> parish_offices;
  std::vector<ClergyImage> clergy;
  std::vector<CemeteryOfficeImage> cemetery_offices;
  std::vector<CemeteryAssignmentImage> cemetery_assignments;
  std::vector<VehiclePaperImage> vehicle_papers;
  std::vector<RoomImage> rooms;
  std::vector<CarrierImage> carriers;
  std::vector<LocationKindImage> location_kinds;
  std::vector<GraveKindImage> grave_kinds;
  std::vector<LocationImage> locations;
  std::vector<ProductCategoryImage> product_categories;
  std::vector<SupplierImage> suppliers;
  std::vector<PayerImage> payers;
  std::vector<OwnFieldSetImage> own_field_sets;
  std::vector<OwnFieldValuesImage> own_field_values;
  std::vector<TaskSeriesRow> task_series;
  std::vector<ProductImage> products;
  std::vector<StaffImage> staff;
  std::vector<ActivityImage> activities;
  std::vector<AbsenceImage> absences;
  std::vector<LeaveEntitlementImage> leave_entitlements;
  std::vector<TaskTypeImage> task_types;
  std::vector<AppointmentTypeImage> appointment_types;
  std::vector<TravelTimeImage> travel_times;
  std::vector<RotationTurnImage> rotation_turns;
  // A list, even an empty one, is the whole set; none leaves the device's
  // set unchanged.
  std::optional<std::vector<FlowAppointmentTypeImage>> flow_appointment_types;
  std::optional<std::vector<ChoiceValueImage>> choice_values;
  std::vector<TaskImage> tasks;  // tasks that belong to no case
  std::vector<AppointmentImage> appointments;
  std::vector<CustomerImage> customers;
  std::vector<InvoiceImage> invoices;
  std::vector<OfferImage> offers;
  std::vector<CasePayerImage> case_payers;
  std::vector<ProfileImage> profiles;
  std::vector<TombstoneImage> tombstones;
  std::vector<InvoiceSequenceImage> invoice_sequence;
  std::optional<std::vector<ActiveImage>> processes;
  std::vector<LayoutImage> layouts;
  std::vector<SlotImage> layout_slots;
  std::vector<CompanyImage> companies;
  std::vector<BankAccountImage> bank_accounts;
  std::optional<TenantSettingsImage> tenant_settings;  // none leaves the stored settings unchanged
  std::vector<CaseImage> cases;
  // Where the next pull continues in the case, master and invoice data.
  std::int64_t cursor = 0;
  std::int64_t master_cursor = 0;
  bool more = false;
  std::optional<std::int64_t> restored_at;  // the server's restore marker
  // (position 51 of the array form is read past)
  std::map<std::string, std::int64_t> prices;
  std::string currency;
  std::map<std::string, std::int64_t> price_list;
  std::int64_t invoice_cursor = 0;
  domain::Rights rights = domain::Rights::defaults();
  std::vector<std::string> roles;
  std::optional<bool> mail_ready;
  std::vector<std::string> invoice_viewers;
  std::optional<std::map<std::string, std::vector<std::string>>> invoice_viewers_by_firm;
  std::optional<std::vector<StaffingGroup>> staffing_groups;
  std::optional<domain::Access> access;
  std::optional<domain::Visibility> visibility;
  std::string fingerprint;  // counts only together with `visibility`
  std::vector<MaskedCase> masked;
  std::vector<std::string> masked_tasks;
  std::vector<std::string> masked_appointments;
  std::vector<MaskedCase> masked_bookings;
  std::vector<std::string> masked_absences;
  std::vector<store::OutsideBusy> outside_busy;
  std::optional<std::vector<PersonSight>> people;
  bool operator==(const PullPage&) const = default;
};

const json::Record& json_record(json::Type<PullPage>);

}  // namespace pelora::sync
