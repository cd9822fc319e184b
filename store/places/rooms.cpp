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

Result<std::vector<Room>> rooms(Store& store, std::string_view tenant_id) {
  auto g = store.guard(tenant_id);
  if (!g) return std::unexpected(std::move(g.error()));
  auto list = query_rows(g->connection(),
                         "SELECT id, kind, branch_id, location_id, name, places, active, layout, first_number, "
                         "position, tab, company_ids, page_row, page_column, after_coffining FROM rooms "
                         "WHERE tenant_id = ?1",
                         {tenant_id}, [](const Row& r) -> Result<Room> {
                           Columns k(r);
                           Room room;
                           room.id = k.text(0);
                           room.kind = room_kind_of(k.text(1));
                           room.branch_id = k.optional_text(2);
                           room.location_id = k.optional_text(3);
                           room.name = k.text(4);
                           room.places = k.u32(5);
                           room.active = k.flag(6);
                           room.layout = room_layout_of(k.optional_text(7));
                           room.first_number = k.u32(8);
                           room.position = k.optional_integer(9);
                           room.tab = k.optional_text(10);
                           room.company_ids = text_list_of(k.text(11));
                           auto page_row = k.optional_u32(12);
                           auto page_column = k.optional_u32(13);
                           if (page_row && page_column) room.page_cell = PageCell{*page_row, *page_column};
                           room.after_coffining = k.optional_text(14);
                           return k.done(std::move(room));
                         });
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
