#include "sync/cards/card_drafts.hpp"

#include "support/json/json.hpp"

namespace pelora::sync::cards {

const json::Record& json_record(json::Type<CardShareSent>) {
  using C = CardShareSent;
  static constexpr json::Field fields[] = {
      json::field<&C::share_id>("share_id"),
      json::field<&C::link>("link"),
      json::field<&C::qr_svg>("qr_svg"),
      json::field<&C::expires_at>("expires_at"),
      json::field<&C::mail_error>("mail_error"),
  };
  static constexpr json::Record record{"CardShareSent", fields};
  return record;
}

const json::Record& json_record(json::Type<WireCardFile>) {
  using W = WireCardFile;
  static constexpr json::Field fields[] = {
      json::field<&W::name>("name"),
      json::field<&W::mime>("mime"),
      json::field<&W::bytes_b64>("bytes_b64"),
  };
  static constexpr json::Record record{"WireCardFile", fields};
  return record;
}

const json::Record& json_record(json::Type<WireDesignPreview>) {
  using W = WireDesignPreview;
  static constexpr json::Field fields[] = {
      json::field<&W::design_id>("design_id"),
      json::field<&W::name>("name"),
      json::field<&W::missing>("missing"),
      json::field<&W::png_b64>("png_b64"),
      json::field<&W::picture_note>("picture_note").defaulted(),
  };
  static constexpr json::Record record{"WireDesignPreview", fields};
  return record;
}

const json::Record& json_record(json::Type<WireCardDraft>) {
  using W = WireCardDraft;
  static constexpr json::Field fields[] = {
      json::field<&W::label>("label"),
      json::field<&W::design_id>("design_id"),
      json::field<&W::doc>("doc"),
      json::field<&W::missing>("missing"),
      json::field<&W::png_b64>("png_b64"),
      json::field<&W::picture_note>("picture_note").defaulted(),
  };
  static constexpr json::Record record{"WireCardDraft", fields};
  return record;
}

const json::Record& json_record(json::Type<WireCardVariant>) {
  using W = WireCardVariant;
  static constexpr json::Field fields[] = {
      json::field<&W::variant>("variant"),
      json::field<&W::doc>("doc"),
      json::field<&W::created_by>("created_by"),
      json::field<&W::created_at>("created_at"),
      json::field<&W::png_b64>("png_b64"),
  };
  static constexpr json::Record record{"WireCardVariant", fields};
  return record;
}

}  // namespace pelora::sync::cards
