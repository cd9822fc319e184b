#include "domain/country/country_profile.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace pelora::domain {
namespace {

TEST(CountryProfile, Lookup) {
  ASSERT_NE(country::profile(" ch "), nullptr);
  EXPECT_EQ(country::profile(" ch ")->currency, "CHF");
  EXPECT_EQ(country::profile("de")->code, "DE");
  EXPECT_EQ(country::profile("AT")->name, "Österreich");
  for (const char* none : {"CHE", "Schweiz", "LI", "", "D"}) EXPECT_EQ(country::profile(none), nullptr) << none;
  EXPECT_TRUE(country::invoices_supported("at"));
  EXPECT_FALSE(country::invoices_supported("FR"));
  EXPECT_EQ(country::profile("DE")->legal_forms.size(), 8u);
  EXPECT_EQ(country::profile("AT")->small_business_note,
            "Umsatzsteuerbefreit \u2013 Kleinunternehmer gemäß § 6 Abs. 1 Z 27 UStG.");
  EXPECT_TRUE(country::profile("DE")->xrechnung_supported);
  EXPECT_FALSE(country::profile("CH")->datev_supported);
}

TEST(CountryProfile, VatClasses) {
  const auto& de = *country::profile("DE");
  const auto& at = *country::profile("AT");
  const auto& ch = *country::profile("CH");
  EXPECT_EQ(de.vat_class_of(1900), VatClass::Normal);
  EXPECT_EQ(de.vat_class_of(700), VatClass::Reduced);
  EXPECT_EQ(de.vat_class_of(0), VatClass::Exempt);
  EXPECT_EQ(de.vat_class_of(1600), std::nullopt);
  EXPECT_EQ(at.vat_class_of(1300), VatClass::Reduced2);
  EXPECT_EQ(de.vat_rates(), (std::vector<std::uint32_t>{1900, 700, 0}));
  EXPECT_EQ(at.vat_rates(), (std::vector<std::uint32_t>{2000, 1300, 1000, 0}));
  EXPECT_EQ(ch.vat_rates(), (std::vector<std::uint32_t>{810, 380, 260, 0}));
  EXPECT_EQ(vat_class_from_key("reduced2"), VatClass::Reduced2);
  EXPECT_EQ(vat_class_from_key("Normal"), std::nullopt);
  EXPECT_EQ(vat_class_from_key("normal "), std::nullopt);
  EXPECT_EQ(vat_class_key(VatClass::Exempt), "exempt");
}

TEST(CountryList, Names) {
  EXPECT_EQ(country::all().size(), 249u);
  EXPECT_EQ(country::name("de"), "Deutschland");
  EXPECT_EQ(country::name(" ci "), "Côte d\u2019Ivoire");
  EXPECT_EQ(country::name("XK"), "XK");
  EXPECT_EQ(country::name("xx "), "xx ");
  EXPECT_EQ(country::name(""), "");
}

TEST(CountryList, CodesAndAbroad) {
  struct Case {
    const char* text;
    std::optional<std::string> code;
  } cases[] = {{"", "DE"},          {"   ", "DE"},      {"Vereinigtes Königreich", "GB"},
               {"gb", std::nullopt}, {"Atlantis", std::nullopt}, {"AT", "AT"},
               {"at", std::nullopt}, {"österreich", "AT"}, {"SCHWEIZ", "CH"},
               {" Deutschland ", "DE"}, {"ÅLANDINSELN", "AX"}};
  for (const auto& c : cases) EXPECT_EQ(country::code(c.text), c.code) << c.text;

  EXPECT_EQ(country::abroad_by_name("Deutschland"), false);
  EXPECT_EQ(country::abroad_by_name("schweiz"), true);
  EXPECT_EQ(country::abroad_by_name("Berlin"), std::nullopt);
  EXPECT_EQ(country::abroad_by_name("AT"), std::nullopt);
}

TEST(CountryList, ConcurrentFirstUse) {
  std::string a, b;
  std::thread t1([&] { a = *country::code("schweiz"); });
  std::thread t2([&] { b = *country::code("österreich"); });
  t1.join();
  t2.join();
  EXPECT_EQ(a, "CH");
  EXPECT_EQ(b, "AT");
}

}  // namespace
}  // namespace pelora::domain
