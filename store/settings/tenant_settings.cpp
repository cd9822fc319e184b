#include "store/settings/tenant_settings.hpp"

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

}  // namespace

Result<std::optional<std::string>> priority_activity(Connection& c, std::string_view tenant_id) {
  auto r = query_optional_row(c, "SELECT priority_activity_id FROM tenant_settings WHERE tenant_id = ?1", {tenant_id},
                              col_optional_text);
  if (!r) return std::unexpected(std::move(r.error()));
  return r->value_or(std::nullopt);
}

Result<Staffing> staffing(Connection& c, std::string_view tenant_id) {
  return row_or_default<Staffing>(
      c, "SELECT auto_staffing, video_activity_id, staffing_deadline_workdays FROM tenant_settings WHERE tenant_id = ?1",
      tenant_id, [](const Row& r) -> Result<Staffing> {
        Columns k(r);
        Staffing s{k.flag(0), k.optional_text(1), k.optional_u32(2).value_or(2)};
        return k.done(std::move(s));
      });
}

Result<SpeechSeat> speech_seat(Connection& c, std::string_view tenant_id) {
  return row_or_default<SpeechSeat>(
      c, "SELECT speaker_ids, speech_activity_id FROM tenant_settings WHERE tenant_id = ?1", tenant_id,
      [](const Row& r) -> Result<SpeechSeat> {
        Columns k(r);
        SpeechSeat s{k.text(0), k.optional_text(1)};
        return k.done(std::move(s));
      });
}

Result<AnswerTimes> answer_times(Connection& c, std::string_view tenant_id) {
  return row_or_default<AnswerTimes>(
      c,
      "SELECT answer_hours, answer_short_hours, answer_short_workdays, answer_edge_minutes, edge_from "
      "FROM tenant_settings WHERE tenant_id = ?1",
      tenant_id, [](const Row& r) -> Result<AnswerTimes> {
        Columns k(r);
        AnswerTimes a{k.u32(0), k.u32(1), k.u32(2), k.u32(3), k.text(4)};
        // A blank time of day stands for the built-in one.
        if (a.edge_from.find_first_not_of(" \t\r\n") == std::string::npos) a.edge_from = AnswerTimes{}.edge_from;
        return k.done(std::move(a));
      });
}

Result<std::string> holiday_region(Connection& c, std::string_view tenant_id) {
  auto region = row_or_default<std::string>(c, "SELECT holiday_region FROM tenant_settings WHERE tenant_id = ?1",
                                            tenant_id, col_text);
  // Blank means nationwide holidays only, the same as no region.
  if (region && region->find_first_not_of(" \t\r\n") == std::string::npos) region->clear();
  return region;
}

Result<Calendar> calendar(Connection& c, std::string_view tenant_id) {
  return row_or_default<Calendar>(
      c, "SELECT holiday_region, free_days, cremation_chain FROM tenant_settings WHERE tenant_id = ?1", tenant_id,
      [](const Row& r) -> Result<Calendar> {
        Columns k(r);
        Calendar cal{k.optional_text(0), k.optional_text(1), k.optional_text(2)};
        return k.done(std::move(cal));
      });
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
                    "SELECT device_id, user_id, platform, token, apns_token, sandbox, device_name FROM push_devices "
                    "WHERE tenant_id = ?1 AND (?2 IS NULL OR user_id = ?2) ORDER BY device_name, device_id",
                    {tenant_id, user_id}, [](const Row& r) -> Result<PushDevice> {
                      Columns k(r);
                      PushDevice d{k.text(0), k.text(1), k.text(2), k.text(3), k.text(4), k.flag(5), k.text(6)};
                      return k.done(std::move(d));
                    });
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
  auto any = query_row(g->connection(), "SELECT EXISTS (SELECT 1 FROM mail_accounts WHERE tenant_id = ?1)",
                       {tenant_id}, col_flag);
  if (!any) return std::unexpected(std::move(any.error()));
  return std::optional<bool>(*any);
}

}  // namespace pelora::store::settings
