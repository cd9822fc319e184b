#include "store/masterdata/cemetery_offices.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class CemeteryOffices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(12, true));
    ASSERT_TRUE(
        db_.run("INSERT INTO cemetery_offices (tenant_id, id, name, mode, request_to, contact, recipients, active, "
                "created_at) VALUES "
                "('t1', 'o2', 'Friedhofsamt', 'email', '[\"amt@weil.de\"]', 'Frau Roth', "
                "'[{\"channel\":\"email\",\"value\":\"a@weil.de\",\"name\":\"Amt\"}]', 1, 'x'), "
                "('t1', 'o1', 'Alte Verwaltung', 'Email', 'kaputt', NULL, '[{\"channel\":\"fax\"}]', 0, 'x');"
                "INSERT INTO cemetery_assignments (tenant_id, id, office_id, own_recipients, recipients_mode) VALUES "
                "('t1', 'fh1', 'o2', '[{\"channel\":\"sms\",\"value\":\"0170\"}]', 'replaces'), "
                "('t1', 'fh2', NULL, 'kaputt', ''), "
                "('t1', 'haupt', 'o1', '[]', 'adds');"
                "INSERT INTO locations (tenant_id, id, name, kind, created_at, cemetery_rules) VALUES "
                "('t1', 'fh3', 'Waldfriedhof', 'friedhof', 'x', '{\"group_of\":\"haupt\"}'), "
                "('t1', 'fh4', 'Bergfriedhof', 'friedhof', 'x', 'kein json'), "
                "('t1', 'fh5', 'Dorffriedhof', 'friedhof', 'x', '{\"group_of\":7}');"));
  }
  testing::TempStore db_;
};

TEST_F(CemeteryOffices, AdministrationsReadTheirModesAndListsLeniently) {
  auto all = cemetery::administrations(db_.store(), "t1").value();
  ASSERT_EQ(all.size(), 2u);
  // Only the exact text "email" is the e-mail mode.
  EXPECT_EQ(all[0].id, "o1");
  EXPECT_EQ(all[0].mode, cemetery::RequestMode::calendar);
  EXPECT_TRUE(all[0].request_to.empty());
  EXPECT_TRUE(all[0].recipients.empty());
  EXPECT_FALSE(all[0].active);
  EXPECT_EQ(all[1].mode, cemetery::RequestMode::email);
  EXPECT_EQ(all[1].request_to, std::vector<std::string>{"amt@weil.de"});
  EXPECT_EQ(all[1].contact, std::optional<std::string>("Frau Roth"));
  EXPECT_EQ(all[1].recipients,
            (std::vector<CemeteryRecipient>{{RecipientChannel::email, "a@weil.de", std::string("Amt")}}));
  EXPECT_EQ(cemetery::administration(db_.store(), "t1", "o2").value(), all[1]);
  EXPECT_EQ(cemetery::administration(db_.store(), "t1", "o9").value(), std::nullopt);
  EXPECT_FALSE(cemetery::administrations(db_.store(), "t2"));
}

TEST_F(CemeteryOffices, AssignmentsOfCemeteries) {
  auto fh1 = cemetery::assignment(db_.store(), "t1", "fh1").value().value();
  EXPECT_EQ(fh1.office_id, std::optional<std::string>("o2"));
  EXPECT_TRUE(fh1.replaces);
  EXPECT_EQ(fh1.own_recipients, (std::vector<CemeteryRecipient>{{RecipientChannel::sms, "0170", std::nullopt}}));
  // A blank mode adds; an unreadable list is empty.
  EXPECT_EQ(cemetery::assignment(db_.store(), "t1", "fh2").value(), (cemetery::Assignment{std::nullopt, {}, false}));
  EXPECT_EQ(cemetery::assignment(db_.store(), "t1", "fh3").value(), std::nullopt);
}

TEST_F(CemeteryOffices, ACemeteryIsServedThroughItsGroup) {
  struct Case {
    const char* cemetery;
    std::optional<std::string> group;
    std::optional<std::string> office;
  };
  const Case cases[] = {
      {"fh1", std::nullopt, "o2"},                                  // its own assignment, no place row
      {"fh2", std::nullopt, std::nullopt}, {"fh3", "haupt", "o1"},  // no assignment: the group's, retired or not
      {"fh4", std::nullopt, std::nullopt},                          // rules that are not JSON name no group
      {"fh5", std::nullopt, std::nullopt},                          // a group that is not a text
      {"fh9", std::nullopt, std::nullopt},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(cemetery::group_of(db_.store(), "t1", k.cemetery).value(), k.group) << k.cemetery;
    EXPECT_EQ(cemetery::administration_of(db_.store(), "t1", k.cemetery).value(), k.office) << k.cemetery;
  }
}

}  // namespace
}  // namespace pelora::store
