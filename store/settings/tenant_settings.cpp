#include "store/settings/tenant_settings.hpp"

#include "store/db/column_table.hpp"
#include "store/db/meta.hpp"

namespace pelora::store::settings {
namespace {

template <class T, class F>
Result<T> row_or_default(Connection& c, std::string_view sql, std::string_view tenant_id, F map) {
  auto r = query_optional_row(c, sql, {tenant_id}, map);
  if (!r) return std::unexpected(std::move(r.error()));
  return r->value_or(T{});
}

Status server_only(Store& store) {
  auto device = store.is_device();
  if (!device) return std::unexpected(std::move(device.error()));
  if (*device) return std::unexpected(Error::make<ErrorCode::ServerOnly>());
  return {};
}

constexpr auto kStaffingRow = column_table(
    column<&Staffing::auto_staffing>("auto_staffing"), column<&Staffing::video_activity_id>("video_activity_id"),
    column<&Staffing::deadline_workdays, [](std::optional<std::uint32_t> days) { return days.value_or(2u); }>(
        "staffing_deadline_workdays"));

constexpr auto kSpeechSeatRow = column_table(column<&SpeechSeat::speaker_ids_json>("speaker_ids"),
                                             column<&SpeechSeat::speech_activity_id>("speech_activity_id"));

// A blank time of day stands for the built-in one.
std::string edge_from_of(std::string text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return AnswerTimes{}.edge_from;
  return text;
}

constexpr auto kAnswerTimesRow =
    column_table(column<&AnswerTimes::hours>("answer_hours"), column<&AnswerTimes::short_hours>("answer_short_hours"),
                 column<&AnswerTimes::short_workdays>("answer_short_workdays"),
                 column<&AnswerTimes::edge_minutes>("answer_edge_minutes"),
                 column<&AnswerTimes::edge_from, edge_from_of>("edge_from"));

constexpr auto kCalendarRow =
    column_table(column<&Calendar::holiday_region>("holiday_region"), column<&Calendar::free_days>("free_days"),
                 column<&Calendar::cremation_chain>("cremation_chain"));

constexpr auto kPushDeviceRow =
    column_table(column<&PushDevice::device_id>("device_id"), column<&PushDevice::user_id>("user_id"),
                 column<&PushDevice::platform>("platform"), column<&PushDevice::token>("token"),
                 column<&PushDevice::apns_token>("apns_token"), column<&PushDevice::sandbox>("sandbox"),
                 column<&PushDevice::device_name>("device_name"));

constexpr std::string_view kSettingsRow = "FROM tenant_settings WHERE tenant_id = ?1";

}  // namespace

Result<std::optional<std::string>> priority_activity(Connection& c, std::string_view tenant_id) {
  auto r = query_optional_row(c, "SELECT priority_activity_id FROM tenant_settings WHERE tenant_id = ?1", {tenant_id},
                              col_optional_text);
  if (!r) return std::unexpected(std::move(r.error()));
  return r->value_or(std::nullopt);
}

Result<Staffing> staffing(Connection& c, std::string_view tenant_id) {
  return row_or_default<Staffing>(c, kStaffingRow.select(kSettingsRow), tenant_id, kStaffingRow);
}

Result<SpeechSeat> speech_seat(Connection& c, std::string_view tenant_id) {
  return row_or_default<SpeechSeat>(c, kSpeechSeatRow.select(kSettingsRow), tenant_id, kSpeechSeatRow);
}

Result<AnswerTimes> answer_times(Connection& c, std::string_view tenant_id) {
  return row_or_default<AnswerTimes>(c, kAnswerTimesRow.select(kSettingsRow), tenant_id, kAnswerTimesRow);
}

Result<std::string> holiday_region(Connection& c, std::string_view tenant_id) {
  auto region = row_or_default<std::string>(c, "SELECT holiday_region FROM tenant_settings WHERE tenant_id = ?1",
                                            tenant_id, col_text);
  // Blank means nationwide holidays only, the same as no region.
  if (region && region->find_first_not_of(" \t\r\n") == std::string::npos) region->clear();
  return region;
}

Result<Calendar> calendar(Connection& c, std::string_view tenant_id) {
  return row_or_default<Calendar>(c, kCalendarRow.select(kSettingsRow), tenant_id, kCalendarRow);
}

Result<std::optional<std::string>> notification_settings(Store& store, std::string_view tenant_id,
                                                         std::string_view user_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto s = server_only(store); !s) return std::unexpected(std::move(s.error()));
  return query_optional_row(g->connection(),
                            "SELECT settings FROM notification_settings WHERE tenant_id = ?1 AND user_id = ?2",
                            {tenant_id, user_id}, col_text);
}

Result<std::vector<PushDevice>> push_devices(Store& store, std::string_view tenant_id,
                                             std::optional<std::string_view> user_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto s = server_only(store); !s) return std::unexpected(std::move(s.error()));
  return query_rows(g->connection(),
                    kPushDeviceRow.select("FROM push_devices WHERE tenant_id = ?1 AND (?2 IS NULL OR user_id = ?2) "
                                          "ORDER BY device_name, device_id"),
                    {tenant_id, user_id}, kPushDeviceRow);
}

Result<std::optional<bool>> mail_ready(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  auto device = store.is_device();
  if (!device) return std::unexpected(std::move(device.error()));
  if (*device) {
    auto v = meta::get(g->connection(), "server_mail_ready");
    if (!v) return std::unexpected(std::move(v.error()));
    if (!*v) return std::nullopt;
    return std::optional<bool>(**v == "1");
  }
  auto any = query_row(g->connection(), "SELECT EXISTS (SELECT 1 FROM mail_accounts WHERE tenant_id = ?1)", {tenant_id},
                       col_flag);
  if (!any) return std::unexpected(std::move(any.error()));
  return std::optional<bool>(*any);
}

}  // namespace pelora::store::settings
