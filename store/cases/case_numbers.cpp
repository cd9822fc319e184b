#include "store/cases/case_numbers.hpp"

#include <fmt/format.h>

#include <limits>

#include "store/db/column_table.hpp"
#include "store/db/meta.hpp"

namespace pelora::store::numbers {
namespace {

struct Drawable {
  std::int64_t first;
  std::int64_t next;
};

constexpr auto kDrawableRow = column_table(column<&Drawable::first>("first"), column<&Drawable::next>("next"));

Result<std::optional<Drawable>> block_to_draw(Connection& c, std::string_view tenant_id, std::string_view series,
                                              std::int32_t year) {
  return query_optional_row(c,
                            kDrawableRow.select("FROM number_blocks WHERE tenant_id = ?1 AND series = ?2 AND year = ?3 "
                                                "AND next <= last ORDER BY first = last DESC, first LIMIT 1"),
                            {tenant_id, series, year}, kDrawableRow);
}

Result<std::string> draw_on_device(Connection& c, std::string_view tenant_id, std::string_view series,
                                   std::int32_t year) {
  std::string_view used = series;
  auto block = block_to_draw(c, tenant_id, series, year);
  if (!block) return std::unexpected(std::move(block.error()));
  if (!*block && !series.empty()) {
    used = "";
    block = block_to_draw(c, tenant_id, used, year);
    if (!block) return std::unexpected(std::move(block.error()));
  }
  if (!*block) return std::unexpected(Error::make<ErrorCode::NoFreeNumber>(fmt::format("{}", year)));
  if (auto r = execute(c,
                       "UPDATE number_blocks SET next = next + 1 "
                       "WHERE tenant_id = ?1 AND series = ?2 AND year = ?3 AND first = ?4",
                       {tenant_id, used, year, (*block)->first});
      !r)
    return std::unexpected(std::move(r.error()));
  return format(used, year, (*block)->next);
}

Result<std::string> draw_on_server(Connection& c, std::string_view tenant_id, std::string_view series,
                                   std::int32_t year) {
  for (;;) {
    auto lowest = query_row(c, "SELECT MIN(n) FROM released_numbers WHERE tenant_id = ?1 AND series = ?2 AND year = ?3",
                            {tenant_id, series, year}, [](const Row& r) { return r.optional_integer(0); });
    if (!lowest) return std::unexpected(std::move(lowest.error()));
    if (!*lowest) break;
    const std::int64_t n = **lowest;
    if (auto r = execute(c, "DELETE FROM released_numbers WHERE tenant_id = ?1 AND series = ?2 AND year = ?3 AND n = ?4",
                         {tenant_id, series, year, n});
        !r)
      return std::unexpected(std::move(r.error()));
    auto reserved = query_row(c,
                              "SELECT EXISTS (SELECT 1 FROM number_reservations WHERE tenant_id = ?1 AND series = ?2 "
                              "AND year = ?3 AND first <= ?4 AND ?4 <= last)",
                              {tenant_id, series, year, n}, col_flag);
    if (!reserved) return std::unexpected(std::move(reserved.error()));
    if (*reserved) continue;
    const std::string text = format(series, year, n);
    auto taken = query_row(c,
                           "SELECT EXISTS (SELECT 1 FROM cases WHERE tenant_id = ?1 AND number = ?2) "
                           "OR EXISTS (SELECT 1 FROM purged_cases WHERE tenant_id = ?1 AND number = ?2)",
                           {tenant_id, text}, col_flag);
    if (!taken) return std::unexpected(std::move(taken.error()));
    if (!*taken) return text;
  }
  if (auto r = execute(c,
                       "INSERT INTO case_numbers (tenant_id, series, year, last) VALUES (?1, ?2, ?3, 1) "
                       "ON CONFLICT (tenant_id, series, year) DO UPDATE SET last = last + 1",
                       {tenant_id, series, year});
      !r)
    return std::unexpected(std::move(r.error()));
  auto last = query_row(c, "SELECT last FROM case_numbers WHERE tenant_id = ?1 AND series = ?2 AND year = ?3",
                        {tenant_id, series, year}, col_integer);
  if (!last) return std::unexpected(std::move(last.error()));
  return format(series, year, *last);
}

}  // namespace

std::string format(std::string_view series, std::int32_t year, std::int64_t count) {
  const int yy = ((year % 100) + 100) % 100;
  if (series.empty()) return fmt::format("{:02}-{:04}", yy, count);
  return fmt::format("{}-{:02}-{:04}", series, yy, count);
}

Result<std::string> allocate(Connection& c, std::string_view tenant_id, std::string_view series, std::int32_t year) {
  auto device = meta::is_device(c);
  if (!device) return std::unexpected(std::move(device.error()));
  return *device ? draw_on_device(c, tenant_id, series, year) : draw_on_server(c, tenant_id, series, year);
}

Status add_block(Connection& c, std::string_view tenant_id, const Block& b) {
  auto r = execute(c,
                   "INSERT INTO number_blocks (tenant_id, series, year, first, next, last) "
                   "VALUES (?1, ?2, ?3, ?4, ?4, ?5) ON CONFLICT (tenant_id, series, year, first) DO NOTHING",
                   {tenant_id, b.series, b.year, b.first, b.last});
  if (!r) return std::unexpected(std::move(r.error()));
  return {};
}

Result<std::uint32_t> free_numbers(Connection& c, std::string_view tenant_id, std::string_view series,
                                   std::int32_t year) {
  return query_row(c,
                   "SELECT COALESCE(SUM(last - next + 1), 0) FROM number_blocks WHERE tenant_id = ?1 "
                   "AND series = ?2 AND year = ?3 AND next <= last",
                   {tenant_id, series, year}, [](const Row& r) { return r.u32(0); });
}

Result<bool> has_single_number_block(Connection& c, std::string_view tenant_id, std::string_view series,
                                     std::int32_t year) {
  return query_row(c,
                   "SELECT EXISTS (SELECT 1 FROM number_blocks WHERE tenant_id = ?1 AND series = ?2 AND year = ?3 "
                   "AND first = last AND next <= last)",
                   {tenant_id, series, year}, col_flag);
}

namespace {

Result<std::int32_t> block_year_at(const Row& r, int i) {
  auto year = r.integer(i);
  if (!year) return std::unexpected(std::move(year.error()));
  if (!std::in_range<std::int32_t>(*year))
    return std::unexpected(runner_error(SqliteFailure::Kind::OutOfRange, fmt::format("year {} out of range", *year)));
  return static_cast<std::int32_t>(*year);
}

constexpr auto kBlockRow = column_table(column<&Block::series>("series"), column<&Block::year, block_year_at>("year"),
                                        column<&Block::first>("first"), column<&Block::last>("last"));

}  // namespace

Result<std::vector<Block>> blocks(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kBlockRow.select("FROM number_blocks WHERE tenant_id = ?1 ORDER BY series, year, first"),
                    {tenant_id}, kBlockRow);
}

}  // namespace pelora::store::numbers
