// Parses arbitrary text as markup, code and math. Every tree must keep every
// byte of its text, and no input may crash or hang the parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "typeset/syntax/ast.hpp"
#include "typeset/syntax/parser.hpp"
#include "typeset/syntax/source.hpp"

namespace {

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    std::uint32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    if ((n == 2 && c < 0x80) || (n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    i += n;
  }
  return true;
}

void check(const morvel::SyntaxNode& tree, std::string_view text) {
  if (tree.len() != text.size() || tree.full_text() != text) std::abort();
  (void)tree.errors_and_warnings();
}

// Reads every node through the expression view, which must never fail.
void walk(const morvel::SyntaxNode& node) {
  if (auto e = morvel::ast::Expr::cast(node)) (void)e->hash();
  for (const auto& c : node.children()) walk(c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!valid_utf8(text)) return 0;
  check(morvel::parse(text), text);
  check(morvel::parse_code(text), text);
  check(morvel::parse_math(text), text);
  static const morvel::FileRecord record{std::nullopt, morvel::SourcePath::from_normalized("/fuzz.mvl")};
  static const morvel::FileId id = morvel::FileId::intern(record);
  morvel::Source source(id, std::string(text));
  walk(source.root());
  return 0;
}
