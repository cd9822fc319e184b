#include "domain/staffing/seat_request.hpp"

namespace pelora::domain {

namespace {
constexpr PayerKind kPayerKinds[] = {
    {"treuhand", "Treuhandgesellschaft"},
    {"sterbegeldversicherung", "Sterbegeldversicherung"},
    {"ordnungsamt", "Ordnungsamt"},
    {"sozialamt", "Sozialamt"},
    {"heim", "Heim"},
    {"betreuungsverein", "Betreuungsverein"},
    {"nachlasspfleger", "Nachlasspfleger"},
    {"firma", "Firma"},
    {"sonstiger", "Sonstiger"},
};
}  // namespace

time::OffsetDateTime answer_deadline(const time::OffsetDateTime& start, std::chrono::nanoseconds answer_time,
                                     const time::OffsetDateTime& latest) {
  time::OffsetDateTime sum{start.local.add(answer_time), start.offset};
  return latest < sum ? latest : sum;
}

std::span<const PayerKind> payer_kinds() { return kPayerKinds; }

std::optional<std::string_view> payer_kind_label(std::string_view key) {
  for (const auto& k : kPayerKinds)
    if (k.key == key) return k.label;
  return std::nullopt;
}

std::optional<std::int64_t> payer_price(const std::vector<PayerPrice>& prices, std::string_view payer_id,
                                        const std::optional<std::string>& funeral_kind) {
  if (funeral_kind)
    for (const auto& p : prices)
      if (p.payer_id == payer_id && p.funeral_kind == funeral_kind) return p.price_cents;
  for (const auto& p : prices)
    if (p.payer_id == payer_id && !p.funeral_kind) return p.price_cents;
  return std::nullopt;
}

std::string scan_link(std::string_view base, std::string_view token) {
  while (base.ends_with('/')) base.remove_suffix(1);
  std::string out(base);
  out += "/#/scan/";
  out += token;
  return out;
}

}  // namespace pelora::domain
