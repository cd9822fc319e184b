#pragma once

// Single values of a case and short lists that belong to one case, read
// without loading the whole case view.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "domain/rights/visibility.hpp"
#include "store/cards/card_printing.hpp"
#include "store/cases/case_records.hpp"
#include "store/codec/task_ref.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

// The text of a `text` value or the id of a `ref` value; absent for any other
// kind and for a missing field. Runs inside an operation that has run the
// tenant guard.
Result<std::optional<std::string>> case_field_text(Connection& c, std::string_view tenant, std::string_view case_id,
                                                   std::string_view key);
// As `case_field_text`, but only a `text` value gives its text.
Result<std::optional<std::string>> case_field_plain_text(Connection& c, std::string_view tenant,
                                                         std::string_view case_id, std::string_view key);
// The text of a `text` value that is not blank, untrimmed; else absent.
Result<std::optional<std::string>> case_field_filled_text(Connection& c, std::string_view tenant,
                                                          std::string_view case_id, std::string_view key);

// Every field of a case by key, with the keys that were copied.
struct CaseFields {
  domain::FieldValues values;
  std::vector<std::string> copied;
};
Result<CaseFields> read_case_fields(Connection& c, std::string_view tenant, std::string_view case_id);

struct CaseLabelParts {
  std::optional<std::string> number;
  std::optional<std::string> last_name;
  std::optional<std::string> extra;
  bool operator==(const CaseLabelParts&) const = default;
};
// The parts a message's placeholders take from a case; an unknown case gives
// three absent parts.
Result<CaseLabelParts> case_label_parts(Store& store, std::string_view tenant, std::string_view case_id,
                                        std::string_view key);
// True only for a `bool` value true.
Result<bool> case_flag(Store& store, std::string_view tenant, std::string_view case_id, std::string_view key);
// When the field was changed: the device time (else the recorded time) of
// every change event that names it, in the events' order.
Result<std::vector<std::string>> field_change_times(Store& store, std::string_view tenant, std::string_view case_id,
                                                    std::string_view key);

struct OptionRequestRow {
  std::string case_id;
  domain::ListRow row;
};
// The option requests of all cases outside the trash whose time `am` lies
// in [start, end), per case in ascending case id, rows in stored order.
Result<std::vector<OptionRequestRow>> option_request_rows(Store& store, std::string_view tenant, std::string_view start,
                                                          std::string_view end);

struct AttachmentMailing {
  std::string attachment_id;
  std::string place;
  std::string to;
  std::string recorded_at;
  std::string actor;
  bool operator==(const AttachmentMailing&) const = default;
};
Result<std::vector<AttachmentMailing>> attachment_mailings(Store& store, std::string_view tenant,
                                                           std::string_view case_id);

using PrintOrder = cards::PrintOrder;
Result<std::vector<PrintOrder>> case_print_orders(Store& store, std::string_view tenant, std::string_view case_id);

// The device's recorded sight (meta "sight_visibility"); a value that does
// not read counts as none.
Result<std::optional<domain::Visibility>> sight_visibility_of(Connection& c);

// The task a reference names, or none when it names none or the lookup
// fails for any reason (for clearing what a person left on a shared PC).
std::optional<TaskRecord> task_of_ref(Connection& c, std::string_view tenant, const TaskRef& ref);

// Whether `text` equals one of `list`.
bool list_contains(const std::vector<std::string>& list, std::string_view text);
// Runs a statement with exactly two text parameters and collects its first
// column as texts.
Result<std::vector<std::string>> text_column_list(Connection& c, std::string_view sql, std::string_view first,
                                                  std::string_view second);

}  // namespace pelora::store
