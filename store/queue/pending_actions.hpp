#pragma once

// The reads of the device's queue of actions (`pending_actions`) and the
// single-row reads the action executor makes while it applies an action.
// Unconfirmed means `acked_at` IS NULL; a row in clear has `sealed` NULL.
// Every read binds the tenant id first; the store operations that use them
// pass the tenant guard before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/statement.hpp"

namespace pelora::store::queue {

struct PushRow {
  std::string op_id;
  std::uint64_t device_seq = 0;
  std::string case_id;
  std::string action_json;
  std::string seen_json;
  std::string actor_id;
  std::string actor_name;
  std::string device_time;
  bool replayed = false;
};
// The unconfirmed rows in clear, in queue order, at most `limit`.
Result<std::vector<PushRow>> push_batch(Connection& c, std::string_view tenant_id, std::int64_t limit);

// `seq` of the unconfirmed rows in queue order.
Result<std::vector<std::int64_t>> unconfirmed_seqs(Connection& c, std::string_view tenant_id);

struct MarkedRow {
  std::int64_t seq = 0;
  std::string op_id;
  std::int64_t device_seq = 0;
  std::string case_id;
  std::string action_json;
  std::string actor_id;
  std::optional<std::string> sealed_on;  // "[]" for a sealed row without marks; absent in clear
};
Result<std::vector<MarkedRow>> unsent_with_seal_marks(Connection& c, std::string_view tenant_id);

struct CaseAction {
  std::string op_id;
  std::string action_json;
  std::string seen_json;
  std::string actor_id;
  std::string actor_name;
  std::string device_time;
};
// A case's unconfirmed actions in clear, in queue order.
Result<std::vector<CaseAction>> case_unsent(Connection& c, std::string_view tenant_id, std::string_view case_id);

Result<std::optional<std::string>> oldest_unsent_time(Connection& c, std::string_view tenant_id);
Result<bool> case_has_unsent(Connection& c, std::string_view tenant_id, std::string_view case_id);
Result<std::uint32_t> count_unsent(Connection& c, std::string_view tenant_id);
Result<std::uint32_t> count_unsent_of(Connection& c, std::string_view tenant_id, std::string_view actor_id);

struct PersonRow {
  std::int64_t device_seq = 0;
  std::string case_id;
  std::string action_json;
  bool acked = false;
  bool sealed = false;
};
Result<std::vector<PersonRow>> rows_of_person(Connection& c, std::string_view tenant_id, std::string_view actor_id);

struct SealedRow {
  std::int64_t seq = 0;
  std::string op_id;
  std::string actor_id;
  Bytes sealed;
};
Result<std::vector<SealedRow>> sealed_rows(Connection& c, std::string_view tenant_id);

struct ClearRow {
  std::int64_t seq = 0;
  std::string op_id;
  std::string case_id;
  std::string action_json;
  std::string seen_json;
  std::string actor_id;
};
Result<std::vector<ClearRow>> rows_in_clear(Connection& c, std::string_view tenant_id);

}  // namespace pelora::store::queue
