#include "store/mail/outbox_checks.hpp"

#include "domain/patch/place_work.hpp"
#include "store/codec/column_errors.hpp"
#include "store/mail/recipients.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {

Result<std::string> utc_text(const time::OffsetDateTime& t) {
  auto text = time::format_rfc3339_utc(t);
  if (!text) return std::unexpected(Error::make<ErrorCode::InvalidInput>(text.error().message));
  return std::move(*text);
}

std::string held_mail_note(std::string_view reason) {
  std::string note(reason);
  note += ": Diese E-Mail geht nicht raus, solange das gilt. Danach sendet sie eine Person aus der Aufgabe.";
  return note;
}

Error address_list_error(std::string_view address) {
  if (address.empty()) return Error::make<ErrorCode::MissingRecipient>();
  // The parser stops at a valid address only when it is one too many.
  if (std::holds_alternative<std::vector<std::string>>(domain::parse_addresses(address)))
    return Error::make<ErrorCode::TooManyRecipients>();
  return Error::make<ErrorCode::InvalidEmail>(std::string(address));
}

bool is_later(const time::OffsetDateTime& a, const time::OffsetDateTime& b) {
  const time::OffsetDateTime b_there = b.to_offset(a.offset);
  if (b_there.date() != a.date()) return b_there.date() < a.date();
  return b_there.time() < a.time();
}

bool text_is_later(std::string_view a, std::string_view b) {
  auto first = time::parse_rfc3339(a);
  auto second = time::parse_rfc3339(b);
  return first && second && is_later(*first, *second);
}

bool differs(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a != b;
}

const domain::ListRow* find_list_row(const domain::FieldValue::Rows& rows, std::string_view row_id) {
  for (const domain::ListRow& row : rows) {
    if (row.id == row_id) return &row;
  }
  return nullptr;
}

std::optional<std::string> row_place(const domain::ListRow& row) {
  auto it = row.values.find("ort");
  if (it == row.values.end()) return std::nullopt;
  if (const std::string* text = it->second.as_text()) return *text;
  return std::nullopt;
}

std::string call_task_title(std::string_view label, const std::optional<std::string>& detail) {
  std::string title(label);
  title += " telefonisch informieren";
  if (detail) {
    title += ": ";
    title += *detail;
  }
  return title;
}

Result<std::vector<ContactEntry>> location_emails(const std::optional<std::string>& column) {
  if (!column) return std::vector<ContactEntry>{};
  auto read = json::from_text<std::vector<ContactEntry>>(*column);
  if (!read) return std::unexpected(encoding_error(read.error()));
  return std::move(*read);
}

Result<TaskTypeAction> task_type_action_by_key(Store& store, std::string_view tenant, std::string_view key) {
  auto type = mail::active_task_type(store, tenant, key);
  if (!type) return std::unexpected(std::move(type.error()));
  if (!*type || (*type)->kind == "manual") return TaskTypeAction{};
  return task_type_action_of((*type)->action_json);
}

}  // namespace pelora::store
