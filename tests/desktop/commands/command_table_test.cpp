#include "desktop/commands/command_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pelora::desktop {
namespace {

TEST(CommandTable, EveryNameReachesItsOwnRow) {
  std::set<std::string_view> seen;
  for (const auto& row : command_table()) {
    EXPECT_TRUE(seen.insert(row.name).second) << row.name << " is listed twice";
    EXPECT_GE(row.name.size(), 4u) << row.name;
    EXPECT_LE(row.name.size(), 30u) << row.name;
    EXPECT_EQ(find_command(row.name), &row) << row.name;
    EXPECT_EQ(row.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos);
  }
}

TEST(CommandTable, LookupIsExact) {
  ASSERT_NE(find_command("get_case"), nullptr);
  EXPECT_EQ(find_command("get_case")->arg_keys, "case_id");
  const std::string outside[] = {"Get_case", "get_case ", "get_cas", "", "abc",
                                 std::string(29, 'a'), std::string(31, 'a'), "plugin:event|listen"};
  for (const auto& name : outside) EXPECT_EQ(find_command(name), nullptr) << '"' << name << '"';
}

TEST(CommandTable, KindsAndWhatHandlersTake) {
  for (std::string_view name : {"automation_result", "country_rules", "list_map_categories", "app_link", "platform"})
    EXPECT_EQ(find_command(name)->kind, CommandKind::in_place) << name;
  EXPECT_EQ(find_command("get_case")->kind, CommandKind::task);
  for (std::string_view name : {"sign_in_wait", "sign_in_code", "sign_in_password", "save_invoice_xml",
                                "save_invoice_pdf", "save_document"})
    EXPECT_EQ(find_command(name)->takes, CommandTakes::both) << name;
  EXPECT_EQ(find_command("server_cmd")->arg_keys, "command,args");
}

}  // namespace
}  // namespace pelora::desktop
