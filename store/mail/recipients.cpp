#include "store/mail/recipients.hpp"

#include "store/codec/columns/place_columns.hpp"
#include "store/db/column_table.hpp"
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

constexpr auto kPlaceRecipient =
    column_table(column<&Recipient::name>("name"), column<&Recipient::addresses, addresses_of>("emails"),
                 column<&Recipient::phone, first_phone>("phones"), column<&Recipient::active>("active"));

std::vector<std::string> address_list(std::optional<std::string> email) {
  if (!email) return {};
  return {std::move(*email)};
}

constexpr auto kParishOfficeRecipient =
    column_table(column<&Recipient::name>("name"), column<&Recipient::addresses, address_list>("email"),
                 column<&Recipient::phone>("phone"));

// A branch's own address and phone, else its firm's.
struct BranchContacts {
  std::string name;
  std::string own_mail;
  std::optional<std::string> firm_mail;
  std::string own_phone;
  std::optional<std::string> firm_phone;
};
constexpr auto kBranchContacts =
    column_table(column<&BranchContacts::name>("b.name"), column<&BranchContacts::own_mail>("b.email"),
                 column<&BranchContacts::firm_mail>("c.email"), column<&BranchContacts::own_phone>("b.phone"),
                 column<&BranchContacts::firm_phone>("c.phone"));

Recipient branch_recipient(BranchContacts b) {
  Recipient p{std::move(b.name), {}, std::nullopt, true};
  if (!blank(b.own_mail))
    p.addresses.push_back(std::move(b.own_mail));
  else if (b.firm_mail && !blank(*b.firm_mail))
    p.addresses.push_back(std::move(*b.firm_mail));
  if (!blank(b.own_phone))
    p.phone = std::move(b.own_phone);
  else if (b.firm_phone && !blank(*b.firm_phone))
    p.phone = std::move(*b.firm_phone);
  return p;
}

constexpr auto kTaskTypeAction =
    column_table(column<&TaskTypeAction::kind>("kind"), column<&TaskTypeAction::action_json>("action_json"));

constexpr auto kTaskRecipientPlace = column_table(
    column<&TaskRecipientPlace::name>("name"), column<&TaskRecipientPlace::emails_json>("emails"),
    column<&TaskRecipientPlace::phone, first_phone>("phones"), column<&TaskRecipientPlace::active>("active"));

}  // namespace

Result<std::optional<std::optional<std::string>>> task_rule(Store& store, std::string_view tenant,
                                                            std::string_view task_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT rule_id FROM tasks WHERE tenant_id = ?1 AND id = ?2", {tenant, task_id},
                              col_optional_text);
  });
}

constexpr auto kRuleTaskRow = column_table(column<&RuleTask::id>("id"), column<&RuleTask::rule_id>("rule_id"));

Result<std::vector<RuleTask>> open_rule_tasks(Store& store, std::string_view tenant, std::string_view case_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_rows(c,
                      kRuleTaskRow.select("FROM tasks WHERE tenant_id = ?1 AND case_id = ?2 AND rule_id IS NOT NULL "
                                          "AND status = 'open' AND delivery IS NULL ORDER BY rowid"),
                      {tenant, case_id}, kRuleTaskRow);
  });
}

Result<std::optional<TaskTypeAction>> active_task_type(Store& store, std::string_view tenant, std::string_view key) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(
        c,
        kTaskTypeAction.select(
            "FROM task_types WHERE tenant_id = ?1 AND key = ?2 AND active = 1 ORDER BY rowid LIMIT 1"),
        {tenant, key}, kTaskTypeAction);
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
    return query_optional_row(c, kPlaceRecipient.select("FROM locations WHERE tenant_id = ?1 AND id = ?2"),
                              {tenant, place_id}, kPlaceRecipient);
  });
}

Result<std::optional<Recipient>> vehicle_workshop(Store& store, std::string_view tenant, std::string_view vehicle_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c,
                              kPlaceRecipient.select("FROM locations WHERE tenant_id = ?1 AND id = (SELECT workshop_id "
                                                     "FROM vehicles WHERE tenant_id = ?1 AND id = ?2)"),
                              {tenant, vehicle_id}, kPlaceRecipient);
  });
}

Result<std::optional<Recipient>> recipient_parish_office(Store& store, std::string_view tenant,
                                                         std::string_view office_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, kParishOfficeRecipient.select("FROM parish_offices WHERE tenant_id = ?1 AND id = ?2"),
                              {tenant, office_id}, kParishOfficeRecipient);
  });
}

Result<std::optional<Recipient>> recipient_branch(Store& store, std::string_view tenant, std::string_view branch_id) {
  return guarded(store, tenant, [&](Connection& c) {
    auto row = query_optional_row(c,
                                  kBranchContacts.select("FROM branches b LEFT JOIN companies c ON c.tenant_id = "
                                                         "b.tenant_id AND c.id = b.company_id "
                                                         "WHERE b.tenant_id = ?1 AND b.id = ?2"),
                                  {tenant, branch_id}, kBranchContacts);
    if (!row) return Result<std::optional<Recipient>>(std::unexpected(std::move(row.error())));
    if (!*row) return Result<std::optional<Recipient>>(std::nullopt);
    return Result<std::optional<Recipient>>(branch_recipient(std::move(**row)));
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
    return query_optional_row(c, kTaskRecipientPlace.select("FROM locations WHERE tenant_id = ?1 AND id = ?2"),
                              {tenant, place_id}, kTaskRecipientPlace);
  });
}

Result<std::optional<std::string>> place_emails(Store& store, std::string_view tenant, std::string_view place_id) {
  return guarded(store, tenant, [&](Connection& c) {
    return query_optional_row(c, "SELECT emails FROM locations WHERE tenant_id = ?1 AND id = ?2", {tenant, place_id},
                              col_text);
  });
}

}  // namespace pelora::store::mail
