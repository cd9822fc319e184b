#include "store/cases/case_trash.hpp"

#include <type_traits>
#include <variant>

#include "store/cases/field_json.hpp"
#include "support/ids/mark_id.hpp"

namespace pelora::store {

Result<CaseNumberAndName> case_number_and_name(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  CaseNumberAndName out;
  auto number = prepare_cached_statement(c, "SELECT number FROM cases WHERE tenant_id = ?1 AND id = ?2");
  if (!number) return std::unexpected(std::move(number.error()));
  auto found = read_optional_row(*number, {tenant_id, case_id}, col_optional_text);
  if (!found) return std::unexpected(std::move(found.error()));
  if (*found) out.number = std::move(**found);

  auto field = prepare_cached_statement(
      c, "SELECT value_json FROM case_fields WHERE tenant_id = ?1 AND case_id = ?2 AND key = ?3");
  if (!field) return std::unexpected(std::move(field.error()));
  std::string name;
  for (std::string_view key : {"deceased.first_name", "deceased.last_name"}) {
    auto json = read_optional_row(*field, {tenant_id, case_id, key}, col_optional_text);
    if (!json) return std::unexpected(std::move(json.error()));
    if (!*json || !**json) continue;
    // A value that does not read holds no text.
    auto value = decode_field_value(***json);
    if (!value || !value->as_text()) continue;
    if (!name.empty()) name += ' ';
    name += *value->as_text();
  }
  if (!name.empty()) out.name = std::move(name);
  return out;
}

}  // namespace pelora::store

namespace pelora::store::case_trash {

namespace {

Result<bool> exists(Connection& c, std::string_view sql, std::string_view tenant_id, std::string_view case_id) {
  auto s = prepare_cached_statement(c, sql);
  if (!s) return std::unexpected(std::move(s.error()));
  return read_row(*s, {tenant_id, case_id}, col_flag);
}

struct Blocker {
  std::string_view sql;
  std::string_view text;
};

constexpr Blocker kBlockers[] = {
    {"SELECT EXISTS (SELECT 1 FROM invoices WHERE tenant_id = ?1 AND case_id = ?2 AND status <> 'draft') "
     "OR EXISTS (SELECT 1 FROM cases WHERE tenant_id = ?1 AND id = ?2 AND fixed_company_id IS NOT NULL)",
     "Am Fall ist eine Rechnung ausgestellt."},
    {"SELECT EXISTS (SELECT 1 FROM document_signatures WHERE tenant_id = ?1 AND case_id = ?2)",
     "Am Fall gibt es ein unterschriebenes Dokument."},
    {"SELECT EXISTS (SELECT 1 FROM cash_entries WHERE tenant_id = ?1 AND case_id = ?2)",
     "Im Kassenbuch steht eine Buchung zu diesem Fall."},
};

}  // namespace

Result<std::string> case_label(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  auto parts = case_number_and_name(c, tenant_id, case_id);
  if (!parts) return std::unexpected(std::move(parts.error()));
  std::string label = "Fall";
  if (parts->number) label += " " + *parts->number;
  if (parts->name) label += " \u00b7 " + *parts->name;
  return label;
}

Result<bool> is_trashed(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return exists(c, "SELECT EXISTS (SELECT 1 FROM cases WHERE tenant_id = ?1 AND id = ?2 AND trashed_at IS NOT NULL)",
                tenant_id, case_id);
}

Result<std::set<std::string>> trashed_case_ids(Connection& c, std::string_view tenant_id) {
  auto s = prepare_cached_statement(c, "SELECT id FROM cases WHERE tenant_id = ?1 AND trashed_at IS NOT NULL");
  if (!s) return std::unexpected(std::move(s.error()));
  auto ids = read_rows(*s, {tenant_id}, col_text);
  if (!ids) return std::unexpected(std::move(ids.error()));
  return std::set<std::string>(std::make_move_iterator(ids->begin()), std::make_move_iterator(ids->end()));
}

Result<std::int64_t> write_trash(Connection& c, std::string_view tenant_id, std::string_view case_id,
                                 const std::optional<CaseTrash>& trash) {
  Params params{tenant_id, case_id};
  if (trash) {
    params.emplace_back(trash->at);
    params.emplace_back(trash->by);
    params.emplace_back(trash->reason);
  } else {
    params.insert(params.end(), 3, Value{});
  }
  return execute(c,
                 "UPDATE cases SET trashed_at = ?3, trashed_by = ?4, trash_reason = ?5 "
                 "WHERE tenant_id = ?1 AND id = ?2",
                 params);
}

Result<std::optional<std::string>> delete_blocker(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  for (const Blocker& b : kBlockers) {
    auto found = exists(c, b.sql, tenant_id, case_id);
    if (!found) return std::unexpected(std::move(found.error()));
    if (*found) return std::optional<std::string>(b.text);
  }
  return std::optional<std::string>();
}

Status ensure_case_writable(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  auto trashed = is_trashed(c, tenant_id, case_id);
  if (!trashed) return std::unexpected(std::move(trashed.error()));
  if (*trashed) return std::unexpected(Error::make<ErrorCode::CaseTrashed>(std::string(case_id)));
  auto archive =
      exists(c, "SELECT EXISTS (SELECT 1 FROM cases WHERE tenant_id = ?1 AND id = ?2 AND definition_id = 'archiv')",
             tenant_id, case_id);
  if (!archive) return std::unexpected(std::move(archive.error()));
  if (*archive) return std::unexpected(Error::make<ErrorCode::CaseArchived>(std::string(case_id)));
  return {};
}

Status guard_action_case(Connection& c, std::string_view tenant_id, const Action& action,
                         std::optional<std::string_view> case_id) {
  if (!case_id || case_id->empty()) return {};
  auto purged =
      exists(c, "SELECT EXISTS (SELECT 1 FROM purged_cases WHERE tenant_id = ?1 AND id = ?2)", tenant_id, *case_id);
  if (!purged) return std::unexpected(std::move(purged.error()));
  if (*purged) return std::unexpected(Error::make<ErrorCode::CasePurged>(std::string(*case_id)));
  const bool trash_or_restore = std::visit(
      [](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        return std::is_same_v<A, Action::TrashCase> || std::is_same_v<A, Action::RestoreCase>;
      },
      static_cast<const Action::variant&>(action));
  if (trash_or_restore) return {};
  return ensure_case_writable(c, tenant_id, *case_id);
}

Result<std::int64_t> purge_case_rows(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  const std::string mark = ids::mark_id(tenant_id, case_id);
  struct Step {
    std::string_view sql;
    std::string_view id;
  };
  const Step steps[] = {
      {"DELETE FROM refused_attachments WHERE tenant_id = ?1 AND case_id = ?2", case_id},
      {"DELETE FROM refused_cases WHERE tenant_id = ?1 AND case_id = ?2", case_id},
      {"DELETE FROM pending_actions WHERE tenant_id = ?1 AND case_id = ?2", case_id},
      {"DELETE FROM case_payers WHERE tenant_id = ?1 AND case_id = ?2", case_id},
      {"DELETE FROM pending_actions WHERE tenant_id = ?1 AND case_id = ?2", mark},
      {"DELETE FROM sealed_items WHERE tenant_id = ?1 AND id = ?2", mark},
  };
  std::int64_t deleted = 0;
  for (const Step& step : steps) {
    auto s = prepare_cached_statement(c, step.sql);
    if (!s) return std::unexpected(std::move(s.error()));
    auto n = execute_statement(*s, {tenant_id, step.id});
    if (!n) return std::unexpected(std::move(n.error()));
    deleted += *n;
  }
  return deleted;
}

}  // namespace pelora::store::case_trash
