#include "store/queue/pending_actions.hpp"

namespace pelora::store::queue {

Result<std::vector<PushRow>> push_batch(Connection& c, std::string_view tenant_id, std::int64_t limit) {
  return query_rows(c,
                    "SELECT op_id, device_seq, case_id, action_json, seen_json, actor_id, actor_name, device_time, "
                    "replayed FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL AND sealed IS NULL "
                    "ORDER BY seq LIMIT ?2",
                    {tenant_id, limit}, [](const Row& r) -> Result<PushRow> {
                      Columns k(r);
                      PushRow p{k.text(0), k.u64(1),  k.text(2), k.text(3), k.text(4),
                                k.text(5), k.text(6), k.text(7), k.flag(8)};
                      return k.done(std::move(p));
                    });
}

Result<std::vector<std::int64_t>> unconfirmed_seqs(Connection& c, std::string_view tenant_id) {
  return query_rows(c, "SELECT seq FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL ORDER BY seq",
                    {tenant_id}, col_integer);
}

Result<std::vector<MarkedRow>> unsent_with_seal_marks(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT seq, op_id, device_seq, case_id, action_json, actor_id, "
                    "CASE WHEN sealed IS NULL THEN NULL ELSE coalesce(sealed_on, '[]') END "
                    "FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL ORDER BY seq",
                    {tenant_id}, [](const Row& r) -> Result<MarkedRow> {
                      Columns k(r);
                      MarkedRow m{k.integer(0), k.text(1), k.integer(2), k.text(3),
                                  k.text(4),    k.text(5), k.optional_text(6)};
                      return k.done(std::move(m));
                    });
}

Result<std::vector<CaseAction>> case_unsent(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_rows(c,
                    "SELECT op_id, action_json, seen_json, actor_id, actor_name, device_time FROM pending_actions "
                    "WHERE tenant_id = ?1 AND case_id = ?2 AND acked_at IS NULL AND sealed IS NULL ORDER BY seq",
                    {tenant_id, case_id}, [](const Row& r) -> Result<CaseAction> {
                      Columns k(r);
                      CaseAction a{k.text(0), k.text(1), k.text(2), k.text(3), k.text(4), k.text(5)};
                      return k.done(std::move(a));
                    });
}

Result<std::optional<std::string>> oldest_unsent_time(Connection& c, std::string_view tenant_id) {
  return query_optional_row(c,
                            "SELECT device_time FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL "
                            "ORDER BY seq LIMIT 1",
                            {tenant_id}, col_text);
}

Result<bool> case_has_unsent(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_row(c,
                   "SELECT EXISTS (SELECT 1 FROM pending_actions WHERE tenant_id = ?1 AND case_id = ?2 "
                   "AND acked_at IS NULL)",
                   {tenant_id, case_id}, col_flag);
}

Result<std::uint32_t> count_unsent(Connection& c, std::string_view tenant_id) {
  return query_row(c, "SELECT COUNT(*) FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL", {tenant_id},
                   [](const Row& r) { return r.u32(0); });
}

Result<std::uint32_t> count_unsent_of(Connection& c, std::string_view tenant_id, std::string_view actor_id) {
  return query_row(c,
                   "SELECT COUNT(*) FROM pending_actions WHERE tenant_id = ?1 AND actor_id = ?2 AND acked_at IS NULL",
                   {tenant_id, actor_id}, [](const Row& r) { return r.u32(0); });
}

Result<std::vector<PersonRow>> rows_of_person(Connection& c, std::string_view tenant_id, std::string_view actor_id) {
  return query_rows(c,
                    "SELECT device_seq, case_id, action_json, acked_at IS NOT NULL, sealed IS NOT NULL "
                    "FROM pending_actions WHERE tenant_id = ?1 AND actor_id = ?2",
                    {tenant_id, actor_id}, [](const Row& r) -> Result<PersonRow> {
                      Columns k(r);
                      PersonRow p{k.integer(0), k.text(1), k.text(2), k.flag(3), k.flag(4)};
                      return k.done(std::move(p));
                    });
}

Result<std::vector<SealedRow>> sealed_rows(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT seq, op_id, actor_id, sealed FROM pending_actions "
                    "WHERE tenant_id = ?1 AND sealed IS NOT NULL ORDER BY seq",
                    {tenant_id}, [](const Row& r) -> Result<SealedRow> {
                      Columns k(r);
                      SealedRow s{k.integer(0), k.text(1), k.text(2), k.bytes(3)};
                      return k.done(std::move(s));
                    });
}

Result<std::vector<ClearRow>> rows_in_clear(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    "SELECT seq, op_id, case_id, action_json, seen_json, actor_id FROM pending_actions "
                    "WHERE tenant_id = ?1 AND sealed IS NULL ORDER BY seq",
                    {tenant_id}, [](const Row& r) -> Result<ClearRow> {
                      Columns k(r);
                      ClearRow x{k.integer(0), k.text(1), k.text(2), k.text(3), k.text(4), k.text(5)};
                      return k.done(std::move(x));
                    });
}

}  // namespace pelora::store::queue
