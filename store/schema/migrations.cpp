#include "store/schema/migrations.hpp"

#include <algorithm>

#include "store/activity/activity_log_link.hpp"
#include "store/db/store.hpp"
#include "store/schema/migrations_list.hpp"
#include "store/sight/sight_marks.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {
namespace {

Status code_steps(Connection& c, std::uint32_t version) {
  if (version == 104) return activity_log::link_all(c);
  if (version == 136) return sight::rehash_marks(c);
  return {};
}

// Ends a transaction the runner left open on a failure.
Status fail(Connection& c, Error e) {
  if (c.in_transaction()) (void)execute_script(c, "ROLLBACK");
  return std::unexpected(std::move(e));
}

// The time the entry about to run stamps on rows, in `temp.clock_now`.
Status set_clock_now(Connection& c, const time::Clock& clock) {
  const time::Instant now = clock.now();
  auto at = time::format_rfc3339(time::Instant::from_unix(now.unix_seconds()));
  if (!at) return std::unexpected(Error::encoding(std::move(at.error().message)));
  const std::int64_t ms = now.unix_seconds() * 1000 + now.nanos() / 1'000'000;
  if (auto r = execute_script(c, "CREATE TEMP TABLE clock_now (ms INTEGER NOT NULL, at TEXT NOT NULL)"); !r) return r;
  auto r = execute(c, "INSERT INTO temp.clock_now (ms, at) VALUES (?1, ?2)", {ms, *at});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

}  // namespace

std::span<const Migration> migrations() { return migrations_list(); }

Status run_migrations(Connection& c, const time::Clock& clock) {
  return run_migrations(c, clock, migrations(), kSchemaVersion, code_steps);
}

Status run_migrations(Connection& c, const time::Clock& clock, std::span<const Migration> list, std::uint32_t supported,
                      const CodeStep& step) {
  if (auto r = execute_script(c, "BEGIN IMMEDIATE"); !r) return fail(c, std::move(r.error()));
  if (auto r = execute_script(c,
                              "CREATE TABLE IF NOT EXISTS schema_migrations (\n"
                              "  version INTEGER PRIMARY KEY,\n"
                              "  applied_at TEXT NOT NULL\n"
                              ")");
      !r)
    return fail(c, std::move(r.error()));
  auto highest = query_row(c, "SELECT MAX(version) FROM schema_migrations", {},
                           [](const Row& r) { return r.optional_u32(0); });
  if (!highest) return fail(c, std::move(highest.error()));
  if (*highest && **highest > supported) return fail(c, Error::schema_too_new(**highest, supported));
  // Versions are never unrecorded: an entry recorded now needs no transaction
  // of its own, so opening a current database takes no write lock per entry.
  auto recorded = query_rows(c, "SELECT version FROM schema_migrations ORDER BY version", {},
                             [](const Row& r) { return r.u32(0); });
  if (!recorded) return fail(c, std::move(recorded.error()));
  if (auto r = execute_script(c, "COMMIT"); !r) return fail(c, std::move(r.error()));

  for (const Migration& m : list) {
    if (std::binary_search(recorded->begin(), recorded->end(), m.version)) continue;
    if (auto r = execute_script(c, "BEGIN IMMEDIATE"); !r) return fail(c, std::move(r.error()));
    auto done = query_row(c, "SELECT EXISTS(SELECT 1 FROM schema_migrations WHERE version = ?1)", {m.version},
                          col_flag);
    if (!done) return fail(c, std::move(done.error()));
    if (*done) {
      if (auto r = execute_script(c, "ROLLBACK"); !r) return fail(c, std::move(r.error()));
      continue;
    }
    if (auto r = set_clock_now(c, clock); !r) return fail(c, std::move(r.error()));
    if (auto r = execute_script(c, m.sql); !r) {
      SqliteFailure source = r.error().sqlite_failure().value_or(SqliteFailure{});
      return fail(c, Error::migration(m.version, std::move(source)));
    }
    if (step) {
      if (auto r = step(c, m.version); !r) return fail(c, std::move(r.error()));
    }
    if (auto r = execute_script(c, "DROP TABLE temp.clock_now"); !r) return fail(c, std::move(r.error()));
    auto now = now_text(clock);
    if (!now) return fail(c, std::move(now.error()));
    if (auto r = execute(c, "INSERT INTO schema_migrations (version, applied_at) VALUES (?1, ?2)", {m.version, *now});
        !r)
      return fail(c, std::move(r.error()));
    if (auto r = execute_script(c, "COMMIT"); !r) return fail(c, std::move(r.error()));
  }
  return {};
}

}  // namespace pelora::store
