// Reading cases of the definition's records, from tests/data/workflow/reading/*.txt.
//
// A case is a line "<Record> <JSON text>" followed by its expectation:
//   "=> <text>"  both readings accept it; the text is what it is written as
//   "!! <error>" both readings refuse it with this error (the device's
//                reading of a whole definition as "invalid JSON: <error>")
//   "S! <error>" the server's reading refuses it; the device's reads it
//                unless a line "L! <error>" names its error too
// Lines starting with '#' and empty lines are skipped.
#include <gtest/gtest.h>

#include <expected>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

#include "domain/schema/field_decl_json.hpp"
#include "fixture.hpp"
#include "support/json/json.hpp"
#include "workflow/definition/definition.hpp"

namespace pelora::workflow {
namespace {

using Outcome = std::expected<std::string, std::string>;
using Read = std::function<Outcome(std::string_view text, bool strict)>;

template <class T>
Outcome read_record(std::string_view text, bool strict) {
  auto r = strict ? json::from_text_strict<T>(text) : json::from_text<T>(text);
  if (!r) return std::unexpected(r.error().to_string());
  return json::to_text(*r);
}

Outcome read_definition(std::string_view text, bool strict) {
  if (strict) {
    auto d = Definition::deserialize(text);
    if (!d) return std::unexpected(d.error().to_string());
    return d->to_json_text();
  }
  auto d = Definition::from_json(text);
  if (!d) return std::unexpected(d.error().to_string());
  return d->to_json_text();
}

const std::map<std::string, Read, std::less<>>& readers() {
  static const std::map<std::string, Read, std::less<>> r = {
      {"Definition", &read_definition},
      {"Step", &read_record<Step>},
      {"StepField", &read_record<StepField>},
      {"Dependency", &read_record<Dependency>},
      {"CopyField", &read_record<CopyField>},
      {"FamilyStep", &read_record<FamilyStep>},
      {"Condition", &read_record<Condition>},
      {"Applicability", &read_record<Applicability>},
      {"TaskRule", &read_record<TaskRule>},
      {"Due", &read_record<Due>},
      {"Reask", &read_record<Reask>},
      {"Deadline", &read_record<Deadline>},
      {"NotifyRule", &read_record<NotifyRule>},
      {"NotifyOn", &read_record<NotifyOn>},
      {"CoolingStatusRules", &read_record<CoolingStatusRules>},
      {"FieldDecl", &read_record<domain::FieldDecl>},
      {"ChoiceOption", &read_record<domain::ChoiceOption>},
      {"CalendarMark", &read_record<domain::CalendarMark>},
      {"Rotation", &read_record<domain::Rotation>},
      {"ConfirmHint", &read_record<domain::ConfirmHint>},
      {"CaseList", &read_record<CaseList>},
      {"ClosePosition", &read_record<ClosePosition>},
      {"CloseRefund", &read_record<CloseRefund>},
      {"RequestBlock", &read_record<RequestBlock>},
      {"RequestPart", &read_record<RequestPart>},
      {"PartApart", &read_record<PartApart>},
      {"RequestParty", &read_record<RequestParty>},
      {"PartyMail", &read_record<PartyMail>},
      {"SlotWords", &read_record<SlotWords>},
      {"TerminFix", &read_record<TerminFix>},
  };
  return r;
}

// What a reading is to give: the written text or the error.
struct Expect {
  bool given = false;
  bool accepts = false;
  std::string text;
};

struct Case {
  std::string where;
  std::string record;
  std::string input;
  Expect lenient, strict;
};

std::vector<Case> load(const std::filesystem::path& file) {
  std::vector<Case> out;
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const std::string head = line.substr(0, 3);
    const std::string rest = line.size() > 3 ? line.substr(3) : std::string();
    if (head == "=> " || head == "!! " || head == "S! " || head == "L! ") {
      if (out.empty()) {
        ADD_FAILURE() << file.filename() << ":" << n << ": an expectation without a case";
        continue;
      }
      Case& c = out.back();
      const bool accepts = head == "=> ";
      if (head != "L! ") c.strict = Expect{true, accepts, rest};
      if (head != "S! ") c.lenient = Expect{true, accepts, rest};
      continue;
    }
    const auto space = line.find(' ');
    out.push_back(Case{file.filename().string() + ":" + std::to_string(n),
                       line.substr(0, space),
                       space == std::string::npos ? std::string() : line.substr(space + 1),
                       {},
                       {}});
  }
  return out;
}

void check(const Outcome& got, const Expect& want, bool wrapped) {
  if (!want.given) {
    // A case that names only the server's error: the device reads it.
    EXPECT_TRUE(got.has_value()) << got.error();
    return;
  }
  const std::string shown = got ? "=> " + *got : "!! " + got.error();
  if (want.accepts) {
    EXPECT_EQ(shown, "=> " + want.text);
    return;
  }
  EXPECT_EQ(shown, "!! " + (wrapped ? "invalid JSON: " + want.text : want.text));
}

TEST(DefinitionCases, EveryCaseReadsAsExpected) {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(test::data_dir() / "reading"))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    for (const Case& c : load(file)) {
      SCOPED_TRACE(c.where + ": " + c.record + " " + c.input);
      const auto it = readers().find(c.record);
      if (it == readers().end()) {
        ADD_FAILURE() << "no reader named " << c.record;
        continue;
      }
      const Outcome lenient = it->second(c.input, false);
      const Outcome strict = it->second(c.input, true);
      if (c.strict.text == "?" || c.lenient.text == "?") {
        std::cout << c.where << "\n  L " << (lenient ? "= " + *lenient : "! " + lenient.error()) << "\n  S "
                  << (strict ? "= " + *strict : "! " + strict.error()) << "\n";
        ADD_FAILURE() << "a case whose expectation is still to be written";
        continue;
      }
      EXPECT_TRUE(c.strict.given) << "a case without expectation";
      check(lenient, c.lenient, c.record == "Definition");
      check(strict, c.strict, false);
    }
  }
}

}  // namespace
}  // namespace pelora::workflow
