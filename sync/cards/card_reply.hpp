#pragma once

// The card service's answer to a card operation: one object whose single key
// names the kind of answer and holds its content; a kind without content
// comes as its bare name.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/cards/card_doc.hpp"
#include "sync/cards/card_drafts.hpp"
#include "sync/cards/card_library.hpp"
#include "sync/cards/card_sharing.hpp"
#include "sync/cards/card_views.hpp"
#include "sync/cards/print_views.hpp"
#include "sync/views/card_assistant.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::sync::cards {

namespace replies {
struct Deleted {
  bool operator==(const Deleted&) const = default;
};
struct Retired {
  bool operator==(const Retired&) const = default;
};
struct Done {
  bool operator==(const Done&) const = default;
};
}  // namespace replies

// In the order of the kinds' names (card_reply.cpp); "thumbnail" and "font"
// carry a text.
struct CardServiceReply
    : std::variant<CatalogueView, std::vector<CardRow>, CardView, replies::Deleted, std::vector<WireDesignPreview>,
                   std::string, WireCardFile, CardPreview, CardDoc, CardPhoto, std::string,
                   CardLibraryView, OwnDesignView, OwnTextView, OwnSymbolView, replies::Retired,
                   std::vector<WireCardDraft>, std::vector<WrittenText>, EditResult, std::vector<Finding>, CardAiUsage,
                   std::vector<WireCardVariant>, CardCheck, CardShareSent, std::vector<ShareView>,
                   std::vector<CommentView>, ShareSettings, std::optional<ShareLogo>, replies::Done, CardPapersView,
                   PaperView, PrinterView, NewspaperView, NewspaperMail, PrintShopView, PrintOrderDefaults> {
  using variant::variant;
};

const json::Tagged& json_tagged(json::Type<CardServiceReply>);

}  // namespace pelora::sync::cards
