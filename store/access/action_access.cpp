#include "store/access/action_access.hpp"

#include <algorithm>
#include <array>

#include "store/appointments/appointment_reads.hpp"
#include "store/cases/case_records.hpp"
#include "store/tasks/task_rows.hpp"

namespace pelora::store {
namespace {

using domain::Area;

using OptPlace = std::optional<domain::Place>;

bool one_of(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool case_data_or_step(std::string_view kind) {
  return one_of(kind, {"update_case_data", "start_task", "complete_task", "skip_task", "reopen_task"});
}

bool task_by_id_kind(std::string_view kind) {
  return one_of(kind, {"assign_task", "finish_task", "resume_task", "drop_task", "send_prepared",
                       "set_task_appointment", "reschedule_task", "set_task_note", "edit_task"});
}

std::optional<std::string> branch_of(const domain::FieldValues* data, bool& has_key) {
  has_key = false;
  if (!data) return std::nullopt;
  auto it = data->find("case.branch");
  if (it == data->end()) return std::nullopt;
  has_key = true;
  if (const auto* id = it->second.as_ref()) return *id;
  return std::nullopt;
}

struct Check {
  Connection& c;
  std::string_view tenant;
  bool cooling_counts;
  GrantSets sets;

  Result<OptPlace> case_scope(std::string_view case_id, const Error& prepared) const {
    auto place = case_branch(c, tenant, case_id);
    if (!place) return std::unexpected(std::move(place.error()));
    if (!*place) return OptPlace{};
    if (cooling_counts && grants_allow(*sets.access, sets.visibility, seeing(Area::Kuehlung), **place)) return *place;
    if (grants_allow(*sets.access, sets.visibility, seeing(Area::Faelle), **place)) return *place;
    return std::unexpected(prepared);
  }

  Result<OptPlace> last_case(const ActionFacts& action) const {
    if (!action.case_id) return OptPlace{};
    return case_scope(*action.case_id, unknown_case(*action.case_id));
  }

  Result<OptPlace> own(const std::optional<std::string>& actor_id) const {
    auto place = own_place(c, tenant, actor_id.value_or(""));
    if (!place) return std::unexpected(std::move(place.error()));
    return OptPlace(std::move(*place));
  }

  // A request of a staff member is for that person, the task's assignees and
  // whoever may edit users at one of that person's places.
  Result<bool> request_person_passes(const TaskRecord& task, const std::optional<std::string>& actor_id) const {
    if (!task.request_person) return true;
    if (actor_id && (*task.request_person == *actor_id || std::find(task.assignee_ids.begin(), task.assignee_ids.end(),
                                                                    *actor_id) != task.assignee_ids.end()))
      return true;
    auto places = staff_places(c, tenant, *task.request_person);
    if (!places) return std::unexpected(std::move(places.error()));
    const auto need = domain::Requirement::area(Area::Benutzer, "bearbeiten");
    return std::any_of(places->begin(), places->end(),
                       [&](const domain::Place& p) { return grants_allow(*sets.access, sets.visibility, need, p); });
  }
};

}  // namespace

domain::Requirement action_requirement(std::string_view kind) {
  if (one_of(kind, {"assign_task", "assign_step", "add_task", "finish_task", "resume_task", "drop_task",
                    "send_prepared", "set_task_appointment", "reschedule_task", "set_task_note", "edit_task"}))
    return domain::Requirement::area(Area::Aufgaben, "eigene");
  if (one_of(kind, {"trash_case", "restore_case"})) return domain::Requirement::right(domain::Right::FaelleLoeschen);
  if (one_of(kind, {"add_deregistration", "edit_deregistration", "remove_deregistration", "mark_deregistration",
                    "undo_deregistration", "confirm_deregistration", "nothing_to_deregister"}))
    return domain::Requirement::area(Area::Abmeldungen, "bearbeiten");
  if (one_of(kind, {"set_appointment_seat", "set_flow_seat"}))
    return domain::Requirement::area(Area::TeamEinstellungen, "bearbeiten");
  return domain::Requirement::area(Area::Faelle, "bearbeiten");
}

Result<std::optional<domain::Place>> action_access(Connection& c, std::string_view tenant,
                                                   const std::optional<std::string>& actor_id,
                                                   const ActionFacts& action, const Actor& actor) {
  if (!actor.rights || !actor.access) return OptPlace{};
  const domain::Requirement need = action_requirement(action.kind);
  const Check check{c, tenant, case_data_or_step(action.kind), actor.sets()};
  const std::string_view kind = action.kind;

  if (kind == "create_case") {
    bool has_key = false;
    const auto branch = branch_of(action.data, has_key);
    auto place = place_of_case(c, tenant, action.case_id.value_or(""), branch);
    if (!place) return std::unexpected(std::move(place.error()));
    if (grants_allow(*actor.access, actor.sets().visibility, need, *place)) return OptPlace(std::move(*place));
    return std::unexpected(forbidden(need));
  }

  if (kind == "update_case_data") {
    if (!action.case_id) return OptPlace{};
    auto current = check.case_scope(*action.case_id, unknown_case(*action.case_id));
    if (!current || !*current) return current;
    bool has_key = false;
    const auto branch = branch_of(action.data, has_key);
    if (has_key) {
      auto moved = place_of_case(c, tenant, *action.case_id, branch);
      if (!moved) return std::unexpected(std::move(moved.error()));
      if (!grants_allow(*actor.access, actor.sets().visibility, need, *moved)) return std::unexpected(forbidden(need));
    }
    return current;
  }

  if (task_by_id_kind(kind) && action.task_id) {
    auto task = tasks::task_by_ref(c, tenant, TaskRef::Id{*action.task_id});
    // A task that cannot be found is left to the executor to report.
    if (!task || !*task) return OptPlace{};
    const Error prepared = unknown_task(*action.task_id);
    if ((*task)->case_id) return check.case_scope(*(*task)->case_id, prepared);
    if ((*task)->subject_kind == "invoice") {
      auto place = invoice_place(c, tenant, (*task)->subject_id);
      if (!place) return std::unexpected(std::move(place.error()));
      auto scoped = area_scope(actor.sets(), Area::Rechnungen, *place, prepared);
      if (!scoped) return std::unexpected(std::move(scoped.error()));
      return OptPlace(std::move(*scoped));
    }
    auto passes = check.request_person_passes(**task, actor_id);
    if (!passes) return std::unexpected(std::move(passes.error()));
    if (!*passes) return std::unexpected(prepared);
    auto place = task_place(c, tenant, TaskPlaceFacts{(*task)->id, (*task)->assignee_ids}, actor_id,
                            actor.visibility.has_value());
    if (!place) return std::unexpected(std::move(place.error()));
    auto scoped = area_scope(actor.sets(), Area::Aufgaben, *place, prepared);
    if (!scoped) return std::unexpected(std::move(scoped.error()));
    return OptPlace(std::move(*scoped));
  }

  if (kind == "add_task") {
    if (action.case_id) return check.last_case(action);
    if (action.vehicle_id) return OptPlace(domain::Place{});
    return check.own(actor_id);
  }

  if (kind == "book_appointment") {
    if (action.case_id) return check.last_case(action);
    return check.own(actor_id);
  }

  if (one_of(kind, {"edit_appointment", "set_appointment_seat", "set_appointment_extras", "cancel_appointment"})) {
    if (!action.appointment_id) return OptPlace{};
    auto found = read_appointment(c, tenant, *action.appointment_id);
    if (!found) return std::unexpected(std::move(found.error()));
    if (!*found) return OptPlace{};
    const Error prepared = unknown_appointment(*action.appointment_id);
    if ((*found)->case_id) return check.case_scope(*(*found)->case_id, prepared);
    auto place = appointment_place(c, tenant, (*found)->id, (*found)->staff, actor_id, actor.visibility.has_value());
    if (!place) return std::unexpected(std::move(place.error()));
    auto scoped = area_scope(actor.sets(), Area::Kalender, *place, prepared);
    if (!scoped) return std::unexpected(std::move(scoped.error()));
    return OptPlace(std::move(*scoped));
  }

  return check.last_case(action);
}

}  // namespace pelora::store
