#pragma once

// The building blocks of every access check in the store: the acting person,
// the place a record belongs to, the lookups that find it, and the tests that
// hide what a person may not see. A record the person may not see is reported
// exactly like a missing one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/rights/requirement.hpp"
#include "domain/rights/rights.hpp"
#include "store/db/store.hpp"

namespace pelora::store {


// The grant sets of the person a store operation acts for. Absent sets do
// not narrow anything; a store without an access set is unrestricted.
struct GrantSets {
  const domain::Access* access = nullptr;
  const domain::Access* visibility = nullptr;
};

// The grant sets of the store's signed-in person.
GrantSets grant_sets_of(const Store& store);

// The acting person while one action is executed.
struct Actor {
  // Role rights; absent is a system actor that meets every requirement.
  std::optional<domain::Rights> rights;
  std::optional<domain::Access> access;
  std::optional<domain::Access> visibility;
  // The place of the record the running action concerns.
  std::optional<domain::Place> place;
  std::optional<domain::Requirement> requirement;
  std::string id;
  std::string name;

  GrantSets sets() const { return {access ? &*access : nullptr, visibility ? &*visibility : nullptr}; }
  // Nothing, or `Forbidden` carrying the requirement that is not met.
  Status ensure(const domain::Requirement& requirement) const;
};

// `Forbidden` with the German description of the requirement.
Error forbidden(const domain::Requirement& requirement);
Error unknown_case(std::string_view id);
Error unknown_task(std::string_view id);
Error unknown_appointment(std::string_view id);

// The requirement of an area at its lowest level, e.g. `faelle` at "sehen".
domain::Requirement seeing(domain::Area area);

// The access set allows the requirement at the place, and so does the
// visibility set when there is one.
bool grants_allow(const domain::Access& access, const domain::Access* visibility,
                  const domain::Requirement& requirement, const domain::Place& place);
// The place when the area at its lowest level is allowed there, else the
// prepared error (a record's not-found error).
Result<domain::Place> area_scope(GrantSets sets, domain::Area area, const domain::Place& place, Error prepared);

// Where a case belongs: its fixed firm when that firm exists, else the firm
// of the given branch, else the first active firm; the branch as given.
Result<domain::Place> place_of_case(Connection& c, std::string_view tenant, std::string_view case_id,
                            const std::optional<std::string>& branch_id);
// Absent when there is no such case; else the case's place, its branch read
// from the field "case.branch".
Result<std::optional<domain::Place>> case_branch(Connection& c, std::string_view tenant, std::string_view case_id);

// The tables whose rows carry their own branch and firm.
enum class PlacedTable { Tasks, Appointments };
Result<domain::Place> scope_of_row(Connection& c, std::string_view tenant, PlacedTable table, std::string_view id);
Result<domain::Place> place_of_ids(Connection& c, std::string_view tenant, const std::optional<std::string>& branch_id,
                           const std::optional<std::string>& company_id);
Result<std::optional<std::string>> invoice_company(Connection& c, std::string_view tenant,
                                                   std::string_view invoice_id);
Result<domain::Place> invoice_place(Connection& c, std::string_view tenant, const std::optional<std::string>& invoice_id);

struct StaffScope {
  std::optional<std::string> branch_id;  // only when the person has exactly one branch
  std::optional<std::string> company_id;
};
Result<StaffScope> staff_scope(Connection& c, std::string_view tenant, std::string_view staff_id);
// The person's own place: their single branch, or only their firm.
Result<domain::Place> own_place(Connection& c, std::string_view tenant, std::string_view staff_id);
Result<std::vector<domain::Place>> staff_places(Connection& c, std::string_view tenant, std::string_view staff_id);

// The facts of a task that decide its place.
struct TaskPlaceFacts {
  std::string id;
  std::vector<std::string> assignee_ids;
};
// The empty place for the acting person's own task (without a visibility
// set), else the task row's own place.
Result<domain::Place> task_place(Connection& c, std::string_view tenant, const TaskPlaceFacts& task,
                         const std::optional<std::string>& actor_id, bool has_visibility);
// The same for an appointment without case, by its staff list.
Result<domain::Place> appointment_place(Connection& c, std::string_view tenant, std::string_view appointment_id,
                                const std::vector<std::string>& staff, const std::optional<std::string>& actor_id,
                                bool has_visibility);

// Whether the grant sets let a person see the case.
Result<bool> case_visible(Connection& c, std::string_view tenant, GrantSets sets, std::string_view case_id);

// Passes when the store's person has no access set. Otherwise the case must
// exist and, through the first of `areas` that both sets allow at the case's
// place, both sets must admit the case id; else `UnknownCase`, so that a case
// the person may not see reads as a missing one. Runs after the tenant guard.
Status check_case_access(const Tenant& tenant, std::string_view case_id,
                         std::initializer_list<domain::Area> areas = {domain::Area::Faelle});

// Whether the store's person may see a case-less appointment.
Result<bool> may_see_appointment(Store& store, std::string_view tenant, std::string_view appointment_id,
                                 const std::vector<std::string>& staff);

}  // namespace pelora::store
