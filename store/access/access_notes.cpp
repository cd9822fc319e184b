#include "store/access/access_notes.hpp"

#include "store/activity/activity_log_link.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {

Result<bool> note_access(Store& store, std::string_view tenant, const ActingPerson& person,
                         const std::optional<std::string>& device_name, const AccessNote& note) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto now = store.now_text();
  if (!now) return std::unexpected(std::move(now.error()));
  const std::string& when = note.device_time ? *note.device_time : *now;
  std::string way;
  if (note.details.is_object()) {
    if (const json::Value* w = note.details.find("way"); w && w->is_string()) way = w->as_string();
  }
  auto repeat = query_row(g->connection(),
                          "SELECT EXISTS (SELECT 1 FROM activity_log WHERE tenant_id = ?1 AND kind = ?2"
                          " AND actor_id = ?3 AND actor_name = ?4 AND target_id = ?5"
                          " AND COALESCE(json_extract(details_json, '$.way'), '') = ?6"
                          " AND ABS(julianday(COALESCE(device_time, at)) - julianday(?7)) <= ?8 / 1440.0)",
                          {tenant, "access", person.id, person.name, note.target_id, way, when,
                           kAccessNoteWindowMinutes},
                          col_flag);
  if (!repeat) return std::unexpected(std::move(repeat.error()));
  if (*repeat) return false;
  activity_log::Line line;
  line.tenant_id = std::string(tenant);
  line.at = *now;
  line.actor_id = person.id;
  line.actor_name = person.name;
  line.device_name = device_name;
  line.kind = "access";
  line.area = note.area;
  line.target_id = note.target_id;
  line.target_label = note.target_label;
  line.case_id = note.case_id;
  line.summary = note.summary;
  line.details_json = note.details.is_null() ? "{}" : json::to_text(note.details);
  line.device_time = note.device_time;
  if (auto w = activity_log::insert_line(g->connection(), line); !w) return std::unexpected(std::move(w.error()));
  return true;
}

constexpr auto kActivityLineRow =
    column_table(column<&ActivityLine::seq>("seq"), column<&ActivityLine::at>("at"),
                 column<&ActivityLine::device_time>("device_time"), column<&ActivityLine::actor_id>("actor_id"),
                 column<&ActivityLine::actor_name>("actor_name"), column<&ActivityLine::device_name>("device_name"),
                 column<&ActivityLine::kind>("kind"), column<&ActivityLine::area>("area"),
                 column<&ActivityLine::target_id>("target_id"), column<&ActivityLine::target_label>("target_label"),
                 column<&ActivityLine::case_id>("case_id"), column<&ActivityLine::summary>("summary"),
                 column<&ActivityLine::details_json>("details_json"));

Result<std::vector<ActivityLine>> access_notes(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kActivityLineRow.select(
                        "FROM activity_log WHERE tenant_id = ?1 AND kind = ?2 AND case_id = ?3 ORDER BY seq DESC"),
                    {tenant, "access", case_id}, kActivityLineRow);
}

Result<std::vector<TaskRecord>> right_requests(Store& store, std::string_view tenant, std::string_view person_id,
                                               std::string_view since) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kTaskRow.select("FROM tasks WHERE tenant_id = ?1 AND request_person = ?2 AND case_id IS NULL"
                                    " AND (status = 'open' OR julianday(closed_at) >= julianday(?3))"
                                    " ORDER BY created_at DESC, rowid DESC"),
                    {tenant, person_id, since}, kTaskRow);
}

}  // namespace pelora::store
