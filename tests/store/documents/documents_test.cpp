#include <gtest/gtest.h>

#include "store/documents/document_versions.hpp"
#include "store/documents/layouts.hpp"
#include "store/documents/signatures.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::documents {
namespace {

using testing::bytes_of;
using testing::ok;

using Texts = std::vector<std::string>;

DocumentRecord version(std::string id, std::string case_id, std::string document_id, std::string key,
                       std::string created_at) {
  return DocumentRecord{std::move(id),  std::move(case_id),    std::move(document_id), "vorlage",    "{}",
                        std::move(key), std::move(created_at), std::nullopt,           std::nullopt, std::nullopt,
                        std::nullopt};
}

class Documents : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.open(21, true));
    ASSERT_TRUE(
        db_.run("INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at) "
                "VALUES ('t1', 'sterbefall', 1, 'Sterbefall', '{}', 'x');"
                "INSERT INTO cases (tenant_id, id, definition_id, definition_version, revision, clock, created_at, "
                "updated_at) VALUES ('t1', 'open', 'sterbefall', 1, 1, 0, 'x', 'x'), "
                "('t1', 'done', 'sterbefall', 1, 1, 0, 'x', 'x');"
                "INSERT INTO case_step_states (tenant_id, case_id, step_id, state, updated_at) VALUES "
                "('t1', 'open', 's1', 'completed', 'x'), ('t1', 'open', 's2', 'ready', 'x'), "
                "('t1', 'done', 's1', 'skipped', 'x');"));
  }
  Store& store() { return db_.store(); }
  testing::TempStore db_;
};

TEST_F(Documents, AVersionIsInsertedOnceAndTakesItsPdfOnce) {
  ASSERT_EQ(insert_version(store(), "t1", version("v1", "open", "auftrag", "k1", "2026-01-01T10:00:00Z")), true);
  auto again = version("v1b", "open", "anders", "k1", "2026-01-02T10:00:00Z");
  EXPECT_EQ(insert_version(store(), "t1", again), false);
  EXPECT_EQ(ok(document_of_version(store(), "t1", "v1", "open")), std::optional<std::string>("auftrag"));
  EXPECT_EQ(ok(document_of_version(store(), "t1", "v1", "done")), std::optional<std::string>());
  EXPECT_EQ(ok(document_of_version(store(), "t1", "v1b", "open")), std::optional<std::string>());
  EXPECT_EQ(case_has_version_without_pdf(store(), "t1", "open"), true);
  EXPECT_EQ(cases_with_version_without_pdf(store(), "t1"), (Texts{"open"}));

  EXPECT_EQ(record_render_error(store(), "t1", "v1", "Schrift fehlt"), true);
  EXPECT_EQ(set_pdf(store(), "t1", "v1", bytes_of("%PDF-1"), "morvel 1"), true);
  EXPECT_EQ(set_pdf(store(), "t1", "v1", bytes_of("%PDF-2"), "morvel 2"), false);
  EXPECT_EQ(record_render_error(store(), "t1", "v1", "zu spät"), false);
  EXPECT_EQ(set_pdf(store(), "t1", "v9", bytes_of("%PDF-3"), "morvel 1"), false);

  const std::string sha = file_hash(bytes_of("%PDF-1"));
  EXPECT_EQ(ok(pdf_bytes(store(), "t1", sha)), std::optional<Bytes>(bytes_of("%PDF-1")));
  EXPECT_EQ(ok(pdf_bytes(store(), "t1", file_hash(bytes_of("%PDF-2")))), std::optional<Bytes>());
  EXPECT_EQ(ok(pdf_bytes(store(), "t1", file_hash(bytes_of("%PDF-3")))), std::optional<Bytes>());
  auto row = query_row(db_.c(),
                       "SELECT pdf_sha256 || '|' || rendered_with || '|' || coalesce(render_error, '-') "
                       "FROM documents WHERE id = 'v1'",
                       {}, col_text);
  EXPECT_EQ(row, sha + "|morvel 1|-");
  EXPECT_EQ(case_has_version_without_pdf(store(), "t1", "open"), false);
  EXPECT_EQ(ok(pdf_owner(store(), "t1", sha)), std::optional(PdfOwner{PdfOwnerKind::Document, "v1", "open"}));
}

TEST_F(Documents, MissingPdfsComeCurrentDocumentsOfOpenCasesFirstThenInvoices) {
  auto seeded = execute_script(
      db_.c(),
      "INSERT INTO documents (tenant_id, id, case_id, document_id, template, values_json, idempotency_key, "
      "created_at, pdf_sha256) VALUES "
      "('t1', 'old', 'open', 'auftrag', 't', '{}', 'a', '2026-01-01', 'cc'), "
      "('t1', 'new', 'open', 'auftrag', 't', '{}', 'b', '2026-01-02', 'dd'), "
      "('t1', 'held', 'open', 'vollmacht', 't', '{}', 'c', '2026-01-02', 'ee'), "
      "('t1', 'closed', 'done', 'auftrag', 't', '{}', 'd', '2026-01-02', 'aa'), "
      "('t1', 'none', 'done', 'auftrag', 't', '{}', 'e', '2026-01-03', NULL);"
      "INSERT INTO pdf_files (tenant_id, sha256, bytes) VALUES ('t1', 'ee', x'00');"
      "INSERT INTO invoices (tenant_id, id, kind, status, service_date, created_at, created_by, pdf_sha256) "
      "VALUES ('t1', 'i1', 'invoice', 'issued', 'x', 'x', 'u', 'ff'), "
      "('t1', 'i2', 'invoice', 'issued', 'x', 'x', 'u', 'dd'), ('t1', 'i3', 'invoice', 'draft', 'x', 'x', 'u', NULL);");
  ASSERT_TRUE(seeded) << seeded.error().debug();
  // dd is both a current document and an invoice: its smallest pass wins.
  EXPECT_EQ(missing_pdfs(store(), "t1"), (Texts{"dd", "ff", "aa", "cc"}));
  EXPECT_EQ(ok(pdf_owner(store(), "t1", "ff")), std::optional(PdfOwner{PdfOwnerKind::Invoice, "i1", std::nullopt}));
  EXPECT_EQ(ok(pdf_owner(store(), "t1", "zz")), std::optional<PdfOwner>());
}

class DocumentSignatures : public Documents {
 protected:
  void SetUp() override {
    Documents::SetUp();
    auto seeded = execute_script(
        db_.c(),
        "INSERT INTO documents (tenant_id, id, case_id, document_id, template, values_json, idempotency_key, "
        "created_at) VALUES ('t1', 'v1', 'open', 'auftrag', 't', '{}', 'a', 'x');"
        "INSERT INTO attachment_files (tenant_id, sha256, bytes) VALUES ('t1', 'png', x'010203'), "
        "('t1', 'pdf1', x'0102030405'), ('t1', 'pdf2', x'010203040506');"
        "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id, "
        "actor_name, device_time, acked_at) VALUES ('t1', 'op1', 1, 'open', '{}', '{}', 'u', 'U', 'x', NULL), "
        "('t1', 'op2', 2, 'open', '{}', '{}', 'u', 'U', 'x', 'y');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
  NewSignature signature(std::string id, std::string role, std::string pdf, std::uint64_t pdf_size,
                         std::optional<std::string> op) {
    return NewSignature{std::move(id),  "open",
                        "v1",           std::move(role),
                        "Erika Muster", "png",
                        std::move(pdf), 3,
                        pdf_size,       "2026-01-01T10:00:00Z",
                        "u1",           "Ute",
                        std::nullopt,   std::nullopt,
                        std::move(op)};
  }
};

TEST_F(DocumentSignatures, ARoleIsSignedOnceWithStoredFilesOfTheDeclaredSize) {
  struct Case {
    NewSignature s;
    std::optional<ErrorCode> error;
    bool written;
  };
  auto other_case = signature("s9", "Zeuge", "pdf1", 5, std::nullopt);
  other_case.case_id = "done";
  const Case cases[] = {
      {other_case, ErrorCode::UnknownDocument, false},
      {signature("s1", "Auftraggeber", "pdf1", 4, std::nullopt), ErrorCode::AttachmentSize, false},
      {signature("s1", "Auftraggeber", "fehlt", 5, std::nullopt), ErrorCode::AttachmentFileMissing, false},
      {signature("s1", "Auftraggeber", "pdf1", 5, "op1"), std::nullopt, true},
      {signature("s1", "Auftraggeber", "pdf1", 5, "op1"), std::nullopt, false},  // replayed
      {signature("s2", "Auftraggeber", "pdf2", 6, std::nullopt), ErrorCode::InvalidInput, false},
      {signature("s3", "Zeuge", "pdf2", 6, "op2"), std::nullopt, true},
  };
  for (const Case& k : cases) {
    auto r = sign_document(store(), "t1", k.s);
    if (k.error) {
      ASSERT_FALSE(r) << k.s.id;
      EXPECT_EQ(r.error().code(), *k.error) << k.s.id << " " << r.error().debug();
    } else {
      ASSERT_TRUE(r) << r.error().debug();
      EXPECT_EQ(*r, k.written) << k.s.id;
    }
  }
  EXPECT_EQ(ok(signed_pdf(store(), "t1", "v1")), std::optional<std::string>("pdf2"));
  EXPECT_EQ(ok(signed_pdf(store(), "t1", "v2")), std::optional<std::string>());
  EXPECT_EQ(role_signed(store(), "t1", "v1", "Zeuge"), true);
  EXPECT_EQ(role_signed(store(), "t1", "v1", "Bestatter"), false);
  EXPECT_EQ(signature_exists(store(), "t1", "s3"), true);
  EXPECT_EQ(document_signed(store(), "t1", "open", "auftrag"), true);
  EXPECT_EQ(document_signed(store(), "t1", "open", "vollmacht"), false);

  auto list = case_signatures(store(), "t1", "open");
  ASSERT_TRUE(list) << list.error().debug();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].id, "s1");
  EXPECT_TRUE((*list)[0].not_yet_on_server);   // op1 is not acknowledged
  EXPECT_FALSE((*list)[1].not_yet_on_server);  // op2 is
}

class Layouts : public Documents {
 protected:
  void SetUp() override {
    Documents::SetUp();
    auto seeded = execute_script(
        db_.c(),
        "INSERT INTO layouts (tenant_id, id, name, origin, published_version, retired, updated_at, offered, "
        "rule_json, company_ids) VALUES "
        "('t1', 'alle', 'Für alle', 'blank', 1, 0, 'x', 1, '{\"at\":\"case_created\"}', '[]'), "
        "('t1', 'f2', 'Nur f2', 'blank', 2, 0, 'x', 1, NULL, '[\"f2\"]'), "
        "('t1', 'kaputt', 'Kaputt', 'blank', 1, 0, 'x', 1, NULL, 'nicht json'), "
        "('t1', 'alt', 'Alt', 'copy', 1, 1, 'x', 1, NULL, '[]'), "
        "('t1', 'roh', 'Roh', 'upload', NULL, 0, 'x', 1, NULL, '[]');"
        "INSERT INTO layout_versions (tenant_id, layout_id, version, json, published_at, published_by, bound_paths) "
        "VALUES ('t1', 'alle', 1, '{}', 'x', 'u', '[\"a\"]'), ('t1', 'f2', 1, '{}', 'x', 'u', '[\"alt\"]'), "
        "('t1', 'f2', 2, '{\"v\":2}', 'x', 'u', '[\"f\"]'), ('t1', 'kaputt', 1, '{}', 'x', 'u', '[]'), "
        "('t1', 'alt', 1, '{}', 'x', 'u', '[\"r\"]');"
        "INSERT INTO layout_slots (tenant_id, slot, company_id, layout_id) VALUES "
        "('t1', 'auftrag', 'f2', 'alt'), ('t1', 'auftrag', '', 'alle'), ('t1', 'vollmacht', 'f2', 'f2');");
    ASSERT_TRUE(seeded) << seeded.error().debug();
  }
};

TEST_F(Layouts, OneLayoutReadsItsFirmsLeniently) {
  auto l = layout(store(), "t1", "kaputt");
  ASSERT_TRUE(l) << l.error().debug();
  EXPECT_EQ(l->company_ids, Texts{});
  EXPECT_EQ(layout(store(), "t1", "f2")->company_ids, Texts{"f2"});
  EXPECT_EQ(layout(store(), "t1", "f2")->published_version, std::optional<std::uint32_t>(2));
  EXPECT_EQ(layout(store(), "t1", "fehlt").error().code(), ErrorCode::UnknownLayout);

  EXPECT_EQ(ok(published_layout(store(), "t1", "f2")), std::optional(PublishedLayout{2, "{\"v\":2}"}));
  EXPECT_EQ(ok(published_layout(store(), "t1", "alt")), std::optional<PublishedLayout>());
  EXPECT_EQ(ok(published_layout(store(), "t1", "roh")), std::optional<PublishedLayout>());
  EXPECT_EQ(ok(layout_name_and_paths(store(), "t1", "alt")), std::optional(LayoutNameAndPaths{"Alt", "[\"r\"]"}));
  EXPECT_EQ(ok(layout_name_and_paths(store(), "t1", "roh")), std::optional(LayoutNameAndPaths{"Roh", std::nullopt}));
}

TEST_F(Layouts, ASlotPrintsWithTheFirmsLiveLayoutElseTheOneForAllFirms) {
  struct Case {
    const char* slot;
    const char* firm;
    std::optional<std::string> paths;
  };
  const Case cases[] = {
      {"auftrag", "f2", "[\"a\"]"},  // the firm's layout is retired
      {"auftrag", "f1", "[\"a\"]"},      {"vollmacht", "f2", "[\"f\"]"},
      {"vollmacht", "f1", std::nullopt}, {"rechnung", "f1", std::nullopt},
  };
  for (const Case& k : cases)
    EXPECT_EQ(ok(slot_bound_paths(store(), "t1", k.slot, k.firm)), k.paths) << k.slot << k.firm;
}

TEST_F(Layouts, OfferedLayoutsAreLivePublishedAndForTheFirm) {
  auto ids = [&](std::string_view firm) {
    Texts out;
    auto offered = offered_layouts(store(), "t1", firm);
    EXPECT_TRUE(offered) << offered.error().debug();
    if (offered)
      for (const auto& o : *offered) out.push_back(o.id);
    return out;
  };
  EXPECT_EQ(ids("f1"), (Texts{"alle", "kaputt"}));
  EXPECT_EQ(ids("f2"), (Texts{"alle", "f2", "kaputt"}));
  EXPECT_EQ(ids("neu"), (Texts{"alle", "kaputt"}));
}

TEST_F(Layouts, PulledLayoutsKeepNoDraftOnADeviceAndGoByTombstone) {
  LayoutRow row{"neu", "Neu", "blank", std::nullopt, "{\"entwurf\":1}", 1, false, "x", true, std::nullopt, {"f1"}};
  ASSERT_TRUE(upsert_layout(store(), "t1", {row, 5}));
  ASSERT_TRUE(insert_layout_version(store(), "t1", {"neu", 1, "{}", "x", "u", "[\"p\"]"}));
  ASSERT_TRUE(insert_layout_version(store(), "t1", {"neu", 1, "{\"anders\":1}", "x", "u", "[]"}));
  auto read = layout(store(), "t1", "neu");
  ASSERT_TRUE(read) << read.error().debug();
  EXPECT_EQ(read->draft_json, "");
  EXPECT_EQ(read->company_ids, Texts{"f1"});
  EXPECT_EQ(ok(published_layout(store(), "t1", "neu")), std::optional(PublishedLayout{1, "{}"}));

  ASSERT_TRUE(set_slot(store(), "t1", "auftrag", "f1", "neu", 6));
  EXPECT_EQ(ok(slot_bound_paths(store(), "t1", "auftrag", "f1")), std::optional<std::string>("[\"p\"]"));
  ASSERT_TRUE(clear_slot(store(), "t1", "auftrag", "f1"));
  EXPECT_EQ(ok(slot_bound_paths(store(), "t1", "auftrag", "f1")), std::optional<std::string>("[\"a\"]"));

  EXPECT_EQ(delete_layout(store(), "t1", "neu", 5), false);  // written at that change already
  EXPECT_EQ(delete_layout(store(), "t1", "neu", 7), true);
  EXPECT_EQ(layout(store(), "t1", "neu").error().code(), ErrorCode::UnknownLayout);
  EXPECT_EQ(query_row(db_.c(), "SELECT COUNT(*) FROM layout_versions WHERE layout_id = 'neu'", {}, col_integer), 0);
}

TEST_F(Layouts, AssetsAreKeptOncePerMatchingHash) {
  const Bytes logo = bytes_of("logo");
  const std::string sha = file_hash(logo);
  ASSERT_TRUE(store_layout_asset(store(), "t1", sha, "image/png", logo));
  ASSERT_TRUE(store_layout_asset(store(), "t1", sha, "image/png", logo));
  EXPECT_EQ(store_layout_asset(store(), "t1", sha, "image/png", bytes_of("andere")).error().code(),
            ErrorCode::LayoutAssetHash);
  EXPECT_EQ(ok(layout_asset(store(), "t1", sha)), std::optional(LayoutAsset{"image/png", logo}));
  EXPECT_EQ(ok(layout_asset(store(), "t1", "fehlt")), std::optional<LayoutAsset>());
  EXPECT_EQ(layout_asset(store(), "t2", sha).error().code(), ErrorCode::TenantMismatch);
}

}  // namespace
}  // namespace pelora::store::documents
