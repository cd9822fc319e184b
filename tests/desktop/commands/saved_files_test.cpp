#include "desktop/commands/saved_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pelora::desktop {
namespace {

// Answers the path it was given and remembers what it was asked.
class ChosenPath : public SaveDialog {
 public:
  explicit ChosenPath(std::expected<std::optional<std::filesystem::path>, std::string> answer)
      : answer_(std::move(answer)) {}
  std::expected<std::optional<std::filesystem::path>, std::string> ask(std::string_view proposed,
                                                                       FileFilter filter) override {
    ++asked;
    proposed_name = proposed;
    offered = filter;
    return answer_;
  }
  int asked = 0;
  std::string proposed_name;
  FileFilter offered;

 private:
  std::expected<std::optional<std::filesystem::path>, std::string> answer_;
};

ChosenPath picks(std::filesystem::path path) { return ChosenPath(std::optional(std::move(path))); }
ChosenPath cancels() { return ChosenPath(std::optional<std::filesystem::path>()); }
ChosenPath fails(std::string text) { return ChosenPath(std::unexpected(std::move(text))); }

std::filesystem::path fresh_folder(std::string_view name) {
  auto folder = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SavedFiles, NamesAreCleanedForEveryFileSystem) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  ..Bericht: 3/4 ", "Bericht_ 3_4"},
      {"...", "Drucksache"},
      {"   ", "Drucksache"},
      {" \t ", "_"},  // the tab is replaced before the trimming
      {"", "Drucksache"},
      {"a\"b*c?d<e>f|g\\h", "a_b_c_d_e_f_g_h"},
      {"Zeile\nzwei\x7f", "Zeile_zwei_"},
      {"\xc2\x85Übersicht.pdf", "_Übersicht.pdf"},  // U+0085 is a control character
      {"\xc2\xa0Trauerkarte M\xc3\xbcller\xe2\x80\x83", "Trauerkarte Müller"},  // no-break and em spaces trimmed
  };
  for (const auto& [input, cleaned] : cases) EXPECT_EQ(safe_file_name(input), cleaned) << input;
}

TEST(SavedFiles, OnlyPngIsOfferedAsAPicture) {
  EXPECT_EQ(filter_for_mime("image/png"), (FileFilter{"Bild", "png"}));
  EXPECT_EQ(filter_for_mime("IMAGE/PNG"), (FileFilter{"PDF", "pdf"}));
  EXPECT_EQ(filter_for_mime("application/pdf"), (FileFilter{"PDF", "pdf"}));
}

TEST(SavedFiles, TheChosenFileIsWrittenOrNothingWhenCancelled) {
  const auto folder = fresh_folder("pelora-saved-files");
  const std::uint8_t bytes[] = {'%', 'P', 'D', 'F', 0, 0xff};
  const auto target = folder / "karte.pdf";
  { std::ofstream(target) << "an older, longer file to be replaced"; }

  ChosenPath dialog = picks(target);
  auto saved = save_with_dialog(dialog, "  ..Bericht: 3/4 ", "image/png", bytes);
  ASSERT_TRUE(saved) << saved.error().message;
  EXPECT_EQ(*saved, target.string());
  EXPECT_EQ(dialog.proposed_name, "Bericht_ 3_4");
  EXPECT_EQ(dialog.offered, (FileFilter{"Bild", "png"}));
  EXPECT_EQ(contents(target), std::string("%PDF\0\xff", 6));

  ChosenPath cancelled = cancels();
  auto none = save_with_dialog(cancelled, "x", "application/pdf", bytes);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);

  ChosenPath remote = fails("Der Ort ist keine Datei auf diesem Rechner.");
  auto refused = save_with_dialog(remote, "x", "application/pdf", bytes);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, UiErrorKind::internal);
  EXPECT_EQ(refused.error().message, "Der Ort ist keine Datei auf diesem Rechner.");

  ChosenPath missing_folder = picks(folder / "fehlt" / "x.pdf");
  auto failed = save_with_dialog(missing_folder, "x", "application/pdf", bytes);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind, UiErrorKind::internal);
  EXPECT_EQ(failed.error().message, "No such file or directory");
}

TEST(SavedFiles, AStatisticsPdfIsDecodedAndSavedUnderTheServersName) {
  const auto folder = fresh_folder("pelora-stats-pdf");
  ChosenPath dialog = picks(folder / "s.pdf");
  auto saved = save_stats_pdf(dialog, R"({"name":"Statistik: 2024.pdf","pdf":"JVBERi0x"})");
  ASSERT_TRUE(saved) << saved.error().message;
  EXPECT_EQ(dialog.proposed_name, "Statistik: 2024.pdf");
  EXPECT_EQ(dialog.offered, (FileFilter{"PDF", "pdf"}));
  EXPECT_EQ(contents(folder / "s.pdf"), "%PDF-1");

  for (std::string_view reply : {R"({"name":"a.pdf","pdf":"nicht base64!"})", R"({"name":"a.pdf"})", R"("a.pdf")"}) {
    ChosenPath never = picks(folder / "t.pdf");
    auto failed = save_stats_pdf(never, reply);
    ASSERT_FALSE(failed) << reply;
    EXPECT_EQ(failed.error().message, "Unerwartete Antwort des Servers.");
    EXPECT_EQ(never.asked, 0);
  }
}

}  // namespace
}  // namespace pelora::desktop
