#include "workflow/definition/case_list.hpp"

#include "domain/cases/cases_json.hpp"
#include "support/json/json.hpp"
#include "workflow/definition/fields.hpp"

namespace pelora::workflow {

using def::list;
using def::opt;

const json::Words& json_words(json::Type<ListKind>) {
  static constexpr auto words = json::word_table<ListKind>({{ListKind::Sent, "sent"}, {ListKind::Cases, "cases"}});
  static constexpr json::Words w{"ListKind", words};
  return w;
}

const json::Words& json_words(json::Type<CloseBill>) {
  static constexpr auto words =
      json::word_table<CloseBill>({{CloseBill::Collective, "collective"}, {CloseBill::Case, "case"}});
  static constexpr json::Words w{"CloseBill", words};
  return w;
}

const json::Words& json_words(json::Type<RefundTo>) {
  static constexpr auto words = json::word_table<RefundTo>({{RefundTo::Operator, "operator"}});
  static constexpr json::Words w{"RefundTo", words};
  return w;
}

const json::Record& json_record(json::Type<ListRows>) {
  static constexpr json::Field fields[] = {
      json::field<&ListRows::field>("field"),
      json::field<&ListRows::label>("label"),
      opt<&ListRows::quantity>("quantity"),
      list<&ListRows::only>("only"),
  };
  static constexpr json::Record r{"ListRows", fields};
  return r;
}

const json::Record& json_record(json::Type<ListDate>) {
  static constexpr json::Field fields[] = {
      json::field<&ListDate::field>("field"),
      list<&ListDate::when>("when"),
  };
  static constexpr json::Record r{"ListDate", fields};
  return r;
}

const json::Record& json_record(json::Type<CaseList>) {
  static constexpr json::Field fields[] = {
      json::field<&CaseList::key>("key"), json::field<&CaseList::title>("title"), json::field<&CaseList::kind>("kind"),
      list<&CaseList::rules>("rules"),    opt<&CaseList::rows>("rows"),           list<&CaseList::dates>("dates"),
      list<&CaseList::when>("when"),      list<&CaseList::group_by>("group_by"),  list<&CaseList::columns>("columns"),
  };
  static constexpr json::Record r{"CaseList", fields};
  return r;
}

const json::Record& json_record(json::Type<CloseColumn>) {
  static constexpr json::Field fields[] = {
      json::field<&CloseColumn::label>("label"),
      json::field<&CloseColumn::fields>("fields"),
  };
  static constexpr json::Record r{"CloseColumn", fields};
  return r;
}

const json::Record& json_record(json::Type<CloseRefund>) {
  static constexpr json::Field fields[] = {
      opt<&CloseRefund::to>("to"),
      opt<&CloseRefund::to_place>("to_place"),
      json::field<&CloseRefund::product>("product"),
  };
  static constexpr json::Record r{"CloseRefund", fields};
  return r;
}

const json::Record& json_record(json::Type<CloseSendTo>) {
  static constexpr json::Field fields[] = {
      list<&CloseSendTo::when>("when"),
      json::field<&CloseSendTo::place>("place"),
  };
  static constexpr json::Record r{"CloseSendTo", fields};
  return r;
}

const json::Record& json_record(json::Type<ClosePosition>) {
  static constexpr json::Field fields[] = {
      json::field<&ClosePosition::key>("key"),     json::field<&ClosePosition::label>("label"),
      list<&ClosePosition::when>("when"),          opt<&ClosePosition::count_from>("count_from"),
      json::field<&ClosePosition::dates>("dates"), opt<&ClosePosition::after_workdays>("after_workdays"),
      opt<&ClosePosition::bill>("bill"),           opt<&ClosePosition::product>("product"),
      opt<&ClosePosition::refund>("refund"),       opt<&ClosePosition::send_to>("send_to"),
      opt<&ClosePosition::combined>("combined"),
  };
  static constexpr json::Record r{"ClosePosition", fields};
  return r;
}

const json::Record& json_record(json::Type<MonthlyClose>) {
  static constexpr json::Field fields[] = {
      json::field<&MonthlyClose::key>("key"),
      json::field<&MonthlyClose::title>("title"),
      json::field<&MonthlyClose::operator_>("operator"),
      json::field<&MonthlyClose::month>("month"),
      list<&MonthlyClose::columns>("columns"),
      json::field<&MonthlyClose::positions>("positions"),
  };
  static constexpr json::Record r{"MonthlyClose", fields};
  return r;
}

}  // namespace pelora::workflow
