#include "store/cases/case_event_insert.hpp"

namespace pelora::store {

Status insert_case_event(Connection& c, const CaseEventInsert& e) {
  auto inserted = execute(c,
                          "INSERT INTO case_events (tenant_id, case_id, logical_time, kind, payload_json, actor,"
                          " recorded_at, device_name, device_time) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                          {e.tenant_id, e.case_id, e.logical_time, e.kind, e.payload_json, e.actor, e.recorded_at,
                           e.device_name, e.device_time});
  if (!inserted) return std::unexpected(std::move(inserted.error()));
  return {};
}

CaseEventInsert case_event_row(std::string tenant_id, std::string case_id, std::int64_t logical_time,
                               const CaseEventPayload& event, std::string actor, std::string recorded_at,
                               std::optional<std::string> device_name, std::optional<std::string> device_time) {
  return {std::move(tenant_id),    std::move(case_id),         logical_time,
          std::string(event_kind(event)), write_case_event(event), std::move(actor),
          std::move(recorded_at), std::move(device_name),     std::move(device_time)};
}

}  // namespace pelora::store
