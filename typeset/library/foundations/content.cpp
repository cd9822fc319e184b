#include "typeset/library/foundations/content.hpp"

#include "typeset/library/foundations/ops.hpp"
#include "typeset/library/foundations/repr.hpp"

namespace morvel {

std::optional<std::size_t> ElementKind::field_index(std::string_view field) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == field) return i;
  return std::nullopt;
}

namespace elements {
namespace {
constexpr FieldInfo pos_req(std::string_view n) { return FieldInfo{n, true, true, false}; }
constexpr FieldInfo named(std::string_view n) { return FieldInfo{n, false, false, true}; }
constexpr FieldInfo fixed(std::string_view n) { return FieldInfo{n, false, false, false}; }
}  // namespace

const ElementKind kText{"text", "Text", {pos_req("text"), named("font"), named("size"), named("fill"), named("lang"),
                                         named("weight"), named("style")}};
const ElementKind kSpace{"space", "Space", {}};
const ElementKind kLinebreak{"linebreak", "Line Break", {named("justify")}};
const ElementKind kParbreak{"parbreak", "Paragraph Break", {}};
const ElementKind kStrong{"strong", "Strong Emphasis", {named("delta"), pos_req("body")}};
const ElementKind kEmph{"emph", "Emphasis", {pos_req("body")}};
const ElementKind kRaw{"raw", "Raw Text", {pos_req("text"), named("block"), named("lang"), named("align")}};
const ElementKind kLink{"link", "Link", {pos_req("dest"), pos_req("body")}};
const ElementKind kRef{"ref", "Reference", {pos_req("target"), named("supplement"), named("form")}, true};
const ElementKind kHeading{"heading", "Heading", {named("level"), named("depth"), named("offset"), named("numbering"),
                                                 named("supplement"), named("outlined"), named("bookmarked"),
                                                 pos_req("body")},
                         true};
const ElementKind kListItem{"item", "List Item", {pos_req("body")}};
const ElementKind kEnumItem{"item", "Numbered List Item", {FieldInfo{"number", true, false, false}, pos_req("body")}};
const ElementKind kTermItem{"item", "Term List Item", {pos_req("term"), pos_req("description")}};
const ElementKind kEquation{"equation", "Equation", {named("block"), named("numbering"), pos_req("body")}, true};
const ElementKind kSequence{"sequence", "Sequence", {pos_req("children")}};
const ElementKind kStyled{"styled", "Styled", {pos_req("child"), pos_req("styles")}};
const ElementKind kSmartQuote{"smartquote", "Smart Quote", {named("double")}};
const ElementKind kSymbol{"symbol", "Symbol", {pos_req("text")}};
const ElementKind kContext{"context", "Context", {fixed("func")}};
const ElementKind kAlignPoint{"align-point", "Alignment Point", {}};
const ElementKind kAttach{"attach", "Attachment", {pos_req("base"), named("t"), named("b"), named("tr")}};
const ElementKind kFrac{"frac", "Fraction", {pos_req("num"), pos_req("denom")}};
const ElementKind kRoot{"root", "Root", {FieldInfo{"index", true, false, false}, pos_req("radicand")}};
const ElementKind kLr{"lr", "Left/Right", {pos_req("body")}};
const ElementKind kPrimes{"primes", "Primes", {pos_req("count")}};
const ElementKind kMathText{"text", "Text", {pos_req("text")}};

const std::vector<const ElementKind*>& all() {
  static const std::vector<const ElementKind*> list = {&kText, &kLinebreak, &kParbreak, &kStrong, &kEmph, &kRaw,
                                                       &kLink, &kRef, &kHeading, &kSmartQuote, &kEquation};
  return list;
}
}  // namespace elements

Content make_element(const ElementKind& kind, std::vector<std::pair<std::string_view, Value>> fields, Span span) {
  auto r = std::make_shared<ContentRecord>();
  r->kind = &kind;
  r->fields.resize(kind.fields.size());
  r->span = span;
  for (auto& [name, value] : fields)
    if (auto i = kind.field_index(name)) r->fields[*i] = std::move(value);
  return Content(std::move(r));
}

Content text_content(Str text, Span span) { return make_element(elements::kText, {{"text", Value(std::move(text))}}, span); }
Content link_text_from_url(std::string_view url) {
  if (url.starts_with("mailto:")) url.remove_prefix(7);
  else if (url.starts_with("tel:")) url.remove_prefix(4);
  return text_content(Str(url));
}

Content symbol_content(Str text, Span span) {
  return make_element(elements::kSymbol, {{"text", Value(std::move(text))}}, span);
}

namespace {
Content shared(const ElementKind& kind) { return make_element(kind, {}); }
}  // namespace

const Content& empty_content() {
  static const Content c = shared(elements::kSequence);
  return c;
}
const Content& space_content() {
  static const Content c = shared(elements::kSpace);
  return c;
}
const Content& linebreak_content() {
  static const Content c = shared(elements::kLinebreak);
  return c;
}
const Content& parbreak_content() {
  static const Content c = shared(elements::kParbreak);
  return c;
}
const Content& align_point_content() {
  static const Content c = shared(elements::kAlignPoint);
  return c;
}

bool is_kind(const Content& c, const ElementKind& kind) { return c.record().kind == &kind; }

Content content_join(Content left, Content right) {
  const bool ls = is_kind(left, elements::kSequence), rs = is_kind(right, elements::kSequence);
  if (ls && rs) {
    auto& l = left.make_mut();
    const auto& rc = right.record().children;
    l.children.insert(l.children.end(), rc.begin(), rc.end());
    return left;
  }
  if (ls) {
    left.make_mut().children.push_back(std::move(right));
    return left;
  }
  if (rs) {
    auto& r = right.make_mut();
    r.children.insert(r.children.begin(), std::move(left));
    return right;
  }
  Content seq = make_element(elements::kSequence, {});
  seq.make_mut().children = {std::move(left), std::move(right)};
  return seq;
}

Content content_repeat(const Content& c, std::int64_t n) {
  Content seq = make_element(elements::kSequence, {});
  auto& kids = seq.make_mut().children;
  for (std::int64_t i = 0; i < n; ++i) kids.push_back(c);
  return seq;
}

Content content_styled(Content child, Styles styles) {
  if (!styles.entries || styles.entries->empty()) return child;
  return make_element(elements::kStyled, {{"child", Value(std::move(child))}, {"styles", Value(std::move(styles))}});
}

Content content_labelled(Content c, Str label) {
  c.make_mut().label = std::move(label);
  return c;
}

std::optional<Value> content_field_opt(const Content& c, std::string_view name) {
  const auto& r = c.record();
  if (name == "label") {
    if (r.label) return Value(Label{*r.label});
    return std::nullopt;
  }
  if (r.kind == &elements::kSequence && name == "children") {
    std::vector<Value> kids;
    for (const auto& k : r.children) kids.emplace_back(k);
    return Value(Array(std::move(kids)));
  }
  if (auto i = r.kind->field_index(name); i && r.fields[*i]) return *r.fields[*i];
  return std::nullopt;
}

HintedResult<Value> content_field(const Content& c, std::string_view name) {
  if (auto v = content_field_opt(c, name)) return std::move(*v);
  const auto& r = c.record();
  const bool known = name != "label" && (r.kind->field_index(name).has_value());
  if (known)
    return std::unexpected(HintedString("field " + repr_text::str(name) + " in " + std::string(r.kind->name) +
                                        " is not known at this point"));
  return std::unexpected(
      HintedString(std::string(r.kind->name) + " does not have field " + repr_text::str(name)));
}

std::string content_repr(const Content& c) {
  const auto& r = c.record();
  if (r.kind == &elements::kText) return "[" + std::string(r.fields[0] ? r.fields[0]->as<Str>().view() : "") + "]";
  if (r.kind == &elements::kSymbol) return "[" + std::string(r.fields[0] ? r.fields[0]->as<Str>().view() : "") + "]";
  if (r.kind == &elements::kSpace) return "[ ]";
  if (r.kind == &elements::kStyled) return "styled(child: " + content_repr(r.fields[0]->as<Content>()) + ", ..)";
  if (r.kind == &elements::kSequence) {
    if (r.children.empty()) return "[]";
    std::vector<std::string> parts;
    for (const auto& k : r.children) parts.push_back(content_repr(k));
    return "sequence" + repr_text::join_in_parens(parts, false);
  }
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < r.kind->fields.size(); ++i)
    if (r.fields[i]) parts.push_back(std::string(r.kind->fields[i].name) + ": " + repr(*r.fields[i]));
  return std::string(r.kind->name) + repr_text::join_in_parens(parts, false);
}

bool content_equal(const Content& a, const Content& b) {
  if (a.ptr() == b.ptr()) return true;
  const auto& x = a.record();
  const auto& y = b.record();
  if (x.kind != y.kind || x.label != y.label) return false;
  if (x.kind == &elements::kStyled) return content_equal(x.fields[0]->as<Content>(), y.fields[0]->as<Content>());
  if (x.children.size() != y.children.size()) return false;
  for (std::size_t i = 0; i < x.children.size(); ++i)
    if (!content_equal(x.children[i], y.children[i])) return false;
  for (std::size_t i = 0; i < x.fields.size(); ++i) {
    if (x.fields[i].has_value() != y.fields[i].has_value()) return false;
    if (x.fields[i] && !ops::equal(*x.fields[i], *y.fields[i])) return false;
  }
  return true;
}

namespace {
void plain(const Content& c, std::string& out) {
  const auto& r = c.record();
  if (r.kind == &elements::kText || r.kind == &elements::kSymbol) {
    if (r.fields[0]) out += r.fields[0]->as<Str>().view();
  } else if (r.kind == &elements::kSpace) {
    out += ' ';
  } else if (r.kind == &elements::kLinebreak || r.kind == &elements::kParbreak) {
    out += '\n';
  } else if (r.kind == &elements::kSequence) {
    for (const auto& k : r.children) plain(k, out);
  } else if (r.kind == &elements::kStyled) {
    plain(r.fields[0]->as<Content>(), out);
  } else {
    out += content_repr(c);
  }
}
}  // namespace

std::string content_plain_text(const Content& c) {
  std::string out;
  plain(c, out);
  return out;
}

Content content_spanned(Content c, Span span) {
  if (c.record().span.is_detached() && !span.is_detached()) c.make_mut().span = span;
  return c;
}

}  // namespace morvel
