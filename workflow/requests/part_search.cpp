#include "workflow/requests/part_search.hpp"

namespace pelora::workflow::requests {

std::vector<domain::ListRow> place_rows(std::vector<std::string> ids) {
  std::vector<domain::ListRow> rows;
  rows.reserve(ids.size());
  for (std::string& id : ids) {
    domain::ListRow row{id, {}};
    row.values.emplace("place", domain::FieldValue::text(std::move(id)));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pelora::workflow::requests
