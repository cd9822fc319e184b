// The vault, unlock and device registration records: every reading rule is a
// case of the case file; the registration writes back what it read.
#include "sync/device/device_file.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"
#include "sync/device/vault_records.hpp"
#include "tests/sync/wire_cases.hpp"

namespace pelora::sync {
namespace {

TEST(DeviceRecordsTest, VaultUnlockAndRegistrationReadByTheirRules) {
  test::run_wire_cases("device.cases",
                       {test::reader<Vault>("Vault"), test::reader<vault::Entry>("vault::Entry"),
                        test::reader<Secrets>("Secrets"), test::reader<DeviceUser>("DeviceUser"),
                        test::reader<Marker>("Marker"), test::reader<unlock::Entry>("unlock::Entry"),
                        test::reader<DeviceFile>("DeviceFile")});
}

TEST(DeviceRecordsTest, UsersAreKeptByTheirKeyAsWritten) {
  const auto v = json::from_text<Vault>(
      R"({"users":{" A@x.de ":["s",1,2,3,"n","z"],"b@x.de":["s",1,1,1,"n","old"],"b@x.de":["s",1,1,1,"n","new"]}})");
  ASSERT_TRUE(v) << v.error().to_string();
  ASSERT_EQ(v->users.size(), 2u);
  EXPECT_TRUE(v->users.contains(" A@x.de "));
  EXPECT_EQ(v->users.at("b@x.de").sealed, "new");
}

}  // namespace
}  // namespace pelora::sync
