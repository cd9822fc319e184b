#include "store/codec/error.hpp"

#include <gtest/gtest.h>

#include <set>

namespace pelora::store {
namespace {

struct MessageCase {
  const char* label;
  Error error;
  std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.label;
}

class ErrorMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessage, ShowsItsFixedText) {
  EXPECT_EQ(GetParam().error.message(), GetParam().message);
}

using C = ErrorCode;

INSTANTIATE_TEST_SUITE_P(
    Variants, ErrorMessage,
    testing::Values(
        MessageCase{"sqlite", Error::sqlite({SqliteFailure::Kind::Library, 5, "database is locked"}),
                    "sqlite: database is locked"},
        MessageCase{"migration", Error::migration(7, {SqliteFailure::Kind::Library, 1, "no such table: x"}),
                    "migration 7 failed: no such table: x"},
        MessageCase{"integrity", Error::integrity_check("could not apply the database key"),
                    "integrity check failed: could not apply the database key"},
        MessageCase{"too_new", Error::schema_too_new(211, 210),
                    "database schema version 211 is newer than the supported 210"},
        MessageCase{"not_enrolled", Error::not_enrolled(), "store is not enrolled to a tenant"},
        MessageCase{"mismatch", Error::tenant_mismatch("t1", "t2"),
                    "tenant mismatch: store is enrolled to `t1`, command is for `t2`"},
        MessageCase{"role_one", Error::role_in_use(1), "Noch 1 Person hat diese Rolle."},
        MessageCase{"role_two", Error::role_in_use(2), "Noch 2 Personen haben diese Rolle."},
        MessageCase{"dependency", Error::with_list<C::DependencyUnmet>({"Bestätigung", "Urkunde"}),
                    "Noch nicht möglich, wartet auf: Bestätigung, Urkunde."},
        MessageCase{"dependency_empty", Error::with_list<C::DependencyUnmet>({}), "Noch nicht möglich, wartet auf: ."},
        MessageCase{"not_ready", Error::with_list<C::NotReady>({"a", "b"}), "the invoice cannot be issued yet: a, b"},
        MessageCase{"feature_option", Error::make<C::UnknownFeatureOption>("Farbe", "lila"),
                    "`lila` is not an option of the feature `Farbe`"},
        MessageCase{"parish", Error::make<C::ParishTownTaken>("Neustadt", "St. Marien", "katholisch"),
                    "`Neustadt` already belongs to the katholisch parish office `St. Marien`"},
        MessageCase{"subject_other", Error::make<C::TaskTypeSubjectInUse>("Anruf", "task"),
                    "Zu „Anruf“ gibt es schon Aufgaben zu keinem Fall und keinem Fahrzeug. Wozu sie gehört, "
                    "lässt sich nicht mehr ändern."},
        MessageCase{"subject_vehicle", Error::make<C::TaskTypeOtherSubject>("TÜV", "vehicle"),
                    "Die Aufgabenart „TÜV“ gehört zu Fahrzeugen."},
        MessageCase{"field_kind", Error::field_type_changed("deceased.name", "Ref(Staff)", "Text"),
                    "field `deceased.name` was Ref(Staff) and cannot become Text"},
        MessageCase{"duplicates", Error::possible_duplicates({{.id = "a"}, {.id = "b"}, {.id = "c"}}),
                    "3 possible duplicate(s)"},
        MessageCase{"pattern", Error::make<C::PatternTaken>("Firma B"),
                    "Dieses Muster überschneidet sich mit dem von Firma B. Jede Firma braucht ein eigenes Kürzel "
                    "am Anfang, z. B. KL-{JJJJ}-{NNNN}."},
        MessageCase{"members", Error::with_list<C::GroupLeadHasMembers>({"Süd", "West"}, "Nord"),
                    "the rules of `Nord` are taken by [\"Süd\", \"West\"]"},
        MessageCase{"debtor", Error::make<C::DebtorRangeFull>("10000", "19999"),
                    "Der Nummernkreis für Debitoren (10000–19999) ist voll. Bitte in den DATEV-Einstellungen "
                    "erweitern."},
        MessageCase{"composed", Error::make<C::InUse>("Der Ort wird noch verwendet."), "Der Ort wird noch verwendet."},
        MessageCase{"hidden_field", Error::make<C::UnknownTask>("task-9"), "Diese Aufgabe gibt es nicht."},
        MessageCase{"wrapped", Error::make<C::PlaceTimes>("Montag: Ende vor Beginn"), "Montag: Ende vor Beginn"},
        MessageCase{"forbidden", Error::make<C::Forbidden>("Fälle bearbeiten"),
                    "Keine Berechtigung: Fälle bearbeiten"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Error, NamesAreUniqueAndFindTheirCode) {
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < error_code_count(); ++i) {
    const auto code = static_cast<ErrorCode>(i);
    const std::string_view name = error_variant(code).name;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(error_code_named(name), code);
  }
  EXPECT_EQ(error_code_named("NoSuchVariant"), std::nullopt);
}

// A variant is made with exactly its declared fields; one with a list only
// through `with_list`.
template <ErrorCode C, class... Fields>
concept Makes = requires(Fields... f) {
  Error::make<C>(f...);
};
template <ErrorCode C, class... Fields>
concept MakesWithList = requires(std::vector<std::string> items, Fields... f) {
  Error::with_list<C>(items, f...);
};
static_assert(Makes<ErrorCode::UnknownCase, std::string>);
static_assert(!Makes<ErrorCode::UnknownCase>);
static_assert(!Makes<ErrorCode::UnknownCase, std::string, std::string>);
static_assert(!Makes<ErrorCode::UnknownCase, int>);
static_assert(Makes<ErrorCode::NotEnrolled>);
static_assert(!Makes<ErrorCode::DependencyUnmet>);
static_assert(MakesWithList<ErrorCode::DependencyUnmet>);
static_assert(MakesWithList<ErrorCode::GroupLeadHasMembers, std::string_view>);
static_assert(!MakesWithList<ErrorCode::GroupLeadHasMembers>);

TEST(Error, CarriesItsFieldsAndLibraryFailure) {
  const Error e = Error::migration(12, {SqliteFailure::Kind::Library, 19, "UNIQUE constraint failed"});
  EXPECT_EQ(e.code(), ErrorCode::Migration);
  EXPECT_EQ(e.field(0), "12");
  ASSERT_TRUE(e.sqlite_failure());
  EXPECT_EQ(e.sqlite_failure()->code, 19);
  EXPECT_EQ(e.debug(), "Migration { version: \"12\", source: \"UNIQUE constraint failed\" }");
  EXPECT_EQ(Error::make<ErrorCode::UnknownCase>("c1").debug(), "UnknownCase(\"c1\")");
}

}  // namespace
}  // namespace pelora::store
