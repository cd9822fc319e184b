#pragma once
// Small steps of the outbox (automatic and prepared mails of tasks): the note
// of a held mail, the errors of a refused address list, comparisons of times
// and texts, the rows of list fields, the title of a call task and the mail
// addresses of a place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/codec/columns/place_columns.hpp"
#include "store/codec/task_type_action.hpp"
#include "store/db/store.hpp"
#include "support/time/date_time.hpp"

namespace pelora::store {

// The date-time at offset zero in RFC 3339 form ("2024-05-01T06:30:00Z"), the
// form in which the store binds and compares date-times as text.
// `InvalidInput` with the date library's message when it cannot be written.
Result<std::string> utc_text(const time::OffsetDateTime& t);

// The delivery note of an automatic mail that a lock of the case's process
// holds back; `reason` is the text of the lock.
std::string held_mail_note(std::string_view reason);

// The error of an address list refused at `address` (the part the parser
// stopped at): `InvalidEmail` for a part that is no address, `TooManyRecipients`
// for a valid eleventh address, `MissingRecipient` for the empty text (the
// list held no address at all).
Error address_list_error(std::string_view address);

// Whether `a` is strictly later than `b`; equal instants at different
// offsets are not.
bool is_later(const time::OffsetDateTime& a, const time::OffsetDateTime& b);
// The same over RFC 3339 texts; a text that does not parse is never later.
bool text_is_later(std::string_view a, std::string_view b);

// None and none are alike; none and a text differ; texts differ unless equal
// byte for byte.
bool differs(const std::optional<std::string>& a, const std::optional<std::string>& b);

// The first row of a list field's rows with that id.
const domain::ListRow* find_list_row(const domain::FieldValue::Rows& rows, std::string_view row_id);
// The row's "ort" when it holds a text value.
std::optional<std::string> row_place(const domain::ListRow& row);

// "<label> telefonisch informieren", with ": <detail>" when there is one.
std::string call_task_title(std::string_view label, const std::optional<std::string>& detail);

// The e-mail addresses of a place from `locations.emails` (as
// `mail::place_emails` gives them): NULL is the empty list; a text that does
// not read is the `Encoding` error.
Result<std::vector<ContactEntry>> location_emails(const std::optional<std::string>& column);

// The automatic action and call of the active task type with that key. A
// manual task type, or none with that key, has neither (its stored action is
// not read); a stored action that does not read is the `Encoding` error.
Result<TaskTypeAction> task_type_action_by_key(Store& store, std::string_view tenant, std::string_view key);

}  // namespace pelora::store
