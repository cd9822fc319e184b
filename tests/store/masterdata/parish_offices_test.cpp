#include "store/masterdata/parish_offices.hpp"

#include <gtest/gtest.h>

#include "store/codec/text_list.hpp"
#include "store/db/store.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

TEST(ParishOffices, TownListsReadLeniently) {
  struct Case {
    const char* stored;
    std::vector<std::string> towns;
  };
  const Case cases[] = {
      {"[\"Lörrach\",\"Weil\"]", {"Lörrach", "Weil"}}, {"[]", {}}, {"kaputt", {}}, {"{\"a\":1}", {}}, {"[1,2]", {}},
  };
  for (const auto& k : cases) EXPECT_EQ(text_list_of(k.stored), k.towns) << k.stored;
}

TEST(ParishOffices, OfficesClergyAndTheirLinks) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(4));
  Connection& c = db.c();
  auto seeded = execute_script(
      c,
      "INSERT INTO parish_offices (tenant_id, id, name, confession, email, towns, active, created_at) VALUES "
      "('t1', 'p2', 'St. Peter', 'rk', 'a@b.de', '[\"Weil\"]', 0, 'x'), "
      "('t1', 'p1', 'Markus', 'ev', NULL, 'kaputt', 1, 'x');"
      "INSERT INTO clergy (tenant_id, id, name, active, salutation, title, created_at) VALUES "
      "('t1', 'k2', 'Huber', 1, 'Herr', 'Pfarrer', 'x'), ('t1', 'k1', 'Maier', 0, '', NULL, 'x');"
      "INSERT INTO parish_office_clergy (tenant_id, office_id, clergy_id, in_distribution) VALUES "
      "('t1', 'p2', 'k2', 0), ('t1', 'p2', 'k1', 1), ('t1', 'p1', 'k1', 1);");
  ASSERT_TRUE(seeded) << seeded.error().message();
  auto all = parish::offices(c, "t1").value();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, "p1");
  EXPECT_TRUE(all[0].towns.empty());
  auto p2 = parish::office(c, "t1", "p2").value().value();
  EXPECT_FALSE(p2.active);
  EXPECT_EQ(p2.email, std::optional<std::string>("a@b.de"));
  EXPECT_EQ(p2.towns, std::vector<std::string>{"Weil"});
  EXPECT_EQ(parish::office(c, "t1", "p9").value(), std::nullopt);
  EXPECT_EQ(parish::office_clergy(c, "t1", "p2").value(),
            (std::vector<parish::OfficeClergy>{{"k1", true}, {"k2", false}}));
  auto people = parish::clergy(c, "t1").value();
  ASSERT_EQ(people.size(), 2u);
  EXPECT_EQ(people[0].id, "k1");
  EXPECT_FALSE(people[0].active);
  EXPECT_EQ(people[1].title, std::optional<std::string>("Pfarrer"));
}

TEST(ParishOffices, CemeteryAdministrationsAndTheirModes) {
  testing::TempStore db;
  ASSERT_TRUE(db.open(5));
  Connection& c = db.c();
  auto seeded = execute_script(c,
                               "INSERT INTO cemetery_offices (tenant_id, id, name, mode, active, created_at) VALUES "
                               "('t1', 'o1', 'Amt', 'email', 1, 'x'), ('t1', 'o2', 'Alt', 'kalender', 0, 'x');"
                               "INSERT INTO cemetery_assignments (tenant_id, id, office_id) VALUES "
                               "('t1', 'f1', 'o1'), ('t1', 'f2', 'o2'), ('t1', 'f3', NULL), ('t1', 'f4', 'o9');");
  ASSERT_TRUE(seeded) << seeded.error().message();
  using Opt = std::optional<std::string>;
  struct Case {
    const char* cemetery;
    Opt office;
    Opt mode;
  };
  const Case cases[] = {
      {"f1", "o1", "email"}, {"f2", "o2", "kalender"}, {"f3", {}, {}}, {"f4", "o9", {}}, {"f9", {}, {}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(parish::cemetery_office_id(c, "t1", k.cemetery).value(), k.office) << k.cemetery;
    EXPECT_EQ(parish::cemetery_office_mode(c, "t1", k.cemetery).value(), k.mode) << k.cemetery;
  }
  EXPECT_EQ(parish::active_office_mode(c, "t1", "o1").value(), Opt("email"));
  EXPECT_EQ(parish::active_office_mode(c, "t1", "o2").value(), std::nullopt);
}

}  // namespace
}  // namespace pelora::store
