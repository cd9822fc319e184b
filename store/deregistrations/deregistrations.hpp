#pragma once

// Row readers of a case's deregistrations (the offices told about the death),
// of the request mails waiting to be asked again, and of the few location
// columns these need. They run on a connection and do no tenant guard of
// their own: the public store operations that use them guard first.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/action.hpp"
#include "store/db/statement.hpp"

namespace pelora::store::deregistrations {

// One live deregistration. `way` is absent while the row is open; stored
// text other than "email", "letter" or "other" reads as open too.
struct Deregistration {
  std::string id;
  std::string case_id;
  std::string place_id;
  std::optional<std::string> number;
  std::vector<std::string> attachment_ids;
  std::optional<std::string> note;
  std::optional<DeregistrationWay> way;
  std::optional<std::string> done_at;
  std::optional<std::string> done_by;
  std::optional<std::string> done_by_name;
  std::optional<std::string> sent_to;
  std::optional<std::string> letter_sha256;
  std::optional<std::string> done_note;
  std::optional<std::string> confirmed_on;
  std::optional<std::string> last_error;
  std::string created_at;
  std::string created_by;
  bool mail_unsure = false;
};

// The way as stored: "email", "letter" or "other"; an open row has none.
std::optional<std::string_view> way_word(const std::optional<DeregistrationWay>& way);
// Inserts the deregistrations of a case that came from the server, in order,
// under `case_id` (not the rows' own). The first failing insert ends it.
Status insert_rows(Connection& c, std::string_view tenant_id, std::string_view case_id,
                   const std::vector<Deregistration>& rows);

// Reads a way as stored: the three known words, anything else open.
std::optional<DeregistrationWay> way_of(const std::optional<std::string>& stored);

// The live (not removed) deregistration of the case, or absent.
Result<std::optional<Deregistration>> live_deregistration(Connection& c, std::string_view tenant_id,
                                                          std::string_view case_id, std::string_view id);
// Whether the id is taken by any deregistration of the tenant, removed ones included.
Result<bool> id_used(Connection& c, std::string_view tenant_id, std::string_view id);
// Whether the case has a deregistration (live or removed) with the id.
Result<bool> case_has(Connection& c, std::string_view tenant_id, std::string_view case_id, std::string_view id);
// Whether the case has a live attachment with the id.
Result<bool> live_attachment(Connection& c, std::string_view tenant_id, std::string_view case_id,
                             std::string_view attachment_id);
// The number of live deregistrations of a case (the limit is 50).
Result<std::int64_t> live_count(Connection& c, std::string_view tenant_id, std::string_view case_id);
inline constexpr std::int64_t kMaxPerCase = 50;

// A mail on its way or lost: noted with `mail_started_at`.
struct StartedMail {
  std::string id;
  std::string started_at;
  std::string started_to;  // empty when the address was not noted
  bool unsure = false;
};
// The live deregistrations of a case with a noted mail, oldest first.
Result<std::vector<StartedMail>> started_mails(Connection& c, std::string_view tenant_id, std::string_view case_id);
// The cases that have live deregistrations.
Result<std::set<std::string>> cases_with_deregistrations(Connection& c, std::string_view tenant_id);

// The few columns of a location these reads need; absent when unknown.
Result<std::optional<std::string>> place_name(Connection& c, std::string_view tenant_id, std::string_view place_id);
struct PlaceInUse {
  std::string name;
  bool active = true;
};
Result<std::optional<PlaceInUse>> place_in_use(Connection& c, std::string_view tenant_id, std::string_view place_id);
struct PlaceWorks {
  std::string kind;
  std::string works;  // JSON array as stored
};
Result<std::optional<PlaceWorks>> place_works(Connection& c, std::string_view tenant_id, std::string_view place_id);

// A request of a case waiting to be asked again after a moved appointment.
struct LaterRequest {
  std::string case_id;
  std::string party;
  std::string due_at;
  std::string actor_id;
  std::string actor;
  bool operator==(const LaterRequest&) const = default;
};
// The waiting requests of a case by party.
Result<std::vector<LaterRequest>> later_requests(Connection& c, std::string_view tenant_id, std::string_view case_id);

}  // namespace pelora::store::deregistrations
