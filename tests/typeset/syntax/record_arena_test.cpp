#include "typeset/syntax/record_arena.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "typeset/syntax/node.hpp"
#include "typeset/syntax/parser.hpp"

namespace morvel {
namespace {

// Text whose tree spans many arena chunks.
std::string long_document() {
  std::string text;
  for (int i = 0; i < 2000; ++i)
    text += "= Teil " + std::to_string(i) + "\n#let f(x, y: 2) = (a: x, b: (y) => y * " + std::to_string(i) +
            ")\nText *fett* $sum_(k=1)^n k$\n";
  return text;
}

// Every inner node below `node`, in document order.
void collect_inner(const SyntaxNode& node, std::vector<SyntaxNode>& out) {
  for (const SyntaxNode& child : node.children()) {
    if (!child.is_inner()) continue;
    out.push_back(child);
    collect_inner(child, out);
  }
}

TEST(RecordArena, BlocksComeFromTheArenaInPlaceOnly) {
  std::uint16_t at = 0;
  EXPECT_EQ(RecordArena::allocate(64, at), nullptr);
  {
    RecordArena arena;
    std::uint16_t first = 0, second = 0;
    void* a = RecordArena::allocate(64, first);
    void* b = RecordArena::allocate(64, second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 64);
    EXPECT_GT(first, 0);
    EXPECT_EQ(second - first, 64);
    EXPECT_EQ(RecordArena::allocate(std::size_t{1} << 20, at), nullptr);  // too large for a chunk
    RecordArena::release(a, first, 64);
    RecordArena::release(b, second, 64);
  }
  EXPECT_EQ(RecordArena::allocate(64, at), nullptr);
}

// Parts of a tree outlive the rest of it, and a tree may be dropped on
// another thread than the one that parsed it.
TEST(RecordArena, SubtreesOutliveTheirTreeOnAnyThread) {
  const std::string text = long_document();
  std::vector<SyntaxNode> kept;
  std::vector<std::string> texts;
  {
    SyntaxNode root = parse(text);
    ASSERT_EQ(root.full_text(), text);
    std::vector<SyntaxNode> inner;
    collect_inner(root, inner);
    ASSERT_GT(inner.size(), 10000u);
    for (std::size_t i = 0; i < inner.size(); i += 997) {
      kept.push_back(inner[i]);
      texts.push_back(inner[i].full_text());
    }
    std::thread([tree = std::move(root), nodes = std::move(inner)]() mutable {
      nodes.clear();
      tree = SyntaxNode();
    }).join();
  }
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].full_text(), texts[i]);

  // Several threads parse at once and hand their trees to one another.
  std::vector<SyntaxNode> trees(4);
  std::vector<std::thread> parsers;
  for (auto& tree : trees) parsers.emplace_back([&tree, &text] { tree = parse(text); });
  for (auto& t : parsers) t.join();
  std::thread([&trees, &text] {
    for (auto& tree : trees) {
      EXPECT_EQ(tree.full_text(), text);
      tree = SyntaxNode();
    }
  }).join();
}

TEST(RecordArena, ChangingAParsedTreeLeavesOtherHoldersAlone) {
  const std::string text = "#let x = (1, 2)\n*a* _b_";
  const SyntaxNode first = parse(text);
  SyntaxNode second = first;
  second.children_mut();  // copies the shared record
  const std::vector<SyntaxNode> children(first.children().begin(), first.children().end());
  second = SyntaxNode();
  EXPECT_EQ(first.full_text(), text);
  EXPECT_EQ(debug_tree(first), debug_tree(parse(text)));
  EXPECT_EQ(children.size(), first.children().size());
}

}  // namespace
}  // namespace morvel
