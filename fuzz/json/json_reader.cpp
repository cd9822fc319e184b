// Feeds arbitrary bytes to every JSON reader: none may crash, every error of
// JSON text carries its position, and whatever parses writes back to text
// that parses to the same value (compact and pretty alike).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/json/json.hpp"

namespace fz {
using namespace pelora::json;

enum class Mode { fast, slow };
const Words& json_words(Type<Mode>) {
  static constexpr std::string_view words[] = {"fast", "slow"};
  static constexpr Words w{"Mode", words};
  return w;
}

struct Item {
  std::string name;
  std::optional<std::int32_t> count;
  std::optional<std::string> note;
  std::vector<std::uint8_t> bytes;
  double weight = 0;
  bool flag = false;
  Mode mode = Mode::fast;
  std::map<std::string, std::string> tags;
  Value extra;
};
const Record& json_record(Type<Item>) {
  static constexpr Field fields[] = {
      field<&Item::name>("name"),
      field<&Item::count>("count"),
      field<&Item::note>("note").nullable(),
      field<&Item::bytes>("bytes").defaulted(),
      field<&Item::weight>("weight").defaulted(),
      field<&Item::flag>("flag").defaulted().alias("f"),
      field<&Item::mode>("mode").defaulted(),
      field<&Item::tags>("tags").defaulted(),
      field<&Item::extra>("extra").defaulted(),
  };
  static constexpr Record r{"Item", fields};
  return r;
}

struct Move {
  std::string to;
  std::vector<Item> items;
};
const Record& json_record(Type<Move>) {
  static constexpr Field fields[] = {field<&Move::to>("to"), field<&Move::items>("items").defaulted()};
  static constexpr Record r{"Op::Move", fields, true};
  return r;
}
struct Stop {};
struct Op : std::variant<Move, Stop, std::string> {
  using variant::variant;
};
const Tagged& json_tagged(Type<Op>) {
  static constexpr std::string_view words[] = {"move", "stop", "say"};
  static constexpr auto vs = variants<Op>(words);
  static constexpr Tagged t{"Op", Tagging::internal, "op", {}, words, vs};
  return t;
}
struct Loose : std::variant<std::int64_t, Item, std::vector<Loose>> {
  using variant::variant;
};
const Tagged& json_tagged(Type<Loose>) {
  static constexpr std::string_view words[] = {"number", "item", "list"};
  static constexpr auto vs = variants<Loose>(words);
  static constexpr Tagged t{"Loose", Tagging::untagged, {}, {}, words, vs};
  return t;
}

void check_placed(const Error& e) {
  if (e.message.empty() || !e.placed()) std::abort();
}

template <class T>
void read_all_ways(std::string_view text, const std::optional<Value>& parsed, const std::optional<Value>& buffered) {
  if (auto v = from_text<T>(text)) {
    // What was read writes back to text that reads to the same text again.
    const std::string once = to_text(*v);
    auto again = from_text<T>(once);
    if (!again || to_text(*again) != once) std::abort();
  }
  (void)from_text_strict<T>(text);
  if (parsed) (void)from_value<T>(*parsed);
  if (buffered) (void)from_buffered<T>(*buffered);
}

}  // namespace fz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelora::json;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::optional<Value> parsed, buffered;
  if (auto v = parse(text)) {
    for (const std::string& out : {to_text(*v), to_pretty_text(*v)}) {
      auto back = parse(out);
      if (!back || !(*back == *v)) std::abort();
    }
    parsed = std::move(*v);
  } else {
    fz::check_placed(v.error());
  }
  if (auto v = parse_buffered(text)) buffered = std::move(*v);

  TextReader skipper(text);
  if (skipper.skip() && skipper.finish()) {
    if (!parsed && !parse(text).error().message.starts_with("recursion")) std::abort();
  } else {
    fz::check_placed(skipper.error());
  }

  fz::read_all_ways<fz::Item>(text, parsed, buffered);
  fz::read_all_ways<std::vector<fz::Item>>(text, parsed, buffered);
  fz::read_all_ways<fz::Op>(text, parsed, buffered);
  fz::read_all_ways<fz::Loose>(text, parsed, buffered);
  return 0;
}
