// The place facts of a case field, text tests on case data, the lenient chain
// settings, distinct condition texts and the customers out of sight.
#include "store/places/case_place_facts.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store::places {
namespace {

using domain::FieldValue;

class CasePlaceFacts : public ::testing::Test {
 protected:
  void SetUp() override {
    c_ = testing::memory_connection();
    ASSERT_TRUE(
        execute_script(*c_,
                       "CREATE TABLE locations (tenant_id TEXT, id TEXT, grave_kinds TEXT, works TEXT, rota TEXT);"
                       "INSERT INTO locations VALUES "
                       "('t1', 'f1', '[{\"key\":\"urne\",\"name\":\"Urnengrab\"}]',"
                       " '[{\"work\":\"grab-oeffnen\",\"who\":\"friedhof\"}]', "
                       "'{\"members\":[\"a\",\"b\"],\"reference\":\"2026-01-05\"}'),"
                       "('t1', 'f2', '[{\"key\":\"urne\"}]', 'kein json', '{\"members\":[\"a\",\"b\"]}'),"
                       "('t1', 'f3', 'x', '[]', '[1]');"
                       "CREATE TABLE customers (tenant_id TEXT, id TEXT);"
                       "INSERT INTO customers VALUES ('t1', 'k1'), ('t1', 'k2'), ('t1', 'k3');"));
    data_.fields = {{"friedhof", FieldValue::ref("f1")},    {"friedhof_text", FieldValue::text("f1")},
                    {"friedhof2", FieldValue::ref("f2")},   {"friedhof3", FieldValue::ref("f3")},
                    {"fremd", FieldValue::ref("nirgends")}, {"art", FieldValue::text("Erdbestattung")}};
  }
  std::unique_ptr<Connection> c_;
  domain::Case data_;
};

TEST_F(CasePlaceFacts, ReadsThePlaceThatAFieldReferences) {
  auto f1 = location_facts_of_field(*c_, "t1", data_, "friedhof").value();
  ASSERT_TRUE(f1);
  ASSERT_EQ(f1->grave_kinds.size(), 1u);
  EXPECT_EQ(f1->grave_kinds[0].name, "Urnengrab");
  ASSERT_EQ(f1->works.size(), 1u);
  EXPECT_EQ(domain::who_does_work(f1->works, "grab-oeffnen"), "friedhof");
  EXPECT_EQ(f1->rota.members, (std::vector<std::string>{"a", "b"}));

  // A works column that is not JSON gives no works; the other columns still count.
  auto f2 = location_facts_of_field(*c_, "t1", data_, "friedhof2").value();
  ASSERT_TRUE(f2);
  EXPECT_EQ(f2->grave_kinds.size(), 1u);
  EXPECT_TRUE(f2->works.empty());
  EXPECT_EQ(f2->rota.members.size(), 2u);
  auto f3 = location_facts_of_field(*c_, "t1", data_, "friedhof3").value();
  ASSERT_TRUE(f3);
  EXPECT_EQ(*f3, LocationFacts{});

  for (std::optional<std::string_view> key :
       {std::optional<std::string_view>{}, std::optional<std::string_view>{"friedhof_text"},
        std::optional<std::string_view>{"fremd"}, std::optional<std::string_view>{"leer"}})
    EXPECT_EQ(location_facts_of_field(*c_, "t1", data_, key).value(), std::nullopt) << key.value_or("(none)");
  EXPECT_EQ(location_facts_of_field(*c_, "t2", data_, "friedhof").value(), std::nullopt);

  ASSERT_TRUE(execute_script(*c_, "DROP TABLE locations;"));
  EXPECT_TRUE(location_facts_of_field(*c_, "t1", data_, "friedhof").error().is(ErrorCode::Sqlite));
}

TEST_F(CasePlaceFacts, TextTestsOnCaseData) {
  EXPECT_TRUE(case_field_equals_text(data_, "art", "Erdbestattung"));
  EXPECT_FALSE(case_field_equals_text(data_, "art", "erdbestattung"));
  EXPECT_FALSE(case_field_equals_text(data_, "friedhof", "f1"));  // a reference is no text
  EXPECT_TRUE(case_field_equals_text(data_, "friedhof_text", "f1"));
  EXPECT_FALSE(case_field_equals_text(data_, "leer", ""));
}

TEST(LenientCremationChain, NoneForATextThatDoesNotRead) {
  EXPECT_EQ(lenient_cremation_chain("{}"), domain::CremationChainSettings{});
  auto read = lenient_cremation_chain(R"({"registry_workdays":2})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->registry_workdays, 2u);
  for (const char* bad : {"", "null", "[", R"({"registry_workdays":-1})"})
    EXPECT_EQ(lenient_cremation_chain(bad), std::nullopt) << bad;
}

TEST(DistinctConditionTexts, KeepTheFirstOccurrence) {
  const std::vector<std::string> texts{"nie", "Urne oder Sarg", "nie", "Sarg", "Urne oder Sarg"};
  EXPECT_EQ(distinct_condition_texts(texts), (std::vector<std::string>{"nie", "Urne oder Sarg", "Sarg"}));
  EXPECT_TRUE(distinct_condition_texts({}).empty());
}

TEST_F(CasePlaceFacts, CustomersOutOfSightAreDeleted) {
  const auto covers = [](const domain::Place& p) { return p.company_id == "firm-a" && !p.branch_id; };
  const std::vector<std::string> none, other{"firm-b"}, both{"firm-b", "firm-a"};
  EXPECT_TRUE(customer_still_visible(none, covers));
  EXPECT_FALSE(customer_still_visible(other, covers));
  EXPECT_TRUE(customer_still_visible(both, covers));

  EXPECT_FALSE(drop_customer_out_of_sight(*c_, "t1", "k1", none, covers).value());
  EXPECT_TRUE(drop_customer_out_of_sight(*c_, "t1", "k2", other, covers).value());
  EXPECT_FALSE(drop_customer_out_of_sight(*c_, "t1", "k3", both, covers).value());
  const auto left = query_rows(*c_, "SELECT id FROM customers ORDER BY id", {}, col_text).value();
  EXPECT_EQ(left, (std::vector<std::string>{"k1", "k3"}));
}

}  // namespace
}  // namespace pelora::store::places
