#pragma once
// What a node of a Morvel syntax tree is: a token of markup, math or code, or
// an inner node that the parser built. The numbering is fixed; code relies on
// the keyword block and the grouping block being contiguous.
#include <cstdint>
#include <string_view>

namespace morvel {

enum class SyntaxKind : std::uint8_t {
  End,  // 0
  Error,  // 1
  Shebang,  // 2
  LineComment,  // 3
  BlockComment,  // 4
  Markup,  // 5
  Text,  // 6
  Space,  // 7
  Linebreak,  // 8
  Parbreak,  // 9
  Escape,  // 10
  Shorthand,  // 11
  SmartQuote,  // 12
  Strong,  // 13
  Emph,  // 14
  Raw,  // 15
  RawLang,  // 16
  RawDelim,  // 17
  RawTrimmed,  // 18
  Link,  // 19
  Label,  // 20
  Ref,  // 21
  RefMarker,  // 22
  Heading,  // 23
  HeadingMarker,  // 24
  ListItem,  // 25
  ListMarker,  // 26
  EnumItem,  // 27
  EnumMarker,  // 28
  TermItem,  // 29
  TermMarker,  // 30
  Equation,  // 31
  Math,  // 32
  MathText,  // 33
  MathIdent,  // 34
  MathFieldAccess,  // 35
  MathShorthand,  // 36
  MathAlignPoint,  // 37
  MathCall,  // 38
  MathArgs,  // 39
  MathDelimited,  // 40
  MathAttach,  // 41
  MathPrimes,  // 42
  MathFrac,  // 43
  MathRoot,  // 44
  Hash,  // 45
  LeftBrace,  // 46
  RightBrace,  // 47
  LeftBracket,  // 48
  RightBracket,  // 49
  LeftParen,  // 50
  RightParen,  // 51
  Comma,  // 52
  Semicolon,  // 53
  Colon,  // 54
  Star,  // 55
  Underscore,  // 56
  Dollar,  // 57
  Plus,  // 58
  Minus,  // 59
  Slash,  // 60
  Hat,  // 61
  Dot,  // 62
  Eq,  // 63
  EqEq,  // 64
  ExclEq,  // 65
  Lt,  // 66
  LtEq,  // 67
  Gt,  // 68
  GtEq,  // 69
  PlusEq,  // 70
  HyphEq,  // 71
  StarEq,  // 72
  SlashEq,  // 73
  Dots,  // 74
  Arrow,  // 75
  Root,  // 76
  Bang,  // 77
  Not,  // 78
  And,  // 79
  Or,  // 80
  None,  // 81
  Auto,  // 82
  Let,  // 83
  Set,  // 84
  Show,  // 85
  Context,  // 86
  If,  // 87
  Else,  // 88
  For,  // 89
  In,  // 90
  While,  // 91
  Break,  // 92
  Continue,  // 93
  Return,  // 94
  Import,  // 95
  Include,  // 96
  As,  // 97
  Code,  // 98
  Ident,  // 99
  Bool,  // 100
  Int,  // 101
  Float,  // 102
  Numeric,  // 103
  Str,  // 104
  CodeBlock,  // 105
  ContentBlock,  // 106
  Parenthesized,  // 107
  Array,  // 108
  Dict,  // 109
  Named,  // 110
  Keyed,  // 111
  Unary,  // 112
  Binary,  // 113
  FieldAccess,  // 114
  FuncCall,  // 115
  Args,  // 116
  Spread,  // 117
  Closure,  // 118
  Params,  // 119
  LetBinding,  // 120
  SetRule,  // 121
  ShowRule,  // 122
  Contextual,  // 123
  Conditional,  // 124
  WhileLoop,  // 125
  ForLoop,  // 126
  ModuleImport,  // 127
  ImportItems,  // 128
  ImportItemPath,  // 129
  RenamedImportItem,  // 130
  ModuleInclude,  // 131
  LoopBreak,  // 132
  LoopContinue,  // 133
  FuncReturn,  // 134
  Destructuring,  // 135
  DestructAssignment,  // 136
};

inline constexpr int kSyntaxKindCount = 137;

// Human name, used in messages ("expected identifier, found keyword `let`").
std::string_view kind_name(SyntaxKind kind);
// The kind's identifier, used when a kind is printed for debugging.
std::string_view kind_debug_name(SyntaxKind kind);

constexpr bool is_trivia(SyntaxKind k) {
  return k == SyntaxKind::Shebang || k == SyntaxKind::LineComment || k == SyntaxKind::BlockComment ||
         k == SyntaxKind::Space || k == SyntaxKind::Parbreak;
}
constexpr bool is_keyword(SyntaxKind k) {
  return static_cast<int>(k) >= static_cast<int>(SyntaxKind::Not) && static_cast<int>(k) <= static_cast<int>(SyntaxKind::As);
}
constexpr bool is_terminator(SyntaxKind k) {
  return k == SyntaxKind::End || k == SyntaxKind::RightBrace || k == SyntaxKind::RightBracket ||
         k == SyntaxKind::RightParen || k == SyntaxKind::Semicolon;
}
constexpr bool is_grouping(SyntaxKind k) {
  return static_cast<int>(k) >= static_cast<int>(SyntaxKind::LeftBrace) &&
         static_cast<int>(k) <= static_cast<int>(SyntaxKind::RightParen);
}
constexpr bool is_error(SyntaxKind k) { return k == SyntaxKind::Error; }

}  // namespace morvel
