#include "domain/country/country_profile.hpp"

#include <algorithm>

#include "domain/unicode/text.hpp"
#include "support/json/words.hpp"

namespace pelora::domain {

namespace {

constexpr std::array<std::string_view, 8> kLegalFormsDe = {
    "Einzelunternehmen", "e.K.", "GmbH", "UG (haftungsbeschränkt)", "GmbH & Co. KG", "KG", "OHG", "AG"};
constexpr std::array<std::string_view, 6> kLegalFormsAt = {"Einzelunternehmen", "e.U.", "GmbH", "KG", "OG", "AG"};
constexpr std::array<std::string_view, 4> kLegalFormsCh = {"Einzelunternehmen", "GmbH", "AG",
                                                           "Kollektivgesellschaft"};

const CountryProfile kGermany{
    1900, 700, 700, 0, "DE", "Deutschland", "EUR", kLegalFormsDe, "Handelsregister", "Registergericht",
    "Registernummer", "HRB 712345", "Geschäftsführer", "USt-IdNr.", "USt-IdNr. hat das Format DE123456789.",
    "MwSt.", "Kleinunternehmer nach § 19 UStG", "Gemäß § 19 UStG wird keine Umsatzsteuer berechnet.",
    true, true, false, true, true};

const CountryProfile kAustria{2000, 1000, 1300, 0, "AT", "Österreich", "EUR", kLegalFormsAt, "Firmenbuch",
                              "Firmenbuchgericht", "Firmenbuchnummer", "FN 123456a", "Geschäftsführer",
                              "UID-Nummer", "UID-Nummer hat das Format ATU12345678.", "USt.",
                              "Kleinunternehmer nach § 6 Abs. 1 Z 27 UStG",
                              "Umsatzsteuerbefreit – Kleinunternehmer gemäß § 6 Abs. 1 Z 27 UStG.", true, true, true,
                              true, false};

const CountryProfile kSwitzerland{
    810, 260, 380, 0, "CH", "Schweiz", "CHF", kLegalFormsCh, "Handelsregister", "Kanton", "UID",
    "CHE-123.456.789", "Zeichnungsberechtigt", "MWST-Nummer", "MWST-Nummer hat das Format CHE-123.456.789 MWST.",
    "MWST", "Nicht MWST-pflichtig", "Nicht mehrwertsteuerpflichtig, keine MWST ausgewiesen.", false, true, true,
    false, false};

constexpr country::CountryEntry kCountries[] = {
    {"AD", "Andorra"},
    {"AE", "Vereinigte Arabische Emirate"},
    {"AF", "Afghanistan"},
    {"AG", "Antigua und Barbuda"},
    {"AI", "Anguilla"},
    {"AL", "Albanien"},
    {"AM", "Armenien"},
    {"AO", "Angola"},
    {"AQ", "Antarktis"},
    {"AR", "Argentinien"},
    {"AS", "Amerikanisch-Samoa"},
    {"AT", "Österreich"},
    {"AU", "Australien"},
    {"AW", "Aruba"},
    {"AX", "Ålandinseln"},
    {"AZ", "Aserbaidschan"},
    {"BA", "Bosnien und Herzegowina"},
    {"BB", "Barbados"},
    {"BD", "Bangladesch"},
    {"BE", "Belgien"},
    {"BF", "Burkina Faso"},
    {"BG", "Bulgarien"},
    {"BH", "Bahrain"},
    {"BI", "Burundi"},
    {"BJ", "Benin"},
    {"BL", "St. Barthélemy"},
    {"BM", "Bermuda"},
    {"BN", "Brunei Darussalam"},
    {"BO", "Bolivien"},
    {"BQ", "Karibische Niederlande"},
    {"BR", "Brasilien"},
    {"BS", "Bahamas"},
    {"BT", "Bhutan"},
    {"BV", "Bouvetinsel"},
    {"BW", "Botsuana"},
    {"BY", "Belarus"},
    {"BZ", "Belize"},
    {"CA", "Kanada"},
    {"CC", "Kokosinseln"},
    {"CD", "Kongo-Kinshasa"},
    {"CF", "Zentralafrikanische Republik"},
    {"CG", "Kongo-Brazzaville"},
    {"CH", "Schweiz"},
    {"CI", "Côte d’Ivoire"},
    {"CK", "Cookinseln"},
    {"CL", "Chile"},
    {"CM", "Kamerun"},
    {"CN", "China"},
    {"CO", "Kolumbien"},
    {"CR", "Costa Rica"},
    {"CU", "Kuba"},
    {"CV", "Cabo Verde"},
    {"CW", "Curaçao"},
    {"CX", "Weihnachtsinsel"},
    {"CY", "Zypern"},
    {"CZ", "Tschechien"},
    {"DE", "Deutschland"},
    {"DJ", "Dschibuti"},
    {"DK", "Dänemark"},
    {"DM", "Dominica"},
    {"DO", "Dominikanische Republik"},
    {"DZ", "Algerien"},
    {"EC", "Ecuador"},
    {"EE", "Estland"},
    {"EG", "Ägypten"},
    {"EH", "Westsahara"},
    {"ER", "Eritrea"},
    {"ES", "Spanien"},
    {"ET", "Äthiopien"},
    {"FI", "Finnland"},
    {"FJ", "Fidschi"},
    {"FK", "Falklandinseln"},
    {"FM", "Mikronesien"},
    {"FO", "Färöer"},
    {"FR", "Frankreich"},
    {"GA", "Gabun"},
    {"GB", "Vereinigtes Königreich"},
    {"GD", "Grenada"},
    {"GE", "Georgien"},
    {"GF", "Französisch-Guayana"},
    {"GG", "Guernsey"},
    {"GH", "Ghana"},
    {"GI", "Gibraltar"},
    {"GL", "Grönland"},
    {"GM", "Gambia"},
    {"GN", "Guinea"},
    {"GP", "Guadeloupe"},
    {"GQ", "Äquatorialguinea"},
    {"GR", "Griechenland"},
    {"GS", "Südgeorgien und die Südlichen Sandwichinseln"},
    {"GT", "Guatemala"},
    {"GU", "Guam"},
    {"GW", "Guinea-Bissau"},
    {"GY", "Guyana"},
    {"HK", "Sonderverwaltungsregion Hongkong"},
    {"HM", "Heard und McDonaldinseln"},
    {"HN", "Honduras"},
    {"HR", "Kroatien"},
    {"HT", "Haiti"},
    {"HU", "Ungarn"},
    {"ID", "Indonesien"},
    {"IE", "Irland"},
    {"IL", "Israel"},
    {"IM", "Isle of Man"},
    {"IN", "Indien"},
    {"IO", "Britisches Territorium im Indischen Ozean"},
    {"IQ", "Irak"},
    {"IR", "Iran"},
    {"IS", "Island"},
    {"IT", "Italien"},
    {"JE", "Jersey"},
    {"JM", "Jamaika"},
    {"JO", "Jordanien"},
    {"JP", "Japan"},
    {"KE", "Kenia"},
    {"KG", "Kirgisistan"},
    {"KH", "Kambodscha"},
    {"KI", "Kiribati"},
    {"KM", "Komoren"},
    {"KN", "St. Kitts und Nevis"},
    {"KP", "Nordkorea"},
    {"KR", "Südkorea"},
    {"KW", "Kuwait"},
    {"KY", "Kaimaninseln"},
    {"KZ", "Kasachstan"},
    {"LA", "Laos"},
    {"LB", "Libanon"},
    {"LC", "St. Lucia"},
    {"LI", "Liechtenstein"},
    {"LK", "Sri Lanka"},
    {"LR", "Liberia"},
    {"LS", "Lesotho"},
    {"LT", "Litauen"},
    {"LU", "Luxemburg"},
    {"LV", "Lettland"},
    {"LY", "Libyen"},
    {"MA", "Marokko"},
    {"MC", "Monaco"},
    {"MD", "Republik Moldau"},
    {"ME", "Montenegro"},
    {"MF", "St. Martin"},
    {"MG", "Madagaskar"},
    {"MH", "Marshallinseln"},
    {"MK", "Nordmazedonien"},
    {"ML", "Mali"},
    {"MM", "Myanmar"},
    {"MN", "Mongolei"},
    {"MO", "Sonderverwaltungsregion Macau"},
    {"MP", "Nördliche Marianen"},
    {"MQ", "Martinique"},
    {"MR", "Mauretanien"},
    {"MS", "Montserrat"},
    {"MT", "Malta"},
    {"MU", "Mauritius"},
    {"MV", "Malediven"},
    {"MW", "Malawi"},
    {"MX", "Mexiko"},
    {"MY", "Malaysia"},
    {"MZ", "Mosambik"},
    {"NA", "Namibia"},
    {"NC", "Neukaledonien"},
    {"NE", "Niger"},
    {"NF", "Norfolkinsel"},
    {"NG", "Nigeria"},
    {"NI", "Nicaragua"},
    {"NL", "Niederlande"},
    {"NO", "Norwegen"},
    {"NP", "Nepal"},
    {"NR", "Nauru"},
    {"NU", "Niue"},
    {"NZ", "Neuseeland"},
    {"OM", "Oman"},
    {"PA", "Panama"},
    {"PE", "Peru"},
    {"PF", "Französisch-Polynesien"},
    {"PG", "Papua-Neuguinea"},
    {"PH", "Philippinen"},
    {"PK", "Pakistan"},
    {"PL", "Polen"},
    {"PM", "St. Pierre und Miquelon"},
    {"PN", "Pitcairninseln"},
    {"PR", "Puerto Rico"},
    {"PS", "Palästinensische Autonomiegebiete"},
    {"PT", "Portugal"},
    {"PW", "Palau"},
    {"PY", "Paraguay"},
    {"QA", "Katar"},
    {"RE", "Réunion"},
    {"RO", "Rumänien"},
    {"RS", "Serbien"},
    {"RU", "Russland"},
    {"RW", "Ruanda"},
    {"SA", "Saudi-Arabien"},
    {"SB", "Salomonen"},
    {"SC", "Seychellen"},
    {"SD", "Sudan"},
    {"SE", "Schweden"},
    {"SG", "Singapur"},
    {"SH", "St. Helena"},
    {"SI", "Slowenien"},
    {"SJ", "Spitzbergen und Jan Mayen"},
    {"SK", "Slowakei"},
    {"SL", "Sierra Leone"},
    {"SM", "San Marino"},
    {"SN", "Senegal"},
    {"SO", "Somalia"},
    {"SR", "Suriname"},
    {"SS", "Südsudan"},
    {"ST", "São Tomé und Príncipe"},
    {"SV", "El Salvador"},
    {"SX", "Sint Maarten"},
    {"SY", "Syrien"},
    {"SZ", "Eswatini"},
    {"TC", "Turks- und Caicosinseln"},
    {"TD", "Tschad"},
    {"TF", "Französische Süd- und Antarktisgebiete"},
    {"TG", "Togo"},
    {"TH", "Thailand"},
    {"TJ", "Tadschikistan"},
    {"TK", "Tokelau"},
    {"TL", "Timor-Leste"},
    {"TM", "Turkmenistan"},
    {"TN", "Tunesien"},
    {"TO", "Tonga"},
    {"TR", "Türkei"},
    {"TT", "Trinidad und Tobago"},
    {"TV", "Tuvalu"},
    {"TW", "Taiwan"},
    {"TZ", "Tansania"},
    {"UA", "Ukraine"},
    {"UG", "Uganda"},
    {"UM", "Amerikanische Überseeinseln"},
    {"US", "Vereinigte Staaten"},
    {"UY", "Uruguay"},
    {"UZ", "Usbekistan"},
    {"VA", "Vatikanstadt"},
    {"VC", "St. Vincent und die Grenadinen"},
    {"VE", "Venezuela"},
    {"VG", "Britische Jungferninseln"},
    {"VI", "Amerikanische Jungferninseln"},
    {"VN", "Vietnam"},
    {"VU", "Vanuatu"},
    {"WF", "Wallis und Futuna"},
    {"WS", "Samoa"},
    {"YE", "Jemen"},
    {"YT", "Mayotte"},
    {"ZA", "Südafrika"},
    {"ZM", "Sambia"},
    {"ZW", "Simbabwe"},
};

// Lower-cased names, built once on first use (a function-local static is
// initialised exactly once, also under concurrent first calls).
const std::vector<std::string>& lowered_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    out.reserve(std::size(kCountries));
    for (const auto& e : kCountries) out.push_back(text::to_lower(e.name));
    return out;
  }();
  return names;
}

const country::CountryEntry* find_code(std::string_view code) {
  auto it = std::lower_bound(std::begin(kCountries), std::end(kCountries), code,
                             [](const country::CountryEntry& e, std::string_view c) { return e.code < c; });
  if (it != std::end(kCountries) && it->code == code) return &*it;
  return nullptr;
}

const country::CountryEntry* find_lowered_name(std::string_view lowered) {
  const auto& names = lowered_names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == lowered) return &kCountries[i];
  return nullptr;
}

}  // namespace

const json::Words& json_words(json::Type<VatClass>) {
  static constexpr auto words = json::word_table<VatClass>({{VatClass::Normal, "normal"}, {VatClass::Reduced, "reduced"}, {VatClass::Reduced2, "reduced2"}, {VatClass::Exempt, "exempt"}});
  static constexpr json::Words w{"VatClass", words};
  return w;
}

std::string_view vat_class_key(VatClass c) {
  switch (c) {
    case VatClass::Normal:
      return "normal";
    case VatClass::Reduced:
      return "reduced";
    case VatClass::Reduced2:
      return "reduced2";
    case VatClass::Exempt:
      return "exempt";
  }
  return "normal";
}

std::optional<VatClass> vat_class_from_key(std::string_view key) {
  for (auto c : {VatClass::Normal, VatClass::Reduced, VatClass::Reduced2, VatClass::Exempt})
    if (vat_class_key(c) == key) return c;
  return std::nullopt;
}

std::uint32_t CountryProfile::rate_of(VatClass c) const {
  switch (c) {
    case VatClass::Normal:
      return normal_rate_bp;
    case VatClass::Reduced:
      return reduced_rate_bp;
    case VatClass::Reduced2:
      return reduced2_rate_bp;
    case VatClass::Exempt:
      return exempt_rate_bp;
  }
  return normal_rate_bp;
}

std::optional<VatClass> CountryProfile::vat_class_of(std::uint32_t rate_bp) const {
  for (auto c : {VatClass::Normal, VatClass::Reduced, VatClass::Reduced2, VatClass::Exempt})
    if (rate_of(c) == rate_bp) return c;
  return std::nullopt;
}

std::vector<std::uint32_t> CountryProfile::vat_rates() const {
  std::vector<std::uint32_t> rates = {normal_rate_bp, reduced_rate_bp, reduced2_rate_bp, exempt_rate_bp};
  std::sort(rates.begin(), rates.end(), std::greater<>());
  rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
  return rates;
}

namespace country {

const CountryProfile* profile(std::string_view code) {
  std::string c = text::ascii_upper(text::trim(code));
  if (c == "DE") return &kGermany;
  if (c == "AT") return &kAustria;
  if (c == "CH") return &kSwitzerland;
  return nullptr;
}

bool invoices_supported(std::string_view code) {
  const CountryProfile* p = profile(code);
  return p != nullptr && p->invoices_supported;
}

std::string name(std::string_view code) {
  std::string c = text::ascii_upper(text::trim(code));
  if (const auto* e = find_code(c)) return std::string(e->name);
  return std::string(code);
}

std::optional<std::string> code(std::string_view input) {
  std::string_view t = text::trim(input);
  if (t.empty()) return std::string("DE");
  if (const auto* e = find_code(t)) return std::string(e->code);
  if (const auto* e = find_lowered_name(text::to_lower(t))) return std::string(e->code);
  return std::nullopt;
}

std::optional<bool> abroad_by_name(std::string_view input) {
  if (const auto* e = find_lowered_name(text::to_lower(input))) return e->code != "DE";
  return std::nullopt;
}

std::span<const CountryEntry> all() { return kCountries; }

}  // namespace country
}  // namespace pelora::domain
