#pragma once

// Reads of the tenant's settings row and of the staff notification tables.
// A tenant without a settings row works with the column defaults; the
// notification tables live on the server only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::settings {

struct Staffing {
  bool auto_staffing = false;
  std::optional<std::string> video_activity_id;
  std::uint32_t deadline_workdays = 2;
};
struct SpeechSeat {
  std::string speaker_ids_json = "[]";
  std::optional<std::string> speech_activity_id;
};
struct AnswerTimes {
  std::uint32_t hours = 24;
  std::uint32_t short_hours = 4;
  std::uint32_t short_workdays = 3;
  std::uint32_t edge_minutes = 60;
  std::string edge_from = "17:00";
};
struct Calendar {
  std::optional<std::string> holiday_region;
  std::optional<std::string> free_days;
  std::optional<std::string> cremation_chain;
};

// Each gives the defaults above when the tenant has no settings row.
Result<std::optional<std::string>> priority_activity(Connection& c, std::string_view tenant_id);
Result<Staffing> staffing(Connection& c, std::string_view tenant_id);
Result<SpeechSeat> speech_seat(Connection& c, std::string_view tenant_id);
Result<AnswerTimes> answer_times(Connection& c, std::string_view tenant_id);
Result<std::string> holiday_region(Connection& c, std::string_view tenant_id);
Result<Calendar> calendar(Connection& c, std::string_view tenant_id);

// A person's notification choices as stored (absent: the defaults). Server
// only: a device fails with `ServerOnly`.
Result<std::optional<std::string>> notification_settings(Store& store, std::string_view tenant_id,
                                                         std::string_view user_id);

struct PushDevice {
  std::string device_id;
  std::string user_id;
  std::string platform;
  std::string token;
  std::string apns_token;
  bool sandbox = false;
  std::string device_name;
};
// The phones of one person, or of everyone when `user_id` is absent. Server only.
Result<std::vector<PushDevice>> push_devices(Store& store, std::string_view tenant_id,
                                             std::optional<std::string_view> user_id);

// Whether mail can be sent: on a device the meta value `server_mail_ready`
// ("1" yes, other values no, absent unknown); on the server whether the
// tenant has a mail account.
Result<std::optional<bool>> mail_ready(Store& store, std::string_view tenant_id);

}  // namespace pelora::store::settings
