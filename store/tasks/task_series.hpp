#pragma once

// The server's recurring free tasks as a device keeps them. The series' own
// words read leniently: a rhythm other than weekly or monthly is daily, a
// `next_when` other than "due" is "done".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/rows/text_codes.hpp"
#include "store/db/store.hpp"

namespace pelora::store::task_series {

enum class NextWhen : unsigned char { done, due };

struct TaskSeriesRow {
  std::string id, title;
  std::optional<std::string> type_key, assignee_id, location_id, note;
  std::string subject_kind;
  std::optional<std::string> subject_id;
  Rhythm rhythm = Rhythm::daily;
  std::string first_due;
  std::optional<std::string> until_date;
  NextWhen next_when = NextWhen::done;
  bool active = true;
  std::optional<std::string> created_by;
  std::string created_at;
  std::optional<std::string> branch_id, company_id;
  std::int64_t change_seq = 0;
  bool operator==(const TaskSeriesRow&) const = default;
};

// One series by id; `UnknownTaskSeries` with the id when there is none.
Result<TaskSeriesRow> get(Connection& c, std::string_view tenant_id, std::string_view id);
// Every series of the tenant by creation time, then id.
Result<std::vector<TaskSeriesRow>> all(Connection& c, std::string_view tenant_id);

// The same behind the store's tenant guard.
Result<TaskSeriesRow> by_id(Store& store, std::string_view tenant, std::string_view id);
Result<std::vector<TaskSeriesRow>> list(Store& store, std::string_view tenant);

}  // namespace pelora::store::task_series
