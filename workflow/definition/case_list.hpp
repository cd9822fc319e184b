#pragma once
// Case lists and monthly closes of a process definition.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/cases/condition.hpp"
#include "support/json/fwd.hpp"

namespace pelora::workflow {

enum class ListKind : std::uint8_t { Sent = 0, Cases };
enum class CloseBill : std::uint8_t { Collective = 0, Case };
enum class RefundTo : std::uint8_t { Operator = 0 };

struct ListRows {
  std::string field;
  std::string label;
  std::optional<std::string> quantity;
  domain::Conditions only;
  bool operator==(const ListRows&) const = default;
};

struct ListDate {
  std::string field;
  domain::Conditions when;
  bool operator==(const ListDate&) const = default;
};

struct CaseList {
  std::string key;
  std::string title;
  ListKind kind = ListKind::Cases;
  std::vector<std::string> rules;
  std::optional<ListRows> rows;
  std::vector<ListDate> dates;
  domain::Conditions when;
  std::vector<std::string> group_by;
  std::vector<std::string> columns;
  bool operator==(const CaseList&) const = default;
};

struct CloseColumn {
  std::string label;
  std::vector<std::string> fields;
  bool operator==(const CloseColumn&) const = default;
};

struct CloseRefund {
  std::optional<RefundTo> to;
  std::optional<std::string> to_place;
  std::string product;
  bool operator==(const CloseRefund&) const = default;
};

struct CloseSendTo {
  domain::Conditions when;
  std::string place;
  bool operator==(const CloseSendTo&) const = default;
};

struct ClosePosition {
  std::string key;
  std::string label;
  domain::Conditions when;
  std::optional<std::string> count_from;
  std::vector<std::string> dates;
  std::optional<std::uint32_t> after_workdays;
  std::optional<CloseBill> bill;
  std::optional<std::string> product;
  std::optional<CloseRefund> refund;
  std::optional<CloseSendTo> send_to;
  std::optional<std::string> combined;
  bool operator==(const ClosePosition&) const = default;
};

struct MonthlyClose {
  std::string key;
  std::string title;
  std::string operator_;  // JSON key `operator`
  std::string month;
  std::vector<CloseColumn> columns;
  std::vector<ClosePosition> positions;
  bool operator==(const MonthlyClose&) const = default;
};

const json::Words& json_words(json::Type<ListKind>);
const json::Words& json_words(json::Type<CloseBill>);
const json::Words& json_words(json::Type<RefundTo>);
const json::Record& json_record(json::Type<ListRows>);
const json::Record& json_record(json::Type<ListDate>);
const json::Record& json_record(json::Type<CaseList>);
const json::Record& json_record(json::Type<CloseColumn>);
const json::Record& json_record(json::Type<CloseRefund>);
const json::Record& json_record(json::Type<CloseSendTo>);
const json::Record& json_record(json::Type<ClosePosition>);
const json::Record& json_record(json::Type<MonthlyClose>);

}  // namespace pelora::workflow
