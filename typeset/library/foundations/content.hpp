#pragma once
// Content: a tree of element records. Each element kind is described by a
// static record with its name and fields; a content record holds the values
// of the fields that are set, its label and its span.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel {

struct FieldInfo {
  std::string_view name;
  bool positional = false;
  bool required = false;
  bool settable = false;
};

struct ElementKind {
  std::string_view name;
  std::string_view title;
  std::vector<FieldInfo> fields;
  // Receives a place in the laid-out document, so introspection finds it.
  bool locatable = false;
  std::optional<std::size_t> field_index(std::string_view field) const;
};

struct ContentRecord {
  const ElementKind* kind = nullptr;
  std::vector<std::optional<Value>> fields;
  std::vector<Content> children;  // the children of a sequence
  std::optional<Str> label;
  Span span = Span::detached();
};

// The element kinds that evaluation builds directly.
namespace elements {
extern const ElementKind kText, kSpace, kLinebreak, kParbreak, kStrong, kEmph, kRaw, kLink, kRef, kHeading,
    kListItem, kEnumItem, kTermItem, kEquation, kSequence, kStyled, kSmartQuote, kSymbol, kContext, kAlignPoint,
    kAttach, kFrac, kRoot, kLr, kPrimes, kMathText;
// Every element kind with a constructor bound in the library.
const std::vector<const ElementKind*>& all();
}  // namespace elements

Content make_element(const ElementKind& kind, std::vector<std::pair<std::string_view, Value>> fields,
                     Span span = Span::detached());
Content text_content(Str text, Span span = Span::detached());
// The text shown for a link without a body: its address without a leading
// "mailto:" or "tel:".
Content link_text_from_url(std::string_view url);
Content symbol_content(Str text, Span span = Span::detached());
const Content& empty_content();
const Content& space_content();
const Content& linebreak_content();
const Content& parbreak_content();
const Content& align_point_content();

bool is_kind(const Content& c, const ElementKind& kind);
// The joined content: left followed by right.
Content content_join(Content left, Content right);
Content content_repeat(const Content& c, std::int64_t n);
Content content_styled(Content child, Styles styles);
Content content_labelled(Content c, Str label);
// The field's value, or the message why it has none.
HintedResult<Value> content_field(const Content& c, std::string_view name);
std::optional<Value> content_field_opt(const Content& c, std::string_view name);
std::string content_repr(const Content& c);
bool content_equal(const Content& a, const Content& b);
// The text of content as plain text, for tests and debugging: texts as they
// stand, spaces as blanks, breaks as line feeds, other elements by repr.
std::string content_plain_text(const Content& c);
// Content with its span set when it has none yet.
Content content_spanned(Content c, Span span);

}  // namespace morvel
