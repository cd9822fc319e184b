#include "store/places/rooms.hpp"

#include <utility>

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "store/rows/list_orders.hpp"
#include "store/staff/staff_rows.hpp"

namespace pelora::store::places {

RoomKind room_kind_of(std::string_view stored) {
  if (stored == "abschiedsraum") return RoomKind::Abschiedsraum;
  if (stored == "sonstiger") return RoomKind::Sonstiger;
  return RoomKind::Kuehlraum;
}

namespace {

// A room sits on a cell of the cooling page only when both row and column are set.
Result<std::optional<PageCell>> page_cell_at(const Row& r, int first) {
  auto row = r.optional_u32(first);
  if (!row) return std::unexpected(std::move(row.error()));
  auto column = r.optional_u32(first + 1);
  if (!column) return std::unexpected(std::move(column.error()));
  if (!*row || !*column) return std::nullopt;
  return PageCell{**row, **column};
}

constexpr auto kRoomRow = column_table(
    column<&Room::id>("id"), column<&Room::kind, room_kind_of>("kind"), column<&Room::branch_id>("branch_id"),
    column<&Room::location_id>("location_id"), column<&Room::name>("name"), column<&Room::places>("places"),
    column<&Room::active>("active"), column<&Room::layout, room_layout_of>("layout"),
    column<&Room::first_number>("first_number"), column<&Room::position>("position"), column<&Room::tab>("tab"),
    column<&Room::company_ids, text_list_of>("company_ids"),
    column_group<&Room::page_cell, page_cell_at>("page_row, page_column"),
    column<&Room::after_coffining>("after_coffining"));

}  // namespace

Result<std::vector<Room>> rooms(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  auto list = query_rows(g->connection(), kRoomRow.select("FROM rooms WHERE tenant_id = ?1"), {tenant_id}, kRoomRow);
  if (!list) return std::unexpected(std::move(list.error()));
  sort_rooms(*list, [](const Room& r) { return RoomSortKey{r.branch_id, r.location_id, r.position, r.name, r.id}; });
  return list;
}

constexpr auto kGraveKindRow =
    column_table(column<&GraveKindRow::id>("id"), column<&GraveKindRow::key>("key"),
                 column<&GraveKindRow::name>("name"), column<&GraveKindRow::anonymous>("anonymous"),
                 column<&GraveKindRow::active>("active"), column<&GraveKindRow::funeral_kind>("funeral_kind"));

Result<std::vector<GraveKindRow>> grave_kind_catalogue(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kGraveKindRow.select("FROM grave_kinds WHERE tenant_id = ?1 ORDER BY id"),
                    {tenant_id}, kGraveKindRow);
}

}  // namespace pelora::store::places
