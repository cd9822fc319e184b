#pragma once
// The three entry points of the parser. None fails: syntax errors become
// error nodes inside the returned tree, which covers every byte of the text.
#include <string_view>

#include "typeset/syntax/node.hpp"

namespace morvel {

SyntaxNode parse(std::string_view text);       // markup; root kind Markup
SyntaxNode parse_code(std::string_view text);  // code; root kind Code
SyntaxNode parse_math(std::string_view text);  // math; root kind Math

}  // namespace morvel
