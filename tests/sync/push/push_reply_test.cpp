// Replies to a push and to a number request: every reading rule is a case of
// the case file.
#include "sync/push/push_reply.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "sync/push/operation_replies.hpp"
#include "tests/sync/wire_cases.hpp"

namespace pelora::sync {
namespace {

TEST(PushReplyTest, ResultsAndNumberBlocksReadByTheirRules) {
  test::run_wire_cases("replies.cases", {test::reader<PushReply>("PushReply"), test::reader<OpReply>("OpReply"),
                                         test::reader<NumbersReply>("NumbersReply"),
                                         test::reader<AccessReply>("AccessReply"), test::reader<StockReply>("StockReply"),
                                         test::reader<PurchaseReply>("PurchaseReply"),
                                         test::reader<InvoiceNumbersReply>("InvoiceNumbersReply")});
}

TEST(PushReplyTest, EachResultKeepsItsOutcome) {
  const auto reply = json::from_text<PushReply>(
      R"({"results":[{"status":"conflict","op_id":"o-1","conflict_ids":["k-1","k-2"]},)"
      R"({"op_id":"o-2","status":2,"conflict_id":null},{"op_id":"o-3","status":"applied","conflict_ids":7}]})");
  ASSERT_TRUE(reply) << reply.error().to_string();
  ASSERT_EQ(reply->results.size(), 3u);
  EXPECT_EQ(reply->results[0].outcome, OpResult(op_results::Conflict{{"k-1", "k-2"}}));
  EXPECT_EQ(reply->results[1].outcome, OpResult(op_results::Rejected{}));
  EXPECT_EQ(reply->results[2].outcome, OpResult(op_results::Applied{}));
}

}  // namespace
}  // namespace pelora::sync
