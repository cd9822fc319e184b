#include "app/company/country_rules.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::app::company {
namespace {

TEST(CountryRules, AProfileIsWrittenWholeInItsKeyOrder) {
  EXPECT_EQ(json::to_text(country_rules(" ch ")),
            R"({"code":"CH","name":"Schweiz","known":true,"currency":"CHF",)"
            R"("legal_forms":["Einzelunternehmen","GmbH","AG","Kollektivgesellschaft"],)"
            R"("register_title":"Handelsregister","register_court_label":"Kanton","register_number_label":"UID",)"
            R"("register_number_placeholder":"CHE-123.456.789","managers_label":"Zeichnungsberechtigt",)"
            R"("has_tax_number":false,"vat_label":"MWST-Nummer",)"
            R"("vat_format_hint":"MWST-Nummer hat das Format CHE-123.456.789 MWST.","invoices_supported":true,)"
            R"("tax_short":"MWST","vat_classes":[)"
            R"({"class":"normal","label":"Normal","rate_bp":810,"rate_label":"8,1 %"},)"
            R"({"class":"reduced","label":"Ermäßigt","rate_bp":260,"rate_label":"2,6 %"},)"
            R"({"class":"reduced2","label":"Ermäßigt 2","rate_bp":380,"rate_label":"3,8 %"},)"
            R"({"class":"exempt","label":"Steuerfrei","rate_bp":0,"rate_label":"0 %"}],)"
            R"("small_business_label":"Nicht MWST-pflichtig","small_business_without_tax_id":true,)"
            R"("datev_supported":false,"xrechnung_supported":false})");
}

TEST(CountryRules, CodesAreTrimmedAndUpperCasedAndUnknownOnesGetTheGeneralLabels) {
  struct Case {
    std::string_view input, code, name;
    bool known;
  };
  const Case cases[] = {
      {"de", "DE", "Deutschland", true}, {"\tat\n", "AT", "Österreich", true}, {"xx", "XX", "XX", false},
      {"fr", "FR", "Frankreich", false}, {"", "", "", false},                 {"  ", "", "", false},
  };
  for (const auto& c : cases) {
    const CountryRules rules = country_rules(c.input);
    EXPECT_EQ(rules.code, c.code) << c.input;
    EXPECT_EQ(rules.name, c.name) << c.input;
    EXPECT_EQ(rules.known, c.known) << c.input;
    if (c.known) continue;
    EXPECT_EQ(json::to_text(rules),
              R"({"code":")" + std::string(c.code) + R"(","name":")" + std::string(c.name) +
                  R"(","known":false,"currency":"","legal_forms":[],"register_title":"Register",)"
                  R"("register_court_label":"Registergericht","register_number_label":"Registernummer",)"
                  R"("register_number_placeholder":"","managers_label":"Geschäftsführer","has_tax_number":true,)"
                  R"("vat_label":"USt-IdNr.","vat_format_hint":"","invoices_supported":false,"tax_short":"MwSt.",)"
                  R"("vat_classes":[],"small_business_label":"","small_business_without_tax_id":false,)"
                  R"("datev_supported":false,"xrechnung_supported":false})")
        << c.input;
  }
}

}  // namespace
}  // namespace pelora::app::company
