#include "store/cases/rebase.hpp"

namespace pelora::store {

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
                              const SignedInActor& person, const ActionExecutor& apply_action) {
  auto pending = queue::case_unsent(c, tenant, case_id);
  if (!pending) return std::unexpected(std::move(pending.error()));
  if (pending->empty()) return {};
  if (!apply_action)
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
    auto applied = apply_action(c, tenant, action, actor);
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
