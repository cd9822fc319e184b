#include "typeset/syntax/highlight.hpp"

#include "typeset/syntax/ast.hpp"

namespace morvel {

std::string_view scope_name(HighlightTag tag) {
  static constexpr std::string_view kNames[] = {
      "comment.morvel",
      "punctuation.morvel",
      "constant.character.escape.morvel",
      "markup.bold.morvel",
      "markup.italic.morvel",
      "markup.underline.link.morvel",
      "markup.raw.morvel",
      "entity.name.label.morvel",
      "markup.other.reference.morvel",
      "markup.heading.morvel",
      "punctuation.definition.list.morvel",
      "markup.list.term.morvel",
      "punctuation.definition.math.morvel",
      "keyword.operator.math.morvel",
      "punctuation.math.morvel",
      "keyword.morvel",
      "keyword.operator.morvel",
      "constant.numeric.morvel",
      "string.quoted.double.morvel",
      "entity.name.function.morvel",
      "meta.interpolation.morvel",
      "invalid.morvel",
  };
  return kNames[static_cast<int>(tag)];
}

std::optional<HighlightTag> highlight_node(const PositionedNode& node) {
  using K = SyntaxKind;
  using T = HighlightTag;
  const auto parent = node.parent_kind();
  switch (node.kind()) {
    case K::Error: return T::Error;
    case K::Shebang:
    case K::LineComment:
    case K::BlockComment: return T::Comment;
    case K::Markup:
      if (parent == K::TermItem && node.next_sibling_kind() == K::Colon) return T::ListTerm;
      return std::nullopt;
    case K::Linebreak:
    case K::Escape:
    case K::Shorthand:
    case K::MathShorthand: return T::Escape;
    case K::Strong: return T::Strong;
    case K::Emph: return T::Emph;
    case K::Raw: return T::Raw;
    case K::Link: return T::Link;
    case K::Label: return T::Label;
    case K::Ref: return T::Ref;
    case K::Heading: return T::Heading;
    case K::ListMarker:
    case K::EnumMarker:
    case K::TermMarker: return T::ListMarker;
    case K::MathIdent:
    case K::Ident: return highlight_ident(node);
    case K::MathAlignPoint:
    case K::MathPrimes:
    case K::Hat:
    case K::Root: return T::MathOperator;
    case K::Hash: return highlight_hash(node);
    case K::LeftBrace:
    case K::RightBrace:
    case K::LeftBracket:
    case K::RightBracket:
    case K::Comma:
    case K::Semicolon:
    case K::Colon:
    case K::Dot: return T::Punctuation;
    case K::LeftParen:
    case K::RightParen: return parent == K::Math ? T::MathPunctuation : T::Punctuation;
    case K::Star: return parent == K::Strong ? std::nullopt : std::optional(T::Operator);
    case K::Underscore: return parent == K::MathAttach ? std::optional(T::MathOperator) : std::nullopt;
    case K::Dollar: return T::MathDelimiter;
    case K::Plus:
    case K::Minus:
    case K::EqEq:
    case K::ExclEq:
    case K::Lt:
    case K::LtEq:
    case K::Gt:
    case K::GtEq:
    case K::PlusEq:
    case K::HyphEq:
    case K::StarEq:
    case K::SlashEq:
    case K::Dots:
    case K::Arrow: return T::Operator;
    case K::Slash: return parent == K::MathFrac ? T::MathOperator : T::Operator;
    case K::Eq: return parent == K::Heading ? std::nullopt : std::optional(T::Operator);
    case K::Not:
    case K::And:
    case K::Or:
    case K::None:
    case K::Auto:
    case K::Let:
    case K::Set:
    case K::Show:
    case K::Context:
    case K::If:
    case K::Else:
    case K::For:
    case K::In:
    case K::While:
    case K::Break:
    case K::Continue:
    case K::Return:
    case K::Import:
    case K::Include:
    case K::As:
    case K::Bool: return T::Keyword;
    case K::Int:
    case K::Float:
    case K::Numeric: return T::Number;
    case K::Str: return T::String;
    default: return std::nullopt;
  }
}

std::optional<HighlightTag> highlight_hash(const PositionedNode& node) {
  auto next = node.next_sibling();
  if (!next) return std::nullopt;
  auto expr = ast::Expr::cast(next->node());
  if (!expr || !expr->hash()) return std::nullopt;
  auto leaf = next->leftmost_leaf();
  if (!leaf) return std::nullopt;
  return highlight_node(*leaf);
}

std::optional<HighlightTag> highlight_ident(const PositionedNode& node) {
  using K = SyntaxKind;
  const auto next = node.next_leaf();
  if (next && next->offset() == node.offset() + node.node().len()) {
    const auto parent = next->parent_kind();
    if (next->kind() == K::LeftParen && (parent == K::Args || parent == K::MathArgs || parent == K::Params))
      return HighlightTag::Function;
    if (next->kind() == K::LeftBracket && parent == K::ContentBlock) return HighlightTag::Function;
  }
  if (node.kind() == K::MathIdent) return HighlightTag::Interpolated;

  PositionedNode ancestor = node;
  while (ancestor.parent_kind() == K::FieldAccess) ancestor = *ancestor.parent();

  if (ancestor.parent_kind() == K::ShowRule) {
    if (next && next->kind() == K::Colon) return HighlightTag::Function;
    if (auto prev = node.prev_leaf(); prev && prev->kind() == K::Colon) return HighlightTag::Function;
  }
  if (auto prev = ancestor.prev_leaf(); prev && prev->kind() == K::Hash) return HighlightTag::Interpolated;
  if (auto prev = node.prev_leaf(); prev && prev->kind() == K::Dot) {
    if (auto before = prev->prev_leaf(); before && (before->kind() == K::Ident || before->kind() == K::MathIdent))
      return highlight_ident(*before);
  }
  return std::nullopt;
}

}  // namespace morvel
