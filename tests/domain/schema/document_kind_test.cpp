#include "domain/schema/document_kind.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(DocumentCatalogue, LooksUpKindsByExactKey) {
  struct Case {
    std::string_view key;
    bool found;
  };
  const Case cases[] = {
      {"mahnung_2", true},     {"mahnung_3", false}, {"wertsachenverfuegung", true}, {"Abholschein", false},
      {"abholschein ", false}, {"abhol", false},     {"own:abholschein", false},     {"", false}};
  for (const Case& c : cases) EXPECT_EQ(document_kind(c.key) != nullptr, c.found) << c.key;
  EXPECT_EQ(document_kinds().size(), 23u);
}

TEST(DocumentCatalogue, CarriesFieldTypesAndHead) {
  const DocumentKind* k = document_kind("abholschein");
  ASSERT_TRUE(k);
  ASSERT_EQ(k->fields.size(), 22u);
  EXPECT_EQ(k->fields[5].key, "transfer.vehicle");
  EXPECT_EQ(k->fields[5].type.text(), "Ref(Vehicle)");
  EXPECT_EQ(k->fields.back().key, "transfer.notes");
  ASSERT_EQ(k->head.size(), 2u);
  EXPECT_EQ(k->head[1], "deceased.full_name");

  const DocumentKind* g = document_kind("grabkreuz");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->fields.back().type.text(), "Ref(Product)");
  EXPECT_EQ(g->head.size(), 1u);
  EXPECT_TRUE(document_kind("datenblatt")->head.empty());
}

}  // namespace
}  // namespace pelora::domain
