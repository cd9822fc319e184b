#pragma once

// The outbox of the automatic mails of tasks, and what the server keeps of
// mails sent and received. Only the server writes these tables; a device's
// outbox stays empty (it only marks the task).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/db/store.hpp"

namespace pelora::store::mail {

// The key of the one automatic send of a task, and of a confirmed
// "Prüfen & senden" by the op id of the device's pushed operation.
std::string task_send_key(std::string_view task_id);
std::string confirmed_send_key(std::string_view op_id);

struct OutboxSend {
  std::string id;
  std::string task_id;
  std::string channel = "email";
  std::string recipient;  // "contact:<field>", "address:<a>,<b>", "assignee", "pool" or "admins"
  std::optional<std::string> subject;
  std::optional<std::string> body;
  std::string state = "pending";  // or "held" when a person checks and sends it
  std::string next_attempt_at;
  std::string idempotency_key;
  std::optional<std::string> requested_by;
  std::string created_at;
  std::optional<std::string> attachments;  // JSON list of file names
};
// Plans a send; a send whose key is known already changes nothing. True
// when a row was written; always false on a device.
Result<bool> insert_send(Store& store, std::string_view tenant, const OutboxSend& send);
// Cancels the task's reminders and escalations still pending; the number cancelled.
Result<std::int64_t> cancel_reminders(Store& store, std::string_view tenant, std::string_view task_id);

Result<bool> key_exists(Store& store, std::string_view tenant, std::string_view idempotency_key);
// Whether the task's send is pending, going out or sent.
Result<bool> send_in_progress(Store& store, std::string_view tenant, std::string_view task_id);

struct HeldSends {
  std::int64_t count = 0;
  std::int64_t pushed_by_device = 0;
  bool operator==(const HeldSends&) const = default;
};
// Confirmed sends held within the day before `now`, and how many of them the
// device pushed.
Result<HeldSends> held_confirmed_sends(Store& store, std::string_view tenant, std::string_view now,
                                       std::string_view device_id);
// Recipients of the confirmed sends of the hour before `now` (of one person,
// or of everybody): each address of an "address:" spec counts, any other
// spec counts one. Held sends do not count.
Result<std::int64_t> hourly_recipients(Store& store, std::string_view tenant,
                                       const std::optional<std::string>& person_id, std::string_view now);

// Whether a sent mail keeps the file; whether a received mail names it as a
// file or a preview (a file list that does not read keeps every hash its
// text holds).
Result<bool> sent_mail_names_file(Store& store, std::string_view tenant, std::string_view sha256);
Result<bool> inbound_mail_names_file(Store& store, std::string_view tenant, std::string_view sha256);

// Whether a mail to the same address with the same Message-ID was kept in
// the seven days before `now`; a mail without Message-ID is never a repeat.
Result<bool> inbound_repeat(Store& store, std::string_view tenant, std::string_view to_address,
                            std::string_view message_id, std::string_view now);

}  // namespace pelora::store::mail
