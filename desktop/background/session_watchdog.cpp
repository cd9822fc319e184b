#include "desktop/background/session_watchdog.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

constexpr std::int64_t kPendingLifetime = 300;
constexpr std::int64_t kIdleLimit = 3600;
constexpr std::int64_t kShortLivedLimit = 300;
constexpr std::int64_t kContactLimit = 7'776'000;  // 90 days
constexpr std::int64_t kDeviceCheckInterval = 300;

}  // namespace

SessionWatchdog::SessionWatchdog(AppState& state, EmitEvent emit, time::Clock& clock,
                                 std::function<void()> device_check)
    : state_(state), emit_(std::move(emit)), clock_(clock), device_check_(std::move(device_check)) {}

SessionWatchdog::~SessionWatchdog() { stop(); }

void SessionWatchdog::start() {
  thread_ = std::jthread([this](std::stop_token stop) {
    while (clock_.sleep_for(std::chrono::seconds(60), stop)) round(clock_.now().unix_seconds());
  });
}

void SessionWatchdog::stop() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

bool SessionWatchdog::end_session_if(const std::function<bool(const SignedInSession&)>& due) {
  // The session leaves the slot under its lock, so that no command uses it while it ends.
  return state_.with_session([&](std::optional<SignedInSession>& session) {
    if (!session || !due(*session)) return false;
    session.reset();
    return true;
  });
}

void SessionWatchdog::round(std::int64_t now) {
  state_.with_pending_sign_in([now](std::optional<PendingSignIn>& pending) {
    if (!pending) return;
    const bool expired = pending->deadline ? now >= *pending->deadline : now - pending->created_at >= kPendingLifetime;
    if (expired) pending.reset();
  });

  const auto ended = [&](std::string_view text) {
    (void)remove_if_present(state_.open_dir());
    if (emit_) emit_("session-ended", json::to_text(json::Value(text)));
  };
  if (end_session_if([now](const SignedInSession& s) {
        return now - s.last_use >= kIdleLimit || (s.short_lived_since && now - *s.short_lived_since >= kShortLivedLimit);
      })) {
    ended(kSessionExpired);
    return;
  }
  if (end_session_if([now](const SignedInSession& s) { return now - s.last_server_contact >= kContactLimit; })) {
    ended(kNoContactText);
    return;
  }

  const bool due = state_.with_session([&](std::optional<SignedInSession>& session) {
    return session && (session->offline || now - last_device_check_ >= kDeviceCheckInterval);
  });
  if (!due) return;
  const bool registered = state_.device_client() != nullptr;
  last_device_check_ = now;
  if (registered && device_check_) device_check_();
}

}  // namespace pelora::desktop
