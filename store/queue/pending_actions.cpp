#include "store/queue/pending_actions.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store::queue {

constexpr auto kPushRow = column_table(
    column<&PushRow::op_id>("op_id"), column<&PushRow::device_seq>("device_seq"), column<&PushRow::case_id>("case_id"),
    column<&PushRow::action_json>("action_json"), column<&PushRow::seen_json>("seen_json"),
    column<&PushRow::actor_id>("actor_id"), column<&PushRow::actor_name>("actor_name"),
    column<&PushRow::device_time>("device_time"), column<&PushRow::replayed>("replayed"));

Result<std::vector<PushRow>> push_batch(Connection& c, std::string_view tenant_id, std::int64_t limit) {
  return query_rows(
      c,
      kPushRow.select(
          "FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL AND sealed IS NULL ORDER BY seq LIMIT ?2"),
      {tenant_id, limit}, kPushRow);
}

Result<std::vector<std::int64_t>> unconfirmed_seqs(Connection& c, std::string_view tenant_id) {
  return query_rows(c, "SELECT seq FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL ORDER BY seq",
                    {tenant_id}, col_integer);
}

constexpr auto kMarkedRow = column_table(
    column<&MarkedRow::seq>("seq"), column<&MarkedRow::op_id>("op_id"), column<&MarkedRow::device_seq>("device_seq"),
    column<&MarkedRow::case_id>("case_id"), column<&MarkedRow::action_json>("action_json"),
    column<&MarkedRow::actor_id>("actor_id"),
    column<&MarkedRow::sealed_on>("CASE WHEN sealed IS NULL THEN NULL ELSE coalesce(sealed_on, '[]') END"));

Result<std::vector<MarkedRow>> unsent_with_seal_marks(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kMarkedRow.select("FROM pending_actions WHERE tenant_id = ?1 AND acked_at IS NULL ORDER BY seq"),
                    {tenant_id}, kMarkedRow);
}

constexpr auto kCaseActionRow =
    column_table(column<&CaseAction::op_id>("op_id"), column<&CaseAction::action_json>("action_json"),
                 column<&CaseAction::seen_json>("seen_json"), column<&CaseAction::actor_id>("actor_id"),
                 column<&CaseAction::actor_name>("actor_name"), column<&CaseAction::device_time>("device_time"));

Result<std::vector<CaseAction>> case_unsent(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_rows(c,
                    kCaseActionRow.select("FROM pending_actions WHERE tenant_id = ?1 AND case_id = ?2 AND acked_at IS "
                                          "NULL AND sealed IS NULL ORDER BY seq"),
                    {tenant_id, case_id}, kCaseActionRow);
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

constexpr auto kPersonRow =
    column_table(column<&PersonRow::device_seq>("device_seq"), column<&PersonRow::case_id>("case_id"),
                 column<&PersonRow::action_json>("action_json"), column<&PersonRow::acked>("acked_at IS NOT NULL"),
                 column<&PersonRow::sealed>("sealed IS NOT NULL"));

Result<std::vector<PersonRow>> rows_of_person(Connection& c, std::string_view tenant_id, std::string_view actor_id) {
  return query_rows(c, kPersonRow.select("FROM pending_actions WHERE tenant_id = ?1 AND actor_id = ?2"),
                    {tenant_id, actor_id}, kPersonRow);
}

constexpr auto kSealedRow =
    column_table(column<&SealedRow::seq>("seq"), column<&SealedRow::op_id>("op_id"),
                 column<&SealedRow::actor_id>("actor_id"), column<&SealedRow::sealed>("sealed"));

Result<std::vector<SealedRow>> sealed_rows(Connection& c, std::string_view tenant_id) {
  return query_rows(c,
                    kSealedRow.select("FROM pending_actions WHERE tenant_id = ?1 AND sealed IS NOT NULL ORDER BY seq"),
                    {tenant_id}, kSealedRow);
}

constexpr auto kClearRow =
    column_table(column<&ClearRow::seq>("seq"), column<&ClearRow::op_id>("op_id"),
                 column<&ClearRow::case_id>("case_id"), column<&ClearRow::action_json>("action_json"),
                 column<&ClearRow::seen_json>("seen_json"), column<&ClearRow::actor_id>("actor_id"));

Result<std::vector<ClearRow>> rows_in_clear(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kClearRow.select("FROM pending_actions WHERE tenant_id = ?1 AND sealed IS NULL ORDER BY seq"),
                    {tenant_id}, kClearRow);
}

}  // namespace pelora::store::queue
