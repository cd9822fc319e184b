#include "desktop/commands/app_state.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

TEST(AppState, SessionEndsAfterAnHourWithoutUseOrFiveMinutesInShortLivedMode) {
  AppState state("/d", "/d/geoeffnet");
  EXPECT_EQ(state.check_session(100, true).error().kind, UiErrorKind::unauthenticated);

  state.sign_in(SignedInSession{"t", "p", 1000, std::nullopt});
  EXPECT_TRUE(state.check_session(1000 + 3599, true));  // touched: the hour starts again
  EXPECT_TRUE(state.check_session(1000 + 3599 + 3599, false));
  auto gone = state.check_session(1000 + 3599 + 3600, false);
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().message, kSessionExpired);
  EXPECT_FALSE(state.check_session(1000, false)) << "an expired session stays gone";

  state.sign_in(SignedInSession{"t", "p", 5000, 5000});
  EXPECT_TRUE(state.check_session(5299, true));
  EXPECT_FALSE(state.check_session(5300, true));
}

TEST(AppState, StartsWithAnOkStatusWrittenInItsKeyOrder) {
  AppState state("/d", "/d/geoeffnet");
  EXPECT_TRUE(state.last_sync_ok());
  EXPECT_EQ(json::to_text(state.last_status()),
            R"({"pending":0,"state":"ok","last_sync_at":null,"loading":false,"message":null,)"
            R"("incomplete":false,"pending_since":null})");
}

TEST(AppState, PreparingTheDataFolderEmptiesTheOpenedDocuments) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "pelora-data-prepare";
  std::filesystem::remove_all(root);
  auto first = prepare_data_dir(root / "de.pelora.desktop");
  ASSERT_TRUE(first);
  EXPECT_TRUE(std::filesystem::is_directory(*first));
  std::filesystem::create_directories(*first / "alt");
  std::ofstream(*first / "alt" / "brief.pdf") << "x";
  std::ofstream(*first / "schreibgeschuetzt.pdf") << "x";
  std::filesystem::permissions(*first / "schreibgeschuetzt.pdf", std::filesystem::perms::owner_read);
  auto again = prepare_data_dir(root / "de.pelora.desktop");
  ASSERT_TRUE(again);
  EXPECT_TRUE(std::filesystem::is_empty(*again));

  std::ofstream(root / "datei") << "x";
  EXPECT_FALSE(prepare_data_dir(root / "datei" / "de.pelora.desktop")) << "a data folder under a file";
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace pelora::desktop
