#include "store/mail/recipients.hpp"

#include "store/codec/columns/place_columns.hpp"
#include "store/db/tenant_guard.hpp"

namespace pelora::store::mail {
namespace {

std::vector<std::string> addresses_of(std::string_view emails) {
  std::vector<std::string> out;
  for (ContactEntry& e : contacts_of(emails)) out.push_back(std::move(e.value));
  return out;
}

std::optional<std::string> first_phone(std::string_view phones) {
  auto list = contacts_of(phones);
  if (list.empty()) return std::nullopt;
  return std::move(list.front().value);
}

bool blank(std::string_view s) {
  return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// name, emails, phones, active of a place.
Result<Recipient> map_place(const Row& r) {
  Columns k(r);
  Recipient p{k.text(0), {}, std::nullopt, true};
  std::string emails = k.text(1);
  std::string phones = k.text(2);
  p.active = k.flag(3);
  p.addresses = addresses_of(emails);
  p.phone = first_phone(phones);
  return k.done(std::move(p));
}

}  // namespace

Result<std::optional<std::optional<std::string>>> task_rule(Store& store, std::string_view tenant,
                                                            std::string_view task_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT rule_id FROM tasks WHERE tenant_id = ?1 AND id = ?2", {tenant, task_id},
                              col_optional_text);
  });
}

Result<std::vector<RuleTask>> open_rule_tasks(Store& store, std::string_view tenant, std::string_view case_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      "SELECT id, rule_id FROM tasks WHERE tenant_id = ?1 AND case_id = ?2 AND rule_id IS NOT NULL "
                      "AND status = 'open' AND delivery IS NULL ORDER BY rowid",
                      {tenant, case_id}, [](const Row& r) -> Result<RuleTask> {
                        Columns k(r);
                        RuleTask t{k.text(0), k.text(1)};
                        return k.done(std::move(t));
                      });
  });
}

Result<std::optional<TaskTypeAction>> active_task_type(Store& store, std::string_view tenant, std::string_view key) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c,
                              "SELECT kind, action_json FROM task_types WHERE tenant_id = ?1 AND key = ?2 "
                              "AND active = 1 ORDER BY rowid LIMIT 1",
                              {tenant, key}, [](const Row& r) -> Result<TaskTypeAction> {
                                Columns k(r);
                                TaskTypeAction t{k.text(0), k.optional_text(1)};
                                return k.done(std::move(t));
                              });
  });
}

Result<std::optional<std::optional<std::string>>> case_number(Store& store, std::string_view tenant,
                                                              std::string_view case_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT number FROM cases WHERE tenant_id = ?1 AND id = ?2", {tenant, case_id},
                              col_optional_text);
  });
}

Result<std::optional<Recipient>> recipient_place(Store& store, std::string_view tenant, std::string_view place_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT name, emails, phones, active FROM locations WHERE tenant_id = ?1 AND id = ?2",
                              {tenant, place_id}, map_place);
  });
}

Result<std::optional<Recipient>> vehicle_workshop(Store& store, std::string_view tenant, std::string_view vehicle_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c,
                              "SELECT l.name, l.emails, l.phones, l.active FROM vehicles v JOIN locations l "
                              "ON l.tenant_id = v.tenant_id AND l.id = v.workshop_id "
                              "WHERE v.tenant_id = ?1 AND v.id = ?2",
                              {tenant, vehicle_id}, map_place);
  });
}

Result<std::optional<Recipient>> recipient_parish_office(Store& store, std::string_view tenant,
                                                         std::string_view office_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT name, email, phone FROM parish_offices WHERE tenant_id = ?1 AND id = ?2",
                              {tenant, office_id}, [](const Row& r) -> Result<Recipient> {
                                Columns k(r);
                                Recipient p{k.text(0), {}, std::nullopt, true};
                                if (auto email = k.optional_text(1)) p.addresses.push_back(std::move(*email));
                                p.phone = k.optional_text(2);
                                return k.done(std::move(p));
                              });
  });
}

Result<std::optional<Recipient>> recipient_branch(Store& store, std::string_view tenant, std::string_view branch_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c,
                              "SELECT b.name, b.email, c.email, b.phone, c.phone FROM branches b "
                              "LEFT JOIN companies c ON c.tenant_id = b.tenant_id AND c.id = b.company_id "
                              "WHERE b.tenant_id = ?1 AND b.id = ?2",
                              {tenant, branch_id}, [](const Row& r) -> Result<Recipient> {
                                Columns k(r);
                                Recipient p{k.text(0), {}, std::nullopt, true};
                                std::string own_mail = k.text(1);
                                std::optional<std::string> firm_mail = k.optional_text(2);
                                std::string own_phone = k.text(3);
                                std::optional<std::string> firm_phone = k.optional_text(4);
                                if (!blank(own_mail))
                                  p.addresses.push_back(std::move(own_mail));
                                else if (firm_mail && !blank(*firm_mail))
                                  p.addresses.push_back(std::move(*firm_mail));
                                if (!blank(own_phone))
                                  p.phone = std::move(own_phone);
                                else if (firm_phone && !blank(*firm_phone))
                                  p.phone = std::move(*firm_phone);
                                return k.done(std::move(p));
                              });
  });
}

Result<cemetery::Administration> cemetery_office(Store& store, std::string_view tenant, std::string_view office_id) {
  auto office = cemetery::administration(store, tenant, office_id);
  if (!office) return std::unexpected(std::move(office.error()));
  if (!*office) return std::unexpected(Error::make<ErrorCode::UnknownCemeteryOffice>(std::string(office_id)));
  return std::move(**office);
}

Result<std::optional<branches::BranchRecord>> branch(Store& store, std::string_view tenant,
                                                     std::string_view branch_id) {
  return branches::branch(store, tenant, branch_id);
}

Result<std::vector<branches::BranchRecord>> all_branches(Store& store, std::string_view tenant) {
  return branches::all(store, tenant);
}

Result<std::optional<TaskRecipientPlace>> task_recipient_place(Store& store, std::string_view tenant,
                                                               std::string_view place_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT name, emails, phones, active FROM locations WHERE tenant_id = ?1 AND id = ?2",
                              {tenant, place_id}, [](const Row& r) -> Result<TaskRecipientPlace> {
                                Columns k(r);
                                TaskRecipientPlace p{k.text(0), k.text(1), std::nullopt, true};
                                std::string phones = k.text(2);
                                p.active = k.flag(3);
                                p.phone = first_phone(phones);
                                return k.done(std::move(p));
                              });
  });
}

Result<std::optional<std::string>> place_emails(Store& store, std::string_view tenant, std::string_view place_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT emails FROM locations WHERE tenant_id = ?1 AND id = ?2", {tenant, place_id},
                              col_text);
  });
}

}  // namespace pelora::store::mail
