#include "store/staff/staff_rows.hpp"

#include <gtest/gtest.h>

#include "store/codec/text_list.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::staff {
namespace {

class StaffRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(9));
    ASSERT_TRUE(store_->enrol("t1", "server", false));
    auto seeded = execute_script(
        c(),
        "INSERT INTO staff (tenant_id, id, name, active, activities, branch_ids, task_types, employment, shift_plan) "
        "VALUES ('t1', 's2', 'Berta', 0, 'kaputt', '[\"b1\"]', '[\"anruf\"]', 'reserve', 'kaputt'), "
        "('t1', 's1', 'Anna', 1, '[\"a1\",\"a2\"]', '{}', '[]', 'Aushilfe', '{}'), "
        "('t2', 's3', 'Carl', 1, '[]', '[]', '[]', 'fest', '{}');"
        "INSERT INTO leave_entitlements (tenant_id, staff_id, year, days, carry_over, carry_auto) VALUES "
        "('t1', 's1', 2027, 30, 0, 1), ('t1', 's1', 2026, 28, 3, 0), ('t2', 's3', 2026, 1, 1, 1);"
        "INSERT INTO activities (tenant_id, id, key, name, active, created_at) VALUES "
        "('t1', 'a2', 'tragen', 'tragen', 1, 'x'), ('t1', 'a1', 'fahren', 'Fahren', 0, 'x');"
        "INSERT INTO staffing_groups (tenant_id, id, name, min_present, members) VALUES "
        "('t1', 'g2', 'Fahrer', 2, '[\"s1\"]'), ('t1', 'g1', 'Fahrer', 1, 'x');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
  Connection& c() { return store_.c(); }

  testing::TempStore store_;
};

TEST(StaffColumns, WordsAndIdListsReadLeniently) {
  struct Emp {
    const char* stored;
    domain::StaffEmployment kind;
  };
  for (const Emp& e : {Emp{"fest", domain::StaffEmployment::Fest}, Emp{"aushilfe", domain::StaffEmployment::Aushilfe},
                       Emp{"reserve", domain::StaffEmployment::Reserve}, Emp{"Reserve", domain::StaffEmployment::Fest},
                       Emp{"", domain::StaffEmployment::Fest}})
    EXPECT_EQ(employment_of(e.stored), e.kind) << e.stored;

  struct State {
    const char* stored;
    RequestState state;
  };
  for (const State& s : {State{"open", RequestState::Open}, State{"accepted", RequestState::Accepted},
                         State{"declined", RequestState::Declined}, State{"filled", RequestState::Filled},
                         State{"withdrawn", RequestState::Withdrawn}, State{"cancelled", RequestState::Cancelled},
                         State{"unreachable", RequestState::Unreachable}, State{"Accepted", RequestState::Open},
                         State{"", RequestState::Open}})
    EXPECT_EQ(request_state_of(s.stored), s.state) << s.stored;

  EXPECT_EQ(text_list_of(R"(["a","b"])"), (std::vector<std::string>{"a", "b"}));
  for (const char* bad : {"", "{}", "[1]", "nope"}) EXPECT_TRUE(text_list_of(bad).empty()) << bad;
}

TEST_F(StaffRows, StaffListByNameWithDamagedColumnsReadEmpty) {
  auto list = staff_list(c(), "t1").value();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, "s1");
  EXPECT_EQ(list[0].activities, (std::vector<std::string>{"a1", "a2"}));
  EXPECT_TRUE(list[0].branch_ids.empty());
  EXPECT_EQ(list[0].employment, domain::StaffEmployment::Fest);
  EXPECT_EQ(list[0].company_id, "f1");
  EXPECT_EQ(list[1].id, "s2");
  EXPECT_FALSE(list[1].active);
  EXPECT_TRUE(list[1].activities.empty());
  EXPECT_EQ(list[1].task_types, std::vector<std::string>{"anruf"});
  EXPECT_EQ(list[1].employment, domain::StaffEmployment::Reserve);
  EXPECT_EQ(list[1].shift_plan, domain::StaffShiftPlan{});
}

TEST_F(StaffRows, BookablePerson) {
  EXPECT_EQ(check_bookable_person(c(), "t1", "s1").value(), "Anna");
  struct Case {
    const char* id;
    ErrorCode code;
  };
  for (const Case& k : {Case{"s2", ErrorCode::AppointmentStaffRetired}, Case{"s3", ErrorCode::UnknownStaff},
                        Case{"zz", ErrorCode::UnknownStaff}}) {
    auto r = check_bookable_person(c(), "t1", k.id);
    ASSERT_FALSE(r) << k.id;
    EXPECT_EQ(r.error().code(), k.code) << k.id;
  }
}

TEST_F(StaffRows, EntitlementsActivitiesAndGroupsInTheirOrder) {
  EXPECT_EQ(leave_entitlements(c(), "t1").value(),
            (std::vector<LeaveEntitlement>{{"s1", 2026, 28, 3, false}, {"s1", 2027, 30, 0, true}}));
  EXPECT_EQ(activities(c(), "t1").value(),
            (std::vector<Activity>{{"a1", "fahren", "Fahren", false}, {"a2", "tragen", "tragen", true}}));
  EXPECT_EQ(staffing_groups(c(), "t1").value(),
            (std::vector<StaffingGroup>{{"g1", "Fahrer", 1, {}}, {"g2", "Fahrer", 2, {"s1"}}}));
  EXPECT_TRUE(staffing_groups(c(), "t2").value().empty());
}

TEST_F(StaffRows, LastRequestPerPersonLeavesOutUnreachableOnes) {
  auto ask = [&](const char* id, const char* staff, std::int64_t seat, const char* state) {
    auto s = prepare_statement(c(),
                               "INSERT INTO seat_requests (id, tenant_id, appointment_id, seat, staff_id, asked_by, "
                               "what, place, at, minutes, asked_at, answer_by, state) "
                               "VALUES (?1, 't1', 'ap', ?2, ?3, 'u', 'w', 'p', 'x', 30, 'x', 'x', ?4)");
    ASSERT_TRUE(s);
    ASSERT_TRUE(execute_statement(*s, {id, seat, staff, state}));
  };
  ask("q1", "s1", 1, "declined");
  ask("q2", "s2", 2, "declined");
  ask("q3", "s1", 3, "accepted");
  ask("q4", "s2", 4, "unreachable");
  ask("q5", "s9", 5, "unreachable");
  auto last = last_request_per_person(c(), "t1").value();
  EXPECT_EQ(last, (std::map<std::string, std::int64_t>{{"s1", 3}, {"s2", 2}}));
}

TEST_F(StaffRows, StaffingNeedPriorityMustFitAByte) {
  ASSERT_TRUE(execute_script(c(),
                             "INSERT INTO staffing_needs (tenant_id, type_key, location_id, helper, priority) VALUES "
                             "('t1', 'feier', 'p1', NULL, 0), ('t1', 'feier', '', '{}', 3)"));
  auto needs = staffing_needs(c(), "t1").value();
  ASSERT_EQ(needs.size(), 2u);
  EXPECT_EQ(needs[0].location_id, "");
  EXPECT_EQ(needs[0].priority, 3);
  EXPECT_EQ(needs[1].helper, std::nullopt);
  for (int bad : {256, -1}) {
    auto s = prepare_statement(c(), "UPDATE staffing_needs SET priority = ?1 WHERE location_id = 'p1'");
    ASSERT_TRUE(s);
    ASSERT_TRUE(execute_statement(*s, {bad}));
    EXPECT_FALSE(staffing_needs(c(), "t1")) << bad;
  }
}

}  // namespace
}  // namespace pelora::store::staff
