#include "sync/cards/card_sharing.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Words& json_words(json::Type<ShareStatus>) {
  static constexpr auto words = json::word_table<ShareStatus>({{ShareStatus::offen, "offen"}, {ShareStatus::aenderungen_gesendet, "aenderungen_gesendet"}, {ShareStatus::freigegeben, "freigegeben"}, {ShareStatus::abgelaufen, "abgelaufen"}, {ShareStatus::widerrufen, "widerrufen"}});
  static constexpr json::Words w{"ShareStatus", words};
  return w;
}

const json::Record& json_record(json::Type<ShareText>) {
  using S = ShareText;
  static constexpr json::Field fields[] = {
      json::field<&S::subject>("subject"),
      json::field<&S::body>("body"),
      json::field<&S::days>("days"),
  };
  static constexpr json::Record record{"ShareText", fields};
  return record;
}

const json::Record& json_record(json::Type<ShareSettings>) {
  using S = ShareSettings;
  static constexpr json::Field fields[] = {
      json::field<&S::subject>("subject"),
      json::field<&S::body>("body"),
      json::field<&S::days>("days"),
      json::field<&S::mail_set_up>("mail_set_up").defaulted(),
      json::field<&S::all_firms>("all_firms").defaulted(),
  };
  static constexpr json::Record record{"ShareSettings", fields};
  return record;
}

const json::Record& json_record(json::Type<ShareLogo>) {
  using S = ShareLogo;
  static constexpr json::Field fields[] = {
      json::field<&S::own>("own"),
      json::field<&S::mime>("mime"),
      json::field<&S::b64>("b64"),
  };
  static constexpr json::Record record{"ShareLogo", fields};
  return record;
}

const json::Record& json_record(json::Type<ShareRelease>) {
  using S = ShareRelease;
  static constexpr json::Field fields[] = {
      json::field<&S::variant>("variant"),
      json::field<&S::by_name>("by_name"),
      json::field<&S::at>("at"),
  };
  static constexpr json::Record record{"ShareRelease", fields};
  return record;
}

const json::Record& json_record(json::Type<ShareView>) {
  using S = ShareView;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::variants>("variants"),
      json::field<&S::recipient_name>("recipient_name"),
      json::field<&S::recipient_email>("recipient_email"),
      json::field<&S::created_by>("created_by"),
      json::field<&S::created_at>("created_at"),
      json::field<&S::expires_at>("expires_at"),
      json::field<&S::status>("status"),
      json::field<&S::revoked_at>("revoked_at"),
      json::field<&S::changes_sent_at>("changes_sent_at"),
      json::field<&S::released>("released"),
      json::field<&S::closed>("closed").defaulted(),
      json::field<&S::comments>("comments"),
      json::field<&S::open_comments>("open_comments"),
  };
  static constexpr json::Record record{"ShareView", fields};
  return record;
}

const json::Record& json_record(json::Type<CommentView>) {
  using C = CommentView;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::share_id>("share_id"),
      json::field<&C::variant>("variant"),
      json::field<&C::draft>("draft").defaulted(),
      json::field<&C::draft_gone>("draft_gone").defaulted(),
      json::field<&C::draft_card>("draft_card").defaulted(),
      json::field<&C::panel>("panel"),
      json::field<&C::x>("x"),
      json::field<&C::y>("y"),
      json::field<&C::text>("text"),
      json::field<&C::author_name>("author_name"),
      json::field<&C::created_at>("created_at"),
      json::field<&C::done_at>("done_at"),
      json::field<&C::done_by>("done_by"),
  };
  static constexpr json::Record record{"CommentView", fields};
  return record;
}

}  // namespace pelora::sync::cards
