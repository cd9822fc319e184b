// Evaluates generated cases against the funeral home's definition: the bytes
// choose values for the declared fields, stored step and task states and a
// case event. The engine must neither crash nor run without bound, and a
// refused event must leave no changes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "workflow/definition/definition.hpp"
#include "workflow/engine/step_engine.hpp"

using namespace pelora;
using domain::FieldKind;
using domain::FieldValue;

namespace {

const workflow::Definition& fixture() {
  static const workflow::Definition def = [] {
    const char* dir = std::getenv("PELORA_TEST_DATA");
    std::ifstream in(std::string(dir ? dir : "tests/data") + "/workflow/bestattungshaus.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto d = workflow::Definition::from_json(s.str());
    if (!d) std::abort();
    return *d;
  }();
  return def;
}

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t next() { return at < size ? data[at++] : 0; }
  std::int32_t wide() { return static_cast<std::int32_t>(next() << 8 | next()) - 32768; }
};

std::optional<FieldValue> value_of(const domain::FieldDecl& d, Bytes& b) {
  const std::uint8_t pick = b.next();
  switch (pick % 8) {
    case 0:
      return std::nullopt;
    case 1:
      return FieldValue::unknown();
    case 2:
      return FieldValue::date(time::Date(2024, 1, 1).add_days(b.wide()));
    case 3:
      return FieldValue::date_time(time::OffsetDateTime::from_instant(
          time::Instant::from_unix(1704067200LL + 3600LL * b.wide()), time::UtcOffset::hm(b.next() % 3)));
    case 4:
      return FieldValue::boolean(b.next() % 2);
    case 5:
      return FieldValue::ref("ref-" + std::to_string(b.next() % 4));
    case 6: {
      domain::FieldValue::Rows rows;
      for (int i = b.next() % 3; i > 0; --i) {
        domain::ListRow row{"r" + std::to_string(i), {}};
        for (const domain::FieldDecl& sub : d.fields)
          if (auto v = value_of(sub, b)) row.values.emplace(sub.key, *v);
        rows.push_back(std::move(row));
      }
      return FieldValue::list(std::move(rows));
    }
    default:
      return FieldValue::text(d.options.empty() ? "x" : d.options[b.next() % d.options.size()].key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const workflow::Definition& def = fixture();
  Bytes b{data, size};
  domain::FieldValues values;
  for (const domain::FieldDecl& d : def.fields)
    if (b.next() % 2)
      if (auto v = value_of(d, b)) values.emplace(d.key, *v);
  workflow::rules::StepStates steps = workflow::engine::initial_step_states(def);
  for (auto& [id, s] : steps) s = static_cast<workflow::rules::StepState>(b.next() % 9);
  workflow::rules::TaskMap tasks;
  for (const workflow::TaskRule& r : def.task_rules())
    if (const std::uint8_t t = b.next(); t % 3 == 0) {
      workflow::rules::TaskEntry e;
      e.status = static_cast<workflow::rules::TaskStatus>(t / 3 % 4);
      e.closed_by_rule = t & 0x80;
      tasks.emplace(t & 0x40 ? r.id + ":r1" : r.id, e);
    }
  const workflow::rules::PlaceWorks places{{"ref-1", {"aushub", "urnengrab"}}};
  const std::set<std::string, std::less<>> documents{"auftrag"};
  const auto lookup = [&](std::string_view key) { return domain::field_values::get(values, key); };
  const workflow::engine::CaseSnapshot snap{def, lookup, documents, steps, tasks, places, domain::HolidayRegion{6}, 1};

  const std::string& step = def.steps[b.next() % def.steps.size()].id;
  store::CaseEventPayload event;
  switch (b.next() % 7) {
    case 0:
      event = store::case_events::TaskStarted{step};
      break;
    case 1:
      event = store::case_events::TaskCompleted{step};
      break;
    case 2:
      event = store::case_events::TaskSkipped{step, ""};
      break;
    case 3:
      event = store::case_events::TaskReopened{step, ""};
      break;
    case 4:
      event = store::case_events::DocumentRequested{"auftrag"};
      break;
    case 5:
      event = store::case_events::CaseCreated{def.id, def.version};
      break;
    default:
      event = store::case_events::CaseDataUpdated{{"burial.kind"}};
      break;
  }
  auto r = workflow::engine::after_case_event(snap, event);
  if (r && r->steps.size() != steps.size()) std::abort();
  auto again = workflow::engine::after_action(snap);
  if (again.steps.size() != steps.size()) std::abort();
  return 0;
}
