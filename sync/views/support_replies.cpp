#include "sync/views/support_replies.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<SupportActing>) {
  static constexpr auto words = json::word_table<SupportActing>({{SupportActing::contact, "contact"}, {SupportActing::deputy, "deputy"}, {SupportActing::team, "team"}});
  static constexpr json::Words w{"SupportActing", words};
  return w;
}

const json::Words& json_words(json::Type<FeedbackKind>) {
  static constexpr auto words = json::word_table<FeedbackKind>({{FeedbackKind::problem, "problem"}, {FeedbackKind::idee, "idee"}});
  static constexpr json::Words w{"FeedbackKind", words};
  return w;
}

const json::Record& json_record(json::Type<SupportPerson>) {
  using S = SupportPerson;
  static constexpr json::Field fields[] = {
      json::field<&S::name>("name"),
      json::field<&S::away_until>("away_until").defaulted(),
  };
  static constexpr json::Record record{"SupportPerson", fields};
  return record;
}

const json::Record& json_record(json::Type<SupportLine>) {
  using S = SupportLine;
  static constexpr json::Field fields[] = {
      json::field<&S::emergency_phone>("emergency_phone"),
      json::field<&S::mobile>("mobile"),
      json::field<&S::contact>("contact").defaulted(),
      json::field<&S::deputy>("deputy").defaulted(),
      json::field<&S::acting>("acting").defaulted(),
      json::field<&S::back_on>("back_on").defaulted(),
  };
  static constexpr json::Record record{"SupportLine", fields};
  return record;
}

const json::Record& json_record(json::Type<OutageSent>) {
  using O = OutageSent;
  static constexpr json::Field fields[] = {
      json::field<&O::id>("id"),
      json::field<&O::callback_by>("callback_by"),
  };
  static constexpr json::Record record{"OutageSent", fields};
  return record;
}

const json::Record& json_record(json::Type<FeedbackPick>) {
  using F = FeedbackPick;
  static constexpr json::Field fields[] = {
      json::field<&F::label>("label"),
      json::field<&F::choice>("choice"),
  };
  static constexpr json::Record record{"FeedbackPick", fields};
  return record;
}

const json::Record& json_record(json::Type<FeedbackDecision>) {
  using F = FeedbackDecision;
  static constexpr json::Field fields[] = {
      json::field<&F::label>("label"),
      json::field<&F::choices>("choices"),
  };
  static constexpr json::Record record{"FeedbackDecision", fields};
  return record;
}

const json::Record& json_record(json::Type<FeedbackMessage>) {
  using F = FeedbackMessage;
  static constexpr json::Field fields[] = {
      json::field<&F::from_team>("from_team"),
      json::field<&F::text>("text"),
      json::field<&F::at>("at"),
      json::field<&F::choices>("choices").defaulted(),
      json::field<&F::choice>("choice").defaulted(),
      json::field<&F::decisions>("decisions").defaulted(),
      json::field<&F::picks>("picks").defaulted(),
  };
  static constexpr json::Record record{"FeedbackMessage", fields};
  return record;
}

const json::Record& json_record(json::Type<FeedbackView>) {
  using F = FeedbackView;
  static constexpr json::Field fields[] = {
      json::field<&F::id>("id"),
      json::field<&F::kind>("kind"),
      json::field<&F::text>("text"),
      json::field<&F::created_at>("created_at"),
      json::field<&F::status>("status"),
      json::field<&F::messages>("messages").defaulted(),
      json::field<&F::unseen>("unseen").defaulted(),
      json::field<&F::awaiting_answer>("awaiting_answer").defaulted(),
      json::field<&F::question>("question").defaulted(),
  };
  static constexpr json::Record record{"FeedbackView", fields};
  return record;
}

const json::Record& json_record(json::Type<FeedbackSent>) {
  static constexpr json::Field fields[] = {
      json::field<&FeedbackSent::id>("id"),
  };
  static constexpr json::Record record{"FeedbackSent", fields};
  return record;
}

const json::Record& json_record(json::Type<Notifications>) {
  using N = Notifications;
  static constexpr json::Field fields[] = {
      json::field<&N::feedback_mail>("feedback_mail"),
      json::field<&N::email>("email"),
  };
  static constexpr json::Record record{"Notifications", fields};
  return record;
}

}  // namespace pelora::sync
