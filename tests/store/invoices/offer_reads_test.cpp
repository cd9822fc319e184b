#include "store/invoices/offer_reads.hpp"

#include <gtest/gtest.h>

#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

class Offers : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(db_.open(16, true)); }
  Store& store() { return db_.store(); }
  void run(std::string_view sql) { ASSERT_TRUE(db_.run(sql)); }
  std::vector<std::string> firms(std::string_view table) {
    return query_rows(db_.c(), "SELECT id || ':' || company_id FROM " + std::string(table) + " ORDER BY id", {},
                      col_text)
        .value();
  }
  testing::TempStore db_;
};

TEST_F(Offers, OfferNumbersBehindInvoices) {
  run("INSERT INTO offers (tenant_id, id, company_id, case_id, number, valid_until, invoice_id, created_at, "
      "created_by) VALUES "
      "('t1', 'o1', 'f1', 'c1', 'AN-1', '2026-02-01', 'i1', 'x', 'p'), "
      "('t1', 'o2', 'f1', 'c1', 'AN-2', '2026-02-01', NULL, 'x', 'p'), "
      "('t1', 'o3', 'f1', 'c1', 'AN-3', '2026-02-01', 'i2', 'x', 'p'), "
      "('t1', 'o0', 'f1', 'c1', 'AN-4', '2026-02-01', 'i1', 'x', 'p'), "
      "('t2', 'o9', 'f1', 'c1', 'AN-9', '2026-02-01', 'i9', 'x', 'p')");
  EXPECT_EQ(offers::numbers_by_invoice(store(), "t1").value(),
            (std::unordered_map<std::string, std::string>{{"i1", "AN-4"}, {"i2", "AN-3"}}));
  // Offer numbers may repeat.
  run("INSERT INTO offers (tenant_id, id, company_id, number, valid_until, created_at, created_by) VALUES "
      "('t1', 'o5', 'f1', 'AN-1', '2026-02-01', 'x', 'p')");
  EXPECT_FALSE(offers::numbers_by_invoice(store(), "t2"));
}

// When a case's firm is set, its drafts and offers follow it in one
// transaction; issued invoices keep the firm they were issued by.
TEST_F(Offers, ACaseMovesItsDraftsAndOffersToItsFirm) {
  run("INSERT INTO offers (tenant_id, id, company_id, case_id, number, status, valid_until, created_at, created_by) "
      "VALUES ('t1', 'o1', 'b', 'c1', 'AN-1', 'accepted', '2026-02-01', '2026-01-02', 'p'), "
      "('t1', 'o2', 'a', 'c1', 'AN-2', 'draft', '2026-02-01', '2026-01-01', 'p'), "
      "('t1', 'o3', 'f1', 'c1', 'AN-3', 'draft', '2026-02-01', '2026-01-01', 'p'), "
      "('t1', 'o4', 'a', 'c2', 'AN-4', 'draft', '2026-02-01', '2026-01-01', 'p');"
      "INSERT INTO invoices (tenant_id, id, case_id, kind, status, service_date, created_at, created_by, company_id) "
      "VALUES ('t1', 'd1', 'c1', 'invoice', 'draft', '2026-01-01', 'x', 'p', 'a'), "
      "('t1', 'i1', 'c1', 'invoice', 'draft', '2026-01-01', 'x', 'p', 'a');"
      "UPDATE invoices SET status = 'issued', number = 'RE-1' WHERE id = 'i1';");
  EXPECT_EQ(offers::under_other_firm(store(), "t1", "c1", "f1").value(), (std::vector<std::string>{"o2", "o1"}));
  EXPECT_EQ(offers::move_case_to_firm(store(), "t1", "c1", "f1").value(), 3);
  EXPECT_EQ(firms("offers"), (std::vector<std::string>{"o1:f1", "o2:f1", "o3:f1", "o4:a"}));
  EXPECT_EQ(firms("invoices"), (std::vector<std::string>{"d1:f1", "i1:a"}));
  EXPECT_TRUE(offers::under_other_firm(store(), "t1", "c1", "f1").value().empty());
  EXPECT_FALSE(offers::move_case_to_firm(store(), "t2", "c2", "f1"));
  EXPECT_EQ(firms("offers").back(), "o4:a");
}

TEST_F(Offers, AFailedMoveLeavesEverythingWhereItWas) {
  run("INSERT INTO offers (tenant_id, id, company_id, case_id, number, valid_until, created_at, created_by) "
      "VALUES ('t1', 'o1', 'b', 'c1', 'AN-1', '2026-02-01', 'x', 'p');"
      "INSERT INTO invoices (tenant_id, id, case_id, kind, status, service_date, created_at, created_by, company_id) "
      "VALUES ('t1', 'd1', 'c1', 'invoice', 'draft', '2026-01-01', 'x', 'p', 'a');"
      "CREATE TRIGGER refuse_offer_move BEFORE UPDATE OF company_id ON offers "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_FALSE(offers::move_case_to_firm(store(), "t1", "c1", "f1"));
  EXPECT_EQ(firms("invoices"), std::vector<std::string>{"d1:a"});
  EXPECT_EQ(firms("offers"), std::vector<std::string>{"o1:b"});
}

}  // namespace
}  // namespace pelora::store
