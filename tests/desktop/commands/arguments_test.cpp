#include "desktop/commands/arguments.hpp"

#include <gtest/gtest.h>

#include "desktop/records/cards/card_words.hpp"
#include "desktop/records/invoices/payment_args.hpp"
#include "desktop/records/tasks/task_action.hpp"

namespace pelora::desktop {
namespace {

std::string failure(std::expected<auto, std::string> got) {
  return got ? std::string("read") : got.error();
}

// A record or word argument is read by its key; what refuses it is named with the key
// and the command.
TEST(CommandArgs, RecordAndWordArgumentsFailWithKeyCommandAndReason) {
  const struct {
    const char* command;
    const char* args;
    std::string (*read)(const CommandArgs&);
    const char* expected;
  } cases[] = {
      {"task_action", R"({"case_id":"c"})", [](const CommandArgs& a) { return failure(a.read<TaskAction>("action")); },
       "invalid args `action` for command `task_action`: command task_action missing required key action"},
      {"task_action", R"({"action":{"skip":null}})",
       [](const CommandArgs& a) { return failure(a.read<TaskAction>("action")); }, "read"},
      {"card_photo_adjust", R"({"tone":"Sepia"})", [](const CommandArgs& a) { return failure(a.read<Tone>("tone")); },
       "invalid args `tone` for command `card_photo_adjust`: unknown variant `Sepia`, expected one of `original`, "
       "`schwarzweiss`, `sepia`"},
      {"card_create", R"({"product":{"anzeige":null}})",
       [](const CommandArgs& a) { return failure(a.read<Product>("product")); }, "read"},
      {"card_create", R"({"product":3})", [](const CommandArgs& a) { return failure(a.read<Product>("product")); },
       "invalid args `product` for command `card_create`: invalid type: integer `3`, expected string or map"},
      {"card_create", R"({"product":{}})", [](const CommandArgs& a) { return failure(a.read<Product>("product")); },
       "invalid args `product` for command `card_create`: invalid value: map, expected map with a single key"},
      {"record_payment", R"({"payment":null})",
       [](const CommandArgs& a) { return failure(a.read<PaymentArgs>("payment")); },
       "invalid args `payment` for command `record_payment`: invalid type: null, expected struct PaymentArgs"},
      {"record_payment", R"({"payment":["","2026-01-01","5","cash","",null]})",
       [](const CommandArgs& a) { return failure(a.read<PaymentArgs>("payment")); }, "read"},
      {"record_payment", R"({"payment":{}})", [](const CommandArgs& a) { return failure(a.read<PaymentArgs>("")); },
       "invalid args `` for command `record_payment`: command record_payment has an argument with no name with a "
       "non-optional value"},
      {"record_payment", R"({})", [](const CommandArgs& a) { return failure(a.read_optional<PaymentArgs>("payment")); },
       "read"},
      {"record_payment", R"({"payment":null})",
       [](const CommandArgs& a) { return failure(a.read_optional<PaymentArgs>("payment")); }, "read"},
      {"record_payment", R"({"payment":7})",
       [](const CommandArgs& a) { return failure(a.read_optional<PaymentArgs>("payment")); },
       "invalid args `payment` for command `record_payment`: invalid type: integer `7`, expected struct PaymentArgs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto args = json::parse(c.args);
    ASSERT_TRUE(args);
    EXPECT_EQ(c.read(CommandArgs(c.command, *args, false)), c.expected);
  }
}

TEST(CommandArgs, ABytesPayloadHasNoRecordArgument) {
  const json::Value none;
  EXPECT_EQ(CommandArgs("card_create", none, true).read<Product>("product").error(),
            "invalid args `product` for command `card_create`: command card_create expected a value for key product "
            "but the IPC call used a bytes payload");
}

}  // namespace
}  // namespace pelora::desktop
