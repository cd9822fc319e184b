#include "store/sight/sight_marks.hpp"

#include "store/db/column_table.hpp"
#include "support/ids/mark_id.hpp"

namespace pelora::store::sight {

std::string mark_id(std::string_view tenant_id, std::string_view id) {
  return ids::mark_id(tenant_id, id);
}

namespace {

struct Mark {
  std::string tenant, id, kind, marks;
  bool cooling;
};
constexpr auto kMarkRow =
    column_table(column<&Mark::tenant>("tenant_id"), column<&Mark::id>("id"), column<&Mark::kind>("kind"),
                 column<&Mark::marks>("marks_json"), column<&Mark::cooling>("cooling_json IS NOT NULL"));

}  // namespace

Status rehash_marks(Connection& c) {
  auto rows = query_rows(c, kMarkRow.select("FROM masked_marks"), {}, kMarkRow);
  if (!rows) return std::unexpected(std::move(rows.error()));
  if (rows->empty()) return {};
  // Snapping the positions inside the marks needs the reader of the masked
  // marks, which this program does not have yet; refuse rather than keep
  // half-rewritten marks.
  return std::unexpected(Error::encoding("masked marks of an older program cannot be rewritten by this version"));
}

}  // namespace pelora::store::sight
