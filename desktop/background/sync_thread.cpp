#include "desktop/background/sync_thread.hpp"

#include <algorithm>

#include "desktop/commands/dispatcher.hpp"
#include "support/json/json.hpp"
#include "support/time/berlin.hpp"

namespace pelora::desktop {

OutcomeRule rule_of(const RoundOutcome& outcome) {
  using Kind = RoundOutcome::Kind;
  switch (outcome.kind) {
    case Kind::good:
    case Kind::session_changed: return {"ok", Counting::success, false};
    case Kind::store_failure:
    case Kind::local_failure: return {"failed", Counting::failure, false};
    case Kind::server_failure: break;
  }
  switch (outcome.server.kind) {
    case ServerErrorKind::unreachable: return {"failed", Counting::failure, false};
    case ServerErrorKind::maintenance: return {"maintenance", Counting::failure, false};
    case ServerErrorKind::server_error: return {"server_error", Counting::failure, false};
    case ServerErrorKind::server_outdated: return {"server_outdated", Counting::failure, false};
    case ServerErrorKind::revoked:
    case ServerErrorKind::superseded: return {"failed", Counting::stop, true};
    case ServerErrorKind::outdated:
    case ServerErrorKind::unreadable: return {"outdated", Counting::stop, false};
    case ServerErrorKind::sequence: return {"failed", Counting::failure, false};
    case ServerErrorKind::refused: return {"refused", Counting::failure, false};
  }
  return {"failed", Counting::failure, false};
}

std::chrono::seconds round_wait(std::uint32_t failures) {
  if (failures == 0) return std::chrono::seconds(30);
  const std::uint32_t doublings = std::min<std::uint32_t>(failures - 1, 4);
  return std::chrono::seconds(std::min<std::int64_t>(30 * (std::int64_t{1} << doublings), 300));
}

std::optional<RoundContext> SessionSyncSide::server_context() {
  auto bearer = state_.with_session([](auto& session) -> std::optional<std::string> {
    if (!session) return std::nullopt;
    return session->bearer;
  });
  if (!bearer) return std::nullopt;
  return RoundContext{std::move(*bearer), state_.device_client()};
}

RoundOutcome SessionSyncSide::sync_round(const RoundContext&, int, int) {
  RoundOutcome outcome;
  outcome.kind = RoundOutcome::Kind::local_failure;
  outcome.text = std::string(kNotBuilt);
  return outcome;
}

SyncStatus SessionSyncSide::snapshot(std::string_view state, const std::optional<std::string>& message) {
  return state_.status_snapshot(state, message);
}

SyncThread::SyncThread(AppState& state, SyncSide& side, EmitEvent emit, time::Clock& clock,
                       std::function<std::optional<bool>()> probe)
    : state_(state), side_(side), emit_(std::move(emit)), clock_(clock), probe_(std::move(probe)) {}

SyncThread::~SyncThread() { stop(); }

void SyncThread::start() {
  thread_ = std::thread([this] {
    while (wait_for_next_round()) pass();
  });
}

void SyncThread::stop() {
  state_.sync_wake().close();
  if (thread_.joinable()) thread_.join();
  join_post_round();
}

void SyncThread::join_post_round() {
  if (post_round_.joinable()) post_round_.join();
}

bool SyncThread::wait_for_next_round() {
  using namespace std::chrono_literals;
  SyncWake& wake = state_.sync_wake();
  const auto deadline = clock_.monotonic() + round_wait(failures_);
  bool unreachable_before = false;
  for (;;) {
    const auto now = clock_.monotonic();
    if (now >= deadline) return true;
    // After failures the server is probed every 5 s, so that a server that comes back
    // is used at once.
    const auto slice_end = failures_ == 0 ? deadline : std::min(deadline, now + 5s);
    switch (wake.sleep_until(clock_, slice_end)) {
      case SyncWake::Waited::closed: return false;
      case SyncWake::Waited::woken:
        // Wakes that follow within a second belong to the same change.
        clock_.sleep_for(1s);
        wake.take();
        return true;
      case SyncWake::Waited::elapsed: break;
    }
    if (failures_ == 0 || !probe_) continue;
    const std::optional<bool> reached = probe_();
    if (!reached) continue;
    if (*reached && unreachable_before) return true;
    unreachable_before = !*reached;
  }
}

void SyncThread::report(std::string_view state, const std::optional<std::string>& message) {
  SyncStatus status = side_.snapshot(state, message);
  if (state_.report_status(status) && emit_) emit_("sync-status", json::to_text(status));
}

void SyncThread::pass() {
  report(status_, message_);
  auto context = side_.server_context();
  if (!context) {
    failures_ = 0;
    return;
  }
  if (stopped_token_ && *stopped_token_ == context->bearer) return;

  const time::Date today = time::berlin_date(clock_.now());
  const RoundOutcome outcome = side_.sync_round(*context, today.year(), today.month());
  const OutcomeRule rule = rule_of(outcome);
  if (rule.device_check) side_.device_check();
  status_ = rule.state;
  message_.reset();
  if (outcome.kind == RoundOutcome::Kind::server_failure && outcome.server.kind == ServerErrorKind::refused)
    message_ = outcome.server.text;
  switch (rule.counting) {
    case Counting::stop:
      stopped_token_ = context->bearer;
      failures_ = 0;
      break;
    case Counting::success:
      stopped_token_.reset();
      failures_ = 0;
      break;
    case Counting::failure:
      stopped_token_.reset();
      if (failures_ != UINT32_MAX) ++failures_;
      break;
  }
  const bool good = outcome.kind == RoundOutcome::Kind::good;
  if (good && emit_) {
    if (!outcome.changed_cases.empty()) emit_("data-changed", json::to_text(outcome.changed_cases));
    if (outcome.catalogue_changed) emit_("catalogue-changed", "null");
    if (outcome.invoices_changed) emit_("invoices-changed", "null");
    if (outcome.layouts_changed) emit_("layouts-changed", "null");
  }
  report(status_, message_);
  side_.prune_unused_files();
  if (good) start_post_round(std::move(*context));
}

void SyncThread::start_post_round(RoundContext context) {
  if (post_round_running_.exchange(true)) return;  // one still runs: this work is dropped
  join_post_round();                                 // the previous one has ended
  post_round_ = std::thread([this, context = std::move(context)] {
    const PostRoundResult result = side_.post_round_work(context);
    if (emit_) {
      if (!result.rendered_cases.empty()) emit_("data-changed", json::to_text(result.rendered_cases));
      if (result.photos_arrived) emit_("catalogue-changed", "null");
      if (result.assets_arrived) emit_("layouts-changed", "null");
    }
    side_.fetch_missing_files(context);
    post_round_running_ = false;
  });
}

}  // namespace pelora::desktop
