#include "typeset/syntax/node.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "typeset/syntax/record_arena.hpp"
#include "typeset/utils/fatal.hpp"

namespace morvel {

namespace {

template <typename T>
const T& rec(const RecordPtr& p) {
  return static_cast<const T&>(*p);
}
template <typename T>
T& rec_mut(const RecordPtr& p) {
  return static_cast<T&>(*p);
}

constexpr std::uint64_t kU32Max = 0xFFFFFFFFull;

}  // namespace

SmallText::SmallText(std::string_view s) {
  if (s.size() <= 15) {
    std::memcpy(bytes_, s.data(), s.size());
    bytes_[15] = static_cast<char>(s.size());
    return;
  }
  auto* h = static_cast<Heap*>(::operator new(offsetof(Heap, data) + s.size()));
  new (&h->refs) std::atomic<std::uint32_t>(1);
  h->len = static_cast<std::uint32_t>(s.size());
  std::memcpy(h->data, s.data(), s.size());
  std::memcpy(bytes_, &h, sizeof h);
  bytes_[15] = static_cast<char>(0xFF);
}

SmallText::SmallText(const SmallText& o) {
  std::memcpy(bytes_, o.bytes_, sizeof bytes_);
  if (is_heap()) heap()->refs.fetch_add(1, std::memory_order_relaxed);
}

void SmallText::release() {
  Heap* h = heap();
  if (h->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) ::operator delete(h);
}

std::string_view SmallText::view() const {
  if (is_heap()) {
    const Heap* h = heap();
    return {h->data, h->len};
  }
  return {bytes_, static_cast<std::size_t>(static_cast<unsigned char>(bytes_[15]))};
}

SyntaxNode SyntaxNode::leaf(SyntaxKind kind, std::string text) { return SyntaxNode(kind, std::string_view(text)); }

InnerNodeData* InnerNodeData::create(std::span<SyntaxNode> source) {
  const std::size_t size = sizeof(InnerNodeData) + source.size() * sizeof(SyntaxNode);
  std::uint16_t offset = 0;
  void* block = RecordArena::allocate(size, offset);
  if (!block) block = ::operator new(size);
  auto* data = new (block) InnerNodeData();
  data->arena_offset = offset;
  SyntaxNode* out = data->first();
  for (std::size_t i = 0; i < source.size(); ++i) new (out + i) SyntaxNode(std::move(source[i]));
  data->count_ = static_cast<std::uint32_t>(source.size());
  return data;
}

InnerNodeData* InnerNodeData::clone() const {
  void* block = ::operator new(sizeof(InnerNodeData) + count_ * sizeof(SyntaxNode));
  auto* data = new (block) InnerNodeData();
  SyntaxNode* out = data->first();
  for (std::size_t i = 0; i < count_; ++i) new (out + i) SyntaxNode(first()[i]);
  data->count_ = count_;
  data->len = len;
  data->descendants = descendants;
  data->upper = upper;
  data->erroneous = erroneous;
  data->warned = warned;
  return data;
}

void destroy_record(NodeRecord* record) {
  const std::uint16_t offset = record->arena_offset;
  if (offset == 0) {
    delete record;
    return;
  }
  // Only inner records come from the arena.
  auto* inner = static_cast<InnerNodeData*>(record);
  const std::size_t size = inner->block_size();
  inner->~InnerNodeData();
  RecordArena::release(inner, offset, size);
}

InnerNodeData::~InnerNodeData() {
  for (std::size_t i = 0; i < count_; ++i) first()[i].~SyntaxNode();
}

SyntaxNode SyntaxNode::inner(SyntaxKind kind, std::vector<SyntaxNode> children) {
  return inner_from(kind, std::span<SyntaxNode>(children));
}

SyntaxNode SyntaxNode::inner_from(SyntaxKind kind, std::span<SyntaxNode> children) {
  InnerNodeData* data = InnerNodeData::create(children);
  std::uint64_t len = 0;
  std::uint64_t descendants = 1;
  bool erroneous = false;
  bool warned = false;
  for (const auto& child : data->children()) {
    if (child.repr_ == Repr::Leaf) {
      len += child.text_.size();
      ++descendants;
      continue;
    }
    len += child.len();
    descendants += child.descendants();
    const SyntaxNode& base = child.unwrap();
    if (child.repr_ == Repr::Warned) warned = true;
    if (base.repr_ == Repr::Error) erroneous = true;
    if (base.repr_ == Repr::Inner) {
      const auto& d = rec<InnerNodeData>(base.data_);
      erroneous = erroneous || d.erroneous;
      warned = warned || d.warned;
    }
  }
  data->len = len;
  data->descendants = descendants;
  data->erroneous = erroneous;
  data->warned = warned;
  SyntaxNode n;
  n.kind_ = kind;
  n.set_record(Repr::Inner, data);
  return n;
}

SyntaxNode SyntaxNode::error(std::string message, std::string text) {
  auto* data = new ErrorNodeData();
  data->message = std::move(message);
  data->text = std::move(text);
  SyntaxNode n;
  n.kind_ = SyntaxKind::Error;
  n.set_record(Repr::Error, data);
  return n;
}

const SyntaxNode& SyntaxNode::unwrap() const {
  const SyntaxNode* n = this;
  while (n->repr_ == Repr::Warned) n = &rec<WarnedNodeData>(n->data_).node;
  return *n;
}

void SyntaxNode::set_record(Repr repr, NodeRecord* record) {
  if (repr_ == Repr::Leaf) {
    text_.~SmallText();
    new (&data_) RecordPtr(record);
  } else {
    data_ = RecordPtr(record);
  }
  repr_ = repr;
}

void SyntaxNode::make_unique() {
  if (repr_ == Repr::Leaf || !data_ || data_.use_count() == 1) return;
  switch (repr_) {
    case Repr::Inner: data_ = RecordPtr(rec<InnerNodeData>(data_).clone()); break;
    case Repr::Error: data_ = RecordPtr(new ErrorNodeData(rec<ErrorNodeData>(data_))); break;
    case Repr::Warned: data_ = RecordPtr(new WarnedNodeData(rec<WarnedNodeData>(data_))); break;
    case Repr::Leaf: break;
  }
}

SyntaxNode& SyntaxNode::unwrap_mut() {
  SyntaxNode* n = this;
  while (n->repr_ == Repr::Warned) {
    n->make_unique();
    n = &rec_mut<WarnedNodeData>(n->data_).node;
  }
  return *n;
}

std::uint64_t SyntaxNode::len() const {
  const SyntaxNode& n = unwrap();
  switch (n.repr_) {
    case Repr::Leaf: return n.text_.size();
    case Repr::Inner: return rec<InnerNodeData>(n.data_).len;
    case Repr::Error: return rec<ErrorNodeData>(n.data_).text.size();
    case Repr::Warned: break;
  }
  return 0;
}

std::uint64_t SyntaxNode::descendants() const {
  const SyntaxNode& n = unwrap();
  return n.repr_ == Repr::Inner ? rec<InnerNodeData>(n.data_).descendants : 1;
}

std::string_view SyntaxNode::text() const {
  const SyntaxNode& n = unwrap();
  if (n.repr_ == Repr::Leaf) return n.text_.view();
  if (n.repr_ == Repr::Error) return rec<ErrorNodeData>(n.data_).text;
  return {};
}

namespace {
void append_full_text(const SyntaxNode& node, std::string& out) {
  if (node.is_inner()) {
    for (const auto& c : node.children()) append_full_text(c, out);
  } else {
    out += node.text();
  }
}
}  // namespace

std::string SyntaxNode::full_text() const {
  std::string out;
  out.reserve(len());
  append_full_text(*this, out);
  return out;
}

std::span<const SyntaxNode> SyntaxNode::children() const {
  const SyntaxNode& n = unwrap();
  if (n.repr_ != Repr::Inner) return {};
  return rec<InnerNodeData>(n.data_).children();
}

bool SyntaxNode::erroneous() const {
  const SyntaxNode& n = unwrap();
  if (n.repr_ == Repr::Error) return true;
  return n.repr_ == Repr::Inner && rec<InnerNodeData>(n.data_).erroneous;
}

bool SyntaxNode::has_warnings() const {
  if (repr_ == Repr::Warned) return true;
  const SyntaxNode& n = unwrap();
  return n.repr_ == Repr::Inner && rec<InnerNodeData>(n.data_).warned;
}

std::uint64_t SyntaxNode::upper() const {
  const SyntaxNode& n = unwrap();
  return n.repr_ == Repr::Inner ? rec<InnerNodeData>(n.data_).upper : 0;
}

std::string_view SyntaxNode::error_message() const {
  const SyntaxNode& n = unwrap();
  return n.repr_ == Repr::Error ? std::string_view(rec<ErrorNodeData>(n.data_).message) : std::string_view{};
}

InnerNodeData* SyntaxNode::children_mut() {
  SyntaxNode& n = unwrap_mut();
  if (n.repr_ != Repr::Inner) return nullptr;
  n.make_unique();
  return &rec_mut<InnerNodeData>(n.data_);
}

namespace {

std::optional<std::pair<std::uint32_t, std::uint32_t>> split_sub(std::uint64_t word) {
  if ((word & kU32Max) == 0) return std::nullopt;
  return std::pair{static_cast<std::uint32_t>(word >> 32), static_cast<std::uint32_t>(word & kU32Max)};
}

std::vector<DiagHint> convert_hints(const std::vector<SyntaxHint>& hints, Span span) {
  std::vector<DiagHint> out;
  for (const auto& h : hints) {
    auto sub = split_sub(h.sub_range);
    out.push_back(DiagHint{sub ? span : Span::detached(), sub, h.message});
  }
  return out;
}

}  // namespace

void SyntaxNode::collect(std::vector<SyntaxDiagnostic>& errors, std::vector<SyntaxDiagnostic>* warnings) const {
  const SyntaxNode* n = this;
  while (n->repr_ == Repr::Warned) {
    const auto& w = rec<WarnedNodeData>(n->data_);
    if (warnings) {
      SyntaxDiagnostic d;
      d.severity = Severity::Warning;
      d.span = span_;
      if (w.rel_end != 0) d.sub_range = std::pair{w.rel_start, w.rel_end};
      d.message = w.message;
      d.hints = convert_hints(w.hints, span_);
      warnings->push_back(std::move(d));
    }
    n = &w.node;
  }
  if (n->repr_ == Repr::Error) {
    const auto& e = rec<ErrorNodeData>(n->data_);
    SyntaxDiagnostic d;
    d.severity = Severity::Error;
    d.span = span_;
    d.message = e.message;
    d.hints = convert_hints(e.hints, span_);
    errors.push_back(std::move(d));
  } else if (n->repr_ == Repr::Inner) {
    const auto& inner = rec<InnerNodeData>(n->data_);
    if (!inner.erroneous && !(warnings && inner.warned)) return;
    for (const auto& c : inner.children()) c.collect(errors, warnings);
  }
}

std::vector<SyntaxDiagnostic> SyntaxNode::errors() const {
  std::vector<SyntaxDiagnostic> errors;
  collect(errors, nullptr);
  return errors;
}

std::pair<std::vector<SyntaxDiagnostic>, std::vector<SyntaxDiagnostic>> SyntaxNode::errors_and_warnings() const {
  std::vector<SyntaxDiagnostic> errors, warnings;
  collect(errors, &warnings);
  return {std::move(errors), std::move(warnings)};
}

void SyntaxNode::convert_to_kind(SyntaxKind kind) {
  if (kind == SyntaxKind::Error) fatal("cannot convert to an error, use `convert_to_error` instead");
  if (kind_ == SyntaxKind::Error) fatal("cannot convert an error to a different kind");
  SyntaxNode* n = this;
  n->kind_ = kind;
  while (n->repr_ == Repr::Warned) {
    n->make_unique();
    n = &rec_mut<WarnedNodeData>(n->data_).node;
    n->kind_ = kind;
  }
}

void SyntaxNode::convert_to_error(std::string message) {
  if (kind_ == SyntaxKind::Error) return;
  *this = error(std::move(message), full_text());
}

void SyntaxNode::expected(std::string_view what) {
  const SyntaxKind kind = kind_;
  convert_to_error(fmt::format("expected {}, found {}", what, kind_name(kind)));
  if (is_keyword(kind) && (what == "identifier" || what == "pattern")) {
    std::string word(text());
    hint(fmt::format("keyword `{}` is not allowed as an identifier; try `{}_` instead", word, word));
  }
}

void SyntaxNode::unexpected() { convert_to_error(fmt::format("unexpected {}", kind_name(kind_))); }

void SyntaxNode::hint(std::string text) {
  if (repr_ == Repr::Error) {
    make_unique();
    rec_mut<ErrorNodeData>(data_).hints.push_back(SyntaxHint{std::move(text), 0});
  } else if (repr_ == Repr::Warned) {
    make_unique();
    rec_mut<WarnedNodeData>(data_).hints.push_back(SyntaxHint{std::move(text), 0});
  } else {
    fatal("expected an error or warning");
  }
}

void SyntaxNode::hint_at(std::uint64_t start, std::uint64_t end, std::string text) {
  if (end > len()) fatal("assertion failed: end <= self.len()");
  if (start >= end) fatal("a valid sub-range");
  std::uint64_t word = (std::min(start, kU32Max) << 32) | std::min(end, kU32Max);
  if (repr_ == Repr::Error) {
    make_unique();
    rec_mut<ErrorNodeData>(data_).hints.push_back(SyntaxHint{std::move(text), word});
  } else if (repr_ == Repr::Warned) {
    make_unique();
    rec_mut<WarnedNodeData>(data_).hints.push_back(SyntaxHint{std::move(text), word});
  } else {
    fatal("expected an error or warning");
  }
}

void SyntaxNode::warn(std::string message) {
  auto* data = new WarnedNodeData();
  data->node = *this;
  data->node.span_ = Span::detached();
  data->message = std::move(message);
  set_record(Repr::Warned, data);
}

void SyntaxNode::warn_at(std::uint64_t start, std::uint64_t end, std::string message) {
  if (end > len()) fatal("assertion failed: end <= self.len()");
  if (start >= end) fatal("a valid sub-range");
  warn(std::move(message));
  auto& w = rec_mut<WarnedNodeData>(data_);
  w.rel_start = static_cast<std::uint32_t>(std::min(start, kU32Max));
  w.rel_end = static_cast<std::uint32_t>(std::min(end, kU32Max));
}

bool SyntaxNode::numberize(FileIdValue id, std::uint64_t lo, std::uint64_t hi) {
  SyntaxNode& base = unwrap_mut();
  if (base.repr_ != Repr::Inner) {
    span_ = Span::from_number(id, (lo + hi) / 2);
    return true;
  }
  base.make_unique();
  auto& data = rec_mut<InnerNodeData>(base.data_);
  const std::uint64_t d = data.descendants;
  const std::uint64_t space = hi - lo;
  std::uint64_t stride = space / (2 * d);
  if (stride == 0) {
    stride = space / d;
    if (stride == 0) return false;
  }
  span_ = Span::from_number(id, (2 * lo + stride) / 2);
  data.upper = hi;
  lo += stride;
  for (auto& child : data.children()) {
    std::uint64_t end = lo + stride * child.descendants();
    if (child.is_inner()) {
      if (!child.numberize(id, lo, end)) return false;
    } else {
      child.span_ = Span::from_number(id, (lo + end) / 2);
    }
    lo = end;
  }
  return true;
}

void SyntaxNode::synthesize_rec(Span span) {
  span_ = span;
  SyntaxNode* n = this;
  while (n->repr_ == Repr::Warned) {
    n->make_unique();
    auto& w = rec_mut<WarnedNodeData>(n->data_);
    w.rel_start = 0;
    w.rel_end = 0;
    for (auto& h : w.hints) h.sub_range = 0;
    n = &w.node;
  }
  if (n->repr_ == Repr::Error) {
    n->make_unique();
    for (auto& h : rec_mut<ErrorNodeData>(n->data_).hints) h.sub_range = 0;
  } else if (n->repr_ == Repr::Inner) {
    n->make_unique();
    auto& data = rec_mut<InnerNodeData>(n->data_);
    data.upper = span.low();
    for (auto& c : data.children()) c.synthesize_rec(span);
  }
}

void SyntaxNode::synthesize(Span span) { synthesize_rec(span); }

void SyntaxNode::respan_rec(FileIdValue id, const SpanMapper& mapper, std::uint64_t offset) {
  const std::uint64_t length = len();
  auto [s, e] = mapper.map_range(offset, offset + length);
  span_ = Span::from_range(id, s, e);
  auto remap = [&](std::uint64_t word) -> std::uint64_t {
    if ((word & kU32Max) == 0) return 0;
    auto [rs, re] = mapper.map_sub_range(offset, word >> 32, word & kU32Max);
    return (static_cast<std::uint64_t>(rs) << 32) | re;
  };
  SyntaxNode* n = this;
  while (n->repr_ == Repr::Warned) {
    n->make_unique();
    auto& w = rec_mut<WarnedNodeData>(n->data_);
    if (w.rel_end != 0) {
      auto [rs, re] = mapper.map_sub_range(offset, w.rel_start, w.rel_end);
      w.rel_start = rs;
      w.rel_end = re;
    }
    for (auto& h : w.hints) h.sub_range = remap(h.sub_range);
    n = &w.node;
  }
  if (n->repr_ == Repr::Error) {
    n->make_unique();
    for (auto& h : rec_mut<ErrorNodeData>(n->data_).hints) h.sub_range = remap(h.sub_range);
  } else if (n->repr_ == Repr::Inner) {
    n->make_unique();
    auto& data = rec_mut<InnerNodeData>(n->data_);
    data.upper = span_.low();
    std::uint64_t child_offset = offset;
    for (auto& c : data.children()) {
      c.respan_rec(id, mapper, child_offset);
      child_offset += c.len();
    }
  }
}

std::optional<std::string> SyntaxNode::respan_mapped(FileIdValue id, const SpanMapper& mapper) {
  if (mapper.len() < len())
    return fmt::format("text length ({}) is greater than mapper length ({})", len(), mapper.len());
  respan_rec(id, mapper, 0);
  return std::nullopt;
}

const SyntaxNode* SyntaxNode::find_number(std::uint64_t number, std::uint64_t offset,
                                          std::uint64_t& found_offset) const {
  if (span_.is_number() && span_.number() == number) {
    found_offset = offset;
    return this;
  }
  if (!is_inner() || span_.number() >= number) return nullptr;
  auto kids = children();
  std::uint64_t child_offset = offset;
  for (std::size_t i = 0; i < kids.size(); ++i) {
    if (i + 1 == kids.size() || kids[i + 1].span().number() > number)
      return kids[i].find_number(number, child_offset, found_offset);
    child_offset += kids[i].len();
  }
  return nullptr;
}

// ---- positioned nodes ----

std::optional<SyntaxKind> PositionedNode::parent_kind() const {
  if (!parent_) return std::nullopt;
  return parent_->kind();
}

std::vector<PositionedNode> PositionedNode::children() const {
  std::vector<PositionedNode> out;
  auto self = std::make_shared<PositionedNode>(*this);
  std::uint64_t offset = offset_;
  std::size_t index = 0;
  for (const auto& c : node_->children()) {
    out.emplace_back(c, self, index++, offset);
    offset += c.len();
  }
  return out;
}

std::optional<PositionedNode> PositionedNode::next_sibling() const {
  if (!parent_) return std::nullopt;
  auto kids = parent_->node().children();
  std::uint64_t offset = offset_ + node_->len();
  for (std::size_t i = index_ + 1; i < kids.size(); ++i) {
    if (!is_trivia(kids[i].kind())) return PositionedNode(kids[i], parent_, i, offset);
    offset += kids[i].len();
  }
  return std::nullopt;
}

std::optional<PositionedNode> PositionedNode::prev_sibling() const {
  if (!parent_) return std::nullopt;
  auto kids = parent_->node().children();
  std::uint64_t offset = offset_;
  for (std::size_t i = index_; i-- > 0;) {
    offset -= kids[i].len();
    if (!is_trivia(kids[i].kind())) return PositionedNode(kids[i], parent_, i, offset);
  }
  return std::nullopt;
}

std::optional<SyntaxKind> PositionedNode::next_sibling_kind() const {
  auto s = next_sibling();
  if (!s) return std::nullopt;
  return s->kind();
}

std::optional<PositionedNode> PositionedNode::leftmost_leaf() const {
  if (node_->is_leaf()) {
    if (!is_trivia(kind()) && kind() != SyntaxKind::Error) return *this;
    return std::nullopt;
  }
  for (const auto& c : children())
    if (auto leaf = c.leftmost_leaf()) return leaf;
  return std::nullopt;
}

std::optional<PositionedNode> PositionedNode::rightmost_leaf() const {
  if (node_->is_leaf()) {
    if (!is_trivia(kind()) && kind() != SyntaxKind::Error) return *this;
    return std::nullopt;
  }
  auto kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto leaf = it->rightmost_leaf()) return leaf;
  return std::nullopt;
}

std::optional<PositionedNode> PositionedNode::next_leaf() const {
  auto sibling = next_sibling();
  while (sibling) {
    if (auto leaf = sibling->leftmost_leaf()) return leaf;
    sibling = sibling->next_sibling();
  }
  if (parent_) return parent_->next_leaf();
  return std::nullopt;
}

std::optional<PositionedNode> PositionedNode::prev_leaf() const {
  auto sibling = prev_sibling();
  while (sibling) {
    if (auto leaf = sibling->rightmost_leaf()) return leaf;
    sibling = sibling->prev_sibling();
  }
  if (parent_) return parent_->prev_leaf();
  return std::nullopt;
}

std::optional<PositionedNode> PositionedNode::find_range(std::uint64_t start, std::uint64_t end) const {
  auto [s, e] = range();
  if (s == start && e == end) return *this;
  for (const auto& c : children()) {
    auto [cs, ce] = c.range();
    if (cs <= start && end <= ce) return c.find_range(start, end);
  }
  return std::nullopt;
}

namespace {

void dump(const SyntaxNode& node, std::uint64_t offset, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += fmt::format("{} {}..{}", kind_debug_name(node.kind()), offset, offset + node.len());
  if (node.is_leaf()) out += fmt::format(" {:?}", std::string(node.text()));
  if (node.is_error_node()) {
    out += fmt::format(" {:?} !{}", std::string(node.text()), node.error_message());
  }
  if (node.is_warned()) out += " (warned)";
  out += '\n';
  std::uint64_t child_offset = offset;
  for (const auto& c : node.children()) {
    dump(c, child_offset, depth + 1, out);
    child_offset += c.len();
  }
}

void compact(const SyntaxNode& node, std::string& out) {
  if (node.is_error_node()) {
    out += fmt::format("Error({})", node.error_message());
  } else {
    out += kind_debug_name(node.kind());
    if (node.is_inner()) {
      out += '[';
      bool first = true;
      for (const auto& c : node.children()) {
        if (!first) out += ' ';
        first = false;
        compact(c, out);
      }
      out += ']';
    }
  }
  const SyntaxNode* n = &node;
  while (n->is_warned()) {
    auto [errors, warnings] = n->errors_and_warnings();
    if (!warnings.empty()) out += fmt::format("{{{}}}", warnings.front().message);
    break;
  }
}

}  // namespace

std::string compact_tree(const SyntaxNode& node) {
  std::string out;
  compact(node, out);
  return out;
}

std::string debug_tree(const SyntaxNode& node) {
  std::string out;
  dump(node, 0, 0, out);
  return out;
}

}  // namespace morvel
