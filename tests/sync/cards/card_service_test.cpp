// The card document, document layouts and the card service's records: every
// reading rule is a case of the case files, and each record writes back what
// it read.
#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "sync/cards/card_reply.hpp"
#include "sync/views/document_layout.hpp"
#include "sync/views/layout_views.hpp"
#include "tests/sync/wire_cases.hpp"

namespace pelora::sync::cards {
namespace {

TEST(CardServiceTest, CardDocumentThemesSheetsAndPreviewsReadByTheirRules) {
  test::run_wire_cases("cards.cases",
                       {test::reader<CardDoc>("CardDoc"), test::reader<Theme>("Theme"),
                        test::reader<FontPair>("FontPair"), test::reader<BorderDef>("BorderDef"),
                        test::reader<Sheet>("Sheet"), test::reader<PanelPreview>("PanelPreview")});
}

TEST(CardServiceTest, DocumentLayoutsReadByTheirRules) {
  test::run_wire_cases("document_layout.cases",
                       {test::reader<layouts::Layout>("Layout"), test::reader<layouts::Element>("Element"),
                        test::reader<layouts::Page>("Page"), test::reader<LayoutEditView>("LayoutEditView")});
}

TEST(CardServiceTest, RecordsOfTheCardServiceReadByTheirRules) {
  test::run_wire_cases(
      "card_service.cases",
      {test::reader<PaperView>("PaperView"), test::reader<SheetSize>("SheetSize"),
       test::reader<MotifArea>("MotifArea"), test::reader<CardPapersView>("CardPapersView"),
       test::reader<PrinterView>("PrinterView"), test::reader<PrintShopView>("PrintShopView"),
       test::reader<PrintOrderDefaults>("PrintOrderDefaults"), test::reader<NewspaperMail>("NewspaperMail"),
       test::reader<CardLibraryView>("CardLibraryView"), test::reader<CatalogueView>("CatalogueView"),
       test::reader<FormatView>("FormatView"), test::reader<SymbolView>("SymbolView"),
       test::reader<LibraryTextView>("LibraryTextView"), test::reader<DesignView>("DesignView"),
       test::reader<FontFaceView>("FontFaceView"), test::reader<ShareSettings>("ShareSettings"),
       test::reader<ShareView>("ShareView"), test::reader<CommentView>("CommentView"),
       test::reader<CardView>("CardView"), test::reader<CardRow>("CardRow"),
       test::reader<ChangedValue>("ChangedValue"), test::reader<CardVersionView>("CardVersionView"),
       test::reader<CardPreview>("CardPreview"), test::reader<CardPhoto>("CardPhoto"),
       test::reader<CardCheck>("CardCheck"), test::reader<CardShareSent>("CardShareSent"),
       test::reader<WireDesignPreview>("WireDesignPreview"), test::reader<WireCardDraft>("WireCardDraft"),
       test::reader<WireCardVariant>("WireCardVariant"), test::reader<WireCardFile>("WireCardFile"),
       test::reader<CardServiceReply>("CardServiceReply")});
}

}  // namespace
}  // namespace pelora::sync::cards
