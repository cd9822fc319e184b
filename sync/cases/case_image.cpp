#include "sync/cases/case_image.hpp"

#include "domain/cases/cases_json.hpp"
#include "store/codec/action_json.hpp"
#include "store/codec/op_seen_json.hpp"
#include "support/json/json.hpp"
#include "support/json/unit_words.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<ConflictKind>) {
  static constexpr auto words = json::word_table<ConflictKind>({{ConflictKind::field, "field"}, {ConflictKind::action, "action"}, {ConflictKind::duplicate, "duplicate"}, {ConflictKind::document, "document"}});
  static constexpr json::Words w{"ConflictKind", words};
  return w;
}

const json::Record& json_record(json::Type<StepImage>) {
  static constexpr json::Field fields[] = {
      json::field<&StepImage::step>("step"),
      json::field<&StepImage::state>("state"),
      json::field<&StepImage::reopen_count>("reopen_count"),
      json::field<&StepImage::updated_at>("updated_at"),
      json::field<&StepImage::assignee_ids>("assignee_ids").defaulted(),
  };
  static constexpr json::Record record{"StepImage", fields};
  return record;
}

const json::Record& json_record(json::Type<EventImage>) {
  static constexpr json::Field fields[] = {
      json::field<&EventImage::logical_time>("logical_time"),
      json::field<&EventImage::kind>("kind"),
      json::field<&EventImage::payload>("payload"),
      json::field<&EventImage::actor>("actor"),
      json::field<&EventImage::recorded_at>("recorded_at"),
      json::field<&EventImage::device_name>("device_name"),
      json::field<&EventImage::device_time>("device_time"),
  };
  static constexpr json::Record record{"EventImage", fields};
  return record;
}

const json::Record& json_record(json::Type<ChoiceImage>) {
  static constexpr json::Field fields[] = {
      json::field<&ChoiceImage::choice_id>("choice_id"),
      json::field<&ChoiceImage::step>("step"),
      json::field<&ChoiceImage::made_at>("made_at"),
  };
  static constexpr json::Record record{"ChoiceImage", fields};
  return record;
}

const json::Record& json_record(json::Type<DocumentImage>) {
  using D = DocumentImage;
  static constexpr json::Field fields[] = {
      json::field<&D::id>("id"),
      json::field<&D::document>("document"),
      json::field<&D::template_id>("template"),
      json::field<&D::values>("values"),
      json::field<&D::idempotency_key>("idempotency_key"),
      json::field<&D::created_at>("created_at"),
      json::field<&D::pdf_sha256>("pdf_sha256"),
      json::field<&D::rendered_with>("rendered_with"),
  };
  static constexpr json::Record record{"DocumentImage", fields};
  return record;
}

// Every position of the array form must be there; the optional ones as null.
const json::Record& json_record(json::Type<ConflictRow>) {
  using C = ConflictRow;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::case_id>("case_id"),
      json::field<&C::kind>("kind"),
      json::field<&C::field_path>("field_path"),
      json::field<&C::server_value>("server_value"),
      json::field<&C::device_value>("device_value"),
      json::field<&C::detail>("detail"),
      json::field<&C::actor>("actor"),
      json::field<&C::device_name>("device_name"),
      json::field<&C::device_time>("device_time"),
      json::field<&C::created_at>("created_at"),
      json::field<&C::resolution>("resolution"),
      json::field<&C::resolved_by>("resolved_by"),
      json::field<&C::resolved_at>("resolved_at"),
  };
  static constexpr json::Record record{"ConflictRow", fields};
  return record;
}

const json::Record& json_record(json::Type<AttachmentImage>) {
  using A = AttachmentImage;
  static constexpr json::Field fields[] = {
      json::field<&A::id>("id"),
      json::field<&A::field>("field"),
      json::field<&A::art>("art"),
      json::field<&A::name>("name"),
      json::field<&A::mime>("mime"),
      json::field<&A::sha256>("sha256"),
      json::field<&A::thumb_sha256>("thumb_sha256"),
      json::field<&A::size>("size"),
      json::field<&A::created_at>("created_at"),
      json::field<&A::created_by>("created_by"),
      json::field<&A::created_by_name>("created_by_name"),
      json::field<&A::title>("title").defaulted(),
      json::field<&A::removed_at>("removed_at").defaulted(),
      json::field<&A::removed_by>("removed_by").defaulted(),
      json::field<&A::removed_by_name>("removed_by_name").defaulted(),
  };
  static constexpr json::Record record{"AttachmentImage", fields};
  return record;
}

const json::Record& json_record(json::Type<DeregistrationRow>) {
  using D = DeregistrationRow;
  static constexpr json::Field fields[] = {
      json::field<&D::id>("id"),
      json::field<&D::case_id>("case_id"),
      json::field<&D::place_id>("place_id"),
      json::field<&D::number>("number"),
      json::field<&D::attachment_ids>("attachment_ids"),
      json::field<&D::note>("note"),
      json::field<&D::way>("way"),
      json::field<&D::done_at>("done_at"),
      json::field<&D::done_by>("done_by"),
      json::field<&D::done_by_name>("done_by_name"),
      json::field<&D::sent_to>("sent_to"),
      json::field<&D::letter_sha256>("letter_sha256"),
      json::field<&D::done_note>("done_note"),
      json::field<&D::confirmed_on>("confirmed_on"),
      json::field<&D::last_error>("last_error"),
      json::field<&D::created_at>("created_at"),
      json::field<&D::created_by>("created_by"),
      json::field<&D::mail_unsure>("mail_unsure").defaulted(),
  };
  static constexpr json::Record record{"DeregistrationRow", fields};
  return record;
}

const json::Record& json_record(json::Type<SignatureImage>) {
  using S = SignatureImage;
  static constexpr json::Field fields[] = {
      json::field<&S::id>("id"),
      json::field<&S::document_row_id>("document_row_id"),
      json::field<&S::role>("role"),
      json::field<&S::signer>("signer"),
      json::field<&S::png_sha256>("png_sha256"),
      json::field<&S::pdf_sha256>("pdf_sha256"),
      json::field<&S::signed_at>("signed_at"),
      json::field<&S::actor>("actor"),
      json::field<&S::actor_name>("actor_name"),
      json::field<&S::device_name>("device_name"),
      json::field<&S::device_time>("device_time"),
  };
  static constexpr json::Record record{"SignatureImage", fields};
  return record;
}

const json::Record& json_record(json::Type<CaseTrash>) {
  static constexpr json::Field fields[] = {
      json::field<&CaseTrash::at>("at"),
      json::field<&CaseTrash::by>("by"),
      json::field<&CaseTrash::reason>("reason"),
  };
  static constexpr json::Record record{"CaseTrash", fields};
  return record;
}

// The array form needs the first twelve values, up to `conflicts`.
const json::Record& json_record(json::Type<CaseImage>) {
  using C = CaseImage;
  static constexpr json::Field fields[] = {
      json::field<&C::case_record>("case"),
      json::field<&C::revision>("revision"),
      json::field<&C::clock>("clock"),
      json::field<&C::created_at>("created_at"),
      json::field<&C::updated_at>("updated_at"),
      json::field<&C::change_seq>("change_seq"),
      json::field<&C::steps>("steps"),
      json::field<&C::tasks>("tasks"),
      json::field<&C::events>("events"),
      json::field<&C::choices>("choices"),
      json::field<&C::documents>("documents"),
      json::field<&C::conflicts>("conflicts"),
      json::field<&C::attachments>("attachments").defaulted(),
      json::field<&C::deregistrations>("deregistrations").defaulted(),
      json::field<&C::fixed_company_id>("fixed_company_id").defaulted(),
      json::field<&C::note>("note").defaulted(),
      json::field<&C::file_away>("file_away").defaulted(),
      json::field<&C::flow_seats>("flow_seats").defaulted(),
      json::field<&C::signatures>("signatures").defaulted(),
      json::field<&C::trash>("trash").defaulted(),
  };
  static constexpr json::Record record{"CaseImage", fields};
  return record;
}

}  // namespace pelora::sync
