#pragma once

// The grants of any person of the tenant, built from their roles: what the
// store needs to tell whether someone other than the acting person may see a
// case (the people offered as step assignees). Roles are kept by the server
// and only read here.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/rights/rights.hpp"
#include "store/db/store.hpp"
#include "support/time/date_time.hpp"

namespace pelora::store {

// The calendar date (YYYY-MM-DD) of the moment one day before `now`, in UTC:
// an Aushilfe's tasks closed on or after it and appointments from it on still
// bring their case into the Aushilfe's cases.
std::string helper_since(time::Instant now);

// What a person's grants are built from: their `staff` row.
struct PersonRoles {
  std::string id;
  std::vector<std::string> roles;  // role ids
  std::string company_id;
  std::vector<std::string> branch_ids;  // empty: every branch of the person's firm
  bool helper = false;
  bool operator==(const PersonRoles&) const = default;
};

// Every person of the tenant, ordered by id.
Result<std::vector<PersonRoles>> people_roles(Connection& c, std::string_view tenant);

// The tenant's roles and branches, read once, from which the grants of any of
// its people are built.
class RoleBook {
 public:
  static Result<RoleBook> load(Connection& c, std::string_view tenant);

  // A person who holds the owner role has full access; an Aushilfe has the
  // helper's fixed grants over their cases (read with `since`, see
  // `helper_since`); anyone else the grants of their roles, each reaching as
  // far as the role says. Role ids without a role give nothing.
  Result<domain::Access> access_of(Connection& c, std::string_view tenant, const PersonRoles& person,
                                   std::string_view since) const;

 private:
  struct Role {
    std::optional<std::string> key;
    domain::Rights rights;
  };
  std::map<std::string, Role, std::less<>> roles_;
  std::map<std::string, std::vector<std::string>, std::less<>> firm_branches_;  // firm id to its branch ids
};

// The grants of one person; absent when there is no such person. An
// Aushilfe's recent work is dated by the store's clock.
Result<std::optional<domain::Access>> person_access(const Tenant& t, std::string_view person_id);

// The ids of the people who may see the case at `place` (`faelle` at its
// lowest level there; an Aushilfe only when it is one of their cases).
Result<std::vector<std::string>> people_seeing_case(const Tenant& t, std::string_view case_id,
                                                    const domain::Place& place);

}  // namespace pelora::store
