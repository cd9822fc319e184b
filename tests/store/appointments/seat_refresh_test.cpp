#include "store/appointments/seat_refresh.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

class SeatRefreshTest : public CaseStoreTest {
 protected:
  void SetUp() override {
    CaseStoreTest::SetUp();
    exec("INSERT INTO appointments (tenant_id, id, case_id, type_key, title, at, minutes, created_at, seats,"
         " trip_state) VALUES ('t1', 'ap', '', '', '  Abholung  ', '2026-03-01T10:00:00Z', 30, 'x', '[]', NULL),"
         " ('t1', 'trip', '', '', 'Fahrt', '2026-03-01T10:00:00Z', 30, 'x', '[]', '{}')");
    exec("INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id,"
         " actor_name, device_time) VALUES ('t1', 'op1', 1, '', '{}', '{}', 'anna', 'Anna', 'x')");
  }
  void TearDown() override { set_seat_planner(nullptr); }
  std::int64_t count(const std::string& sql) { return query_row(c(), sql, {}, col_integer).value(); }
};

TEST_F(SeatRefreshTest, RefusedBookingWithoutCaseIsRemovedAndNoted) {
  ASSERT_TRUE(drop_refused_booking(store(), kTenant, {"op1", "anna", "Anna", "book_appointment", "ap", std::nullopt,
                                                      std::string("deleted-type"), "  Abholung  "}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM appointments WHERE id = 'ap'"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pending_actions WHERE acked_at IS NOT NULL"), 1);
  EXPECT_EQ(query_row(c(), "SELECT summary FROM activity_log", {}, col_text).value(),
            "Termin ‚Abholung‘ vom Server nicht angenommen; auf diesem Gerät entfernt");
}

TEST_F(SeatRefreshTest, RefusedBookingOfARefusedCaseKeepsTheAppointment) {
  add_case("c1");
  exec("INSERT INTO refused_cases (tenant_id, case_id, refused_at) VALUES ('t1', 'c1', 'x')");
  exec("UPDATE appointments SET case_id = 'c1' WHERE id = 'ap'");
  ASSERT_TRUE(drop_refused_booking(store(), kTenant, {"op1", "anna", "Anna", "book_appointment", "ap",
                                                      std::string("c1"), std::nullopt, "x"}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM appointments WHERE id = 'ap'"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pending_actions WHERE acked_at IS NOT NULL"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM activity_log"), 0);
}

TEST_F(SeatRefreshTest, TripsAndReplanning) {
  EXPECT_TRUE(is_trip_appointment(store(), kTenant, "trip").value());
  EXPECT_FALSE(is_trip_appointment(store(), kTenant, "ap").value());
  EXPECT_FALSE(is_trip_appointment(store(), kTenant, "nope").value());

  EXPECT_EQ(refresh_appointment_seats(store(), kTenant, "ap", "[]", false).error().code(), ErrorCode::Encoding)
      << "no seat planner";
  std::string planned = "[]";
  set_seat_planner([&](const Appointment& a, const std::string&, Connection&, std::string_view)
                       -> Result<SeatPlanResult> { return SeatPlanResult{planned, a.next_seat + 1, {7}}; });
  EXPECT_TRUE(refresh_appointment_seats(store(), kTenant, "ap", "[]", false).value().empty()) << "nothing changed";
  EXPECT_EQ(count("SELECT next_seat FROM appointments WHERE id = 'ap'"), 0);
  planned = R"([{"id":7}])";
  EXPECT_EQ(refresh_appointment_seats(store(), kTenant, "ap", "[]", true).value(), std::vector<std::uint32_t>{7});
  EXPECT_EQ(count("SELECT video_unplaced + next_seat FROM appointments WHERE id = 'ap'"), 2);
  exec("UPDATE appointments SET removed_at = 'x' WHERE id = 'ap'");
  EXPECT_TRUE(refresh_appointment_seats(store(), kTenant, "ap", "[]", false).value().empty());
  EXPECT_FALSE(c().in_transaction());
}

}  // namespace
}  // namespace pelora::store
