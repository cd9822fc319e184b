// Replies of the server's online operations: every reading rule is a case of
// the case file, and each reply writes back what it read.
#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "sync/views/capture_replies.hpp"
#include "sync/views/import_report.hpp"
#include "sync/views/save_replies.hpp"
#include "sync/views/support_replies.hpp"
#include "tests/sync/wire_cases.hpp"

namespace pelora::sync {
namespace {

TEST(ServerRepliesTest, SupportSavesCaptureStockAndImportReadByTheirRules) {
  test::run_wire_cases(
      "server_replies.cases",
      {test::reader<SupportLine>("SupportLine"), test::reader<OutageSent>("OutageSent"),
       test::reader<FeedbackView>("FeedbackView"), test::reader<FeedbackMessage>("FeedbackMessage"),
       test::reader<Notifications>("Notifications"), test::reader<FeedbackSent>("FeedbackSent"),
       test::reader<EntityReply>("EntityReply"), test::reader<BranchReply>("BranchReply"),
       test::reader<LayoutReply>("LayoutReply"), test::reader<AssetReply>("AssetReply"),
       test::reader<LayoutUploadReply>("LayoutUploadReply"), test::reader<ChoiceValueReply>("ChoiceValueReply"),
       test::reader<DocumentRead>("DocumentRead"), test::reader<CaseMatch>("CaseMatch"),
       test::reader<StockHistoryView>("StockHistoryView"), test::reader<PurchaseOrdersView>("PurchaseOrdersView"),
       test::reader<BulkReply>("BulkReply"), test::reader<CategorySource>("CategorySource"),
       test::reader<ImportMapping>("ImportMapping"), test::reader<ImportReport>("ImportReport")});
}

}  // namespace
}  // namespace pelora::sync
