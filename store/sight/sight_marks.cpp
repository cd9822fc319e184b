#include "store/sight/sight_marks.hpp"

#include "support/ids/mark_id.hpp"

namespace pelora::store::sight {

std::string mark_id(std::string_view tenant_id, std::string_view id) {
  return ids::mark_id(tenant_id, id);
}

Status rehash_marks(Connection& c) {
  struct Mark {
    std::string tenant, id, kind, marks;
    bool cooling;
  };
  auto rows = query_rows(c, "SELECT tenant_id, id, kind, marks_json, cooling_json IS NOT NULL FROM masked_marks", {},
                         [](const Row& r) -> Result<Mark> {
                           Columns col(r);
                           Mark m{col.text(0), col.text(1), col.text(2), col.text(3), col.flag(4)};
                           return col.done(std::move(m));
                         });
  if (!rows) return std::unexpected(std::move(rows.error()));
  if (rows->empty()) return {};
  // Snapping the positions inside the marks needs the reader of the masked
  // marks, which this program does not have yet; refuse rather than keep
  // half-rewritten marks.
  return std::unexpected(Error::encoding("masked marks of an older program cannot be rewritten by this version"));
}

}  // namespace pelora::store::sight
