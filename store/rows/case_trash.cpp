#include "store/rows/case_trash.hpp"

#include <type_traits>
#include <variant>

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
  if (*trashed) return std::unexpected(Error::make(ErrorCode::CaseTrashed, {std::string(case_id)}));
  auto archive = exists(
      c, "SELECT EXISTS (SELECT 1 FROM cases WHERE tenant_id = ?1 AND id = ?2 AND definition_id = 'archiv')",
      tenant_id, case_id);
  if (!archive) return std::unexpected(std::move(archive.error()));
  if (*archive) return std::unexpected(Error::make(ErrorCode::CaseArchived, {std::string(case_id)}));
  return {};
}

Status guard_action_case(Connection& c, std::string_view tenant_id, const Action& action,
                         std::optional<std::string_view> case_id) {
  if (!case_id || case_id->empty()) return {};
  auto purged =
      exists(c, "SELECT EXISTS (SELECT 1 FROM purged_cases WHERE tenant_id = ?1 AND id = ?2)", tenant_id, *case_id);
  if (!purged) return std::unexpected(std::move(purged.error()));
  if (*purged) return std::unexpected(Error::make(ErrorCode::CasePurged, {std::string(*case_id)}));
  const bool trash_or_restore = std::visit(
      [](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        return std::is_same_v<A, Action::TrashCase> || std::is_same_v<A, Action::RestoreCase>;
      },
      static_cast<const Action::variant&>(action));
  if (trash_or_restore) return {};
  return ensure_case_writable(c, tenant_id, *case_id);
}

}  // namespace pelora::store::case_trash
