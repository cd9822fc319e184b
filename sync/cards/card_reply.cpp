#include "sync/cards/card_reply.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Tagged& json_tagged(json::Type<CardServiceReply>) {
  static constexpr std::string_view words[] = {
      "catalogue", "list",       "card",           "deleted",    "previews",     "thumbnail", "file",
      "preview",   "doc",        "photo",          "font",       "library",      "own_design", "own_text",
      "own_symbol", "retired",   "drafts",         "written",    "edited",       "findings",  "ai_usage",
      "variants",  "check",      "share_sent",     "shares",     "comments",     "share_settings",
      "share_logo", "done",      "papers",         "paper",      "printer",      "newspaper", "newspaper_mail",
      "print_shop", "print_order_defaults"};
  static constexpr auto variants = json::variants<CardServiceReply>(words);
  static constexpr json::Tagged t{"CardServiceReply", json::Tagging::external, {}, {}, words, variants};
  return t;
}

}  // namespace pelora::sync::cards
