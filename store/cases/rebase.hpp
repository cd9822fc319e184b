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
#include "store/pending_actions.hpp"
#include "store/statement.hpp"

namespace pelora::store {

// One unacknowledged, unsealed queued action of a case.
using PendingAction = queue_reads::CaseAction;

// Applies one queued action to the local tables inside the caller's
// transaction. The action executor plugs itself in here; until it does, a
// rebase with pending actions fails with a clear error.
using ActionExecutor =
    std::function<Status(Connection& c, std::string_view tenant, const PendingAction& action, const Actor& actor)>;
void set_action_executor(ActionExecutor executor);

// The person signed in on this device.
struct SignedInActor {
  std::string id;
  const domain::Rights* rights = nullptr;
  const domain::Access* access = nullptr;
};

// Errors that end the rebase (and the pull) instead of skipping the action.
bool ends_rebase(const Error& e);

Status rebase_pending_actions(Connection& c, std::string_view tenant, std::string_view case_id,
                              const SignedInActor& person);

}  // namespace pelora::store
