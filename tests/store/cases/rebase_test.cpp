#include "store/cases/rebase.hpp"

#include <gtest/gtest.h>

#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

class RebaseTest : public CaseStoreTest {
 protected:
  void queue(const std::string& op, int seq, const std::string& actor, bool sealed = false) {
    exec(
        "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id,"
        " actor_name, device_time, sealed) VALUES ('t1', ?1, ?2, 'c1', ?3, '{}', ?4, ?4, 'x', ?5)",
        {op, seq, op, actor, sealed ? Value(Bytes{1}) : Value()});
  }
};

TEST_F(RebaseTest, EachActionInItsOwnSavepoint) {
  add_case("c1");
  const domain::Rights rights;
  const SignedInActor anna{"anna", &rights, nullptr};
  EXPECT_TRUE(rebase_pending_actions(c(), kTenant, "c1", anna, nullptr)) << "nothing pending, no executor needed";

  queue("fails", 1, "anna");
  queue("applies", 2, "bert");
  queue("sealed", 3, "anna", true);
  EXPECT_EQ(rebase_pending_actions(c(), kTenant, "c1", anna, nullptr).error().code(), ErrorCode::Encoding)
      << "without an executor the device's work is not dropped";

  std::vector<std::string> seen;
  const ActionExecutor record = [&](Connection& conn, std::string_view, const PendingAction& a,
                                    const Actor& actor) -> Status {
    seen.push_back(a.op_id + (actor.rights ? ":checked" : ":unchecked"));
    (void)execute(conn, "UPDATE cases SET note = ?1 WHERE id = 'c1'", {a.op_id});
    if (a.op_id == "fails") return std::unexpected(unknown_task("k9"));
    return {};
  };
  ASSERT_TRUE(write_transaction(c(), [&] { return rebase_pending_actions(c(), kTenant, "c1", anna, record); }));
  EXPECT_EQ(seen, (std::vector<std::string>{"fails:checked", "applies:unchecked"}));
  EXPECT_EQ(query_row(c(), "SELECT note FROM cases WHERE id = 'c1'", {}, col_text).value(), "applies");

  const ActionExecutor broken = [](Connection&, std::string_view, const PendingAction&, const Actor&) -> Status {
    return std::unexpected(Error::encoding("broken"));
  };
  EXPECT_EQ(
      write_transaction(c(), [&] { return rebase_pending_actions(c(), kTenant, "c1", anna, broken); }).error().code(),
      ErrorCode::Encoding);
  EXPECT_FALSE(c().in_transaction());
}

}  // namespace
}  // namespace pelora::store
