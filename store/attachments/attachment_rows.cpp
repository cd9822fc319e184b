#include "store/attachments/attachment_rows.hpp"

#include "store/db/column_table.hpp"
#include "store/db/tenant_guard.hpp"

namespace pelora::store::attachments {
namespace {

Result<bool> flag_query(Store& store, std::string_view tenant, std::string_view sql, const Params& params) {
  return guarded(store, tenant, [&](Connection& c) { return query_row(c, sql, params, col_flag); });
}

}  // namespace

constexpr auto kAttachmentStateRow =
    column_table(column<&AttachmentState::case_id>("case_id"), column<&AttachmentState::field>("field"),
                 column<&AttachmentState::art>("art"), column<&AttachmentState::name>("name"),
                 column<&AttachmentState::sha256>("sha256"), column<&AttachmentState::thumb_sha256>("thumb_sha256"),
                 column<&AttachmentState::removed>("removed_at IS NOT NULL"),
                 column<&AttachmentState::purged>("purged_at IS NOT NULL"));

Result<std::optional<AttachmentState>> attachment_state(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, kAttachmentStateRow.select("FROM attachments WHERE tenant_id = ?1 AND id = ?2"),
                              {tenant, id}, kAttachmentStateRow);
  });
}

constexpr auto kBeforeRemovalRow =
    column_table(column<&BeforeRemoval::case_id>("case_id"), column<&BeforeRemoval::field>("field"),
                 column<&BeforeRemoval::art>("art"), column<&BeforeRemoval::name>("name"),
                 column<&BeforeRemoval::mime>("mime"), column<&BeforeRemoval::removed>("removed_at IS NOT NULL"));

Result<std::optional<BeforeRemoval>> before_removal(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, kBeforeRemovalRow.select("FROM attachments WHERE tenant_id = ?1 AND id = ?2"),
                              {tenant, id}, kBeforeRemovalRow);
  });
}

constexpr auto kBeforeTitleRow =
    column_table(column<&BeforeTitle::case_id>("case_id"), column<&BeforeTitle::art>("art"),
                 column<&BeforeTitle::title>("title"), column<&BeforeTitle::removed>("removed_at IS NOT NULL"));

Result<std::optional<BeforeTitle>> before_title(Store& store, std::string_view tenant, std::string_view id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, kBeforeTitleRow.select("FROM attachments WHERE tenant_id = ?1 AND id = ?2"),
                              {tenant, id}, kBeforeTitleRow);
  });
}

Result<bool> attachment_exists(Store& store, std::string_view tenant, std::string_view id) {
  return flag_query(store, tenant, "SELECT EXISTS (SELECT 1 FROM attachments WHERE tenant_id = ?1 AND id = ?2)",
                    {tenant, id});
}

Result<bool> attachment_removed(Store& store, std::string_view tenant, std::string_view id) {
  return flag_query(store, tenant,
                    "SELECT EXISTS (SELECT 1 FROM attachments WHERE tenant_id = ?1 AND id = ?2 "
                    "AND removed_at IS NOT NULL)",
                    {tenant, id});
}

Result<std::int64_t> live_attachment_count(Store& store, std::string_view tenant, std::string_view case_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_row(c, "SELECT COUNT(*) FROM attachments WHERE tenant_id = ?1 AND case_id = ?2 AND removed_at IS NULL",
                     {tenant, case_id}, col_integer);
  });
}

constexpr auto kFieldAttachmentRow =
    column_table(column<&FieldAttachment::id>("id"), column<&FieldAttachment::art>("art"));

Result<std::vector<FieldAttachment>> field_attachments(Store& store, std::string_view tenant, std::string_view case_id,
                                                       std::string_view field) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      kFieldAttachmentRow.select("FROM attachments WHERE tenant_id = ?1 AND case_id = ?2 AND field = "
                                                 "?3 AND removed_at IS NULL ORDER BY rowid"),
                      {tenant, case_id, field}, kFieldAttachmentRow);
  });
}

Result<bool> has_field_attachment(Store& store, std::string_view tenant, std::string_view case_id,
                                  std::string_view field, std::string_view art) {
  return flag_query(store, tenant,
                    "SELECT EXISTS (SELECT 1 FROM attachments WHERE tenant_id = ?1 AND case_id = ?2 AND field = ?3 "
                    "AND art = ?4 AND removed_at IS NULL)",
                    {tenant, case_id, field, art});
}

Result<bool> hint_confirmed(Store& store, std::string_view tenant, std::string_view case_id, std::string_view field,
                            std::string_view option) {
  return flag_query(store, tenant,
                    "SELECT EXISTS (SELECT 1 FROM case_events WHERE tenant_id = ?1 AND case_id = ?2 AND kind = ?3 "
                    "AND json_valid(payload_json) AND json_extract(payload_json, '$.field') = ?4 "
                    "AND json_extract(payload_json, '$.option') = ?5)",
                    {tenant, case_id, "attachment_hint_confirmed", field, option});
}

constexpr auto kTrashedRow = column_table(
    column<&TrashedAttachment::id>("a.id"), column<&TrashedAttachment::field>("a.field"),
    column<&TrashedAttachment::art>("a.art"), column<&TrashedAttachment::title>("a.title"),
    column<&TrashedAttachment::name>("a.name"), column<&TrashedAttachment::mime>("a.mime"),
    column<&TrashedAttachment::removed_at>("a.removed_at"),
    column<&TrashedAttachment::removed_by_name>("COALESCE(a.removed_by_name, '')"),
    column<&TrashedAttachment::bytes_present>(
        "EXISTS (SELECT 1 FROM attachment_files f WHERE f.tenant_id = a.tenant_id AND f.sha256 = a.sha256)"));

Result<std::vector<TrashedAttachment>> papierkorb(Store& store, std::string_view tenant, std::string_view case_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      kTrashedRow.select("FROM attachments a WHERE a.tenant_id = ?1 AND a.case_id = ?2 AND "
                                         "a.removed_at IS NOT NULL AND a.purged_at IS NULL "
                                         "ORDER BY a.removed_at DESC, a.rowid DESC"),
                      {tenant, case_id}, kTrashedRow);
  });
}

Result<bool> kept_in_papierkorb(Store& store, std::string_view tenant, std::string_view sha256,
                                std::string_view cutoff) {
  return flag_query(store, tenant,
                    "SELECT EXISTS (SELECT 1 FROM attachments WHERE tenant_id = ?1 AND (sha256 = ?2 "
                    "OR thumb_sha256 = ?2) AND removed_at IS NOT NULL AND removed_at >= ?3 AND purged_at IS NULL)",
                    {tenant, sha256, cutoff});
}

constexpr auto kAttachmentMailRow =
    column_table(column<&AttachmentMail::attachment_id>("json_extract(payload_json, '$.attachment_id')"),
                 column<&AttachmentMail::place>("json_extract(payload_json, '$.place')"),
                 column<&AttachmentMail::to>("json_extract(payload_json, '$.to')"),
                 column<&AttachmentMail::recorded_at>("recorded_at"), column<&AttachmentMail::actor>("actor"));

Result<std::vector<AttachmentMail>> attachment_mails(Store& store, std::string_view tenant, std::string_view case_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(
        c,
        kAttachmentMailRow.select(
            "FROM case_events WHERE tenant_id = ?1 AND case_id = ?2 AND kind = 'attachment_mailed' ORDER BY seq"),
        {tenant, case_id}, kAttachmentMailRow);
  });
}

}  // namespace pelora::store::attachments
