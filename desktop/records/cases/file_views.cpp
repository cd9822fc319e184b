#include "desktop/records/cases/file_views.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<CaseFactView>) {
  using R = CaseFactView;
  static constexpr json::Field fields[] = {
      json::field<&R::key>("key"),
      json::field<&R::label>("label"),
      json::field<&R::value>("value"),
      json::field<&R::kind>("kind"),
      json::field<&R::position>("position").skip_if_none(),
      json::field<&R::people>("people"),
      json::field<&R::supplied>("supplied"),
  };
  static constexpr json::Record record{"CaseFactView", fields};
  return record;
}

const json::Record& json_record(json::Type<PickupView>) {
  using R = PickupView;
  static constexpr json::Field fields[] = {
      json::field<&R::places>("places"),
      json::field<&R::facts>("facts"),
      json::field<&R::note>("note"),
  };
  static constexpr json::Record record{"PickupView", fields};
  return record;
}

const json::Record& json_record(json::Type<AttachmentArtView>) {
  using R = AttachmentArtView;
  static constexpr json::Field fields[] = {
      json::field<&R::label>("label"),
      json::field<&R::sets>("sets").skip_if_none(),
  };
  static constexpr json::Record record{"AttachmentArtView", fields};
  return record;
}

const json::Record& json_record(json::Type<AttachmentFieldView>) {
  using R = AttachmentFieldView;
  static constexpr json::Field fields[] = {
      json::field<&R::field>("field"),
      json::field<&R::label>("label"),
      json::field<&R::arts>("arts"),
  };
  static constexpr json::Record record{"AttachmentFieldView", fields};
  return record;
}

const json::Record& json_record(json::Type<AttachmentMailView>) {
  using R = AttachmentMailView;
  static constexpr json::Field fields[] = {
      json::field<&R::target>("target"),
      json::field<&R::field>("field"),
      json::field<&R::blocked>("blocked"),
  };
  static constexpr json::Record record{"AttachmentMailView", fields};
  return record;
}

const json::Record& json_record(json::Type<AttachmentMailedView>) {
  using R = AttachmentMailedView;
  static constexpr json::Field fields[] = {
      json::field<&R::at>("at"),
      json::field<&R::place>("place"),
      json::field<&R::by>("by"),
  };
  static constexpr json::Record record{"AttachmentMailedView", fields};
  return record;
}

const json::Record& json_record(json::Type<CaseAttachmentView>) {
  using R = CaseAttachmentView;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::field>("field"),
      json::field<&R::art>("art"),
      json::field<&R::title>("title"),
      json::field<&R::name>("name"),
      json::field<&R::mime>("mime"),
      json::field<&R::sha256>("sha256"),
      json::field<&R::thumb_sha256>("thumb_sha256"),
      json::field<&R::size>("size"),
      json::field<&R::created_at>("created_at"),
      json::field<&R::created_by_name>("created_by_name"),
      json::field<&R::pending>("pending"),
      json::field<&R::refused>("refused"),
      json::field<&R::superseded>("superseded").defaulted().skip_if_false(),
      json::field<&R::mail>("mail"),
      json::field<&R::mailed>("mailed"),
  };
  static constexpr json::Record record{"CaseAttachmentView", fields};
  return record;
}

const json::Record& json_record(json::Type<AttachmentHintView>) {
  using R = AttachmentHintView;
  static constexpr json::Field fields[] = {
      json::field<&R::field>("field"),     json::field<&R::option>("option"),   json::field<&R::text>("text"),
      json::field<&R::done_at>("done_at"), json::field<&R::done_by>("done_by"),
  };
  static constexpr json::Record record{"AttachmentHintView", fields};
  return record;
}

const json::Record& json_record(json::Type<TrashedAttachmentView>) {
  using R = TrashedAttachmentView;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::art>("art"),
      json::field<&R::title>("title"),
      json::field<&R::name>("name"),
      json::field<&R::mime>("mime"),
      json::field<&R::removed_at>("removed_at"),
      json::field<&R::removed_by_name>("removed_by_name"),
      json::field<&R::purge_at>("purge_at"),
      json::field<&R::file_here>("file_here"),
  };
  static constexpr json::Record record{"TrashedAttachmentView", fields};
  return record;
}

const json::Record& json_record(json::Type<SignatureView>) {
  using R = SignatureView;
  static constexpr json::Field fields[] = {
      json::field<&R::role>("role"),
      json::field<&R::signer>("signer"),
      json::field<&R::signed_at>("signed_at"),
      json::field<&R::pending>("pending"),
  };
  static constexpr json::Record record{"SignatureView", fields};
  return record;
}

const json::Record& json_record(json::Type<DocumentSentView>) {
  using R = DocumentSentView;
  static constexpr json::Field fields[] = {
      json::field<&R::at>("at"),
      json::field<&R::correction>("correction"),
  };
  static constexpr json::Record record{"DocumentSentView", fields};
  return record;
}

const json::Record& json_record(json::Type<DocumentView>) {
  using R = DocumentView;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::document>("document"),
      json::field<&R::name>("name"),
      json::field<&R::version>("version"),
      json::field<&R::current>("current"),
      json::field<&R::created_at>("created_at"),
      json::field<&R::pdf_ready>("pdf_ready"),
      json::field<&R::error>("error"),
      json::field<&R::rendered_with>("rendered_with"),
      json::field<&R::signature_roles>("signature_roles"),
      json::field<&R::signatures>("signatures"),
      json::field<&R::left_out>("left_out").defaulted().skip_if_false(),
      json::field<&R::sent>("sent").skip_if_none(),
  };
  static constexpr json::Record record{"DocumentView", fields};
  return record;
}

const json::Record& json_record(json::Type<ConflictSide>) {
  using R = ConflictSide;
  static constexpr json::Field fields[] = {
      json::field<&R::value>("value"),
      json::field<&R::by>("by"),
      json::field<&R::at>("at"),
  };
  static constexpr json::Record record{"ConflictSide", fields};
  return record;
}

const json::Record& json_record(json::Type<ConflictView>) {
  using R = ConflictView;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),         json::field<&R::kind>("kind"),   json::field<&R::text>("text"),
      json::field<&R::by>("by"),         json::field<&R::field>("field"), json::field<&R::current>("current"),
      json::field<&R::device>("device"),
  };
  static constexpr json::Record record{"ConflictView", fields};
  return record;
}

const json::Record& json_record(json::Type<ChainOfferView>) {
  using R = ChainOfferView;
  static constexpr json::Field fields[] = {
      json::field<&R::field>("field"),
      json::field<&R::value>("value"),
      json::field<&R::label>("label"),
  };
  static constexpr json::Record record{"ChainOfferView", fields};
  return record;
}

const json::Record& json_record(json::Type<ChainRowView>) {
  using R = ChainRowView;
  static constexpr json::Field fields[] = {
      json::field<&R::key>("key"),
      json::field<&R::label>("label"),
      json::field<&R::date>("date").skip_if_none(),
      json::field<&R::time>("time").skip_if_none(),
      json::field<&R::state>("state"),
      json::field<&R::word>("word"),
      json::field<&R::detail>("detail").skip_if_none(),
      json::field<&R::conflict>("conflict").defaulted().skip_if_false(),
      json::field<&R::tone>("tone").skip_if_none(),
      json::field<&R::offer>("offer").skip_if_none(),
  };
  static constexpr json::Record record{"ChainRowView", fields};
  return record;
}

const json::Record& json_record(json::Type<CremationChainView>) {
  using R = CremationChainView;
  static constexpr json::Field fields[] = {
      json::field<&R::place_name>("place_name"),
      json::field<&R::missing>("missing").skip_if_none(),
      json::field<&R::moved>("moved").skip_if_none(),
      json::field<&R::rows>("rows"),
      json::field<&R::summary>("summary"),
      json::field<&R::summary_tone>("summary_tone"),
  };
  static constexpr json::Record record{"CremationChainView", fields};
  return record;
}

const json::Record& json_record(json::Type<ProvisionRef>) {
  using R = ProvisionRef;
  static constexpr json::Field fields[] = {
      json::field<&R::id>("id"),
      json::field<&R::number>("number"),
  };
  static constexpr json::Record record{"ProvisionRef", fields};
  return record;
}

const json::Record& json_record(json::Type<TrashMark>) {
  using R = TrashMark;
  static constexpr json::Field fields[] = {
      json::field<&R::at>("at"),
      json::field<&R::by>("by"),
      json::field<&R::reason>("reason"),
      json::field<&R::purge_at>("purge_at"),
  };
  static constexpr json::Record record{"TrashMark", fields};
  return record;
}

const json::Record& json_record(json::Type<HistoryEntry>) {
  using R = HistoryEntry;
  static constexpr json::Field fields[] = {
      json::field<&R::seq>("seq"),
      json::field<&R::label>("label"),
      json::field<&R::detail>("detail"),
      json::field<&R::actor>("actor"),
      json::field<&R::recorded_at>("recorded_at"),
      json::field<&R::device>("device"),
      json::field<&R::kind>("kind"),
      json::field<&R::mail_id>("mail_id"),
  };
  static constexpr json::Record record{"HistoryEntry", fields};
  return record;
}

}  // namespace pelora::desktop
