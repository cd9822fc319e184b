#include "store/appointments/seat_refresh.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

class SeatRefreshTest : public CaseStoreTest {
 protected:
  void SetUp() override {
    CaseStoreTest::SetUp();
    exec(
        "INSERT INTO appointments (tenant_id, id, case_id, type_key, title, at, minutes, created_at, seats,"
        " trip_state) VALUES ('t1', 'ap', '', '', '  Abholung  ', '2026-03-01T10:00:00Z', 30, 'x', '[]', NULL),"
        " ('t1', 'trip', '', '', 'Fahrt', '2026-03-01T10:00:00Z', 30, 'x', '[]', '{}')");
    exec(
        "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id,"
        " actor_name, device_time) VALUES ('t1', 'op1', 1, '', '{}', '{}', 'anna', 'Anna', 'x')");
  }
  std::int64_t count(const std::string& sql) { return query_row(c(), sql, {}, col_integer).value(); }
};

TEST_F(SeatRefreshTest, RefusedBookingWithoutCaseIsRemovedAndNoted) {
  ASSERT_TRUE(drop_refused_booking(
      store(), kTenant,
      {"op1", "anna", "Anna", "book_appointment", "ap", std::nullopt, std::string("deleted-type"), "  Abholung  "}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM appointments WHERE id = 'ap'"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pending_actions WHERE acked_at IS NOT NULL"), 1);
  const std::string sentence = "Termin ‚Abholung‘ vom Server nicht angenommen; auf diesem Gerät entfernt";
  EXPECT_EQ(query_row(c(),
                      "SELECT json_array(kind, area, actor_id, actor_name, target_id, target_label, case_id,"
                      " summary, details_json) FROM activity_log",
                      {}, col_text)
                .value(),
            R"(["case","","","Anna","","",null,")" + sentence + R"(","{\"action\":\")" + sentence + R"(\"}"])");
}

TEST_F(SeatRefreshTest, RefusedBookingOfARefusedCaseKeepsTheAppointment) {
  add_case("c1");
  exec("INSERT INTO refused_cases (tenant_id, case_id, refused_at) VALUES ('t1', 'c1', 'x')");
  exec("UPDATE appointments SET case_id = 'c1' WHERE id = 'ap'");
  ASSERT_TRUE(drop_refused_booking(
      store(), kTenant, {"op1", "anna", "Anna", "book_appointment", "ap", std::string("c1"), std::nullopt, "x"}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM appointments WHERE id = 'ap'"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pending_actions WHERE acked_at IS NOT NULL"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM activity_log"), 0);
}

domain::SeatNeed driver_seat() {
  return domain::SeatNeed{{"fahrer"}, {domain::StaffEmployment::Fest}, {domain::SeatPartAppointment{}}, false};
}

TEST_F(SeatRefreshTest, TripAppointments) {
  EXPECT_TRUE(is_trip_appointment(store(), kTenant, "trip").value());
  EXPECT_FALSE(is_trip_appointment(store(), kTenant, "ap").value());
  EXPECT_FALSE(is_trip_appointment(store(), kTenant, "nope").value());
  exec("UPDATE appointments SET removed_at = 'x' WHERE id = 'trip'");
  EXPECT_TRUE(is_trip_appointment(store(), kTenant, "trip").value()) << "a cancelled trip stays a trip";
}

TEST_F(SeatRefreshTest, NothingChangedWritesNothing) {
  EXPECT_TRUE(refresh_appointment_seats(store(), kTenant, "ap", {}, false).value().empty());
  EXPECT_EQ(count("SELECT next_seat FROM appointments WHERE id = 'ap'"), 0);
  // Only the flag changes: the same seats are written with it, no seat opens.
  EXPECT_TRUE(refresh_appointment_seats(store(), kTenant, "ap", {}, true).value().empty());
  EXPECT_EQ(count("SELECT video_unplaced FROM appointments WHERE id = 'ap'"), 1);
  EXPECT_FALSE(c().in_transaction());
}

TEST_F(SeatRefreshTest, NewSeatsAreNumberedFromTheCounter) {
  // Seats 1, 2 and 5 were added by hand; the counter stood at 4 or at 9.
  const std::string hand_seats =
      R"([{"id":1,"activity_ids":[],"employments":[],"parts":[],"origin":"hand","status":"open"},)"
      R"({"id":2,"activity_ids":[],"employments":[],"parts":[],"origin":"hand","status":"open"},)"
      R"({"id":5,"activity_ids":[],"employments":[],"parts":[],"origin":"hand","status":"open"}])";
  for (auto [stored, opened] : {std::pair{4, 6u}, {9, 9u}}) {
    exec("UPDATE appointments SET seats = ?1, next_seat = ?2, video_unplaced = 0 WHERE id = 'ap'",
         {hand_seats, stored});
    EXPECT_EQ(refresh_appointment_seats(store(), kTenant, "ap", {driver_seat()}, false).value(),
              std::vector<std::uint32_t>{opened})
        << stored;
    EXPECT_EQ(count("SELECT next_seat FROM appointments WHERE id = 'ap'"), opened + 1);
    EXPECT_EQ(count("SELECT json_array_length(seats) FROM appointments WHERE id = 'ap'"), 4);
  }
}

TEST_F(SeatRefreshTest, TheAppointmentsStaffSitWhereTheyFit) {
  exec(
      "INSERT INTO staff (tenant_id, id, name, activities) VALUES ('t1', 'anna', 'Anna', '[\"fahrer\"]'),"
      " ('t1', 'bert', 'Bert', '[]')");
  exec("UPDATE appointments SET staff = '[\"bert\",\"anna\"]' WHERE id = 'ap'");
  // Anna fits the driver seat; Bert does not and gets a seat of his own.
  EXPECT_TRUE(refresh_appointment_seats(store(), kTenant, "ap", {driver_seat()}, false).value().empty());
  EXPECT_EQ(query_row(c(),
                      "SELECT group_concat(json_extract(s.value, '$.id') || ':' ||"
                      " json_extract(s.value, '$.staff_id') || ':' || json_extract(s.value, '$.origin'), ' ')"
                      " FROM appointments a, json_each(a.seats) s WHERE a.id = 'ap'",
                      {}, col_text)
                .value(),
            "1:anna:need 2:bert:hand");
  EXPECT_EQ(query_row(c(), "SELECT staff FROM appointments WHERE id = 'ap'", {}, col_text).value(),
            R"(["bert","anna"])");
}

TEST_F(SeatRefreshTest, ACancelledAppointmentIsNotReplanned) {
  exec("UPDATE appointments SET removed_at = 'x' WHERE id = 'ap'");
  EXPECT_TRUE(refresh_appointment_seats(store(), kTenant, "ap", {driver_seat()}, true).value().empty());
  EXPECT_TRUE(refresh_appointment_seats(store(), kTenant, "nope", {driver_seat()}, true).value().empty());
  EXPECT_EQ(count("SELECT seats = '[]' AND video_unplaced = 0 FROM appointments WHERE id = 'ap'"), 1);
  EXPECT_FALSE(c().in_transaction());
}

TEST(SeatRefreshOnTheServer, AChangedAppointmentGetsTheNextChangeValue) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(25, false));
  ASSERT_TRUE(execute_script(db.c(),
                             "INSERT OR REPLACE INTO meta (key, value) VALUES ('change_seq', '7');"
                             "INSERT INTO appointments (tenant_id, id, case_id, type_key, title, at, minutes,"
                             " created_at, seats) VALUES ('t1', 'ap', '', '', 'Abholung', '2026-03-01T10:00:00Z', 30,"
                             " 'x', '[]');"));
  EXPECT_TRUE(refresh_appointment_seats(db.store(), "t1", "ap", {}, false).value().empty());
  EXPECT_EQ(query_row(db.c(), "SELECT change_seq FROM appointments", {}, col_integer).value(), 0)
      << "nothing changed, nothing stamped";
  EXPECT_EQ(refresh_appointment_seats(db.store(), "t1", "ap", {driver_seat()}, false).value(),
            std::vector<std::uint32_t>{1});
  EXPECT_EQ(query_row(db.c(), "SELECT change_seq FROM appointments", {}, col_integer).value(), 8);
  EXPECT_EQ(query_row(db.c(), "SELECT value FROM meta WHERE key = 'change_seq'", {}, col_text).value(), "8");
}

}  // namespace
}  // namespace pelora::store
