#include "store/mail/outbox.hpp"

#include "store/db/column_table.hpp"
#include "store/db/tenant_guard.hpp"

namespace pelora::store::mail {

std::string task_send_key(std::string_view task_id) {
  return "task:" + std::string(task_id) + ":send";
}
std::string confirmed_send_key(std::string_view op_id) {
  return "op:" + std::string(op_id);
}

Result<bool> insert_send(Store& store, std::string_view tenant, const OutboxSend& s) {
  return guarded(store, tenant, [&](Connection& c) -> Result<bool> {
    auto device = store.is_device();
    if (!device) return std::unexpected(std::move(device.error()));
    if (*device) return false;
    auto r = execute(c,
                     "INSERT INTO outbox (tenant_id, id, task_id, purpose, channel, recipient, subject, body, state, "
                     "attempts, next_attempt_at, idempotency_key, requested_by, created_at, attachments) "
                     "VALUES (?1, ?2, ?3, 'send', ?4, ?5, ?6, ?7, ?8, 0, ?9, ?10, ?11, ?12, ?13) "
                     "ON CONFLICT (tenant_id, idempotency_key) DO NOTHING",
                     {tenant, s.id, s.task_id, s.channel, s.recipient, s.subject, s.body, s.state, s.next_attempt_at,
                      s.idempotency_key, s.requested_by, s.created_at, s.attachments});
    if (!r) return std::unexpected(std::move(r.error()));
    return *r > 0;
  });
}

Result<std::int64_t> cancel_reminders(Store& store, std::string_view tenant, std::string_view task_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return execute(c,
                   "UPDATE outbox SET state = 'cancelled' WHERE tenant_id = ?1 AND task_id = ?2 "
                   "AND purpose IN ('reminder', 'escalation') AND state = 'pending'",
                   {tenant, task_id});
  });
}

Result<bool> key_exists(Store& store, std::string_view tenant, std::string_view idempotency_key) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c, "SELECT EXISTS (SELECT 1 FROM outbox WHERE tenant_id = ?1 AND idempotency_key = ?2)",
                     {tenant, idempotency_key}, col_flag);
  });
}

Result<bool> send_in_progress(Store& store, std::string_view tenant, std::string_view task_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c,
                     "SELECT EXISTS (SELECT 1 FROM outbox WHERE tenant_id = ?1 AND task_id = ?2 AND purpose = 'send' "
                     "AND state IN ('pending', 'sending', 'sent'))",
                     {tenant, task_id}, col_flag);
  });
}

constexpr auto kHeldSendsRow = column_table(
    column<&HeldSends::count>("COUNT(*)"),
    column<&HeldSends::pushed_by_device>("COALESCE(SUM(EXISTS (SELECT 1 FROM sync_ops s WHERE s.tenant_id = "
                                         "o.tenant_id AND s.op_id = substr(o.idempotency_key, 4) AND s.device_id = "
                                         "?3)), 0)"));

Result<HeldSends> held_confirmed_sends(Store& store, std::string_view tenant, std::string_view now,
                                       std::string_view device_id) {
  // Times are compared as instants, so that a stored fraction of a second
  // does not upset the order of the texts. An operation is counted once
  // even when several devices pushed one of that id.
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c,
                     kHeldSendsRow.select("FROM outbox o WHERE o.tenant_id = ?1 AND o.state = 'held' AND "
                                          "o.requested_by IS NOT NULL AND julianday(o.created_at) > julianday(?2) - 1"),
                     {tenant, now, device_id}, kHeldSendsRow);
  });
}

Result<std::int64_t> hourly_recipients(Store& store, std::string_view tenant,
                                       const std::optional<std::string>& person_id, std::string_view now) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c,
                     "SELECT COALESCE(SUM(CASE WHEN recipient LIKE 'address:%' "
                     "THEN 1 + length(recipient) - length(replace(recipient, ',', '')) ELSE 1 END), 0) "
                     "FROM outbox WHERE tenant_id = ?1 AND requested_by IS NOT NULL "
                     "AND (?2 IS NULL OR requested_by = ?2) AND state != 'held' "
                     "AND julianday(created_at) > julianday(?3) - 1.0 / 24",
                     {tenant, person_id, now}, col_integer);
  });
}

Result<bool> sent_mail_names_file(Store& store, std::string_view tenant, std::string_view sha256) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c, "SELECT EXISTS (SELECT 1 FROM sent_mail_files WHERE tenant_id = ?1 AND sha256 = ?2)",
                     {tenant, sha256}, col_flag);
  });
}

Result<bool> inbound_mail_names_file(Store& store, std::string_view tenant, std::string_view sha256) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c,
                     "SELECT EXISTS (SELECT 1 FROM inbound_mails i WHERE i.tenant_id = ?1 AND CASE "
                     "WHEN json_valid(i.files) THEN EXISTS (SELECT 1 FROM json_each(i.files) e WHERE CASE "
                     "WHEN e.type = 'object' THEN json_extract(e.value, '$.sha256') = ?2 "
                     "OR json_extract(e.value, '$.thumb_sha256') = ?2 ELSE 0 END) "
                     "ELSE instr(i.files, ?2) > 0 END)",
                     {tenant, sha256}, col_flag);
  });
}

Result<bool> inbound_repeat(Store& store, std::string_view tenant, std::string_view to_address,
                            std::string_view message_id, std::string_view now) {
  if (message_id.empty()) {
    if (auto g = store.ensure_tenant(tenant); !g) return std::unexpected(std::move(g.error()));
    return false;
  }
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c,
                     "SELECT EXISTS (SELECT 1 FROM inbound_mails WHERE tenant_id = ?1 AND to_address = ?2 "
                     "AND message_id = ?3 AND message_id != '' AND julianday(received_at) >= julianday(?4) - 7)",
                     {tenant, to_address, message_id, now}, col_flag);
  });
}

}  // namespace pelora::store::mail
