#include "store/settings/vehicle_papers.hpp"

#include <gtest/gtest.h>

#include "support/crypto/hash.hpp"
#include "support/text/hex.hpp"
#include "tests/store/cases/case_fixture.hpp"

namespace pelora::store {
namespace {

using testing::CaseStoreTest;

Bytes bytes_of(std::string_view s) { return Bytes(s.begin(), s.end()); }
std::string hash_of(std::string_view s) { return text::to_hex(crypto::sha256(s)); }

class VehiclePapersTest : public CaseStoreTest {
 protected:
  void add_vehicle(const std::string& id, bool active) {
    exec("INSERT INTO vehicles (tenant_id, id, name, plate, active, created_at) VALUES ('t1', ?1, ?1, 'M-' || ?1, ?2, 'x')",
         {id, active});
  }
  void add_paper(const std::string& id, const std::string& vehicle, const std::string& file,
                 const std::optional<std::string>& thumb) {
    exec("INSERT INTO vehicle_papers (tenant_id, id, vehicle_id, label, name, mime, sha256, thumb_sha256, size,"
         " created_at, created_by, created_by_name) VALUES ('t1', ?1, ?2, 'Schein', 'a.pdf', 'application/pdf', ?3,"
         " ?4, 1, ?1, 'u', 'U')",
         {id, vehicle, file, thumb});
  }
};

TEST_F(VehiclePapersTest, MissingFilesThumbnailsFirstAndOnlyOfActiveVehicles) {
  add_vehicle("v1", true);
  add_vehicle("old", false);
  add_paper("A", "v1", "f1", std::string("t1"));
  add_paper("B", "v1", "t1", std::nullopt);
  add_paper("C", "old", "zz", std::string("tt"));
  EXPECT_EQ(missing_vehicle_paper_files(store(), kTenant).value(), (std::vector<std::string>{"t1", "f1"}));
  EXPECT_EQ(vehicle_papers(store(), kTenant).value().size(), 3u) << "retired vehicles' papers are still listed";
}

TEST_F(VehiclePapersTest, StoreAndServeOnlyWhatALivePaperNames) {
  const std::string file = "scan", thumb = "small";
  add_vehicle("v1", true);
  add_paper("A", "v1", hash_of(file), hash_of(thumb));
  ASSERT_TRUE(put_vehicle_paper_file(store(), kTenant, hash_of(file), bytes_of(file)));
  ASSERT_TRUE(put_vehicle_paper_file(store(), kTenant, hash_of(file), bytes_of(file)));
  ASSERT_TRUE(put_vehicle_paper_file(store(), kTenant, hash_of(thumb), bytes_of(thumb)));
  EXPECT_EQ(vehicle_paper_bytes(store(), kTenant, hash_of(thumb)).value(), bytes_of(thumb));
  EXPECT_TRUE(missing_vehicle_paper_files(store(), kTenant).value().empty());

  std::string upper = hash_of(file);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  auto wrong = put_vehicle_paper_file(store(), kTenant, upper, bytes_of(file));
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error(), Error::make<ErrorCode::FileHash>(upper));

  ASSERT_TRUE(put_vehicle_paper_file(store(), kTenant, hash_of("stray"), bytes_of("stray")));
  EXPECT_FALSE(has_vehicle_paper_file(store(), kTenant, hash_of("stray")).value()) << "unnamed bytes are dropped";

  exec("UPDATE vehicle_papers SET removed_at = 'x'");
  EXPECT_TRUE(has_vehicle_paper_file(store(), kTenant, hash_of(file)).value());
  EXPECT_EQ(vehicle_paper_bytes(store(), kTenant, hash_of(file)).value(), std::nullopt);
  EXPECT_TRUE(vehicle_papers(store(), kTenant).value().empty());
}

}  // namespace
}  // namespace pelora::store
