#include <gtest/gtest.h>

#include "store/mail/outbox.hpp"
#include "store/mail/recipients.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::mail {
namespace {

using testing::ok;

OutboxSend send(std::string id, std::string key) {
  OutboxSend s;
  s.id = std::move(id);
  s.task_id = "k1";
  s.recipient = "contact:angehoerige";
  s.next_attempt_at = "2026-05-01T10:00:00Z";
  s.idempotency_key = std::move(key);
  s.created_at = "2026-05-01T10:00:00Z";
  return s;
}

class Outbox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(23, false));
    ASSERT_TRUE(db_.run(
        "INSERT INTO outbox (tenant_id, id, task_id, purpose, channel, recipient, state, next_attempt_at, "
        "idempotency_key, requested_by, created_at) VALUES "
        "('t1', 'o1', 'k2', 'send', 'email', 'address:a@x.de,b@x.de,c@x.de', 'sent', 'x', 'op:op1', 'u1', "
        "'2026-05-01T09:30:00.5Z'), "
        "('t1', 'o2', 'k2', 'send', 'email', 'pool', 'pending', 'x', 'op:op2', 'u2', '2026-05-01T09:45:00Z'), "
        "('t1', 'o3', 'k2', 'send', 'email', 'address:d@x.de', 'held', 'x', 'op:op3', 'u1', "
        "'2026-05-01T09:50:00Z'), "
        "('t1', 'o4', 'k2', 'send', 'email', 'address:e@x.de', 'sent', 'x', 'op:op4', 'u1', "
        "'2026-05-01T08:59:59Z'), "
        "('t1', 'o5', 'k2', 'send', 'email', 'assignee', 'held', 'x', 'op:op5', 'u1', '2026-04-30T12:00:00Z'), "
        "('t1', 'o6', 'k2', 'send', 'email', 'admins', 'held', 'x', 'op:op6', 'u1', '2026-04-29T12:00:00Z'), "
        "('t1', 'o7', 'k3', 'reminder', 'email', 'assignee', 'pending', 'x', 'task:k3:r1', NULL, 'x'), "
        "('t1', 'o8', 'k3', 'escalation', 'email', 'admins', 'sent', 'x', 'task:k3:e1', NULL, 'x'), "
        "('t1', 'o9', 'k3', 'send', 'email', 'admins', 'failed', 'x', 'task:k3:send', NULL, 'x');"
        "INSERT INTO sync_ops (tenant_id, op_id, device_id, device_seq, result_json, applied_at) VALUES "
        "('t1', 'op3', 'd1', 1, '{}', 'x'), ('t1', 'op5', 'd2', 1, '{}', 'x'), ('t1', 'op3', 'd2', 2, '{}', 'x');"));
  }
  Store& store() { return db_.store(); }
  testing::TempStore db_;
};

TEST_F(Outbox, TheSendOfATaskIsPlannedOnceAndOnlyOnTheServer) {
  EXPECT_EQ(task_send_key("k1"), "task:k1:send");
  EXPECT_EQ(confirmed_send_key("op7"), "op:op7");
  EXPECT_EQ(insert_send(store(), "t1", send("n1", task_send_key("k1"))), true);
  EXPECT_EQ(insert_send(store(), "t1", send("n2", task_send_key("k1"))), false);
  EXPECT_EQ(query_row(db_.c(), "SELECT COUNT(*) FROM outbox WHERE task_id = 'k1'", {}, col_integer), 1);
  EXPECT_EQ(key_exists(store(), "t1", "task:k1:send"), true);
  EXPECT_EQ(send_in_progress(store(), "t1", "k1"), true);
  EXPECT_EQ(send_in_progress(store(), "t1", "k3"), false);  // failed

  EXPECT_EQ(cancel_reminders(store(), "t1", "k3"), 1);
  EXPECT_EQ(query_row(db_.c(), "SELECT state FROM outbox WHERE id = 'o8'", {}, col_text), "sent");

  testing::TempStore device;
  ASSERT_TRUE(device.open(24, true));
  EXPECT_EQ(insert_send(device.store(), "t1", send("n1", task_send_key("k1"))), false);
  EXPECT_EQ(query_row(device.c(), "SELECT COUNT(*) FROM outbox", {}, col_integer), 0);
}

TEST_F(Outbox, ConfirmedSendsCountHeldOnesOfTheDayAndRecipientsOfTheHour) {
  // o3 and o5 are held within the day; o3 was pushed by d1 (and by d2 too).
  EXPECT_EQ(ok(held_confirmed_sends(store(), "t1", "2026-05-01T10:00:00Z", "d1")), (HeldSends{2, 1}));
  EXPECT_EQ(ok(held_confirmed_sends(store(), "t1", "2026-05-01T10:00:00Z", "d2")), (HeldSends{2, 2}));
  struct Case {
    std::optional<std::string> person;
    std::int64_t recipients;
  };
  const Case cases[] = {{std::nullopt, 4}, {"u1", 3}, {"u2", 1}, {"u9", 0}};
  for (const Case& k : cases)
    EXPECT_EQ(hourly_recipients(store(), "t1", k.person, "2026-05-01T10:00:00Z"), k.recipients)
        << k.person.value_or("-");
}

TEST_F(Outbox, MailsKeepTheirFilesAndAMailWithoutIdIsNeverARepeat) {
  ASSERT_TRUE(execute_script(
      db_.c(),
      "INSERT INTO sent_mails (tenant_id, id, at, source, from_name, from_address, to_json, subject, body, state, "
      "actor_id, actor_name) VALUES ('t1', 'm1', 'x', 'rule', 'F', 'f@x', '[]', 's', 'b', 'sent', '', '');"
      "INSERT INTO sent_mail_files (tenant_id, mail_id, position, name, size, sha256, content_type) VALUES "
      "('t1', 'm1', 0, 'n', 1, 'sent1', 'application/pdf');"
      "INSERT INTO inbound_mails (tenant_id, id, received_at, from_address, from_name, to_address, subject, body, "
      "files, status, message_id) VALUES "
      "('t1', 'i1', '2026-04-28T10:00:00Z', 'a', 'A', 'fall@x', 's', 'b', "
      "'[{\"sha256\":\"in1\",\"thumb_sha256\":\"thumb1\"}]', 'open', '<m1@x>'), "
      "('t1', 'i2', '2026-04-01T10:00:00Z', 'a', 'A', 'fall@x', 's', 'b', 'kaputt raw1', 'open', '<alt@x>'), "
      "('t1', 'i3', '2026-04-30T10:00:00Z', 'a', 'A', 'fall@x', 's', 'b', '[]', 'open', '');"));
  EXPECT_EQ(sent_mail_names_file(store(), "t1", "sent1"), true);
  EXPECT_EQ(sent_mail_names_file(store(), "t1", "in1"), false);
  EXPECT_EQ(inbound_mail_names_file(store(), "t1", "thumb1"), true);
  EXPECT_EQ(inbound_mail_names_file(store(), "t1", "raw1"), true);
  EXPECT_EQ(inbound_mail_names_file(store(), "t1", "sent1"), false);

  struct Case {
    const char* to;
    const char* message_id;
    bool repeat;
  };
  const Case cases[] = {
      {"fall@x", "<m1@x>", true},
      {"other@x", "<m1@x>", false},
      {"fall@x", "<alt@x>", false},  // older than 7 days
      {"fall@x", "", false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(inbound_repeat(store(), "t1", k.to, k.message_id, "2026-05-01T10:00:00Z"), k.repeat)
        << k.to << k.message_id;
}

class Recipients : public testing::SuiteStore {
 protected:
  static void SetUpTestSuite() {
    testing::SuiteStore::SetUpTestSuite();
    auto seeded = execute_script(
        c(),
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, number, revision, clock, created_at, "
        "updated_at) VALUES ('t1', 'c1', 'sterbefall', 1, '2026-0001', 1, 0, 'x', 'x'), "
        "('t1', 'c2', 'sterbefall', 1, NULL, 1, 0, 'x', 'x');"
        "INSERT INTO tasks (tenant_id, id, case_id, name, automation, status, idempotency_key, created_at, rule_id, "
        "delivery) VALUES ('t1', 'k1', 'c1', 'a', 'auto', 'open', 'i1', 'x', 'r1', NULL), "
        "('t1', 'k2', 'c1', 'a', 'auto', 'open', 'i2', 'x', 'r2', 'queued'), "
        "('t1', 'k3', 'c1', 'a', 'auto', 'done', 'i3', 'x', 'r3', NULL), "
        "('t1', 'k4', 'c1', 'a', 'manual', 'open', 'i4', 'x', NULL, NULL);"
        "INSERT INTO task_types (tenant_id, id, key, name, kind, action_json, active, created_at) VALUES "
        "('t1', 'y1', 'mail', 'Mail', 'email', '{\"channel\":\"email\"}', 1, 'x'), "
        "('t1', 'y2', 'alt', 'Alt', 'email', NULL, 0, 'x');"
        "INSERT INTO locations (tenant_id, id, name, kind, created_at, emails, phones, active) VALUES "
        "('t1', 'l1', 'Friedhof', 'friedhof', 'x', '[{\"value\":\"f@x.de\"},{\"value\":\"g@x.de\",\"label\":"
        "\"Büro\"}]', '[{\"value\":\"0301\"}]', 1), "
        "('t1', 'l2', 'Werkstatt', 'werkstatt', 'x', 'kaputt', 'auch kaputt', 0);"
        "INSERT INTO vehicles (tenant_id, id, name, plate, created_at, workshop_id) VALUES "
        "('t1', 'v1', 'Wagen', 'B-1', 'x', 'l2'), ('t1', 'v2', 'Wagen 2', 'B-2', 'x', NULL);"
        "INSERT INTO parish_offices (tenant_id, id, name, email, phone, created_at) VALUES "
        "('t1', 'p1', 'Pfarramt', 'p@x.de', NULL, 'x'), ('t1', 'p2', 'Pfarramt 2', NULL, '0302', 'x');"
        "INSERT INTO companies (tenant_id, id, name, created_at, email, phone) VALUES "
        "('t1', 'f9', 'Firma', 'x', 'firma@x.de', '0309');"
        "INSERT INTO branches (tenant_id, id, name, created_at, email, phone, company_id) VALUES "
        "('t1', 'b1', 'Eigene', 'x', 'b1@x.de', '0401', 'f9'), ('t1', 'b2', 'Leer', 'x', '  ', '', 'f9'), "
        "('t1', 'b3', 'Ohne', 'x', '', '', 'f8');"
        "INSERT INTO cemetery_offices (tenant_id, id, name, mode, request_to, recipients, active, created_at) "
        "VALUES ('t1', 'o1', 'Friedhofsamt', 'email', '[]', '[]', 1, 'x');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
};

TEST_F(Recipients, TasksTaskTypesAndCaseNumbers) {
  using Nested = std::optional<std::optional<std::string>>;
  EXPECT_EQ(ok(task_rule(store(), "t1", "k1")), Nested(std::optional<std::string>("r1")));
  EXPECT_EQ(ok(task_rule(store(), "t1", "k4")), Nested(std::optional<std::string>()));
  EXPECT_EQ(ok(task_rule(store(), "t1", "k9")), Nested());
  EXPECT_EQ(ok(open_rule_tasks(store(), "t1", "c1")), (std::vector<RuleTask>{{"k1", "r1"}}));
  EXPECT_EQ(ok(active_task_type(store(), "t1", "mail")),
            std::optional(TaskTypeAction{"email", "{\"channel\":\"email\"}"}));
  EXPECT_EQ(ok(active_task_type(store(), "t1", "alt")), std::optional<TaskTypeAction>());
  EXPECT_EQ(ok(case_number(store(), "t1", "c1")), Nested(std::optional<std::string>("2026-0001")));
  EXPECT_EQ(ok(case_number(store(), "t1", "c2")), Nested(std::optional<std::string>()));
  EXPECT_EQ(ok(case_number(store(), "t1", "c9")), Nested());
}

TEST_F(Recipients, AddressesReadLenientlyAndBranchesFallBackToTheirFirm) {
  struct Case {
    const char* what;
    Result<std::optional<Recipient>> got;
    std::optional<Recipient> want;
  };
  const Case cases[] = {
      {"place", recipient_place(store(), "t1", "l1"), Recipient{"Friedhof", {"f@x.de", "g@x.de"}, "0301", true}},
      {"damaged place", recipient_place(store(), "t1", "l2"), Recipient{"Werkstatt", {}, std::nullopt, false}},
      {"workshop", vehicle_workshop(store(), "t1", "v1"), Recipient{"Werkstatt", {}, std::nullopt, false}},
      {"no workshop", vehicle_workshop(store(), "t1", "v2"), std::nullopt},
      {"parish", recipient_parish_office(store(), "t1", "p1"), Recipient{"Pfarramt", {"p@x.de"}, std::nullopt, true}},
      {"parish without mail", recipient_parish_office(store(), "t1", "p2"), Recipient{"Pfarramt 2", {}, "0302", true}},
      {"own branch", recipient_branch(store(), "t1", "b1"), Recipient{"Eigene", {"b1@x.de"}, "0401", true}},
      {"blank branch", recipient_branch(store(), "t1", "b2"), Recipient{"Leer", {"firma@x.de"}, "0309", true}},
      {"branch of no firm", recipient_branch(store(), "t1", "b3"), Recipient{"Ohne", {}, std::nullopt, true}},
      {"unknown branch", recipient_branch(store(), "t1", "b9"), std::nullopt},
  };
  for (const Case& k : cases) {
    ASSERT_TRUE(k.got) << k.what << ": " << k.got.error().debug();
    EXPECT_EQ(*k.got, k.want) << k.what;
  }
  EXPECT_EQ(ok(task_recipient_place(store(), "t1", "l2")),
            std::optional(TaskRecipientPlace{"Werkstatt", "kaputt", std::nullopt, false}));
  EXPECT_EQ(ok(place_emails(store(), "t1", "l2")), std::optional<std::string>("kaputt"));
  EXPECT_EQ(recipient_place(store(), "t2", "l1").error().code(), ErrorCode::TenantMismatch);
}

TEST_F(Recipients, CemeteryOfficesAndBranchesWhole) {
  EXPECT_EQ(ok(cemetery_office(store(), "t1", "o1")).name, "Friedhofsamt");
  EXPECT_EQ(cemetery_office(store(), "t1", "o9").error().message(), "unknown cemetery office `o9`");
  EXPECT_EQ(ok(branch(store(), "t1", "b2")).value().company_id, "f9");
  EXPECT_EQ(ok(branch(store(), "t1", "b9")), std::nullopt);
  std::vector<std::string> names;
  const auto list = ok(all_branches(store(), "t1"));
  for (const auto& b : list) names.push_back(b.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Eigene", "Leer", "Ohne"}));
  EXPECT_EQ(all_branches(store(), "t2").error().code(), ErrorCode::TenantMismatch);
}

}  // namespace
}  // namespace pelora::store::mail
