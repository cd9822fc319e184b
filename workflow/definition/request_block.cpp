#include "workflow/definition/request_block.hpp"

#include "domain/cases/cases_json.hpp"
#include "support/json/json.hpp"
#include "workflow/definition/fields.hpp"

namespace pelora::workflow {

using def::flag;
using def::list;
using def::opt;

const json::Words& json_words(json::Type<PartyMailTo>) {
  static constexpr auto words =
      json::word_table<PartyMailTo>({{PartyMailTo::Accepting, "accepting"}, {PartyMailTo::Recipients, "recipients"}});
  static constexpr json::Words w{"PartyMailTo", words};
  return w;
}

const json::Record& json_record(json::Type<MailLine>) {
  static constexpr json::Field fields[] = {
      list<&MailLine::when>("when"),
      json::field<&MailLine::text>("text"),
  };
  static constexpr json::Record r{"MailLine", fields};
  return r;
}

const json::Record& json_record(json::Type<FollowOn>) {
  static constexpr json::Field fields[] = {
      json::field<&FollowOn::field>("field"),
      json::field<&FollowOn::when>("when"),
  };
  static constexpr json::Record r{"FollowOn", fields};
  return r;
}

const json::Record& json_record(json::Type<PartApart>) {
  static constexpr json::Field fields[] = {
      json::field<&PartApart::when>("when"),   json::field<&PartApart::flag>("flag"),
      json::field<&PartApart::fixed>("fixed"), opt<&PartApart::second>("second"),
      opt<&PartApart::rows>("rows"),
  };
  static constexpr json::Record r{"PartApart", fields};
  return r;
}

const json::Record& json_record(json::Type<RequestPart>) {
  static constexpr json::Field fields[] = {
      json::field<&RequestPart::id>("id"),
      json::field<&RequestPart::label>("label"),
      json::field<&RequestPart::first>("first"),
      list<&RequestPart::second>("second"),
      opt<&RequestPart::first_after>("first_after"),
      opt<&RequestPart::second_after>("second_after"),
      list<&RequestPart::first_lines>("first_lines"),
      list<&RequestPart::second_lines>("second_lines"),
      opt<&RequestPart::apart>("apart"),
  };
  static constexpr json::Record r{"RequestPart", fields};
  return r;
}

const json::Record& json_record(json::Type<PartyPart>) {
  static constexpr json::Field fields[] = {
      json::field<&PartyPart::part>("part"),
      list<&PartyPart::when>("when"),
      list<&PartyPart::same_place>("same_place"),
      list<&PartyPart::idle>("idle"),
  };
  static constexpr json::Record r{"PartyPart", fields};
  return r;
}

const json::Record& json_record(json::Type<RequestMail>) {
  static constexpr json::Field fields[] = {
      list<&RequestMail::when>("when"),
      json::field<&RequestMail::template_>("template"),
      json::field<&RequestMail::label>("label"),
      list<&RequestMail::notes>("notes"),
  };
  static constexpr json::Record r{"RequestMail", fields};
  return r;
}

const json::Record& json_record(json::Type<PartyMailPart>) {
  static constexpr json::Field fields[] = {
      json::field<&PartyMailPart::part>("part"),
      list<&PartyMailPart::taken>("taken"),
      list<&PartyMailPart::left>("left"),
      list<&PartyMailPart::elsewhere>("elsewhere"),
  };
  static constexpr json::Record r{"PartyMailPart", fields};
  return r;
}

const json::Record& json_record(json::Type<PartyMail>) {
  static constexpr json::Field fields[] = {
      json::field<&PartyMail::to>("to"),
      list<&PartyMail::parts>("parts"),
      list<&PartyMail::notes>("notes"),
  };
  static constexpr json::Record r{"PartyMail", fields};
  return r;
}

const json::Record& json_record(json::Type<NextChoice>) {
  static constexpr json::Field fields[] = {
      list<&NextChoice::when>("when"),        json::field<&NextChoice::from>("from"),
      json::field<&NextChoice::into>("into"), json::field<&NextChoice::label>("label"),
      json::field<&NextChoice::then>("then"),
  };
  static constexpr json::Record r{"NextChoice", fields};
  return r;
}

const json::Record& json_record(json::Type<ClearingOption>) {
  static constexpr json::Field fields[] = {
      json::field<&ClearingOption::key>("key"), json::field<&ClearingOption::detail>("detail"),
      flag<&ClearingOption::same>("same"),      opt<&ClearingOption::asks>("asks"),
      list<&ClearingOption::picks>("picks"),    flag<&ClearingOption::offices>("offices"),
      list<&ClearingOption::notes>("notes"),    opt<&ClearingOption::confirm>("confirm"),
  };
  static constexpr json::Record r{"ClearingOption", fields};
  return r;
}

const json::Record& json_record(json::Type<PartClearing>) {
  static constexpr json::Field fields[] = {
      list<&PartClearing::when>("when"),
      json::field<&PartClearing::part>("part"),
      json::field<&PartClearing::label>("label"),
      json::field<&PartClearing::field>("field"),
      json::field<&PartClearing::lead>("lead"),
      json::field<&PartClearing::lead_left>("lead_left"),
      json::field<&PartClearing::blocked>("blocked"),
      json::field<&PartClearing::later>("later"),
      json::field<&PartClearing::options>("options"),
  };
  static constexpr json::Record r{"PartClearing", fields};
  return r;
}

const json::Record& json_record(json::Type<PartyNotices>) {
  static constexpr json::Field fields[] = {
      json::field<&PartyNotices::change_mark>("change_mark"),
      opt<&PartyNotices::moved>("moved"),
      opt<&PartyNotices::moved_follows>("moved_follows"),
      opt<&PartyNotices::moved_by_person>("moved_by_person"),
      flag<&PartyNotices::mark_request>("mark_request"),
      opt<&PartyNotices::dropped>("dropped"),
      opt<&PartyNotices::corrected>("corrected"),
      opt<&PartyNotices::corrected_none>("corrected_none"),
      opt<&PartyNotices::corrected_kept>("corrected_kept"),
  };
  static constexpr json::Record r{"PartyNotices", fields};
  return r;
}

const json::Record& json_record(json::Type<RequestParty>) {
  static constexpr json::Field fields[] = {
      json::field<&RequestParty::id>("id"),
      json::field<&RequestParty::label>("label"),
      json::field<&RequestParty::state>("state"),
      json::field<&RequestParty::confirmed>("confirmed"),
      json::field<&RequestParty::name>("name"),
      json::field<&RequestParty::places>("places"),
      list<&RequestParty::voids_on>("voids_on"),
      list<&RequestParty::when>("when"),
      json::field<&RequestParty::joint>("joint"),
      json::field<&RequestParty::covers>("covers"),
      flag<&RequestParty::partial>("partial"),
      opt<&RequestParty::calendar_from>("calendar_from"),
      flag<&RequestParty::decline_replans>("decline_replans"),
      list<&RequestParty::mails>("mails"),
      opt<&RequestParty::phone_label>("phone_label"),
      opt<&RequestParty::reselect>("reselect"),
      opt<&RequestParty::on_fix>("on_fix"),
      opt<&RequestParty::next_choice>("next_choice"),
      opt<&RequestParty::apart_to>("apart_to"),
      flag<&RequestParty::alongside>("alongside"),
      opt<&RequestParty::clearing>("clearing"),
      opt<&RequestParty::notices>("notices"),
  };
  static constexpr json::Record r{"RequestParty", fields};
  return r;
}

const json::Record& json_record(json::Type<Carried>) {
  static constexpr json::Field fields[] = {
      json::field<&Carried::first>("first"),
      json::field<&Carried::second>("second"),
  };
  static constexpr json::Record r{"Carried", fields};
  return r;
}

const json::Record& json_record(json::Type<TerminFix>) {
  static constexpr json::Field fields[] = {
      list<&TerminFix::when>("when"),
      list<&TerminFix::calendar_when>("calendar_when"),
      list<&TerminFix::carries>("carries"),
      opt<&TerminFix::rows>("rows"),
  };
  static constexpr json::Record r{"TerminFix", fields};
  return r;
}

const json::Record& json_record(json::Type<TerminCancel>) {
  static constexpr json::Field fields[] = {
      json::field<&TerminCancel::field>("field"),     json::field<&TerminCancel::label>("label"),
      json::field<&TerminCancel::summary>("summary"), json::field<&TerminCancel::done>("done"),
      json::field<&TerminCancel::again>("again"),     json::field<&TerminCancel::ask>("ask"),
      json::field<&TerminCancel::told>("told"),       json::field<&TerminCancel::yourself>("yourself"),
  };
  static constexpr json::Record r{"TerminCancel", fields};
  return r;
}

const json::Record& json_record(json::Type<SlotPlace>) {
  static constexpr json::Field fields[] = {
      json::field<&SlotPlace::part>("part"),
      json::field<&SlotPlace::place>("place"),
      opt<&SlotPlace::cleared>("cleared"),
  };
  static constexpr json::Record r{"SlotPlace", fields};
  return r;
}

const json::Record& json_record(json::Type<SlotWords>) {
  static constexpr json::Field fields[] = {
      json::field<&SlotWords::freed>("freed"),
      json::field<&SlotWords::lost>("lost"),
      json::field<&SlotWords::lost_alone>("lost_alone"),
      json::field<&SlotWords::hint>("hint"),
      json::field<&SlotWords::lead>("lead"),
      json::field<&SlotWords::since>("since"),
      json::field<&SlotWords::fixed>("fixed"),
      json::field<&SlotWords::rank_first>("rank_first"),
      json::field<&SlotWords::rank_waiting>("rank_waiting"),
      json::field<&SlotWords::gone>("gone"),
      json::field<&SlotWords::ahead>("ahead"),
      json::field<&SlotWords::taken_by>("taken_by"),
      json::field<&SlotWords::double_>("double"),
      json::field<&SlotWords::line_waiting>("line_waiting"),
      json::field<&SlotWords::holder>("holder"),
      json::field<&SlotWords::holder_number>("holder_number"),
      json::field<&SlotWords::holder_elsewhere>("holder_elsewhere"),
      json::field<&SlotWords::hall_taken>("hall_taken"),
      json::field<&SlotWords::hall_fixed>("hall_fixed"),
      json::field<&SlotWords::burial_taken>("burial_taken"),
      json::field<&SlotWords::burial_fixed>("burial_fixed"),
      json::field<&SlotWords::only_feier>("only_feier"),
      json::field<&SlotWords::burial_free>("burial_free"),
      json::field<&SlotWords::ceremony_burial_taken>("ceremony_burial_taken").defaulted(),
      json::field<&SlotWords::ceremony_free>("ceremony_free").defaulted(),
      json::field<&SlotWords::drop_other>("drop_other"),
      json::field<&SlotWords::drop_none>("drop_none"),
      json::field<&SlotWords::log_reserved>("log_reserved"),
      json::field<&SlotWords::log_rank>("log_rank"),
      json::field<&SlotWords::log_gone>("log_gone"),
      json::field<&SlotWords::log_freed>("log_freed"),
  };
  static constexpr json::Record r{"SlotWords", fields};
  return r;
}

const json::Record& json_record(json::Type<SlotOptions>) {
  static constexpr json::Field fields[] = {
      json::field<&SlotOptions::places>("places"),
      json::field<&SlotOptions::advisor>("advisor"),
      json::field<&SlotOptions::hint_days>("hint_days"),
      json::field<&SlotOptions::words>("words"),
  };
  static constexpr json::Record r{"SlotOptions", fields};
  return r;
}

const json::Record& json_record(json::Type<RequestBlock>) {
  static constexpr json::Field fields[] = {
      json::field<&RequestBlock::first_label>("first_label"),
      json::field<&RequestBlock::second_label>("second_label"),
      json::field<&RequestBlock::replan_label>("replan_label"),
      json::field<&RequestBlock::parts>("parts"),
      json::field<&RequestBlock::fixed>("fixed"),
      opt<&RequestBlock::fixes>("fixes"),
      json::field<&RequestBlock::no_common_date>("no_common_date"),
      json::field<&RequestBlock::dates_step>("dates_step"),
      opt<&RequestBlock::send_page>("send_page"),
      json::field<&RequestBlock::parties>("parties"),
      opt<&RequestBlock::cancel>("cancel"),
      opt<&RequestBlock::options>("options"),
      list<&RequestBlock::by_hand>("by_hand"),
      opt<&RequestBlock::parked>("parked"),
  };
  static constexpr json::Record r{"RequestBlock", fields};
  return r;
}

}  // namespace pelora::workflow
