#pragma once

// Re-applying the device's unsent actions on a case that was just replaced
// by the server's image, in queue order, each in its own savepoint: an action
// that no longer fits is undone alone and the others still apply. The
// actions stay queued; only their local effect is rebuilt.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/access/access_checks.hpp"
#include "store/queue/pending_actions.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// One unacknowledged, unsealed queued action of a case.
using PendingAction = queue::CaseAction;

// Applies one queued action to the local tables inside the caller's
// transaction, as the executor applied it the first time.
using ActionExecutor =
    std::function<Status(Connection& c, std::string_view tenant, const PendingAction& action, const Actor& actor)>;

// The person signed in on this device.
struct SignedInActor {
  std::string id;
  const domain::Rights* rights = nullptr;
  const domain::Access* access = nullptr;
};

// Errors that end the rebase (and the pull) instead of skipping the action.
bool ends_rebase(const Error& e);

// Re-applies the case's pending actions through `apply_action`. Without an
// executor a case with pending actions cannot be rebuilt: the rebase then
// fails (and with it the pull) instead of dropping the device's work.
Status rebase_pending_actions(Connection& c, std::string_view tenant, std::string_view case_id,
                              const SignedInActor& person, const ActionExecutor& apply_action);

}  // namespace pelora::store
