#include "domain/invoice/invoice_totals.hpp"

#include <fmt/format.h>

#include <map>

#include "domain/country/country_profile.hpp"
#include "domain/invoice/leitweg.hpp"
#include "domain/unicode/text.hpp"

namespace pelora::domain {

namespace {

using i128 = __int128;

// (2P + d) div 2d for P >= 0, mirrored for P < 0: P / d rounded half away from zero.
std::int64_t div_round(i128 p, i128 d) {
  if (p >= 0) return static_cast<std::int64_t>((2 * p + d) / (2 * d));
  return -static_cast<std::int64_t>((2 * -p + d) / (2 * d));
}

bool vat_id_shape_ok(std::string_view vat_id) {
  std::string s = text::strip_whitespace(vat_id);
  // Count characters, not bytes: a non-ASCII character fails below anyway.
  std::size_t chars = 0;
  std::size_t pos = 0;
  bool ascii_ok = true;
  while (pos < s.size()) {
    char32_t c;
    pos += text::decode_utf8(s, pos, c);
    bool upper = c >= 'A' && c <= 'Z';
    bool alnum = upper || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (chars < 2 ? !upper : !alnum) ascii_ok = false;
    ++chars;
  }
  return ascii_ok && chars >= 4 && chars <= 15;
}

bool five_digits(std::string_view s) {
  if (s.size() != 5) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::int64_t line_total(const InvoiceLine& line) {
  return div_round(static_cast<i128>(line.quantity_hundredths) * line.unit_price_cents, 100);
}

std::int64_t net_of_gross(std::int64_t gross_cents, std::uint32_t rate_bp) {
  return div_round(static_cast<i128>(gross_cents) * 10000, static_cast<i128>(10000) + rate_bp);
}

Totals invoice_totals(const std::vector<InvoiceLine>& lines) {
  Totals t;
  std::map<std::uint32_t, std::int64_t> gross;
  for (const auto& line : lines) {
    std::int64_t amount = line_total(line);
    if (line.kind == LineKind::Outlay)
      t.outlay_cents += amount;
    else
      gross[line.vat_rate_bp] += amount;
  }
  t.total_cents = t.outlay_cents;
  for (const auto& [rate, g] : gross) {
    std::int64_t net = net_of_gross(g, rate);
    t.rates.push_back(RateTotal{rate, g, net, g - net});
    t.total_cents += g;
  }
  return t;
}

std::int64_t amount_due(const Totals& totals, const std::vector<Deduction>& deductions) {
  std::int64_t due = totals.total_cents;
  for (const auto& d : deductions) due -= d.totals.total_cents;
  return due;
}

std::vector<std::string> e_invoice_company_problems(const EInvoiceInput& e) {
  std::vector<std::string> out;
  if (text::is_blank(e.phone) || text::is_blank(e.email))
    out.emplace_back("E-Rechnung: Telefon und E-Mail der Firma fehlen (Einstellungen › Firma).");
  auto code = country::code(e.country);
  if (!code) {
    out.emplace_back("E-Rechnung: Land der Firma wird nicht erkannt.");
  } else {
    const CountryProfile* p = country::profile(*code);
    if (p == nullptr || !p->xrechnung_supported)
      out.emplace_back("E-Rechnung gibt es nur für Firmen in Deutschland.");
  }
  if (text::is_blank(e.vat_id) && text::is_blank(e.tax_number))
    out.emplace_back("E-Rechnung: Steuernummer oder USt-IdNr. der Firma fehlt (Einstellungen › Firma).");
  if (!text::is_blank(e.vat_id) && !vat_id_shape_ok(e.vat_id))
    out.emplace_back("E-Rechnung: USt-IdNr. der Firma ist ungültig (z. B. DE123456789).");
  return out;
}

std::vector<std::string> invoice_problems(bool company_complete, const Recipient& r,
                                          const std::vector<InvoiceLine>& lines, bool is_cancellation,
                                          const EInvoiceInput& e) {
  std::vector<std::string> out;
  if (!company_complete) out.emplace_back("Firmendaten fehlen (Einstellungen › Firma).");
  if (text::is_blank(r.recipient_name) || text::is_blank(r.recipient_street) ||
      text::is_blank(r.recipient_postcode) || text::is_blank(r.recipient_city))
    out.emplace_back("Empfänger: Name und Anschrift fehlen.");
  if (lines.empty()) out.emplace_back("Keine Positionen.");
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].price_missing) out.push_back(fmt::format("Position {}: Preis fehlt.", i + 1));
  if (!lines.empty() && !is_cancellation && invoice_totals(lines).total_cents <= 0)
    out.emplace_back("Summe muss größer als 0 sein.");
  if (e.e_invoice) {
    if (text::is_blank(r.recipient_email)) out.emplace_back("E-Rechnung: E-Mail des Empfängers fehlt.");
    auto code = country::code(r.recipient_country);
    if (!code) {
      out.emplace_back("E-Rechnung: Land des Empfängers unbekannt.");
    } else if (*code == "DE") {
      std::string_view pc = text::trim(r.recipient_postcode);
      if (!pc.empty() && !five_digits(pc))
        out.emplace_back("E-Rechnung: PLZ mit 5 Ziffern – oder das Land des Empfängers wählen.");
    }
    if (auto m = validate_leitweg_id(e.buyer_reference)) out.push_back("E-Rechnung: " + *m + ".");
    auto company = e_invoice_company_problems(e);
    out.insert(out.end(), company.begin(), company.end());
  }
  return out;
}

}  // namespace pelora::domain
