#include "store/activity/activity_log_link.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "store/db/column_table.hpp"
#include "support/crypto/hash.hpp"
#include "support/json/writer.hpp"
#include "support/text/hex.hpp"

namespace pelora::store::activity_log {
namespace {

std::string sha256_hex(std::string_view a, std::string_view b, std::string_view c) {
  crypto::Sha256 h;
  h.update(a).update(b).update(c);
  const auto digest = h.finish();
  return text::to_hex(digest);
}

std::string_view text_of(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
}

// The previous hash may be NULL (the first line of a log) or text; the entry
// must be text. Any other kind fails the call, and with it the INSERT, rather
// than chaining a hash over a converted value.
void log_link_fn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int previous_type = sqlite3_value_type(argv[0]);
  if (previous_type != SQLITE_NULL && previous_type != SQLITE_TEXT) {
    sqlite3_result_error(ctx, "log_link: invalid column type for the previous hash, expected text or NULL", -1);
    return;
  }
  if (sqlite3_value_type(argv[1]) != SQLITE_TEXT) {
    sqlite3_result_error(ctx, "log_link: invalid column type for the entry, expected text", -1);
    return;
  }
  const std::optional<std::string_view> previous =
      previous_type == SQLITE_NULL ? std::nullopt : std::optional(text_of(argv[0]));
  const std::string h = link_hash(previous, text_of(argv[1]));
  sqlite3_result_text(ctx, h.data(), static_cast<int>(h.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::string link_hash(std::optional<std::string_view> previous, std::string_view entry) {
  return sha256_hex(previous.value_or(""), "\n", entry);
}

Status register_log_link(Connection& c) {
  const int rc = sqlite3_create_function_v2(c.handle(), "log_link", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                            &log_link_fn, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return std::unexpected(library_error(c.handle(), rc));
  return {};
}

// A line of the log as the chain hashes it.
struct ChainLine {
  std::int64_t seq;
  std::string tenant;
  std::string entry;
};
constexpr auto kChainLine = column_table(
    column<&ChainLine::seq>("seq"), column<&ChainLine::tenant>("tenant_id"),
    column<&ChainLine::entry>("json_array(tenant_id, at, device_time, actor_id, actor_name, device_name, kind, "
                              "area, target_id, target_label, case_id, summary, details_json)"));

Status link_all(Connection& c) {
  auto lines = query_rows(c, kChainLine.select("FROM activity_log ORDER BY seq"), {}, kChainLine);
  if (!lines) return std::unexpected(std::move(lines.error()));
  auto update = prepare_statement(c, "UPDATE activity_log SET hash = ?2 WHERE seq = ?1");
  if (!update) return std::unexpected(std::move(update.error()));
  std::map<std::string, std::string> last;
  for (const auto& l : *lines) {
    auto it = last.find(l.tenant);
    std::string h = link_hash(it == last.end() ? std::nullopt : std::optional<std::string_view>(it->second), l.entry);
    if (auto r = execute_statement(*update, {l.seq, h}); !r) return std::unexpected(std::move(r.error()));
    last[l.tenant] = std::move(h);
  }
  return {};
}

Status insert_line(Connection& c, const Line& l) {
  auto r = execute(
      c,
      "INSERT INTO activity_log (tenant_id, at, actor_id, actor_name, device_name, kind, area, target_id, "
      "target_label, case_id, summary, details_json, device_time, hash) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
      "log_link((SELECT hash FROM activity_log WHERE tenant_id = ?1 ORDER BY seq DESC LIMIT 1), "
      "json_array(?1, ?2, ?13, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)))",
      {l.tenant_id, l.at, l.actor_id, l.actor_name, l.device_name, l.kind, l.area, l.target_id, l.target_label,
       l.case_id, l.summary, l.details_json, l.device_time});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

ActionLine action_line(std::string_view action) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kSummaries{{
      {"invoice_issued", "Rechnung gestellt"},
      {"invoice_sent", "Rechnung per E-Mail gesendet"},
      {"invoice_cancelled", "Rechnung storniert"},
      {"invoice_draft_created", "Rechnungsentwurf angelegt"},
      {"invoice_draft_deleted", "Rechnungsentwurf gelöscht"},
      {"invoice_reminder_sent", "Mahnung gesendet"},
      {"invoice_reminder_removed", "Mahnung zurückgenommen"},
      {"payment_recorded", "Zahlung erfasst"},
      {"payment_removed", "Zahlung entfernt"},
      {"refund_recorded", "Erstattung erfasst"},
      {"payments_transferred", "Zahlungen übertragen"},
      {"cash_booked", "Kassenbuchung"},
      {"close_edit", "Angaben im Monatsabschluss geändert"},
  }};
  std::string lower(action);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; });
  const auto has = [&](std::string_view part) { return lower.find(part) != std::string::npos; };
  std::string kind = "case";
  if (action == "invoice_draft_deleted") {
    kind = "delete";
  } else if (has("datev")) {
    kind = "export";
  } else if (lower.starts_with("invoice") || lower.starts_with("payment") || lower.starts_with("refund") ||
             has("rechnung") || has("mahnung") || has("zahlung")) {
    kind = "invoice";
  }
  const auto known = std::find_if(kSummaries.begin(), kSummaries.end(),
                                  [&](const auto& entry) { return entry.first == action; });
  return {std::move(kind), std::string(known == kSummaries.end() ? action : known->second)};
}

Status record(Connection& c, std::string_view tenant, std::string_view actor_name, std::string_view action,
              std::string_view case_id, std::string_view at) {
  ActionLine derived = action_line(action);
  json::Writer details;
  details.begin_object();
  details.key("action");
  details.string(action);
  details.end_object();
  Line line;
  line.tenant_id = std::string(tenant);
  line.at = std::string(at);
  line.actor_name = std::string(actor_name);
  line.kind = std::move(derived.kind);
  line.summary = std::move(derived.summary);
  line.details_json = details.take();
  if (!case_id.empty()) line.case_id = std::string(case_id);
  return insert_line(c, line);
}

}  // namespace pelora::store::activity_log
