#include "desktop/records/cases/case_view.hpp"

#include "domain/rights/rights_json.hpp"
#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<CaseMailRow>) {
  static constexpr json::Field fields[] = {
      json::field<&CaseMailRow::rule>("rule"),           json::field<&CaseMailRow::title>("title"),
      json::field<&CaseMailRow::recipient>("recipient"), json::field<&CaseMailRow::state>("state"),
      json::field<&CaseMailRow::status>("status"),
  };
  static constexpr json::Record record{"CaseMailRow", fields};
  return record;
}

const json::Record& json_record(json::Type<OfferedDocument>) {
  static constexpr json::Field fields[] = {
      json::field<&OfferedDocument::id>("id"),
      json::field<&OfferedDocument::name>("name"),
  };
  static constexpr json::Record record{"OfferedDocument", fields};
  return record;
}

const json::Record& json_record(json::Type<CaseView>) {
  using C = CaseView;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::revision>("revision"),
      json::field<&C::number>("number"),
      json::field<&C::branch>("branch"),
      json::field<&C::full_name>("full_name"),
      json::field<&C::birth_date>("birth_date"),
      json::field<&C::death_at>("death_at"),
      json::field<&C::head>("head"),
      json::field<&C::badges>("badges"),
      json::field<&C::mail_queue>("mail_queue"),
      json::field<&C::pickup>("pickup").skip_if_none(),
      json::field<&C::cremation_chain>("cremation_chain").skip_if_none(),
      json::field<&C::requests>("requests").skip_if_none(),
      json::field<&C::sections>("sections"),
      json::field<&C::values>("values"),
      json::field<&C::choices>("choices"),
      json::field<&C::steps>("steps"),
      json::field<&C::tasks>("tasks"),
      json::field<&C::case_tasks>("case_tasks"),
      json::field<&C::staff>("staff"),
      json::field<&C::documents>("documents"),
      json::field<&C::attachments>("attachments"),
      json::field<&C::trashed_attachments>("trashed_attachments"),
      json::field<&C::attachment_hints>("attachment_hints").defaulted().skip_if_empty(),
      json::field<&C::attachment_arts>("attachment_arts"),
      json::field<&C::attachment_fields>("attachment_fields"),
      json::field<&C::conflicts>("conflicts"),
      json::field<&C::local_only>("local_only"),
      json::field<&C::offered_documents>("offered_documents"),
      json::field<&C::me>("me"),
      json::field<&C::lock>("lock"),
      json::field<&C::savepoint>("savepoint").skip_if_none(),
      json::field<&C::firm_inactive>("firm_inactive"),
      json::field<&C::note>("note"),
      json::field<&C::file_away>("file_away"),
      json::field<&C::flow_staffing>("flow_staffing").defaulted().skip_if_empty(),
      json::field<&C::rights_here>("rights_here").skip_if_none(),
      json::field<&C::delete_block>("delete_block"),
      json::field<&C::trash>("trash"),
      json::field<&C::archived>("archived"),
      json::field<&C::from_provision>("from_provision"),
      json::field<&C::process>("process").skip_if_none(),
  };
  static constexpr json::Record record{"CaseView", fields};
  return record;
}

}  // namespace pelora::desktop
