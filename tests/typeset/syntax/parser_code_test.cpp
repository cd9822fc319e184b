#include <gtest/gtest.h>


#include "parse_case.hpp"

namespace morvel {
namespace {

using testing_support::ParseCase;

class CodeParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CodeParse, Tree) { testing_support::expect_tree([](std::string_view t) { return parse_code(t); }, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Expressions, CodeParse, testing::Values(
  ParseCase{"", "Code[]"},
  ParseCase{" // c", "Code[Space LineComment]"},
  ParseCase{"a\n.b", "Code[FieldAccess[Ident Space Dot Ident]]"},
  ParseCase{"if c {x}\nelse {y}", "Code[Conditional[If Space Ident Space CodeBlock[LeftBrace Code[Ident] RightBrace] Space Else Space CodeBlock[LeftBrace Code[Ident] RightBrace]]]"},
  ParseCase{"a\n+ b", "Code[Ident Space Unary[Plus Space Ident]]"},
  ParseCase{"a; b", "Code[Ident Semicolon Space Ident]"},
  ParseCase{"1 + 2 * 3", "Code[Binary[Int Space Plus Space Binary[Int Space Star Space Int]]]"},
  ParseCase{"a = b = c", "Code[Binary[Ident Space Eq Space Binary[Ident Space Eq Space Ident]]]"},
  ParseCase{"a - b - c", "Code[Binary[Binary[Ident Space Minus Space Ident] Space Minus Space Ident]]"},
  ParseCase{"a not in b", "Code[Binary[Ident Space Not Space In Space Ident]]"},
  ParseCase{"not a == b", "Code[Unary[Not Space Binary[Ident Space EqEq Space Ident]]]"},
  ParseCase{"-a * b", "Code[Binary[Unary[Minus Ident] Space Star Space Ident]]"},
  ParseCase{"-a.b", "Code[Unary[Minus FieldAccess[Ident Dot Ident]]]"},
  ParseCase{"a or b and c", "Code[Binary[Ident Space Or Space Binary[Ident Space And Space Ident]]]"},
  ParseCase{"a not b", "Code[Ident Space Not Error(expected keyword `in`) Space Ident]"},
  ParseCase{"x <l>", "Code[Ident Error(expected semicolon or line break) Space Label]"},
  ParseCase{"x => x + 1", "Code[Closure[Params[Ident] Space Arrow Space Binary[Ident Space Plus Space Int]]]"},
  ParseCase{"_ => 0", "Code[Closure[Params[Underscore] Space Arrow Space Int]]"},
  ParseCase{"_ = f()", "Code[DestructAssignment[Underscore Space Eq Space FuncCall[Ident Args[LeftParen RightParen]]]]"},
  ParseCase{"_", "Code[Error(expected expression, found underscore)]"},
  ParseCase{")", "Code[Error(unexpected closing paren)]"},
  ParseCase{"{a", "Code[CodeBlock[Error(unclosed delimiter) Code[Ident]]]"},
  ParseCase{"[*a*]", "Code[ContentBlock[LeftBracket Markup[Strong[Star Markup[Text] Star]] RightBracket]]"},
  ParseCase{"$x$; <a>; `r`\nnone; auto; true; 1.5; 2pt; \"s\"", "Code[Equation[Dollar Math[MathText] Dollar] Semicolon Space Label Semicolon Space Raw[RawDelim Text RawDelim] Space None Semicolon Space Auto Semicolon Space Bool Semicolon Space Float Semicolon Space Numeric Semicolon Space Str]"},
  ParseCase{"a b c", "Code[Ident Error(expected semicolon or line break) Space Ident Error(expected semicolon or line break) Space Ident]"},
  ParseCase{"x.if", "Code[FieldAccess[Ident Dot Ident]]"},
  ParseCase{"f(x)(y)", "Code[FuncCall[FuncCall[Ident Args[LeftParen Ident RightParen]] Args[LeftParen Ident RightParen]]]"}));

INSTANTIATE_TEST_SUITE_P(Keywords, CodeParse, testing::Values(
  ParseCase{"let x", "Code[LetBinding[Let Space Ident]]"},
  ParseCase{"let x = 1", "Code[LetBinding[Let Space Ident Space Eq Space Int]]"},
  ParseCase{"let f(x) = x", "Code[LetBinding[Let Space Closure[Ident Params[LeftParen Ident RightParen] Space Eq Space Ident]]]"},
  ParseCase{"let (a, b)", "Code[LetBinding[Let Space Destructuring[LeftParen Ident Comma Space Ident RightParen] Error(expected equals sign)]]"},
  ParseCase{"let let = 1", "Code[LetBinding[Let Space Error(expected pattern, found keyword `let`) Space Eq Space Int]]"},
  ParseCase{"let 1 = 2", "Code[LetBinding[Let Space Error(expected pattern, found integer) Space Eq Space Int]]"},
  ParseCase{"set text(red) if cond", "Code[SetRule[Set Space Ident Args[LeftParen Ident RightParen] Space If Space Ident]]"},
  ParseCase{"set a.b(1)", "Code[SetRule[Set Space FieldAccess[Ident Dot Ident] Args[LeftParen Int RightParen]]]"},
  ParseCase{"set if", "Code[SetRule[Set Space Error(expected identifier, found keyword `if`) Args[]]]"},
  ParseCase{"set text (red)", "Code[SetRule[Set Space Ident Error(expected argument list) Space Args[LeftParen Ident RightParen]]]"},
  ParseCase{"show: it => it", "Code[ShowRule[Show Colon Space Closure[Params[Ident] Space Arrow Space Ident]]]"},
  ParseCase{"show x", "Code[ShowRule[Show Error(expected colon) Space Ident]]"},
  ParseCase{"context x", "Code[Contextual[Context Space Ident]]"},
  ParseCase{"if a {} else if b [] else {}", "Code[Conditional[If Space Ident Space CodeBlock[LeftBrace Code[] RightBrace] Space Else Space Conditional[If Space Ident Space ContentBlock[LeftBracket Markup[] RightBracket] Space Else Space CodeBlock[LeftBrace Code[] RightBrace]]]]"},
  ParseCase{"if a else", "Code[Conditional[If Space Ident Error(expected block) Space Else Error(expected block)]]"},
  ParseCase{"while x {}", "Code[WhileLoop[While Space Ident Space CodeBlock[LeftBrace Code[] RightBrace]]]"},
  ParseCase{"for x in y [z]", "Code[ForLoop[For Space Ident Space In Space Ident Space ContentBlock[LeftBracket Markup[Text] RightBracket]]]"},
  ParseCase{"for a, b in x {}", "Code[ForLoop[For Space Ident Error(unexpected comma) Space Ident Space In Space Ident Space CodeBlock[LeftBrace Code[] RightBrace]]]"},
  ParseCase{"for x y {}", "Code[ForLoop[For Space Ident Error(expected keyword `in`) Space Ident Space CodeBlock[LeftBrace Code[] RightBrace]]]"},
  ParseCase{"break; continue; return; return 1", "Code[LoopBreak[Break] Semicolon Space LoopContinue[Continue] Semicolon Space FuncReturn[Return] Semicolon Space FuncReturn[Return Space Int]]"},
  ParseCase{"include \"a\"", "Code[ModuleInclude[Include Space Str]]"},
  ParseCase{"import x as y", "Code[ModuleImport[Import Space Ident Space As Space Ident]]"},
  ParseCase{"import \"m.mvl\": a, b.c as d", "Code[ModuleImport[Import Space Str Colon Space ImportItems[ImportItemPath[Ident] Comma Space RenamedImportItem[ImportItemPath[Ident Dot Ident] Space As Space Ident]]]]"},
  ParseCase{"import \"m.mvl\": (a,\n b)", "Code[ModuleImport[Import Space Str Colon Space LeftParen ImportItems[ImportItemPath[Ident] Comma Space ImportItemPath[Ident]] RightParen]]"},
  ParseCase{"import \"m.mvl\": *", "Code[ModuleImport[Import Space Str Colon Space Star]]"},
  ParseCase{"import \"m\": a b", "Code[ModuleImport[Import Space Str Colon Space ImportItems[ImportItemPath[Ident] Error(expected comma) Space ImportItemPath[Ident]]]]"}));

INSTANTIATE_TEST_SUITE_P(Parenthesized, CodeParse, testing::Values(
  ParseCase{"()", "Code[Array[LeftParen RightParen]]"},
  ParseCase{"(:)", "Code[Dict[LeftParen Colon RightParen]]"},
  ParseCase{"(1)", "Code[Parenthesized[LeftParen Int RightParen]]"},
  ParseCase{"(1,)", "Code[Array[LeftParen Int Comma RightParen]]"},
  ParseCase{"(..a)", "Code[Array[LeftParen Spread[Dots Ident] RightParen]]"},
  ParseCase{"(a\n, b)", "Code[Array[LeftParen Ident Space Comma Space Ident RightParen]]"},
  ParseCase{"(a: 1, \"a\": 2)", "Code[Dict[LeftParen Named[Ident Colon Space Int] Comma Space Keyed[Error(duplicate key: a) Colon Space Int] RightParen]]"},
  ParseCase{"(a: 1, b)", "Code[Dict[LeftParen Named[Ident Colon Space Int] Comma Space Error(expected named or keyed pair, found identifier) RightParen]]"},
  ParseCase{"(1, a: 2)", "Code[Array[LeftParen Int Comma Space Error(expected expression, found named pair) RightParen]]"},
  ParseCase{"(a", "Code[Parenthesized[Error(unclosed delimiter) Ident]]"},
  ParseCase{"(x, y) => x + y", "Code[Closure[Params[LeftParen Ident Comma Space Ident RightParen] Space Arrow Space Binary[Ident Space Plus Space Ident]]]"},
  ParseCase{"(x) => x", "Code[Closure[Params[LeftParen Ident RightParen] Space Arrow Space Ident]]"},
  ParseCase{"(x: 1) => x", "Code[Closure[Params[LeftParen Named[Ident Colon Space Int] RightParen] Space Arrow Space Ident]]"},
  ParseCase{"(..) => 0", "Code[Closure[Params[LeftParen Spread[Dots] RightParen] Space Arrow Space Int]]"},
  ParseCase{"(..rest, ..more) => 0", "Code[Closure[Params[LeftParen Spread[Dots Ident] Comma Space Error(only one argument sink is allowed) RightParen] Space Arrow Space Int]]"},
  ParseCase{"(a, a) => 0", "Code[Closure[Params[LeftParen Ident Comma Space Error(duplicate parameter: a) RightParen] Space Arrow Space Int]]"},
  ParseCase{"(a, b) = (b, a)", "Code[DestructAssignment[Destructuring[LeftParen Ident Comma Space Ident RightParen] Space Eq Space Array[LeftParen Ident Comma Space Ident RightParen]]]"},
  ParseCase{"(a.b, c) = t", "Code[DestructAssignment[Destructuring[LeftParen FieldAccess[Ident Dot Ident] Comma Space Ident RightParen] Space Eq Space Ident]]"},
  ParseCase{"(a) = 1", "Code[Binary[Parenthesized[LeftParen Ident RightParen] Space Eq Space Int]]"},
  ParseCase{"let (a, a) = t", "Code[LetBinding[Let Space Destructuring[LeftParen Ident Comma Space Error(duplicate binding: a) RightParen] Space Eq Space Ident]]"},
  ParseCase{"let (a, ..b, ..c) = t", "Code[LetBinding[Let Space Destructuring[LeftParen Ident Comma Space Spread[Dots Ident] Comma Space Error(only one destructuring sink is allowed) RightParen] Space Eq Space Ident]]"},
  ParseCase{"(x: y) = d", "Code[DestructAssignment[Destructuring[LeftParen Named[Ident Colon Space Ident] RightParen] Space Eq Space Ident]]"},
  ParseCase{"((a, b), c) = t", "Code[DestructAssignment[Destructuring[LeftParen Destructuring[LeftParen Ident Comma Space Ident RightParen] Comma Space Ident RightParen] Space Eq Space Ident]]"},
  ParseCase{"f(a: 1, a: 2)", "Code[FuncCall[Ident Args[LeftParen Named[Ident Colon Space Int] Comma Space Named[Error(duplicate argument: a) Colon Space Int] RightParen]]]"},
  ParseCase{"f(..args, ..more)", "Code[FuncCall[Ident Args[LeftParen Spread[Dots Ident] Comma Space Spread[Dots Ident] RightParen]]]"},
  ParseCase{"f(1)[body][more]", "Code[FuncCall[Ident Args[LeftParen Int RightParen ContentBlock[LeftBracket Markup[Text] RightBracket] ContentBlock[LeftBracket Markup[Text] RightBracket]]]]"},
  ParseCase{"f(a", "Code[FuncCall[Ident Args[Error(unclosed delimiter) Ident]]]"},
  ParseCase{"f(1: 2)", "Code[FuncCall[Ident Args[LeftParen Named[Error(expected identifier, found integer) Colon Space Int] RightParen]]]"},
  ParseCase{"(x: (x: (x) => y) => y) => y", "Code[Closure[Params[LeftParen Named[Ident Colon Space Closure[Params[LeftParen Named[Ident Colon Space Closure[Params[LeftParen Ident RightParen] Space Arrow Space Ident]] RightParen] Space Arrow Space Ident]] RightParen] Space Arrow Space Ident]]"}));

TEST(CodeParse, ErrorHints) {
  struct Case {
    std::string source;
    std::string message;
    std::vector<std::string> hints;
  };
  for (const Case& c : {
           Case{"x <l>", "expected semicolon or line break",
                {"labels can only be applied in markup mode", "try wrapping your code in a markup block (`[ ]`)"}},
           Case{"for a, b in x {}", "unexpected comma", {"destructuring patterns must be wrapped in parentheses"}},
           Case{"set text (red)", "expected argument list", {"there may not be any spaces before the argument list"}},
           Case{"let let = 1", "expected pattern, found keyword `let`",
                {"keyword `let` is not allowed as an identifier; try `let_` instead"}},
           Case{"set if", "expected identifier, found keyword `if`",
                {"keyword `if` is not allowed as an identifier; try `if_` instead"}},
       }) {
    auto errors = parse_code(c.source).errors();
    ASSERT_GE(errors.size(), 1u) << c.source;
    EXPECT_EQ(errors[0].message, c.message);
    std::vector<std::string> hints;
    for (const auto& h : errors[0].hints) hints.push_back(h.message);
    EXPECT_EQ(hints, c.hints) << c.source;
  }
}

// Counts error nodes with the depth message and returns the text of the first.
std::pair<int, std::string> depth_errors(const SyntaxNode& node) {
  std::pair<int, std::string> out{0, ""};
  if (node.is_error_node() && node.error_message() == "maximum parsing depth exceeded") {
    if (out.first++ == 0) out.second = std::string(node.text());
  }
  for (const auto& c : node.children()) {
    auto inner = depth_errors(c);
    if (inner.first > 0 && out.first == 0) out.second = inner.second;
    out.first += inner.first;
  }
  return out;
}

TEST(CodeParse, DeepNestingBecomesOneErrorNode) {
  const std::string text = std::string(300, '(') + "x" + std::string(300, ')');
  SyntaxNode tree = parse_code(text);
  EXPECT_EQ(tree.full_text(), text);
  auto [count, error_text] = depth_errors(tree);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(error_text, std::string(44, '(') + "x" + std::string(44, ')'));
}

TEST(CodeParse, DeepMarkupSkipsToItsClosingBracket) {
  // The skipped stretch holds trivia, a paragraph break, raw text and a
  // comment; the bracket it stops at and what follows parse as usual.
  std::string nest, close;
  for (int i = 0; i < 300; ++i) {
    nest += "#[";
    close += "]";
  }
  const std::string body = "a\n\n`b` // c\n";
  const std::string text = nest + body + close + "\n- d";
  SyntaxNode tree = parse(text);
  EXPECT_EQ(tree.full_text(), text);
  auto [count, error_text] = depth_errors(tree);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(error_text, nest.substr(0, 344) + body + close.substr(0, 172));
  ASSERT_FALSE(tree.children().empty());
  EXPECT_EQ(tree.children().back().kind(), SyntaxKind::ListItem);
}

TEST(CodeParse, AdversarialInputsStayLossless) {
  // Nested constructs of every recursive kind, far beyond the nesting limit,
  // and unterminated forms: each parses to a tree that keeps every byte.
  std::vector<std::string> sources;
  for (std::string unit : {"(", "[", "{", "f(", "(x: ", "(a, b) => ", "-", "not ", "let x = ", "#[", "$", "$(", "*",
                           "_", "- ", "= ", "/ a: ", "x.", "\"", "`", "```", "/*", "\\u{", "@x["}) {
    std::string s;
    for (int i = 0; i < 1000; ++i) s += unit;
    sources.push_back(s);
  }
  for (const auto& s : sources) {
    for (auto* parse_fn : {&parse, &parse_code, &parse_math}) {
      SyntaxNode tree = parse_fn(s);
      EXPECT_EQ(tree.len(), s.size());
      EXPECT_EQ(tree.full_text(), s);
    }
  }
}

TEST(CodeParse, DuplicatesAreFoundInLongLists) {
  // Long lists switch to a hashed name set; the check must not change.
  std::string dict = "(", args = "f(";
  for (int i = 0; i < 40; ++i) {
    dict += "k" + std::to_string(i) + ": 1, ";
    args += "k" + std::to_string(i) + ": 1, ";
  }
  dict += "k3: 2)";
  args += "k39: 2)";
  auto dict_errors = parse_code(dict).errors();
  ASSERT_EQ(dict_errors.size(), 1u);
  EXPECT_EQ(dict_errors[0].message, "duplicate key: k3");
  auto arg_errors = parse_code(args).errors();
  ASSERT_EQ(arg_errors.size(), 1u);
  EXPECT_EQ(arg_errors[0].message, "duplicate argument: k39");
}

TEST(CodeParse, NestedClosuresWithDefaultsParseOnce) {
  // Each level re-parses its own parenthesis once; without the memo the work
  // doubles per level and this input would not finish.
  std::string text = "y";
  for (int i = 0; i < 60; ++i) text = "(x: " + text + ") => y";
  SyntaxNode tree = parse_code(text);
  EXPECT_EQ(tree.full_text(), text);
  EXPECT_TRUE(tree.errors().empty());
}

}  // namespace
}  // namespace morvel
