#pragma once

// Small reads of settings and master data that the services use for lookups
// and settings pages. No rights check: the data is the tenant's own set-up.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/places/map_category.hpp"
#include "store/masterdata/parish_offices.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

// The tenant's main towns with their parts; `Encoding` when the stored list
// does not read.
Result<std::vector<domain::PlaceArea>> town_parts(Store& store, std::string_view tenant);

struct VehicleKind {
  std::string id;
  std::string name;
  bool active = true;
  bool operator==(const VehicleKind&) const = default;
};
// Every vehicle kind, retired ones included, by id.
Result<std::vector<VehicleKind>> vehicle_kinds(Store& store, std::string_view tenant);

// Every parish office and every member of the clergy, retired ones included,
// by id.
Result<std::vector<parish::Office>> parish_offices(Store& store, std::string_view tenant);
Result<std::vector<parish::Clergy>> clergy(Store& store, std::string_view tenant);

// Whether a cemetery's administration takes requests by calendar: it exists,
// is active and its mode is not exactly "email". A cemetery without an
// administration of its own takes the one of the place its rules group it
// with.
Result<bool> cemetery_works_by_calendar(Store& store, std::string_view tenant, std::string_view cemetery_id);

struct CloseSetup {
  std::string close_key;
  std::string company_id;
  std::string customer_id;
  std::map<std::string, std::string> operator_mails;
  std::string first_month;
  bool operator==(const CloseSetup&) const = default;
};
Result<std::vector<CloseSetup>> close_setups(Store& store, std::string_view tenant);
Result<std::optional<CloseSetup>> close_setup(Store& store, std::string_view tenant, std::string_view close_key);

struct CloseDocument {
  std::string id, close_key, month, kind, recipient, title, detail, recipient_name;
  std::optional<std::string> send_place_id;
  std::int64_t cents = 0;
  std::string currency;
  std::vector<std::string> row_ids;
  std::optional<std::string> invoice_id;
  bool has_pdf = false;
  std::optional<std::string> make_error, sent_at, sent_to, send_error;
  std::optional<std::int64_t> sending_at;
  std::optional<std::string> first_sent_at;
};
// The close document of kind `case` that belongs to an invoice.
Result<std::optional<CloseDocument>> case_close_document(Store& store, std::string_view tenant,
                                                         std::string_view invoice_id);

struct InvoiceCounter {
  std::string company_id;
  std::int64_t year = 0;
  std::int64_t last_number = 0;
  bool operator==(const InvoiceCounter&) const = default;
};
Result<std::vector<InvoiceCounter>> invoice_sequences(Store& store, std::string_view tenant);

}  // namespace pelora::store
