#include "store/bookings/booking_rows.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::bookings {
namespace {

class BookingRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(11));
    ASSERT_TRUE(store_->enrol("t1", "d1", true));
    auto seeded = execute_script(
        c(),
        "INSERT INTO appointment_types (tenant_id, key, name, minutes, before, after, needs_case, active) VALUES "
        "('t1', 'feier', 'Trauerfeier', 60, 15, 30, 1, 1), ('t1', 'frei', 'Besprechung', 30, 0, 0, 0, 1), "
        "('t1', 'alt', 'Alt', 30, 0, 0, 0, 0), ('t2', 'fremd', 'Fremd', 30, 0, 0, 0, 1);"
        "INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) VALUES "
        "('t1', 'd', 2, 'D', '{}', 'x');"
        "INSERT INTO cases (tenant_id, id, definition_id, definition_version, number, revision, clock, created_at, "
        "updated_at, trashed_at) VALUES ('t1', 'c1', 'd', 2, '2026-7', 0, 0, 'x', 'x', NULL), "
        "('t1', 'c2', 'd', 2, '2026-8', 0, 0, 'x', 'x', 'weg');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
  Connection& c() { return store_.c(); }

  testing::TempStore store_;
};

TEST_F(BookingRows, TypeCheckOfABooking) {
  struct Case {
    const char* key;
    bool has_case;
    std::optional<ErrorCode> error;
  };
  const Case cases[] = {
      {"feier", true, std::nullopt},
      {"frei", false, std::nullopt},
      {"feier", false, ErrorCode::AppointmentNeedsCase},
      {"alt", true, ErrorCode::RetiredAppointmentType},
      {"fremd", true, ErrorCode::UnknownAppointmentType},
      {"", false, ErrorCode::UnknownAppointmentType},
  };
  for (const Case& k : cases) {
    auto r = check_booking_type(c(), "t1", k.key, k.has_case);
    if (k.error) {
      ASSERT_FALSE(r) << k.key;
      EXPECT_EQ(r.error().code(), *k.error) << k.key;
    } else {
      EXPECT_TRUE(r) << k.key;
    }
  }
  auto feier = check_booking_type(c(), "t1", "feier", true).value();
  EXPECT_EQ(feier.name, "Trauerfeier");
  EXPECT_EQ(feier.before, 15u);
  EXPECT_EQ(feier.after, 30u);
}

TEST_F(BookingRows, CalendarCaseLeavesOutTrashedAndOtherTenantsCases) {
  auto live = calendar_case(c(), "t1", "c1").value();
  ASSERT_TRUE(live);
  EXPECT_EQ(live->number, std::optional<std::string>("2026-7"));
  EXPECT_EQ(live->definition_version, 2u);
  EXPECT_EQ(calendar_case(c(), "t1", "c2").value().has_value(), false);
  EXPECT_EQ(calendar_case(c(), "t2", "c1").value().has_value(), false);
}

}  // namespace
}  // namespace pelora::store::bookings
