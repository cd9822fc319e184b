#pragma once
// Nodes of the lossless syntax tree: leaves with their exact text, inner
// nodes, error nodes and nodes that carry a warning. Every byte of the text
// lies in exactly one leaf or error node. Records are shared and copied on
// write.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "typeset/syntax/kind.hpp"
#include "typeset/syntax/span.hpp"

namespace morvel {

struct SyntaxHint {
  std::string message;
  std::uint64_t sub_range = 0;  // relative start << 32 | relative end; 0 = none
  bool operator==(const SyntaxHint&) const = default;
};

enum class Severity { Error, Warning };

struct DiagHint {
  Span span;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> sub_range;
  std::string message;
};

struct SyntaxDiagnostic {
  Severity severity = Severity::Error;
  Span span;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> sub_range;
  std::string message;
  std::vector<DiagHint> hints;
};

// The shared record of an inner, error or warned node, with an atomic
// reference count. Copies of a record start with a count of one and live on
// the heap.
struct NodeRecord {
  NodeRecord() = default;
  NodeRecord(const NodeRecord&) : refs(1) {}
  NodeRecord& operator=(const NodeRecord&) = delete;
  virtual ~NodeRecord() = default;
  std::atomic<std::uint32_t> refs{1};
  // Where the record lies in its chunk of a parse's record arena; 0 for a
  // record on the heap of its own.
  std::uint16_t arena_offset = 0;
};

// Ends a record whose last reference is gone.
void destroy_record(NodeRecord* record);

// An owning, shared reference to a node record.
class RecordPtr {
 public:
  RecordPtr() = default;
  explicit RecordPtr(NodeRecord* p) : p_(p) {}
  RecordPtr(const RecordPtr& o) : p_(o.p_) {
    if (p_) p_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  RecordPtr(RecordPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  RecordPtr& operator=(const RecordPtr& o) {
    RecordPtr copy(o);
    std::swap(p_, copy.p_);
    return *this;
  }
  RecordPtr& operator=(RecordPtr&& o) noexcept {
    if (this != &o) {
      release();
      p_ = std::exchange(o.p_, nullptr);
    }
    return *this;
  }
  ~RecordPtr() { release(); }
  NodeRecord& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  std::uint32_t use_count() const { return p_ ? p_->refs.load(std::memory_order_acquire) : 0; }

 private:
  void release() {
    // A count of one is this reference alone: no other thread can take or
    // drop one at the same time, so the count need not be written.
    if (p_ && (p_->refs.load(std::memory_order_acquire) == 1 ||
               p_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1))
      destroy_record(p_);
    p_ = nullptr;
  }
  NodeRecord* p_ = nullptr;
};

// Leaf text: up to 15 bytes inline, longer texts in one shared heap block
// that copies share.
class SmallText {
 public:
  SmallText() { bytes_[15] = 0; }
  explicit SmallText(std::string_view s);
  SmallText(const SmallText& o);
  SmallText(SmallText&& o) noexcept {
    std::memcpy(bytes_, o.bytes_, sizeof bytes_);
    o.bytes_[15] = 0;
  }
  SmallText& operator=(const SmallText& o) {
    SmallText copy(o);
    swap(copy);
    return *this;
  }
  SmallText& operator=(SmallText&& o) noexcept {
    SmallText moved(std::move(o));
    swap(moved);
    return *this;
  }
  ~SmallText() {
    if (is_heap()) release();
  }
  std::string_view view() const;
  std::size_t size() const { return view().size(); }

 private:
  struct Heap {
    std::atomic<std::uint32_t> refs;
    std::uint32_t len;
    char data[1];
  };
  bool is_heap() const { return static_cast<unsigned char>(bytes_[15]) == 0xFF; }
  Heap* heap() const {
    Heap* h;
    std::memcpy(&h, bytes_, sizeof h);
    return h;
  }
  void release();
  void swap(SmallText& o) noexcept {
    char tmp[16];
    std::memcpy(tmp, bytes_, 16);
    std::memcpy(bytes_, o.bytes_, 16);
    std::memcpy(o.bytes_, tmp, 16);
  }
  alignas(8) char bytes_[16] = {};
};
struct InnerNodeData;
struct ErrorNodeData;
struct WarnedNodeData;

class SyntaxNode {
 public:
  enum class Repr : std::uint8_t { Leaf, Inner, Error, Warned };

  SyntaxNode() : text_() {}  // an empty `End` leaf
  SyntaxNode(const SyntaxNode& o) : span_(o.span_), repr_(o.repr_), kind_(o.kind_) {
    if (repr_ == Repr::Leaf)
      new (&text_) SmallText(o.text_);
    else
      new (&data_) RecordPtr(o.data_);
  }
  SyntaxNode(SyntaxNode&& o) noexcept : span_(o.span_), repr_(o.repr_), kind_(o.kind_) {
    if (repr_ == Repr::Leaf)
      new (&text_) SmallText(std::move(o.text_));
    else
      new (&data_) RecordPtr(std::move(o.data_));
  }
  SyntaxNode& operator=(const SyntaxNode& o) {
    if (this != &o) {
      SyntaxNode copy(o);
      *this = std::move(copy);
    }
    return *this;
  }
  SyntaxNode& operator=(SyntaxNode&& o) noexcept {
    if (this != &o) {
      SyntaxNode moved(std::move(o));  // `o` may live inside this node
      end_payload();
      span_ = moved.span_;
      repr_ = moved.repr_;
      kind_ = moved.kind_;
      if (repr_ == Repr::Leaf)
        new (&text_) SmallText(std::move(moved.text_));
      else
        new (&data_) RecordPtr(std::move(moved.data_));
    }
    return *this;
  }
  ~SyntaxNode() { end_payload(); }
  static SyntaxNode leaf(SyntaxKind kind, std::string text);
  static SyntaxNode leaf(SyntaxKind kind, std::string_view text) { return SyntaxNode(kind, text); }
  static SyntaxNode leaf(SyntaxKind kind, const char* text) { return SyntaxNode(kind, std::string_view(text)); }
  static SyntaxNode inner(SyntaxKind kind, std::vector<SyntaxNode> children);
  // Moves the nodes of the span into the new inner node.
  static SyntaxNode inner_from(SyntaxKind kind, std::span<SyntaxNode> children);
  static SyntaxNode error(std::string message, std::string text);

  SyntaxKind kind() const { return kind_; }
  Span span() const { return span_; }
  Repr repr() const { return repr_; }
  // The representation of the node that warned wrappers wrap.
  Repr base_repr() const { return unwrap().repr_; }
  bool is_inner() const { return base_repr() == Repr::Inner; }
  bool is_leaf() const { return base_repr() == Repr::Leaf; }
  bool is_error_node() const { return base_repr() == Repr::Error; }
  bool is_warned() const { return repr_ == Repr::Warned; }

  std::uint64_t len() const;
  std::uint64_t descendants() const;
  // The text of a leaf or error node; empty for inner nodes.
  std::string_view text() const;
  std::string full_text() const;
  std::span<const SyntaxNode> children() const;
  bool erroneous() const;
  bool has_warnings() const;
  std::uint64_t upper() const;
  // The error node's message and hints (empty for other nodes).
  std::string_view error_message() const;

  // The unique inner record for changing children in place (none for
  // leaves and error nodes); the caller keeps the measures right.
  InnerNodeData* children_mut();
  std::vector<SyntaxDiagnostic> errors() const;
  std::pair<std::vector<SyntaxDiagnostic>, std::vector<SyntaxDiagnostic>> errors_and_warnings() const;

  void convert_to_kind(SyntaxKind kind);
  void convert_to_error(std::string message);
  void expected(std::string_view what);
  void unexpected();
  void hint(std::string text);
  void hint_at(std::uint64_t start, std::uint64_t end, std::string text);
  void warn(std::string message);
  void warn_at(std::uint64_t start, std::uint64_t end, std::string message);

  // Gives every node a numbered span within [lo, hi); false when the
  // interval is too small ("Unnumberable").
  bool numberize(FileIdValue id, std::uint64_t lo, std::uint64_t hi);
  void set_span(Span span) { span_ = span; }
  void synthesize(Span span);
  // Fails with a message when the mapper covers fewer bytes than the node.
  std::optional<std::string> respan_mapped(FileIdValue id, const SpanMapper& mapper);

  // Finds the node with the span number, starting at `offset`; returns the
  // node and its offset.
  const SyntaxNode* find_number(std::uint64_t number, std::uint64_t offset, std::uint64_t& found_offset) const;

  // The node that warned wrappers wrap (the node itself otherwise).
  const SyntaxNode& unwrap() const;

 private:
  SyntaxNode(SyntaxKind kind, std::string_view text) : text_(text), kind_(kind) {}
  void end_payload() {
    if (repr_ == Repr::Leaf)
      text_.~SmallText();
    else
      data_.~RecordPtr();
  }
  // Makes the node a non-leaf node holding `record`.
  void set_record(Repr repr, NodeRecord* record);
  SyntaxNode& unwrap_mut();
  void make_unique();
  void respan_rec(FileIdValue id, const SpanMapper& mapper, std::uint64_t offset);
  void synthesize_rec(Span span);
  void collect(std::vector<SyntaxDiagnostic>& errors, std::vector<SyntaxDiagnostic>* warnings) const;

  // A leaf holds its text, any other node its record, in the same place.
  union {
    SmallText text_;
    RecordPtr data_;
  };
  Span span_ = Span::detached();
  Repr repr_ = Repr::Leaf;
  SyntaxKind kind_ = SyntaxKind::End;

  friend struct WarnedNodeData;
};

static_assert(sizeof(SyntaxNode) == 32);

// The record of an inner node; its children follow it in the same block.
struct InnerNodeData : NodeRecord {
  std::uint64_t len = 0;
  std::uint64_t descendants = 1;
  std::uint64_t upper = 0;
  bool erroneous = false;
  bool warned = false;

  std::span<SyntaxNode> children() { return {first(), count_}; }
  std::span<const SyntaxNode> children() const { return {first(), count_}; }

  // A record with room for `count` children, moved from `source`.
  static InnerNodeData* create(std::span<SyntaxNode> source);
  InnerNodeData* clone() const;
  std::size_t block_size() const { return sizeof(InnerNodeData) + count_ * sizeof(SyntaxNode); }
  ~InnerNodeData() override;
  static void operator delete(void* p) { ::operator delete(p); }

 private:
  InnerNodeData() = default;
  SyntaxNode* first() { return reinterpret_cast<SyntaxNode*>(this + 1); }
  const SyntaxNode* first() const { return reinterpret_cast<const SyntaxNode*>(this + 1); }
  std::uint32_t count_ = 0;
};
static_assert(sizeof(InnerNodeData) % alignof(SyntaxNode) == 0);

struct ErrorNodeData : NodeRecord {
  std::vector<SyntaxHint> hints;
  std::string text;
  std::string message;
};

struct WarnedNodeData : NodeRecord {
  SyntaxNode node;  // the wrapped node; its own span is unused
  std::vector<SyntaxHint> hints;
  std::uint32_t rel_start = 0;
  std::uint32_t rel_end = 0;  // 0 = no sub-range
  std::string message;
};

// A node together with its place in the tree. Used by one thread at a time.
class PositionedNode {
 public:
  PositionedNode(const SyntaxNode& node) : node_(&node) {}  // NOLINT: the root
  PositionedNode(const SyntaxNode& node, std::shared_ptr<PositionedNode> parent, std::size_t index,
                 std::uint64_t offset)
      : node_(&node), parent_(std::move(parent)), index_(index), offset_(offset) {}

  const SyntaxNode& node() const { return *node_; }
  SyntaxKind kind() const { return node_->kind(); }
  const PositionedNode* parent() const { return parent_.get(); }
  std::optional<SyntaxKind> parent_kind() const;
  std::size_t index() const { return index_; }
  std::uint64_t offset() const { return offset_; }
  std::pair<std::uint64_t, std::uint64_t> range() const { return {offset_, offset_ + node_->len()}; }

  std::vector<PositionedNode> children() const;
  std::optional<PositionedNode> next_sibling() const;
  std::optional<PositionedNode> prev_sibling() const;
  std::optional<SyntaxKind> next_sibling_kind() const;
  std::optional<PositionedNode> leftmost_leaf() const;
  std::optional<PositionedNode> rightmost_leaf() const;
  std::optional<PositionedNode> next_leaf() const;
  std::optional<PositionedNode> prev_leaf() const;
  // The outermost node whose byte range is exactly [start, end).
  std::optional<PositionedNode> find_range(std::uint64_t start, std::uint64_t end) const;

 private:
  const SyntaxNode* node_;
  std::shared_ptr<PositionedNode> parent_;
  std::size_t index_ = 0;
  std::uint64_t offset_ = 0;
};

// A compact text form of a tree: one line per node, indented by depth, with
// kind names, byte ranges, leaf texts and error messages.
std::string debug_tree(const SyntaxNode& node);
// A one-line form for test fixtures: `Kind` for leaves, `Kind[children]` for
// inner nodes, `Error(message)` for errors, and `{warning}` after a node
// that carries a warning. Trivia (spaces, comments) are written too.
std::string compact_tree(const SyntaxNode& node);

}  // namespace morvel
