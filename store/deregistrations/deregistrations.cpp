#include "store/deregistrations/deregistrations.hpp"

#include <utility>

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "support/json/json.hpp"
#include "support/json/value.hpp"

namespace pelora::store::deregistrations {
namespace {

Result<bool> exists(Connection& c, std::string_view sql, const Params& params) {
  return query_row(c, sql, params, col_flag);
}

}  // namespace

std::optional<std::string_view> way_word(const std::optional<DeregistrationWay>& way) {
  if (!way) return std::nullopt;
  switch (*way) {
    case DeregistrationWay::email:
      return "email";
    case DeregistrationWay::letter:
      return "letter";
    case DeregistrationWay::other:
      return "other";
  }
  return std::nullopt;
}

Status insert_rows(Connection& c, std::string_view tenant_id, std::string_view case_id,
                   const std::vector<Deregistration>& rows) {
  if (rows.empty()) return {};
  auto insert = prepare_statement(c,
                                  "INSERT INTO deregistrations (tenant_id, id, case_id, place_id, number, "
                                  "attachment_ids_json, note, way, done_at, done_by, done_by_name, sent_to, "
                                  "letter_sha256, done_note, confirmed_on, last_error, created_at, created_by, "
                                  "mail_unsure) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                                  "?15, ?16, ?17, ?18, ?19)");
  if (!insert) return std::unexpected(std::move(insert.error()));
  for (const Deregistration& d : rows) {
    json::Array ids;
    for (const std::string& id : d.attachment_ids) ids.emplace_back(id);
    std::optional<std::string> way;
    if (auto w = way_word(d.way)) way = std::string(*w);
    auto r = execute_statement(
        *insert, {tenant_id, d.id, case_id, d.place_id, d.number, json::to_text(json::Value(std::move(ids))), d.note,
                  way, d.done_at, d.done_by, d.done_by_name, d.sent_to, d.letter_sha256, d.done_note, d.confirmed_on,
                  d.last_error, d.created_at, d.created_by, d.mail_unsure});
    if (!r) return std::unexpected(std::move(r.error()));
  }
  return {};
}

std::optional<DeregistrationWay> way_of(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  if (*stored == "email") return DeregistrationWay::email;
  if (*stored == "letter") return DeregistrationWay::letter;
  if (*stored == "other") return DeregistrationWay::other;
  return std::nullopt;
}

constexpr auto kDeregistrationRow = column_table(
    column<&Deregistration::id>("id"), column<&Deregistration::case_id>("case_id"),
    column<&Deregistration::place_id>("place_id"), column<&Deregistration::number>("number"),
    column<&Deregistration::attachment_ids, text_list_of>("attachment_ids_json"), column<&Deregistration::note>("note"),
    column<&Deregistration::way, way_of>("way"), column<&Deregistration::done_at>("done_at"),
    column<&Deregistration::done_by>("done_by"), column<&Deregistration::done_by_name>("done_by_name"),
    column<&Deregistration::sent_to>("sent_to"), column<&Deregistration::letter_sha256>("letter_sha256"),
    column<&Deregistration::done_note>("done_note"), column<&Deregistration::confirmed_on>("confirmed_on"),
    column<&Deregistration::last_error>("last_error"), column<&Deregistration::created_at>("created_at"),
    column<&Deregistration::created_by>("created_by"), column<&Deregistration::mail_unsure>("mail_unsure"));

Result<std::optional<Deregistration>> live_deregistration(Connection& c, std::string_view tenant_id,
                                                          std::string_view case_id, std::string_view id) {
  return query_optional_row(
      c,
      kDeregistrationRow.select(
          "FROM deregistrations WHERE tenant_id = ?1 AND case_id = ?2 AND id = ?3 AND removed_at IS NULL"),
      {tenant_id, case_id, id}, kDeregistrationRow);
}

Result<bool> id_used(Connection& c, std::string_view tenant_id, std::string_view id) {
  return exists(c, "SELECT EXISTS (SELECT 1 FROM deregistrations WHERE tenant_id = ?1 AND id = ?2)", {tenant_id, id});
}

Result<bool> case_has(Connection& c, std::string_view tenant_id, std::string_view case_id, std::string_view id) {
  return exists(c, "SELECT EXISTS (SELECT 1 FROM deregistrations WHERE tenant_id = ?1 AND case_id = ?2 AND id = ?3)",
                {tenant_id, case_id, id});
}

Result<bool> live_attachment(Connection& c, std::string_view tenant_id, std::string_view case_id,
                             std::string_view attachment_id) {
  return exists(c,
                "SELECT EXISTS (SELECT 1 FROM attachments WHERE tenant_id = ?1 AND case_id = ?2 AND id = ?3 "
                "AND removed_at IS NULL)",
                {tenant_id, case_id, attachment_id});
}

Result<std::int64_t> live_count(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_row(c,
                   "SELECT COUNT(*) FROM deregistrations WHERE tenant_id = ?1 AND case_id = ?2 AND removed_at IS NULL",
                   {tenant_id, case_id}, [](const Row& r) { return r.integer(0); });
}

constexpr auto kStartedMailRow = column_table(
    column<&StartedMail::id>("id"), column<&StartedMail::started_at>("mail_started_at"),
    column<&StartedMail::started_to>("COALESCE(mail_started_to, '')"), column<&StartedMail::unsure>("mail_unsure"));

Result<std::vector<StartedMail>> started_mails(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_rows(c,
                    kStartedMailRow.select("FROM deregistrations WHERE tenant_id = ?1 AND case_id = ?2 AND removed_at "
                                           "IS NULL AND mail_started_at IS NOT NULL ORDER BY created_at, id"),
                    {tenant_id, case_id}, kStartedMailRow);
}

Result<std::set<std::string>> cases_with_deregistrations(Connection& c, std::string_view tenant_id) {
  auto ids = query_rows(c, "SELECT DISTINCT case_id FROM deregistrations WHERE tenant_id = ?1 AND removed_at IS NULL",
                        {tenant_id}, col_text);
  if (!ids) return std::unexpected(std::move(ids.error()));
  return std::set<std::string>(std::make_move_iterator(ids->begin()), std::make_move_iterator(ids->end()));
}

Result<std::optional<std::string>> place_name(Connection& c, std::string_view tenant_id, std::string_view place_id) {
  return query_optional_row(c, "SELECT name FROM locations WHERE tenant_id = ?1 AND id = ?2", {tenant_id, place_id},
                            col_text);
}

constexpr auto kPlaceInUseRow = column_table(column<&PlaceInUse::name>("name"), column<&PlaceInUse::active>("active"));

Result<std::optional<PlaceInUse>> place_in_use(Connection& c, std::string_view tenant_id, std::string_view place_id) {
  return query_optional_row(c, kPlaceInUseRow.select("FROM locations WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant_id, place_id}, kPlaceInUseRow);
}

constexpr auto kPlaceWorksRow = column_table(column<&PlaceWorks::kind>("kind"), column<&PlaceWorks::works>("works"));

Result<std::optional<PlaceWorks>> place_works(Connection& c, std::string_view tenant_id, std::string_view place_id) {
  return query_optional_row(c, kPlaceWorksRow.select("FROM locations WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant_id, place_id}, kPlaceWorksRow);
}

constexpr auto kLaterRequestRow =
    column_table(column<&LaterRequest::case_id>("case_id"), column<&LaterRequest::party>("party"),
                 column<&LaterRequest::due_at>("due_at"), column<&LaterRequest::actor_id>("actor_id"),
                 column<&LaterRequest::actor>("actor"));

Result<std::vector<LaterRequest>> later_requests(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_rows(
      c, kLaterRequestRow.select("FROM request_sends_later WHERE tenant_id = ?1 AND case_id = ?2 ORDER BY party"),
      {tenant_id, case_id}, kLaterRequestRow);
}

}  // namespace pelora::store::deregistrations
