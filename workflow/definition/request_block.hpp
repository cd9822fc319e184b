#pragma once
// The request block of a process definition: the parts of an appointment
// that the parties of a case are asked for, the parties, their mails and
// notices, and the fixing, cancelling and option slots of the date.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/cases/condition.hpp"
#include "support/json/fwd.hpp"
#include "support/json/value.hpp"

namespace pelora::workflow {

using domain::Conditions;

enum class PartyMailTo : std::uint8_t { Accepting = 0, Recipients };

struct MailLine {
  Conditions when;
  std::string text;
  bool operator==(const MailLine&) const = default;
};

struct FollowOn {
  std::string field;
  Conditions when;
  bool operator==(const FollowOn&) const = default;
};

struct PartApart {
  Conditions when;
  std::string flag;
  std::string fixed;
  std::optional<std::string> second;
  std::optional<std::string> rows;
  bool operator==(const PartApart&) const = default;
};

struct RequestPart {
  std::string id;
  std::string label;
  std::vector<std::string> first;
  std::vector<std::string> second;
  std::optional<FollowOn> first_after;
  std::optional<FollowOn> second_after;
  std::vector<MailLine> first_lines;
  std::vector<MailLine> second_lines;
  std::optional<PartApart> apart;
  bool operator==(const RequestPart&) const = default;
};

struct PartyPart {
  std::string part;
  Conditions when;
  std::vector<std::string> same_place;
  std::vector<MailLine> idle;
  bool operator==(const PartyPart&) const = default;
};

struct RequestMail {
  Conditions when;
  std::string template_;  // JSON key `template`
  std::string label;
  std::vector<MailLine> notes;
  bool operator==(const RequestMail&) const = default;
};

struct PartyMailPart {
  std::string part;
  std::vector<MailLine> taken;
  std::vector<MailLine> left;
  std::vector<MailLine> elsewhere;
  bool operator==(const PartyMailPart&) const = default;
};

struct PartyMail {
  PartyMailTo to = PartyMailTo::Accepting;
  std::vector<PartyMailPart> parts;
  std::vector<MailLine> notes;
  bool operator==(const PartyMail&) const = default;
};

struct NextChoice {
  Conditions when;
  std::string from;
  std::string into;
  std::string label;
  std::string then;
  bool operator==(const NextChoice&) const = default;
};

struct ClearingOption {
  std::string key;
  std::string detail;
  bool same = false;
  std::optional<std::string> asks;
  std::vector<std::string> picks;
  bool offices = false;
  std::vector<std::string> notes;
  std::optional<std::string> confirm;
  bool operator==(const ClearingOption&) const = default;
};

struct PartClearing {
  Conditions when;
  std::string part;
  std::string label;
  std::string field;
  std::string lead;
  std::string lead_left;
  std::string blocked;
  std::string later;
  std::vector<ClearingOption> options;
  bool operator==(const PartClearing&) const = default;
};

struct PartyNotices {
  std::string change_mark;
  std::optional<std::string> moved;
  std::optional<std::string> moved_follows;
  std::optional<std::string> moved_by_person;
  bool mark_request = false;
  std::optional<std::string> dropped;
  std::optional<std::string> corrected;
  std::optional<std::string> corrected_none;
  std::optional<std::string> corrected_kept;
  bool operator==(const PartyNotices&) const = default;
};

struct RequestParty {
  std::string id;
  std::string label;
  std::string state;
  std::string confirmed;
  std::string name;
  std::vector<std::string> places;
  std::vector<std::string> voids_on;
  Conditions when;
  std::string joint;
  std::vector<PartyPart> covers;
  bool partial = false;
  std::optional<std::string> calendar_from;
  bool decline_replans = false;
  std::vector<RequestMail> mails;
  std::optional<std::string> phone_label;
  std::optional<MailLine> reselect;
  std::optional<PartyMail> on_fix;
  std::optional<NextChoice> next_choice;
  std::optional<PartyMailTo> apart_to;
  bool alongside = false;
  std::optional<PartClearing> clearing;
  std::optional<PartyNotices> notices;
  bool operator==(const RequestParty&) const = default;
};

struct Carried {
  std::string first;
  std::string second;
  bool operator==(const Carried&) const = default;
};

struct TerminFix {
  Conditions when;
  Conditions calendar_when;
  std::vector<Carried> carries;
  std::optional<std::string> rows;
  bool operator==(const TerminFix&) const = default;
};

struct TerminCancel {
  std::string field;
  std::string label;
  std::string summary;
  std::string done;
  std::string again;
  std::string ask;
  std::string told;
  std::string yourself;
  bool operator==(const TerminCancel&) const = default;
};

struct SlotPlace {
  std::string part;
  std::string place;
  std::optional<std::string> cleared;
  bool operator==(const SlotPlace&) const = default;
};

// The wording of the option slots of a request and of the notes on their
// changes; placeholders in braces are filled where the texts are shown.
struct SlotWords {
  std::string freed, lost, lost_alone, hint, lead, since, fixed, rank_first, rank_waiting, gone, ahead, taken_by,
      double_, line_waiting, holder, holder_number, holder_elsewhere, hall_taken, hall_fixed, burial_taken,
      burial_fixed, only_feier, burial_free, ceremony_burial_taken, ceremony_free, drop_other, drop_none, log_reserved,
      log_rank, log_gone, log_freed;
  bool operator==(const SlotWords&) const = default;
};

struct SlotOptions {
  std::vector<SlotPlace> places;
  std::string advisor;
  std::uint32_t hint_days = 0;
  SlotWords words;
  bool operator==(const SlotOptions&) const = default;
};

struct RequestBlock {
  std::string first_label;
  std::string second_label;
  std::string replan_label;
  std::vector<RequestPart> parts;
  std::string fixed;
  std::optional<TerminFix> fixes;
  std::string no_common_date;
  std::string dates_step;
  std::optional<std::string> send_page;
  std::vector<RequestParty> parties;
  std::optional<TerminCancel> cancel;
  std::optional<SlotOptions> options;
  std::vector<RequestParty> by_hand;
  std::optional<json::Value> parked;
  bool operator==(const RequestBlock&) const = default;
};

const json::Words& json_words(json::Type<PartyMailTo>);
const json::Record& json_record(json::Type<MailLine>);
const json::Record& json_record(json::Type<FollowOn>);
const json::Record& json_record(json::Type<PartApart>);
const json::Record& json_record(json::Type<RequestPart>);
const json::Record& json_record(json::Type<PartyPart>);
const json::Record& json_record(json::Type<RequestMail>);
const json::Record& json_record(json::Type<PartyMailPart>);
const json::Record& json_record(json::Type<PartyMail>);
const json::Record& json_record(json::Type<NextChoice>);
const json::Record& json_record(json::Type<ClearingOption>);
const json::Record& json_record(json::Type<PartClearing>);
const json::Record& json_record(json::Type<PartyNotices>);
const json::Record& json_record(json::Type<RequestParty>);
const json::Record& json_record(json::Type<Carried>);
const json::Record& json_record(json::Type<TerminFix>);
const json::Record& json_record(json::Type<TerminCancel>);
const json::Record& json_record(json::Type<SlotPlace>);
const json::Record& json_record(json::Type<SlotWords>);
const json::Record& json_record(json::Type<SlotOptions>);
const json::Record& json_record(json::Type<RequestBlock>);

}  // namespace pelora::workflow
