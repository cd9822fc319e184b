#pragma once

// The numbered schema migrations. Every database reaches the current schema
// through one list of entries; each runs once, in its own transaction, and an
// applied entry is never changed.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "store/db/statement.hpp"
#include "support/time/clock.hpp"

namespace pelora::store {

struct Migration {
  std::uint32_t version;
  std::string_view sql;
};

// The newest version this program knows; a database beyond it is refused.
inline constexpr std::uint32_t kSchemaVersion = 210;

// Every entry, ascending by version.
std::span<const Migration> migrations();

// Brings the database on `c` to the newest version. Each entry is stamped
// with the time of `clock`: the applied time, and for the entries that stamp
// rows, the table `temp.clock_now` (`ms` since 1970 and `at`, whole seconds
// in RFC 3339) that they read instead of the system time.
Status run_migrations(Connection& c, const time::Clock& clock);

// The same with another list and code steps, for tests of the runner.
using CodeStep = std::function<Status(Connection&, std::uint32_t version)>;
Status run_migrations(Connection& c, const time::Clock& clock, std::span<const Migration> list, std::uint32_t supported,
                      const CodeStep& step);

}  // namespace pelora::store
