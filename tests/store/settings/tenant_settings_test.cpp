#include "store/settings/tenant_settings.hpp"

#include <gtest/gtest.h>

#include "store/db/meta.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(TenantSettings, DefaultsWithoutARowAndServerOnlyTables) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(2, true));
  Connection& c = db.c();
  auto times = settings::answer_times(c, "t1").value();
  EXPECT_EQ(times.hours, 24u);
  EXPECT_EQ(times.edge_from, "17:00");
  EXPECT_EQ(settings::staffing(c, "t1").value().deadline_workdays, 2u);
  EXPECT_EQ(settings::holiday_region(c, "t1").value(), "");

  ASSERT_TRUE(execute(c, "INSERT INTO tenant_settings (tenant_id, holiday_region, answer_hours) VALUES ('t1', 'BY', 12)"));
  EXPECT_EQ(settings::holiday_region(c, "t1").value(), "BY");
  EXPECT_EQ(settings::priority_activity(c, "t1").value(), std::nullopt);
  ASSERT_TRUE(execute(c, "UPDATE tenant_settings SET priority_activity_id = 'eilig' WHERE tenant_id = 't1'"));
  EXPECT_EQ(settings::priority_activity(c, "t1").value(), "eilig");
  EXPECT_EQ(settings::answer_times(c, "t1").value().hours, 12u);
  EXPECT_EQ(settings::calendar(c, "t1").value().free_days, std::optional<std::string>("[]"));
  // Blank settings texts read as their built-in defaults.
  ASSERT_TRUE(execute(c, "UPDATE tenant_settings SET edge_from = '  ', holiday_region = ' ' WHERE tenant_id = 't1'"));
  EXPECT_EQ(settings::answer_times(c, "t1").value().edge_from, "17:00");
  EXPECT_EQ(settings::holiday_region(c, "t1").value(), "");

  // On a device the notification tables are the server's.
  EXPECT_EQ(settings::notification_settings(db.store(), "t1", "p1").error().code(), ErrorCode::ServerOnly);
  EXPECT_EQ(settings::push_devices(db.store(), "t1", std::nullopt).error().code(), ErrorCode::ServerOnly);
  EXPECT_EQ(settings::mail_ready(db.store(), "t1").value(), std::nullopt);
  ASSERT_TRUE(meta::set(c, "server_mail_ready", "1"));
  EXPECT_EQ(settings::mail_ready(db.store(), "t1").value(), std::optional<bool>(true));
  ASSERT_TRUE(meta::set(c, "server_mail_ready", "yes"));
  EXPECT_EQ(settings::mail_ready(db.store(), "t1").value(), std::optional<bool>(false));

  ASSERT_TRUE(db->enrol("t1", "server", false));
  ASSERT_TRUE(execute_script(c,
                             "INSERT INTO push_devices (tenant_id, device_id, user_id, platform, device_name, "
                             "updated_at) VALUES ('t1', 'd2', 'p1', 'ios', 'B', 'x'), ('t1', 'd1', 'p2', "
                             "'android', 'A', 'x');"));
  EXPECT_EQ(settings::push_devices(db.store(), "t1", std::nullopt).value().size(), 2u);
  auto mine = settings::push_devices(db.store(), "t1", std::string_view("p1")).value();
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].device_id, "d2");
  EXPECT_EQ(settings::notification_settings(db.store(), "t1", "p1").value(), std::nullopt);
  EXPECT_EQ(settings::mail_ready(db.store(), "t1").value(), std::optional<bool>(false));
}

}  // namespace
}  // namespace pelora::store
