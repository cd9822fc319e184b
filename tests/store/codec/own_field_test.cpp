// Own field definitions and the contact entries of places.
#include <gtest/gtest.h>

#include "store/codec/columns/place_columns.hpp"
#include "store/codec/own_field.hpp"
#include "support/json/json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(OwnFieldJson, ReaderAndWriter) {
  test::run_text_cases("own_fields_read.txt", read_own_fields, write_own_fields);
}

TEST(OwnFieldJson, AListThatDoesNotReadWholeGivesNoFields) {
  EXPECT_EQ(own_fields_of(R"([{"label":"A","kind":"text"},{"label":"B"}])"), std::vector<OwnField>{});
  EXPECT_EQ(own_fields_of(R"([{"label":"A","kind":"text"}])"),
            (std::vector<OwnField>{{"", "A", OwnFieldKind::text, {}}}));
}

TEST(ContactEntryJson, ReaderAndWriter) {
  test::run_text_cases(
      "contact_entries_read.txt",
      [](const std::string& text) { return json::from_text<std::vector<ContactEntry>>(text); },
      [](const std::vector<ContactEntry>& v) { return json::to_text(v); });
  EXPECT_EQ(contacts_of(R"([{"value":"1"},{"label":"x"}])"), std::vector<ContactEntry>{});
}

}  // namespace
}  // namespace pelora::store
