#pragma once

// The hash chain of the activity log: each line's `hash` is the SHA-256 over
// the previous line's hash, a line feed and the line's JSON text, computed in
// SQL by the function `log_link` when the line is inserted.

#include <optional>
#include <string>
#include <string_view>

#include "store/db/statement.hpp"

namespace pelora::store::activity_log {

// 64 lower-case hex digits of SHA-256(previous hash (nothing when none) + "\n" + entry).
std::string link_hash(std::optional<std::string_view> previous, std::string_view entry);

// Registers `log_link(previous, entry)` on the connection.
Status register_log_link(Connection& c);

// Links the lines written before the chain existed, per tenant in `seq` order.
Status link_all(Connection& c);

// One line of the log as it is written.
struct Line {
  std::string tenant_id;
  std::string at;
  std::string actor_id;
  std::string actor_name;
  std::optional<std::string> device_name;
  std::string kind;
  std::string area;
  std::string target_id;
  std::string target_label;
  std::optional<std::string> case_id;
  std::string summary;
  std::string details_json = "{}";
  std::optional<std::string> device_time;
};

// Appends a line; its hash links it to the tenant's newest line in the same
// statement.
Status insert_line(Connection& c, const Line& line);

// The kind and the German summary of a command's line, derived from its
// action text: a known event name gets its German line, any other text
// (such as a German sentence) is its own summary.
struct ActionLine {
  std::string kind;
  std::string summary;
  bool operator==(const ActionLine&) const = default;
};
ActionLine action_line(std::string_view action);

// Writes the line of a command: kind and summary from the action, details
// {"action": the text unchanged}, no actor id, no device, no target; an
// empty case id is stored as no case.
Status record(Connection& c, std::string_view tenant, std::string_view actor_name, std::string_view action,
              std::string_view case_id, std::string_view at);

}  // namespace pelora::store::activity_log
