#pragma once

// The support line and the support team's feedback threads, as the server
// sends them, and its replies to an outage report and to sent feedback.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::sync {

enum class SupportActing : unsigned char { contact, deputy, team };
enum class FeedbackKind : unsigned char { problem, idee };

struct SupportPerson {
  std::string name;
  std::optional<std::string> away_until;
  bool operator==(const SupportPerson&) const = default;
};

// Who answers the support line now; an empty line is valid.
struct SupportLine {
  std::optional<std::string> emergency_phone;
  std::optional<std::string> mobile;
  std::optional<SupportPerson> contact;
  std::optional<SupportPerson> deputy;
  std::optional<SupportActing> acting;
  std::optional<std::string> back_on;
  bool operator==(const SupportLine&) const = default;
};

struct OutageSent {
  std::int64_t id = 0;  // the server's number of the report
  std::string callback_by;
  bool operator==(const OutageSent&) const = default;
};

// A user's answer to one decision.
struct FeedbackPick {
  std::string label;
  std::string choice;
  bool operator==(const FeedbackPick&) const = default;
};

// A question with options that the support team puts to the user.
struct FeedbackDecision {
  std::string label;
  std::vector<std::string> choices;
  bool operator==(const FeedbackDecision&) const = default;
};

struct FeedbackMessage {
  bool from_team = false;
  std::string text;
  std::string at;
  std::vector<std::string> choices;
  std::optional<std::string> choice;
  std::vector<FeedbackDecision> decisions;
  std::vector<FeedbackPick> picks;
  bool operator==(const FeedbackMessage&) const = default;
};

// One feedback thread.
struct FeedbackView {
  std::int64_t id = 0;
  FeedbackKind kind = FeedbackKind::problem;
  std::string text;
  std::string created_at;
  std::string status;
  std::vector<FeedbackMessage> messages;
  bool unseen = false;
  bool awaiting_answer = false;
  bool question = false;
  bool operator==(const FeedbackView&) const = default;
};

struct FeedbackSent {
  std::int64_t id = 0;  // the new thread's number
  bool operator==(const FeedbackSent&) const = default;
};

// Whether the person gets mail about their feedback.
struct Notifications {
  bool feedback_mail = false;
  std::string email;
  bool operator==(const Notifications&) const = default;
};

const json::Words& json_words(json::Type<SupportActing>);
const json::Words& json_words(json::Type<FeedbackKind>);
const json::Record& json_record(json::Type<SupportPerson>);
const json::Record& json_record(json::Type<SupportLine>);
const json::Record& json_record(json::Type<OutageSent>);
const json::Record& json_record(json::Type<FeedbackPick>);
const json::Record& json_record(json::Type<FeedbackDecision>);
const json::Record& json_record(json::Type<FeedbackMessage>);
const json::Record& json_record(json::Type<FeedbackView>);
const json::Record& json_record(json::Type<FeedbackSent>);
const json::Record& json_record(json::Type<Notifications>);

}  // namespace pelora::sync
