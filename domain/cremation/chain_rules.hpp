#pragma once
// The configuration of the cremation chain (registry stamp, delivery to the
// crematorium, the coroner's second inspection, cremation, urn) and the rule
// set a case's plan is computed from.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/json/week.hpp"
#include "support/json/fwd.hpp"
#include "support/time/date_time.hpp"

namespace pelora::domain {

// Tenant-wide settings of the chain.
struct CremationChainSettings {
  std::optional<std::uint8_t> coroner_weekday;  // 0 = Monday … 6 = Sunday
  std::optional<std::string> coroner_time;
  std::optional<std::uint32_t> registry_workdays;
  std::optional<std::string> first_departure;
  std::optional<std::uint32_t> round_trip_minutes;
  std::optional<std::string> vehicle_id;
  bool operator==(const CremationChainSettings&) const = default;
};

enum class CremationDocumentWay : std::uint8_t { Mail, Paper };

struct CremationDeadline {
  std::uint32_t days = 0;
  bool workdays = false;
  bool operator==(const CremationDeadline&) const = default;
};

struct CremationDocument {
  std::string name;
  CremationDocumentWay way = CremationDocumentWay::Mail;
  std::optional<CremationDeadline> deadline;
  bool operator==(const CremationDocument&) const = default;
};

struct CrematoriumRules {
  std::vector<CremationDocument> documents;
  bool coroner_on_site = false;
  bool coroner_on_site_by_appointment = false;
  bool delivery_any_workday = false;
  std::optional<std::string> urn_ready_from;
  std::optional<std::uint32_t> cremation_offset_workdays;
  bool last_stop = false;
  bool urn_delivered = false;
  bool operator==(const CrematoriumRules&) const = default;

  bool is_empty() const { return *this == CrematoriumRules{}; }
};

using TripWeek = Week<std::vector<std::string>>;

// The evaluated rule set of one case's crematorium.
struct ChainRules {
  std::vector<std::uint8_t> delivery_weekdays;
  std::vector<std::uint8_t> urn_weekdays;
  std::optional<time::TimeOfDay> coroner_time;
  std::uint8_t coroner_weekday = 0;
  std::uint32_t registry_workdays = 0;
  std::uint32_t cremation_offset_workdays = 0;
  bool operator==(const ChainRules&) const = default;

  static std::optional<ChainRules> build(const std::optional<std::pair<std::uint8_t, std::string>>& coroner,
                                         std::uint32_t registry_workdays, const TripWeek& trip_week, bool any_workday,
                                         std::uint32_t cremation_offset_workdays);
};

std::optional<ChainRules> chain_rules(const CremationChainSettings& settings, const TripWeek& trip_week,
                                      const CrematoriumRules& rules, bool with_coroner);

// Monday (0) to Friday (4) whose trip list is not empty.
std::vector<std::uint8_t> open_weekdays(const TripWeek& trip_week);

// "HH:MM" exactly.
std::optional<time::TimeOfDay> clock_time(std::string_view text);

// "2025-03-07T09:30" (Berlin civil time, no offset).
std::expected<std::string, std::string> format_local_minute(const time::DateTime& t);
std::optional<time::DateTime> parse_local_minute(std::string_view text);
// "2025-03-07T09:30|2025-03-07T10:00"; an end that cannot be written is empty.
std::string format_time_range(const time::DateTime& start, const time::DateTime& end);

struct CremationChainError {
  enum class Kind {
    WrongTime,
    TooLarge,
    NoRoundTrip,
    WrongWeekday,
    TooManyDocuments,
    DocumentWithoutName,
    DuplicateDocument,
    DeadlineOnPaper
  };
  Kind kind;
  std::string field;  // WrongTime, TooLarge; the document name for DuplicateDocument, DeadlineOnPaper
  std::string text;   // WrongTime
  std::uint32_t number = 0;  // TooLarge bound, WrongWeekday weekday
  std::string message() const;
  bool operator==(const CremationChainError&) const = default;
};

inline constexpr std::size_t kMaxCremationDocuments = 20;
inline constexpr std::uint32_t kMaxRegistryWorkdays = 60;
inline constexpr std::uint32_t kMaxCremationOffsetWorkdays = 60;
inline constexpr std::uint32_t kMaxRoundTripMinutes = 1440;
inline constexpr std::uint32_t kMaxDeadlineDays = 365;

std::optional<CremationChainError> check_chain_settings(const CremationChainSettings& settings);
std::optional<CremationChainError> check_crematorium_rules(const CrematoriumRules& rules);

const json::Record& json_record(json::Type<CremationChainSettings>);
const json::Record& json_record(json::Type<CremationDeadline>);
const json::Record& json_record(json::Type<CremationDocument>);
const json::Record& json_record(json::Type<CrematoriumRules>);
const json::Words& json_words(json::Type<CremationDocumentWay>);

}  // namespace pelora::domain
