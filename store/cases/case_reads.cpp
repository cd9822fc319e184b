#include "store/cases/case_reads.hpp"

#include <algorithm>

#include "domain/rights/rights_json.hpp"
#include "store/access/access_checks.hpp"
#include "store/cases/cases.hpp"
#include "store/cases/field_json.hpp"
#include "store/db/column_table.hpp"
#include "store/db/meta.hpp"
#include "store/tasks/task_rows.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {
namespace {

constexpr std::string_view kFieldSql =
    "SELECT value_json FROM case_fields WHERE tenant_id = ?1 AND case_id = ?2 AND key = ?3";

Result<std::optional<domain::FieldValue>> field_value(Connection& c, std::string_view tenant, std::string_view case_id,
                                                      std::string_view key) {
  auto text = query_optional_row(c, kFieldSql, {tenant, case_id, key}, col_optional_text);
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text || !**text) return std::optional<domain::FieldValue>{};
  auto value = decode_case_field(***text);
  if (!value) return std::unexpected(std::move(value.error()));
  return std::optional(std::move(*value));
}

bool is_unicode_space(std::string_view s, std::size_t& len) {
  // The white space of Unicode that can occur in a field text.
  static constexpr std::string_view kSpaces[] = {" ",
                                                 "\t",
                                                 "\n",
                                                 "\v",
                                                 "\f",
                                                 "\r",
                                                 "\xC2\x85",
                                                 "\xC2\xA0",
                                                 "\xE1\x9A\x80",
                                                 "\xE2\x80\x80",
                                                 "\xE2\x80\x81",
                                                 "\xE2\x80\x82",
                                                 "\xE2\x80\x83",
                                                 "\xE2\x80\x84",
                                                 "\xE2\x80\x85",
                                                 "\xE2\x80\x86",
                                                 "\xE2\x80\x87",
                                                 "\xE2\x80\x88",
                                                 "\xE2\x80\x89",
                                                 "\xE2\x80\x8A",
                                                 "\xE2\x80\xA8",
                                                 "\xE2\x80\xA9",
                                                 "\xE2\x80\xAF",
                                                 "\xE2\x81\x9F",
                                                 "\xE3\x80\x80"};
  for (std::string_view sp : kSpaces) {
    if (s.starts_with(sp)) {
      len = sp.size();
      return true;
    }
  }
  return false;
}

bool blank(std::string_view s) {
  while (!s.empty()) {
    std::size_t len = 0;
    if (!is_unicode_space(s, len)) return false;
    s.remove_prefix(len);
  }
  return true;
}

std::optional<time::Instant> instant_of(std::string_view text) {
  auto t = time::parse_rfc3339(text);
  if (!t) return std::nullopt;
  return t->instant();
}

}  // namespace

Result<std::optional<std::string>> case_field_text(Connection& c, std::string_view tenant, std::string_view case_id,
                                                   std::string_view key) {
  auto v = field_value(c, tenant, case_id, key);
  if (!v) return std::unexpected(std::move(v.error()));
  if (!*v) return std::optional<std::string>{};
  if (const auto* t = (*v)->as_text()) return std::optional(*t);
  if (const auto* r = (*v)->as_ref()) return std::optional(*r);
  return std::optional<std::string>{};
}

Result<std::optional<std::string>> case_field_plain_text(Connection& c, std::string_view tenant,
                                                         std::string_view case_id, std::string_view key) {
  auto v = field_value(c, tenant, case_id, key);
  if (!v) return std::unexpected(std::move(v.error()));
  if (*v) {
    if (const auto* t = (*v)->as_text()) return std::optional(*t);
  }
  return std::optional<std::string>{};
}

Result<std::optional<std::string>> case_field_filled_text(Connection& c, std::string_view tenant,
                                                          std::string_view case_id, std::string_view key) {
  auto text = case_field_plain_text(c, tenant, case_id, key);
  if (!text) return text;
  if (*text && blank(**text)) return std::optional<std::string>{};
  return text;
}

namespace {

struct StoredField {
  std::string key;
  domain::FieldValue value;
  bool copied = false;
};
constexpr auto kStoredField =
    column_table(column<&StoredField::key>("key"), column<&StoredField::value, decode_case_field>("value_json"),
                 column<&StoredField::copied>("copied"));

}  // namespace

Result<CaseFields> read_case_fields(Connection& c, std::string_view tenant, std::string_view case_id) {
  CaseFields out;
  auto rows = query_rows(c, kStoredField.select("FROM case_fields WHERE tenant_id = ?1 AND case_id = ?2"),
                         {tenant, case_id}, kStoredField);
  if (rows)
    for (auto& field : *rows) {
      if (field.copied) out.copied.push_back(field.key);
      out.values.insert_or_assign(std::move(field.key), std::move(field.value));
    }
  if (!rows) return std::unexpected(std::move(rows.error()));
  return out;
}

Result<CaseLabelParts> case_label_parts(Store& store, std::string_view tenant, std::string_view case_id,
                                        std::string_view key) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto number = query_optional_row(c, "SELECT number FROM cases WHERE tenant_id = ?1 AND id = ?2", {tenant, case_id},
                                   col_optional_text);
  if (!number) return std::unexpected(std::move(number.error()));
  CaseLabelParts parts;
  if (*number) parts.number = std::move(**number);
  auto last = case_field_text(c, tenant, case_id, "deceased.last_name");
  if (!last) return std::unexpected(std::move(last.error()));
  parts.last_name = std::move(*last);
  auto extra = case_field_text(c, tenant, case_id, key);
  if (!extra) return std::unexpected(std::move(extra.error()));
  parts.extra = std::move(*extra);
  return parts;
}

Result<bool> case_flag(Store& store, std::string_view tenant, std::string_view case_id, std::string_view key) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto fields = read_case_fields(g->connection(), tenant, case_id);
  if (!fields) return std::unexpected(std::move(fields.error()));
  auto it = fields->values.find(key);
  if (it == fields->values.end()) return false;
  const bool* b = it->second.as_bool();
  return b && *b;
}

Result<std::vector<std::string>> field_change_times(Store& store, std::string_view tenant, std::string_view case_id,
                                                    std::string_view key) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id); !a) return std::unexpected(std::move(a.error()));
  return cases::field_change_times(g->connection(), tenant, case_id, key);
}

namespace {

struct Hit {
  std::string case_id;
  std::string json;
};
constexpr auto kHitRow = column_table(column<&Hit::case_id>("f.case_id"), column<&Hit::json>("f.value_json"));

}  // namespace

Result<std::vector<OptionRequestRow>> option_request_rows(Store& store, std::string_view tenant, std::string_view start,
                                                          std::string_view end) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  static constexpr std::string_view kKey = "optionen_anfrage.rows";
  auto hits = query_rows(
      g->connection(),
      kHitRow.select("FROM case_fields f JOIN cases c ON c.tenant_id = f.tenant_id AND c.id = f.case_id WHERE "
                     "f.tenant_id = ?1 AND f.key = ?2 AND c.trashed_at IS NULL AND json_valid(f.value_json) AND EXISTS "
                     "(SELECT 1 FROM json_each(f.value_json, '$.value') r  WHERE julianday(json_extract(r.value, "
                     "'$.values.am.value')) >= julianday(?3)  AND julianday(json_extract(r.value, "
                     "'$.values.am.value')) < julianday(?4)) ORDER BY f.case_id"),
      {tenant, kKey, start, end}, kHitRow);
  if (!hits) return std::unexpected(std::move(hits.error()));
  const auto from = instant_of(start);
  const auto to = instant_of(end);
  std::vector<OptionRequestRow> out;
  if (!from || !to) return out;
  for (Hit& h : *hits) {
    auto value = decode_case_field(h.json);
    if (!value) return std::unexpected(std::move(value.error()));
    const auto* rows = value->as_list();
    if (!rows) continue;
    for (const domain::ListRow& row : *rows) {
      auto am = row.values.find("am");
      if (am == row.values.end()) continue;
      const auto* t = am->second.as_date_time();
      if (!t || t->instant() < *from || !(t->instant() < *to)) continue;
      out.push_back({h.case_id, row});
    }
  }
  return out;
}

constexpr auto kAttachmentMailingRow =
    column_table(column<&AttachmentMailing::attachment_id>("json_extract(payload_json, '$.attachment_id')"),
                 column<&AttachmentMailing::place>("json_extract(payload_json, '$.place')"),
                 column<&AttachmentMailing::to>("json_extract(payload_json, '$.to')"),
                 column<&AttachmentMailing::recorded_at>("recorded_at"), column<&AttachmentMailing::actor>("actor"));

Result<std::vector<AttachmentMailing>> attachment_mailings(Store& store, std::string_view tenant,
                                                           std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id); !a) return std::unexpected(std::move(a.error()));
  return query_rows(
      g->connection(),
      kAttachmentMailingRow.select(
          "FROM case_events WHERE tenant_id = ?1 AND case_id = ?2 AND kind = 'attachment_mailed' ORDER BY seq"),
      {tenant, case_id}, kAttachmentMailingRow);
}

Result<std::vector<PrintOrder>> case_print_orders(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    cards::kPrintOrderRow.select(
                        "FROM card_print_orders WHERE tenant_id = ?1 AND case_id = ?2 ORDER BY ordered_at, id"),
                    {tenant, case_id}, cards::kPrintOrderRow);
}

Result<std::optional<domain::Visibility>> sight_visibility_of(Connection& c) {
  auto text = meta::get(c, "sight_visibility");
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text) return std::optional<domain::Visibility>{};
  auto v = json::from_text<domain::Visibility>(**text);
  if (!v) return std::optional<domain::Visibility>{};
  return std::optional(std::move(*v));
}

std::optional<TaskRecord> task_of_ref(Connection& c, std::string_view tenant, const TaskRef& ref) {
  auto task = tasks::task_by_ref(c, tenant, ref);
  if (!task) return std::nullopt;
  return std::move(*task);
}

bool list_contains(const std::vector<std::string>& list, std::string_view text) {
  return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return s == text; });
}

Result<std::vector<std::string>> text_column_list(Connection& c, std::string_view sql, std::string_view first,
                                                  std::string_view second) {
  auto s = prepare_statement(c, sql);
  if (!s) return std::unexpected(std::move(s.error()));
  return read_rows(*s, {first, second}, col_text);
}

}  // namespace pelora::store
