#pragma once
// Table rows for parser tests: a source and the compact form of its tree.
#include <gtest/gtest.h>

#include <string>

#include "typeset/syntax/node.hpp"
#include "typeset/syntax/parser.hpp"

namespace morvel::testing_support {

struct ParseCase {
  std::string source;
  std::string tree;
};

inline void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.source; }

// Checks the tree form, that every byte is kept, and that parsing again
// gives the same tree.
template <typename Parse>
void expect_tree(Parse parse, const ParseCase& c) {
  SyntaxNode tree = parse(c.source);
  EXPECT_EQ(compact_tree(tree), c.tree) << c.source;
  EXPECT_EQ(tree.full_text(), c.source);
  EXPECT_EQ(tree.len(), c.source.size());
  EXPECT_EQ(debug_tree(parse(c.source)), debug_tree(tree));
}

}  // namespace morvel::testing_support
