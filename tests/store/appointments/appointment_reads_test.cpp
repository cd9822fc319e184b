#include "store/appointments/appointment_reads.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using domain::Area;
using testing::CaseStoreTest;
using testing::ref_value;

class AppointmentReadsTest : public CaseStoreTest {
 protected:
  void add_appointment(const std::string& id, const std::string& case_id, const std::string& at,
                       const std::string& staff = "[]", const std::string& seats = "[]",
                       const std::optional<std::string>& branch = std::nullopt) {
    exec("INSERT INTO appointments (tenant_id, id, case_id, at, minutes, staff, created_at, seats, branch_id)"
         " VALUES ('t1', ?1, ?2, ?3, 30, ?4, 'x', ?5, ?6)",
         {id, case_id, at, staff, seats, branch});
  }
  std::vector<std::string> ids(const Result<std::vector<Appointment>>& r) {
    EXPECT_TRUE(r) << r.error().message();
    std::vector<std::string> out;
    if (r)
      for (const auto& a : *r) out.push_back(a.id);
    return out;
  }
};

TEST_F(AppointmentReadsTest, WindowsAndLists) {
  using V = std::vector<std::string>;
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}});
  add_case("trashed");
  exec("UPDATE cases SET trashed_at = 'x' WHERE id = 'trashed'");
  add_appointment("early", "", "2026-03-14T23:59:00Z");
  add_appointment("first", "c1", "2026-03-15T00:00:00Z", "[]", R"([{"id":1}])");
  add_appointment("last", "", "2026-04-01T23:59:00Z");
  add_appointment("late", "", "2026-04-02T00:00:00Z");
  add_appointment("gone", "c1", "2026-03-20T00:00:00Z");
  add_appointment("of-trash", "trashed", "2026-03-20T00:00:00Z", "[]", R"([{"id":1}])");
  exec("UPDATE appointments SET removed_at = 'x' WHERE id = 'gone'");
  EXPECT_EQ(ids(appointments_between(store(), kTenant, "2026-03-30T12:00:00Z", "2026-03-31T08:00:00Z")),
            (V{"first", "last"}));
  EXPECT_TRUE(ids(appointments_between(store(), kTenant, "not a time", "2026-03-31T08:00:00Z")).empty());
  EXPECT_EQ(ids(appointments_of_cases(store(), kTenant, {"c1", "trashed", "x"})), (V{"first", "of-trash"}));
  EXPECT_TRUE(ids(appointments_of_cases(store(), kTenant, {})).empty());
  EXPECT_EQ(ids(seated_appointments_from(store(), kTenant, "2026-01-01T00:00:00Z")), (V{"first"}));
  EXPECT_EQ(ids(case_appointments(store(), kTenant, "c1")), (V{"first"}));
  EXPECT_EQ(appointment_for_actor(store(), kTenant, "gone").value().removed_at, "x");
}

TEST_F(AppointmentReadsTest, ColumnsReadTypedAndInRange) {
  add_appointment("ap", "", "2026-03-15T00:00:00Z", R"(["p1"])",
                  R"([{"id":2,"activity_ids":[],"employments":[],"parts":[],"staff_id":"p1","origin":"hand",)"
                  R"("status":"by_hand"}])");
  exec(R"(UPDATE appointments SET rooms = '["r1","r2"]', before = 15, after = 20160, helpers = 2 WHERE id = 'ap')");
  auto a = read_appointment(c(), kTenant, "ap").value().value();
  EXPECT_EQ(a.rooms, (std::vector<std::string>{"r1", "r2"}));
  ASSERT_EQ(a.seats.size(), 1u);
  EXPECT_EQ(a.seats[0].id, 2u);
  EXPECT_EQ(a.seats[0].staff_id, "p1");
  EXPECT_EQ(std::tuple(a.minutes, a.before, a.after, a.helpers), std::tuple(30u, 15u, 20160u, 2u));

  // JSON that does not read is the empty list; a seat number out of range spoils the whole list.
  exec(R"(UPDATE appointments SET rooms = 'x', staff = '{}', seats = '[{"id":-1}]' WHERE id = 'ap')");
  a = read_appointment(c(), kTenant, "ap").value().value();
  EXPECT_TRUE(a.rooms.empty() && a.staff.empty() && a.seats.empty());

  for (const char* column : {"minutes", "before", "after", "helpers"}) {
    exec(std::string("UPDATE appointments SET ") + column + " = -1 WHERE id = 'ap'");
    auto read = read_appointment(c(), kTenant, "ap");
    ASSERT_FALSE(read) << column;
    EXPECT_EQ(read.error().sqlite_failure()->kind, SqliteFailure::Kind::OutOfRange) << column;
    exec(std::string("UPDATE appointments SET ") + column + " = 4294967296 WHERE id = 'ap'");
    EXPECT_FALSE(read_appointment(c(), kTenant, "ap")) << column;
    exec(std::string("UPDATE appointments SET ") + column + " = 30 WHERE id = 'ap'");
  }
}

TEST_F(AppointmentReadsTest, InvisibleAppointmentsReadAsMissing) {
  add_case("c1", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b1")}});
  add_case("c2", "2026-03-01T10:00:00Z", {{"case.branch", ref_value("b2")}});
  add_appointment("mine", "c1", "2026-03-15T00:00:00Z");
  add_appointment("theirs", "c2", "2026-03-15T00:00:00Z");
  add_appointment("free-b2", "", "2026-03-15T00:00:00Z", R"(["anna"])", "[]", std::string("b2"));
  sign_in_firm("anna", {{Area::Faelle, "sehen"}, {Area::Kalender, "sehen"}});
  EXPECT_TRUE(appointment_for_actor(store(), kTenant, "mine"));
  EXPECT_TRUE(appointment_for_actor(store(), kTenant, "free-b2")) << "on her own staff list";
  for (const char* id : {"theirs", "nope"})
    EXPECT_EQ(appointment_for_actor(store(), kTenant, id).error(), unknown_appointment(id)) << id;
  sign_in_firm("bert", {{Area::Faelle, "sehen"}, {Area::Kalender, "sehen"}});
  EXPECT_EQ(appointment_for_actor(store(), kTenant, "free-b2").error(), unknown_appointment("free-b2"));
  EXPECT_EQ(case_appointments(store(), kTenant, "c2").error(), unknown_case("c2"));
}

TEST_F(AppointmentReadsTest, TypesAndBusyBlocks) {
  exec("INSERT INTO appointment_types (tenant_id, key, name, minutes) VALUES ('t1', 'z', 'abholung', 30),"
       " ('t1', 'a', 'Trauerfeier', 60)");
  auto types = appointment_types(store(), kTenant).value();
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].key, "z");
  exec("INSERT INTO outside_busy (tenant_id, staff_id, blocks, change_seq) VALUES ('t1', 'a', '[]', 0),"
       " ('t1', 'b', '[[1,2],[3,4]]', 0), ('t1', 'c', 'x', 1)");
  EXPECT_EQ(outside_busy_blocks(store(), kTenant).value(),
            (std::vector<BusyBlocks>{{"b", {{1, 2}, {3, 4}}, 0}}));
}

TEST_F(AppointmentReadsTest, TypeAndProcessLengthsReadInRange) {
  exec("INSERT INTO appointment_types (tenant_id, key, name, minutes, before, after) VALUES"
       " ('t1', 'a', 'Abholung', 30, 0, 480)");
  exec("INSERT INTO flow_appointment_types (tenant_id, field, title, minutes, before, after) VALUES"
       " ('t1', 'ceremony.at', 'Feier', 45, NULL, 10), ('t1', 'burial.at', NULL, NULL, NULL, NULL)");
  EXPECT_EQ(appointment_types(store(), kTenant).value(),
            (std::vector<AppointmentType>{{"a", "Abholung", 30, 0, 480, "", false, true}}));
  EXPECT_EQ(flow_appointment_types(store(), kTenant).value(),
            (std::vector<FlowAppointmentType>{{"burial.at", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                               std::nullopt},
                                              {"ceremony.at", "Feier", std::nullopt, 45u, std::nullopt, 10u}}));

  const auto out_of_range = [](const auto& read) {
    return !read && read.error().sqlite_failure() &&
           read.error().sqlite_failure()->kind == SqliteFailure::Kind::OutOfRange;
  };
  for (const char* column : {"minutes", "before", "after"}) {
    for (const char* bad : {"-1", "4294967296"}) {
      exec(std::string("UPDATE appointment_types SET ") + column + " = " + bad);
      exec(std::string("UPDATE flow_appointment_types SET ") + column + " = " + bad + " WHERE field = 'burial.at'");
      EXPECT_TRUE(out_of_range(appointment_types(store(), kTenant))) << column << " " << bad;
      EXPECT_TRUE(out_of_range(flow_appointment_types(store(), kTenant))) << column << " " << bad;
    }
    exec(std::string("UPDATE appointment_types SET ") + column + " = 30");
    exec(std::string("UPDATE flow_appointment_types SET ") + column + " = NULL WHERE field = 'burial.at'");
  }
}

}  // namespace
}  // namespace pelora::store
