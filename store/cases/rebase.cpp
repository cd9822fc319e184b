#include "store/cases/rebase.hpp"

#include <mutex>

namespace pelora::store {
namespace {

std::mutex& executor_mutex() {
  static std::mutex m;
  return m;
}
ActionExecutor& executor_slot() {
  static ActionExecutor e;
  return e;
}

}  // namespace

void set_action_executor(ActionExecutor executor) {
  std::lock_guard lock(executor_mutex());
  executor_slot() = std::move(executor);
}

bool ends_rebase(const Error& e) {
  switch (e.code()) {
    case ErrorCode::Sqlite:
    case ErrorCode::Migration:
    case ErrorCode::IntegrityCheck:
    case ErrorCode::SchemaTooNew:
    case ErrorCode::NotEnrolled:
    case ErrorCode::AlreadyEnrolled:
    case ErrorCode::TenantMismatch:
    case ErrorCode::Encoding:
    case ErrorCode::Sequence:
      return true;
    default:
      return false;
  }
}

Status rebase_pending_actions(Connection& c, std::string_view tenant, std::string_view case_id,
                              const SignedInActor& person) {
  auto pending = queue_reads::case_unsent(c, tenant, case_id);
  if (!pending) return std::unexpected(std::move(pending.error()));
  if (pending->empty()) return {};
  ActionExecutor execute_action;
  {
    std::lock_guard lock(executor_mutex());
    execute_action = executor_slot();
  }
  if (!execute_action)
    return std::unexpected(Error::encoding("queued actions cannot be applied again: no action executor"));
  for (const PendingAction& action : *pending) {
    if (auto s = execute_script(c, "SAVEPOINT rebase"); !s) return s;
    // The signed-in person's own actions run with their rights; those of
    // other people on this device run unchecked.
    Actor actor;
    if (action.actor_id == person.id) {
      if (person.rights) actor.rights = *person.rights;
      if (person.access) actor.access = *person.access;
    }
    actor.id = action.actor_id;
    actor.name = action.actor_name;
    auto applied = execute_action(c, tenant, action, actor);
    if (applied) {
      if (auto s = execute_script(c, "RELEASE rebase"); !s) return s;
      continue;
    }
    if (ends_rebase(applied.error())) return applied;
    if (auto s = execute_script(c, "ROLLBACK TO rebase; RELEASE rebase"); !s) return s;
  }
  return {};
}

}  // namespace pelora::store
