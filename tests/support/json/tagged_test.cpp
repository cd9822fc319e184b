#include "support/json/tagged.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::json::test {

// An internally tagged enumeration.
struct StartTask {
  std::string case_id;
  std::string step;
  std::optional<std::string> comment;
};
const Record& json_record(Type<StartTask>) {
  static constexpr Field fields[] = {
      field<&StartTask::case_id>("case_id"),
      field<&StartTask::step>("step"),
      field<&StartTask::comment>("note").defaulted().skip_if_none(),
  };
  static constexpr Record r{"Action::StartTask", fields, true};
  return r;
}
struct ResumeTask {
  std::int64_t task = 0;
};
const Record& json_record(Type<ResumeTask>) {
  static constexpr Field fields[] = {field<&ResumeTask::task>("task")};
  static constexpr Record r{"Action::ResumeTask", fields, true};
  return r;
}
struct Sync {};
struct Action : std::variant<StartTask, ResumeTask, Sync> {
  using variant::variant;
};
const Tagged& json_tagged(Type<Action>) {
  static constexpr std::string_view words[] = {"start_task", "resume_task", "sync"};
  static constexpr auto vs = variants<Action>(words);
  static constexpr Tagged t{"Action", Tagging::internal, "type", {}, words, vs};
  return t;
}

// An externally tagged enumeration with newtype, struct and unit variants.
struct Missing {
  std::string label;
};
const Record& json_record(Type<Missing>) {
  static constexpr Field fields[] = {field<&Missing::label>("label")};
  static constexpr Record r{"BoundValue::Missing", fields, true};
  return r;
}
struct Done {};
struct BoundValue : std::variant<std::string, Missing, Done, std::optional<std::string>> {
  using variant::variant;
};
const Tagged& json_tagged(Type<BoundValue>) {
  static constexpr std::string_view words[] = {"text", "missing", "done", "logo"};
  static constexpr auto vs = variants<BoundValue>(words);
  static constexpr Tagged t{"BoundValue", Tagging::external, {}, {}, words, vs};
  return t;
}

// An adjacently tagged enumeration.
struct Empty {};
struct Unknown {};
struct InputValue : std::variant<std::string, Empty, Unknown> {
  using variant::variant;
};
const Tagged& json_tagged(Type<InputValue>) {
  static constexpr std::string_view words[] = {"value", "empty", "unknown"};
  static constexpr auto vs = variants<InputValue>(words);
  static constexpr Tagged t{"InputValue", Tagging::adjacent, "kind", "text", words, vs};
  return t;
}

// An untagged enumeration that nests itself.
struct Condition;
struct AnyOf {
  std::vector<Condition> any_of;
};
struct Applicability {
  std::string field;
  std::vector<std::string> one_of;
};
struct Condition : std::variant<std::string, Applicability, AnyOf> {
  using variant::variant;
};
const Record& json_record(Type<AnyOf>) {
  static constexpr Field fields[] = {field<&AnyOf::any_of>("any_of")};
  static constexpr Record r{"AnyOf", fields};
  return r;
}
const Record& json_record(Type<Applicability>) {
  static constexpr Field fields[] = {
      field<&Applicability::field>("field"),
      field<&Applicability::one_of>("one_of").defaulted().skip_if_empty(),
  };
  static constexpr Record r{"Applicability", fields};
  return r;
}
const Tagged& json_tagged(Type<Condition>) {
  static constexpr std::string_view words[] = {"key", "applicability", "any_of"};
  static constexpr auto vs = variants<Condition>(words);
  static constexpr Tagged t{"Condition", Tagging::untagged, {}, {}, words, vs};
  return t;
}
struct Step {
  std::vector<Condition> when;
};
const Record& json_record(Type<Step>) {
  static constexpr Field fields[] = {field<&Step::when>("when")};
  static constexpr Record r{"Step", fields};
  return r;
}

// Texts of a buffered rest are moved into the record rather than copied; an
// untagged member whose first variant reads part of the value and then fails
// must still find the whole value for the next variant, also below a tagged
// record nested in the rest.
struct Counted {
  std::string label;
  std::int64_t count = 0;
};
const Record& json_record(Type<Counted>) {
  static constexpr Field fields[] = {field<&Counted::label>("label"), field<&Counted::count>("count")};
  static constexpr Record r{"Counted", fields};
  return r;
}
struct Named {
  std::string label;
  std::string name;
};
const Record& json_record(Type<Named>) {
  static constexpr Field fields[] = {field<&Named::label>("label"), field<&Named::name>("name")};
  static constexpr Record r{"Named", fields};
  return r;
}
struct Seat : std::variant<Counted, Named> {
  using variant::variant;
};
const Tagged& json_tagged(Type<Seat>) {
  static constexpr std::string_view words[] = {"counted", "named"};
  static constexpr auto vs = variants<Seat>(words);
  static constexpr Tagged t{"Seat", Tagging::untagged, {}, {}, words, vs};
  return t;
}
struct ById {
  std::string id;
  Seat seat;
};
const Record& json_record(Type<ById>) {
  static constexpr Field fields[] = {field<&ById::id>("id"), field<&ById::seat>("seat")};
  static constexpr Record r{"Target::ById", fields, true};
  return r;
}
struct Target : std::variant<ById> {
  using variant::variant;
};
const Tagged& json_tagged(Type<Target>) {
  static constexpr std::string_view words[] = {"id"};
  static constexpr auto vs = variants<Target>(words);
  static constexpr Tagged t{"Target", Tagging::internal, "kind", {}, words, vs};
  return t;
}
struct Book {
  std::string note;
  Target target;
};
const Record& json_record(Type<Book>) {
  static constexpr Field fields[] = {field<&Book::note>("note"), field<&Book::target>("target")};
  static constexpr Record r{"Booking::Book", fields, true};
  return r;
}
struct Booking : std::variant<Book> {
  using variant::variant;
};
const Tagged& json_tagged(Type<Booking>) {
  static constexpr std::string_view words[] = {"book"};
  static constexpr auto vs = variants<Booking>(words);
  static constexpr Tagged t{"Booking", Tagging::internal, "type", {}, words, vs};
  return t;
}

namespace {

struct Case {
  std::string text, error;
};

template <class T>
void expect_errors(const std::vector<Case>& cases, bool strict = false) {
  for (const auto& c : cases) {
    auto v = strict ? from_text_strict<T>(c.text) : from_text<T>(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(v.has_value()) << c.text << ": " << v.error().to_string();
    } else {
      ASSERT_FALSE(v.has_value()) << c.text;
      EXPECT_EQ(v.error().to_string(), c.error) << c.text;
    }
  }
}

TEST(TaggedTest, InternallyTaggedFromText) {
  auto a = from_text<Action>(R"({"step":"s-1","case_id":"C-1","comment":{"x":[1]},"type":"start_task"})");
  ASSERT_TRUE(a.has_value()) << a.error().to_string();
  ASSERT_EQ(a->index(), 0U);
  EXPECT_EQ(std::get<StartTask>(*a).case_id, "C-1");
  auto arr = from_text<Action>(R"(["start_task","C-1","s-1"])");
  ASSERT_TRUE(arr.has_value());
  EXPECT_EQ(std::get<StartTask>(*arr).step, "s-1");
  EXPECT_EQ(from_text<Action>(R"({"t\u0079pe":"start\u005ftask","case_id":"c","step":"s"})")->index(), 0U);
  EXPECT_EQ(from_text<Action>(R"({"type":"sync","extra":1})")->index(), 2U);

  expect_errors<Action>({
      {R"(["start_task","C-1"])", "invalid length 1, expected struct variant Action::StartTask with 3 elements"},
      {R"(["start_task","C-1","s","c","x"])", "invalid length 4, expected 3 elements in sequence"},
      {"[]", "missing field `type` at line 1 column 2"},
      {R"({"type":"start_task","case_id":"a","case_id":"b","step":"s"})", "duplicate field `case_id`"},
      {R"({"type":"start_task","type":"sync"})", "duplicate field `type` at line 1 column 27"},
      {R"({"type":"start_task"})", "missing field `case_id`"},
      {R"({"type":"Start_Task"})",
       "unknown variant `Start_Task`, expected one of `start_task`, `resume_task`, `sync` at line 1 column 20"},
      {R"({"type":2})", "invalid type: integer `2`, expected variant identifier at line 1 column 9"},
      {R"({"Type":"sync"})", "missing field `type` at line 1 column 15"},
      {R"("start_task")",
       "invalid type: string \"start_task\", expected internally tagged enum Action at line 1 column 12"},
      {"null", "invalid type: null, expected internally tagged enum Action at line 1 column 4"},
      {R"({"type":"sync"} x)", "trailing characters at line 1 column 17"},
      {R"({"type":"start_task","case_id":null,"step":"s"})", "invalid type: null, expected a string"},
      {R"(["sync",1])", "invalid length 1, expected 0 elements in sequence"},
      {R"(["resume_task"])", "invalid length 0, expected struct variant Action::ResumeTask with 1 element"},
  });
}

TEST(TaggedTest, InternallyTaggedFromValues) {
  auto a = from_value<Action>(*parse(R"({"type":1,"task":7})"));
  ASSERT_TRUE(a.has_value()) << a.error().to_string();
  EXPECT_EQ(std::get<ResumeTask>(*a).task, 7);
  EXPECT_EQ(from_value<Action>(*parse(R"({"type":3})")).error().message,
            "invalid value: integer `3`, expected variant index 0 <= i < 3");
  EXPECT_EQ(from_value<Action>(*parse(R"("x")")).error().message,
            "invalid type: string \"x\", expected internally tagged enum Action");
}

TEST(TaggedTest, WritersPutTheTagFirst) {
  EXPECT_EQ(to_text(Action{StartTask{"C-1", "s-1", {}}}), R"({"type":"start_task","case_id":"C-1","step":"s-1"})");
  EXPECT_EQ(to_text(Action{Sync{}}), R"({"type":"sync"})");
  EXPECT_EQ(to_text(InputValue{std::string("x")}), R"({"kind":"value","text":"x"})");
  EXPECT_EQ(to_text(InputValue{Empty{}}), R"({"kind":"empty"})");
  EXPECT_EQ(to_text(BoundValue{Done{}}), R"("done")");
  EXPECT_EQ(to_text(BoundValue{Missing{"L"}}), R"({"missing":{"label":"L"}})");
  EXPECT_EQ(to_text(Condition{AnyOf{{Condition{std::string("k")}}}}), R"({"any_of":["k"]})");
  const std::string text = R"({"type":"resume_task","task":-3})";
  EXPECT_EQ(to_text(*from_text<Action>(text)), text);
}

TEST(TaggedTest, ExternallyTagged) {
  EXPECT_EQ(std::get<std::string>(*from_text<BoundValue>(R"({"text":"a"})")), "a");
  EXPECT_EQ(std::get<Missing>(*from_text<BoundValue>(R"({"missing":["L"]})")).label, "L");
  EXPECT_EQ(from_text<BoundValue>(R"({"done":null})")->index(), 2U);
  EXPECT_EQ(from_text<BoundValue>(R"({"logo":null})")->index(), 3U);
  expect_errors<BoundValue>({
      {R"("text")", "invalid type: unit variant, expected newtype variant at line 1 column 6"},
      {R"("missing")", "invalid type: unit variant, expected struct variant at line 1 column 9"},
      {R"({"missing":{}})", "missing field `label` at line 1 column 13"},
      {R"({"missing":[]})",
       "invalid length 0, expected struct variant BoundValue::Missing with 1 element at line 1 column 13"},
      {R"({"missing":5})",
       "invalid type: integer `5`, expected struct variant BoundValue::Missing at line 1 column 12"},
      {R"({"text":null})", "invalid type: null, expected a string at line 1 column 12"},
      {R"({"done":1})", "invalid type: integer `1`, expected unit at line 1 column 9"},
      {R"({"text":"a","done":null})", "expected value at line 1 column 12"},
      {"{}", "expected value at line 1 column 2"},
  });
  EXPECT_EQ(from_value<BoundValue>(*parse(R"({"a":1,"b":2})")).error().message,
            "invalid value: map, expected map with a single key");
}

TEST(TaggedTest, AdjacentlyTagged) {
  EXPECT_EQ(std::get<std::string>(*from_text<InputValue>(R"({"text":"x","kind":"value"})")), "x");
  EXPECT_EQ(std::get<std::string>(*from_text<InputValue>(R"({"kind":{"value":null},"text":"x"})")), "x");
  EXPECT_EQ(from_text<InputValue>(R"({"kind":"empty"})")->index(), 1U);
  EXPECT_EQ(from_text<InputValue>(R"(["unknown",null])")->index(), 2U);
  expect_errors<InputValue>({
      {R"({"kind":"value"})", "missing field `text` at line 1 column 16"},
      {R"({"text":"x"})", "missing field `kind` at line 1 column 12"},
      {R"({"kind":"empty","text":1})",
       "invalid type: integer `1`, expected unit variant InputValue::empty at line 1 column 24"},
      {R"({"text":1,"kind":"empty"})",
       "invalid type: integer `1`, expected unit variant InputValue::empty at line 1 column 25"},
      {R"({"kind":"value","kind":"value"})", "duplicate field `kind` at line 1 column 22"},
      {R"({"kind":"nope"})", "unknown variant `nope`, expected one of `value`, `empty`, `unknown` at line 1 column 14"},
      {"5", "invalid type: integer `5`, expected adjacently tagged enum InputValue at line 1 column 1"},
      {R"([{"value":null},"x"])", "invalid type: map, expected variant identifier at line 1 column 1"},
  });
  auto parsed = from_value<InputValue>(*parse(R"({"kind":"value","text":"y","other":1})"));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(std::get<std::string>(*parsed), "y");
}

TEST(TaggedTest, UntaggedTriesTheVariantsInOrder) {
  auto s = from_text<Step>(R"({"when":["k",{"field":"f","one_of":["a"]},{"any_of":["x",{"any_of":[]}]}]})");
  ASSERT_TRUE(s.has_value()) << s.error().to_string();
  ASSERT_EQ(s->when.size(), 3U);
  EXPECT_EQ(std::get<Applicability>(s->when[1]).one_of, std::vector<std::string>{"a"});
  EXPECT_EQ(std::get<AnyOf>(s->when[2]).any_of.size(), 2U);

  expect_errors<Step>({
      {R"({"when":[5]})", "data did not match any variant of untagged enum Condition at line 1 column 10"},
      {R"({"when":[{"any_of":["k"],"x":1}]})", ""},
  });
  expect_errors<Step>(
      {
          {R"({"when":[{"any_of":["k"],"x":1}]})",
           "data did not match any variant of untagged enum Condition at line 1 column 31"},
          {R"({"when":[{"field":"f","one_of":[]}]})", ""},
      },
      true);
  EXPECT_EQ(from_text<Condition>("[1]").error().to_string(),
            "data did not match any variant of untagged enum Condition at line 1 column 3");
}

TEST(TaggedTest, BufferedTextsSurviveAFailedVariant) {
  const std::string label = "Trauerfeier in der Kapelle am Waldfriedhof";
  const std::string id = "0190b5c2-7d1e-7a3b-9c4d-5e6f7a8b9c0d";
  for (const std::string& text :
       {R"({"note":"Orgel und Blumenschmuck gewünscht","target":{"seat":{"label":")" + label +
            R"(","name":"Pfarrerin Schmidt-Hoffmann"},"id":")" + id + R"(","kind":"id"},"type":"book"})",
        R"({"target":{"kind":"id","id":")" + id + R"(","seat":{"label":")" + label +
            R"(","name":"Pfarrerin Schmidt-Hoffmann"}},"type":"book","note":"Orgel und Blumenschmuck gewünscht"})"}) {
    auto b = from_text<Booking>(text);
    ASSERT_TRUE(b.has_value()) << b.error().to_string();
    const Book& book = std::get<Book>(*b);
    EXPECT_EQ(book.note, "Orgel und Blumenschmuck gewünscht");
    const ById& target = std::get<ById>(book.target);
    EXPECT_EQ(target.id, id);
    ASSERT_EQ(target.seat.index(), 1U) << text;
    EXPECT_EQ(std::get<Named>(target.seat).label, label);
    EXPECT_EQ(std::get<Named>(target.seat).name, "Pfarrerin Schmidt-Hoffmann");
    // The same value read twice from one parsed value gives the same record.
    auto parsed = parse_buffered(text);
    ASSERT_TRUE(parsed.has_value());
    auto once = from_buffered<Booking>(*parsed);
    auto twice = from_buffered<Booking>(*parsed);
    ASSERT_TRUE(once.has_value() && twice.has_value());
    EXPECT_EQ(std::get<Named>(std::get<ById>(std::get<Book>(*twice).target).seat).label, label);
  }
}

}  // namespace
}  // namespace pelora::json::test
