#include "store/db/meta.hpp"

#include <gtest/gtest.h>

#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {


class MetaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store_.open(7));
  }
  Connection& c() { return store_.c(); }
  testing::TempStore store_;
};

TEST_F(MetaTest, TenantGuardBeforeAndAfterEnrolment) {
  auto before = store_->ensure_tenant("t1");
  ASSERT_FALSE(before);
  EXPECT_EQ(before.error().code(), ErrorCode::NotEnrolled);
  EXPECT_EQ(store_->is_device().error().code(), ErrorCode::NotEnrolled);

  ASSERT_TRUE(store_->enrol("t1", "d1", true));
  EXPECT_TRUE(store_->ensure_tenant("t1"));
  EXPECT_EQ(store_->is_device(), true);
  for (const char* other : {"t2", "t", "t10", ""}) {
    auto r = store_->ensure_tenant(other);
    ASSERT_FALSE(r) << other;
    EXPECT_EQ(r.error().message(),
              std::string("tenant mismatch: store is enrolled to `t1`, command is for `") + other + "`");
  }
}

TEST_F(MetaTest, EnrolmentIsOncePerTenant) {
  ASSERT_TRUE(store_->enrol("t1", "d1", true));
  ASSERT_TRUE(store_->enrol("t1", "d2", false));  // same tenant rewrites device and role
  EXPECT_EQ(meta::get(c(), "device_id").value(), std::optional<std::string>("d2"));
  EXPECT_EQ(store_->is_device(), false);
  auto other = store_->enrol("t2", "d3", true);
  ASSERT_FALSE(other);
  EXPECT_EQ(other.error().message(), "store is already enrolled to tenant `t1`");
  EXPECT_EQ(meta::get(c(), "tenant_id").value(), std::optional<std::string>("t1"));
  EXPECT_EQ(meta::get(c(), "device_id").value(), std::optional<std::string>("d2"));
  EXPECT_FALSE(c().in_transaction());
}

TEST_F(MetaTest, ValuesSetGetDeleteAndNumbers) {
  EXPECT_EQ(meta::get(c(), "never").value(), std::nullopt);
  ASSERT_TRUE(meta::set(c(), "sync_cursor", "5"));
  ASSERT_TRUE(meta::set(c(), "sync_cursor", "+42"));
  EXPECT_EQ(meta::get_number(c(), "sync_cursor").value(), 42);
  ASSERT_TRUE(meta::set(c(), "next_device_seq", "12x"));
  auto bad = meta::get_number(c(), "next_device_seq");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().code(), ErrorCode::Encoding);
  for (const char* k : {"sight_fingerprint", "sight_person", "sight_visibility", "sight_incomplete"})
    ASSERT_TRUE(meta::set(c(), k, "x"));
  ASSERT_TRUE(meta::delete_sight(c()));
  auto left = meta::get_many(c(), {"sight_person", "sight_incomplete", "sync_cursor"});
  ASSERT_TRUE(left);
  EXPECT_EQ(*left, (std::vector<std::pair<std::string, std::string>>{{"sight_incomplete", "x"}, {"sync_cursor", "+42"}}));
  ASSERT_TRUE(meta::set(c(), "role", "Device"));
  auto role = meta::is_device(c());
  ASSERT_FALSE(role);
  EXPECT_EQ(role.error().message(), "encoding: unknown role `Device`");
}

// A grant set with the given grants, reaching every firm.
domain::Access grants(std::vector<std::pair<domain::Area, std::string>> levels) {
  domain::Access a;
  for (auto& [area, level] : levels) a.grants.push_back(domain::Grant{area, std::move(level), domain::Reach::Alle});
  return a;
}

TEST_F(MetaTest, RecordGuardsHideWhatThePersonMayNotSee) {
  using domain::Area;
  using domain::Requirement;
  const domain::Place place;
  const auto edit = Requirement::area(Area::Kalender, "bearbeiten");
  EXPECT_TRUE(store_->appointment_guard(place, edit, "a1"));  // no sets: unrestricted

  store_->sign_in(SignedInPerson{"p1", "Anna"}, grants({{Area::Faelle, "bearbeiten"}}));
  auto hidden = store_->appointment_guard(place, edit, "a1");
  ASSERT_FALSE(hidden);
  EXPECT_EQ(hidden.error().code(), ErrorCode::UnknownAppointment);
  EXPECT_EQ(hidden.error().message(), "Diesen Termin gibt es nicht.");
  EXPECT_EQ(hidden.error().field(0), "a1");

  store_->sign_in(SignedInPerson{"p1", "Anna"}, grants({{Area::Kalender, "sehen"}, {Area::Aufgaben, "alle"}}));
  auto refused = store_->appointment_guard(place, edit, "a1");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code(), ErrorCode::Forbidden);
  EXPECT_TRUE(refused.error().message().starts_with("Keine Berechtigung: ")) << refused.error().message();
  EXPECT_TRUE(store_->task_guard(Area::Aufgaben, place, Requirement::area(Area::Aufgaben, "eigene"), "t1"));

  store_->set_visibility(grants({{Area::Kalender, "sehen"}}));
  auto task = store_->task_guard(Area::Aufgaben, place, Requirement::area(Area::Aufgaben, "eigene"), "t1");
  ASSERT_FALSE(task);
  EXPECT_EQ(task.error().code(), ErrorCode::UnknownTask);
  EXPECT_TRUE(store_->is_signed_in("p1"));
  EXPECT_FALSE(store_->is_signed_in("p"));
  EXPECT_FALSE(store_->is_signed_in(std::nullopt));
}

}  // namespace
}  // namespace pelora::store
