#pragma once

// What a shared device reads to narrow its data at rest to the sight of the
// person at the device, to tell whether a holder keeps rows of their own
// beyond the shared floor, and to know which ids the device holds when
// master data is applied. Each read is guarded by the tenant and binds the
// tenant id first; deciding what to keep is the caller's.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::sight {

// A task without case.
struct FreeTask {
  std::string id;
  std::string subject_kind;
  std::optional<std::string> subject_id;
  std::optional<std::string> branch_id;
  std::optional<std::string> company_id;
  // Person ids; a stored list that does not read is nobody (and is logged).
  std::vector<std::string> assignee_ids;
  bool has_request_person = false;
  bool operator==(const FreeTask&) const = default;
};
Result<std::vector<FreeTask>> free_tasks(Store& store, std::string_view tenant);

// An appointment without case (`case_id` is the empty text).
struct FreeAppointment {
  std::string id;
  std::optional<std::string> branch_id;
  std::optional<std::string> company_id;
  std::string staff_json;  // JSON list of staff ids, as stored
  bool operator==(const FreeAppointment&) const = default;
};
Result<std::vector<FreeAppointment>> free_appointments(Store& store, std::string_view tenant);

// An absence that carries more than a plain "abwesend": another kind, a
// note, a deputy, a requester, a pending or made decision, or a state other
// than requested or approved.
struct DetailedAbsence {
  std::string id;
  std::string staff_id;
  std::optional<std::string> waiting_for;
  std::optional<std::string> decided_by;
  std::string state;
  bool operator==(const DetailedAbsence&) const = default;
};
Result<std::vector<DetailedAbsence>> absences_with_details(Store& store, std::string_view tenant);

// The cases that have deregistrations, refused cases left out; each once.
Result<std::vector<std::string>> cases_with_deregistrations(Store& store, std::string_view tenant);
Result<bool> any_deregistration(Store& store, std::string_view tenant);

// (id, firm) of every invoice and of every offer.
struct IdAndFirm {
  std::string id;
  std::string company_id;
  bool operator==(const IdAndFirm&) const = default;
};
// (id, JSON list of firm ids as stored) of every customer.
Result<std::vector<IdAndFirm>> customers_by_firms(Store& store, std::string_view tenant);

// For the holder check of `person_id`: the staff ids of the detailed
// absences (another kind than "abwesend", a note or a deputy) in which the
// person is the absent one, the one waited for or the one who decided.
Result<std::vector<std::string>> absences_involving(Store& store, std::string_view tenant, std::string_view person_id);

// (branch, firm) of the person's tasks without case that are not about an
// invoice and name the person among their assignees.
struct BranchAndFirm {
  std::optional<std::string> branch_id;
  std::optional<std::string> company_id;
  bool operator==(const BranchAndFirm&) const = default;
};
Result<std::vector<BranchAndFirm>> own_free_tasks(Store& store, std::string_view tenant, std::string_view person_id);
// Whether a task without case asks a person for something.
Result<bool> free_task_with_request(Store& store, std::string_view tenant);

// Every case id, every id of an appointment without case and every masked
// mark id the device holds, each once.
Result<std::vector<std::string>> ids_held(Store& store, std::string_view tenant);

}  // namespace pelora::store::sight
