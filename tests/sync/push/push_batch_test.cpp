// The body of a push: every key of an operation written, in its order, indented.
#include "sync/push/push_batch.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::sync {
namespace {

Op start_op() {
  Op op;
  op.op_id = "o-1";
  op.device_seq = 18446744073709551615u;
  op.case_id = "c-1";
  op.action = store::actions::StartTask{"c-1", "abholung"};
  op.seen.fields["verstorbener.name"] = std::nullopt;
  op.actor_id = "p-1";
  op.actor_name = "Eva";
  op.device_time = "2026-03-01T10:00:00+01:00";
  return op;
}

TEST(PushBatch, AnOperationWithoutDocumentsAndFilesWritesEveryKeyIndented) {
  EXPECT_EQ(write_push_body(PushBatch{{start_op()}}),
            "{\n"
            "  \"ops\": [\n"
            "    {\n"
            "      \"op_id\": \"o-1\",\n"
            "      \"device_seq\": 18446744073709551615,\n"
            "      \"case_id\": \"c-1\",\n"
            "      \"action\": {\n"
            "        \"type\": \"start_task\",\n"
            "        \"case_id\": \"c-1\",\n"
            "        \"step\": \"abholung\"\n"
            "      },\n"
            "      \"seen\": {\n"
            "        \"fields\": {\n"
            "          \"verstorbener.name\": null\n"
            "        },\n"
            "        \"step\": null\n"
            "      },\n"
            "      \"actor_id\": \"p-1\",\n"
            "      \"actor_name\": \"Eva\",\n"
            "      \"device_time\": \"2026-03-01T10:00:00+01:00\",\n"
            "      \"pdfs\": [],\n"
            "      \"files\": [],\n"
            "      \"replayed\": false\n"
            "    }\n"
            "  ]\n"
            "}");
}

TEST(PushBatch, ABodyReadsBackAsTheSameOperations) {
  Op op = start_op();
  op.seen.step = store::StepSeen{store::StepState::waiting, 2};
  op.seen.note = store::NoteSeen{std::nullopt};
  op.pdfs.push_back({"d-1", "auftrag", {{"name", domain::FieldValue::text("Eva")}}, "ab", "", "JVBERi0="});
  op.files.push_back({"cd", "AAE="});
  op.replayed = true;
  const PushBatch batch{{op, start_op()}};
  const auto back = json::from_text<PushBatch>(write_push_body(batch));
  ASSERT_TRUE(back) << back.error().to_string();
  EXPECT_EQ(*back, batch);
}

TEST(PushBatch, TheFilesAnActionNamesComeInTheirOrder) {
  store::actions::AddAttachment add;
  add.sha256 = "file";
  EXPECT_EQ(files_named_by(store::Action(add)), std::vector<std::string>{"file"});
  add.thumb_sha256 = "thumb";
  EXPECT_EQ(files_named_by(store::Action(add)), (std::vector<std::string>{"file", "thumb"}));
  store::actions::SignDocument sign;
  sign.png_sha256 = "png";
  sign.pdf_sha256 = "pdf";
  EXPECT_EQ(files_named_by(store::Action(sign)), (std::vector<std::string>{"png", "pdf"}));
  EXPECT_TRUE(files_named_by(store::Action(store::actions::StartTask{"c", "s"})).empty());
}

}  // namespace
}  // namespace pelora::sync
