// Runs the evaluation cases: each `cases/NAME.mvl` holds sources separated
// by lines of three dashes; `cases/NAME.out` holds, per source, the text of
// the evaluated document (texts as they stand, breaks as line feeds, other
// elements by their repr) or its diagnostics with line:column ranges. Files
// under `files/` can be imported by every source.
// Set MORVEL_BLESS=1 to write the observed output into the `.out` files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "typeset/eval/eval.hpp"
#include "typeset/eval/memory_world.hpp"
#include "typeset/library/foundations/content.hpp"

namespace morvel {
namespace {

namespace fs = std::filesystem;
const fs::path kRoot = fs::path(PELORA_SOURCE_DIR) / "tests/typeset/eval";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> sections(const std::string& text) {
  std::vector<std::string> out(1);
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "---") {
      out.emplace_back();
      continue;
    }
    out.back() += line + "\n";
  }
  return out;
}

std::string where(const World& world, Span span) {
  if (span.is_detached()) return "detached";
  auto source = world.source(FileId::from_raw(span.id()));
  if (!source) return "?";
  auto range = span.is_range() ? std::optional(std::pair(span.range_start(), span.range_end()))
                               : source->range(span.number());
  if (!range) return "?";
  auto a = source->lines().byte_to_line_column(range->first);
  auto b = source->lines().byte_to_line_column(range->second);
  std::string out;
  if (source->id() != world.main()) out = std::string(source->id().get().path.text()) + ":";
  auto pos = [](auto lc) { return lc ? std::to_string(lc->first + 1) + ":" + std::to_string(lc->second + 1) : "?"; };
  return out + pos(a) + "-" + pos(b);
}

void describe(const World& world, const SourceDiagnostic& d, std::string& out) {
  out += d.severity == Severity::Error ? "error " : "warning ";
  out += where(world, d.span) + ": " + d.message + "\n";
  for (const auto& h : d.hints) out += "  hint: " + h + "\n";
}

std::string run(const std::string& text) {
  MemoryWorld world;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "files"))
    if (entry.is_regular_file())
      world.set("/" + fs::relative(entry.path(), kRoot / "files").generic_string(), read(entry.path()));
  world.set("/main.mvl", text);
  Sink sink;
  auto module = eval_main(world, sink);
  std::string out;
  if (module) {
    out = content_plain_text(module->record().content);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    out += "\n";
  } else {
    for (const auto& d : module.error()) describe(world, d, out);
  }
  for (const auto& w : sink.warnings()) describe(world, w, out);
  return out;
}

class EvalCases : public testing::TestWithParam<std::string> {};

TEST_P(EvalCases, GiveTheirExpectedOutput) {
  const fs::path mvl = kRoot / "cases" / (GetParam() + ".mvl");
  const fs::path expected_path = kRoot / "cases" / (GetParam() + ".out");
  const auto inputs = sections(read(mvl));
  std::vector<std::string> observed;
  for (const auto& input : inputs) observed.push_back(run(input));
  if (std::getenv("MORVEL_BLESS")) {
    std::ofstream out(expected_path, std::ios::binary);
    for (std::size_t i = 0; i < observed.size(); ++i) out << (i ? "---\n" : "") << observed[i];
    return;
  }
  const auto expected = sections(read(expected_path));
  ASSERT_EQ(expected.size(), inputs.size()) << "sections of " << expected_path;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    EXPECT_EQ(observed[i], expected[i]) << "source " << i + 1 << " of " << mvl << ":\n" << inputs[i];
}

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kRoot / "cases"))
    if (entry.path().extension() == ".mvl") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Morvel, EvalCases, testing::ValuesIn(case_names()),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (auto& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace morvel
