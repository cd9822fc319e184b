#pragma once
// Problems of a process definition's field declarations, each with its fixed
// English message naming the offending keys in backquotes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/schema/field_kind.hpp"

namespace pelora::domain {

// A problem of a prefill rule, label rule or a row rule's condition.
struct RuleProblem {
  enum class Kind : std::uint8_t {
    NamesOwnField = 0,
    NotDeclared,
    CannotCompare,
    ImpossibleValues,
    PrefilledByRules,
    NoSuchOption,
    NoValue,
    WrongKind,
  };
  Kind kind;
  std::string key;  // for the kinds that name a key

  std::string message() const;
  bool operator==(const RuleProblem&) const = default;
};

// A problem of a rule that creates rows of a list field.
struct RowRuleProblem {
  enum class Kind : std::uint8_t {
    NotAList = 0,
    BadKey,
    NoValues,
    NoSubField,
    MissingValue,
    UnreadableValue,
    BadCountFrom,
    Condition,
  };
  Kind kind;
  std::string key;
  std::optional<RuleProblem> condition;  // for Kind::Condition

  std::string message() const;
  bool operator==(const RowRuleProblem&) const = default;
};

struct SchemaError {
  enum class Kind : std::uint8_t {
    InvalidKey = 0,
    DeclaredTwice,
    NoLabel,
    NoGroup,
    SystemFilled,
    ChoiceWithoutOptions,
    ParishFromMismatch,
    OptionTwice,
    AllOptionsLeaveOpen,
    AttachmentOptionTooLong,
    ParametersDoNotFit,
    RotationDoesNotFit,
    ListWithoutFields,
    RowsNotASubField,
    CoreFieldMissing,
    CoreFieldType,
    FieldTypeWhenDeclared,
    CoolingPlaceReference,
    PrefillFromSystem,
    PrefillFromSelf,
    PrefillFromUndeclared,
    PrefillFromOtherType,
    CopyFromSystem,
    CopyFromSelf,
    CopyFromUndeclared,
    CopyFromOtherType,
    CopyFromCopy,
    PlaceKindFromNotChoice,
    OptionsFromNotPlace,
    NameIntoSystem,
    NameIntoUndeclared,
    NameIntoNotText,
    NameIntoCopy,
    NameIntoTwice,
    PlaceFromAddressNotAddress,
    TimesFromNotPlace,
    TripsFromNotPlace,
    TripsAfterNotDate,
    TimeAfterNotDate,
    OptionPlaceFromNotPlace,
    RoomOwnerNotPlace,
    TimeFromNotPlaceOrDateTime,
    OptionSendToNotPlace,
    OptionMailSetsBadField,
    OptionReadsIdBadField,
    ReadsIdDiffer,
    ShownByIncomparable,
    ShownByImpossibleValues,
    ShownBySelf,
    ShownByConditional,
    SubFieldConditional,
    CoreFieldConditional,
    ShownByUndeclared,
    HintWithoutText,
    HintNamesNoValue,
    HintNamesList,
    OptionConfirmHintBadField,
    PrefillRule,
    RowRule,
    LabelRule,
    LabelRuleShape,
    PlaceFactBadSource,
    TravelFromNotPlace,
    WarnBeforeNotDateTime,
    WarningShape,
  };
  static constexpr std::size_t kKindCount = 65;

  Kind kind;
  std::string field;
  std::string second;
  std::string third;
  std::optional<FieldType> required_type;
  std::optional<FieldType> declared_type;
  std::optional<RuleProblem> rule;
  std::optional<RowRuleProblem> row_rule;

  std::string message() const;
  bool operator==(const SchemaError&) const = default;
};

}  // namespace pelora::domain
