#include "sync/views/card_assistant.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<WrittenText>) {
  static constexpr json::Field fields[] = {
      json::field<&WrittenText::text>("text"),
      json::field<&WrittenText::source>("source"),
  };
  static constexpr json::Record record{"WrittenText", fields};
  return record;
}

const json::Record& json_record(json::Type<Finding>) {
  using F = Finding;
  static constexpr json::Field fields[] = {
      json::field<&F::block_id>("block_id"),   json::field<&F::original>("original"),
      json::field<&F::corrected>("corrected"), json::field<&F::reason>("reason"),
      json::field<&F::bound>("bound").defaulted(),
  };
  static constexpr json::Record record{"Finding", fields};
  return record;
}

const json::Record& json_record(json::Type<CardAiUsage>) {
  using U = CardAiUsage;
  static constexpr json::Field fields[] = {
      json::field<&U::used>("used"),
      json::field<&U::limit>("limit"),
      json::field<&U::month_label>("month_label"),
      json::field<&U::configured>("configured"),
  };
  static constexpr json::Record record{"CardAiUsage", fields};
  return record;
}

const json::Record& json_record(json::Type<BlockBox>) {
  using B = BlockBox;
  static constexpr json::Field fields[] = {
      json::field<&B::block_id>("block_id"),
      json::field<&B::x_mm>("x_mm"),
      json::field<&B::y_mm>("y_mm"),
      json::field<&B::w_mm>("w_mm"),
      json::field<&B::h_mm>("h_mm"),
      json::field<&B::rotate_deg>("rotate_deg"),
      json::field<&B::fitted_pt>("fitted_pt"),
      json::field<&B::clipped>("clipped"),
      json::field<&B::drawn_w_mm>("drawn_w_mm").defaulted().skip_if_none(),
  };
  static constexpr json::Record record{"BlockBox", fields};
  return record;
}

}  // namespace pelora::sync
