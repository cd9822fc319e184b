#include "typeset/library/foundations/value.hpp"

#include <array>

#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/func.hpp"

namespace morvel {

namespace {

#define MV_TYPE(name, long_name, title, docs, qualified) TypeRecord{name, long_name, title, docs, qualified}
const std::array<TypeRecord, 29> kFixedTypes = {
    MV_TYPE("none", "none", "None", "A value that indicates the absence of any other value.", "NoneValue"),
    MV_TYPE("auto", "auto", "Auto", "A value that indicates a smart default.", "AutoValue"),
    MV_TYPE("bool", "boolean", "Boolean", "A type with two states.", "bool"),
    MV_TYPE("int", "integer", "Integer", "An integer: a positive whole number, a negative whole number, or zero.",
            "i64"),
    MV_TYPE("float", "float", "Float", "A floating-point number.", "f64"),
    MV_TYPE("length", "length", "Length", "A size or distance, possibly expressed with contextual units.", "Length"),
    MV_TYPE("angle", "angle", "Angle", "An angle describing a rotation.", "Angle"),
    MV_TYPE("ratio", "ratio", "Ratio", "A ratio of a whole.", "Ratio"),
    MV_TYPE("relative", "relative length", "Relative Length", "A length in relation to some known length.", "Rel"),
    MV_TYPE("fraction", "fraction", "Fraction", "Defines how the remaining space in a layout is distributed.", "Fr"),
    MV_TYPE("color", "color", "Color", "A color in a specific color space.", "Color"),
    MV_TYPE("gradient", "gradient", "Gradient", "A color gradient.", "Gradient"),
    MV_TYPE("tiling", "tiling", "Tiling", "A repeating tiling fill.", "Tiling"),
    MV_TYPE("symbol", "symbol", "Symbol", "A Unicode symbol.", "Symbol"),
    MV_TYPE("version", "version", "Version", "A version with an arbitrary number of components.", "Version"),
    MV_TYPE("str", "string", "String", "A sequence of Unicode codepoints.", "Str"),
    MV_TYPE("bytes", "bytes", "Bytes", "A sequence of bytes.", "Bytes"),
    MV_TYPE("label", "label", "Label", "A label for an element.", "Label"),
    MV_TYPE("datetime", "datetime", "Datetime", "Represents a date, a time, or a combination of both.", "Datetime"),
    MV_TYPE("decimal", "decimal", "Decimal", "A fixed-point decimal number type.", "Decimal"),
    MV_TYPE("duration", "duration", "Duration", "Represents a positive or negative span of time.", "Duration"),
    MV_TYPE("content", "content", "Content", "A piece of document content.", "Content"),
    MV_TYPE("styles", "styles", "Styles", "A list of style properties.", "Styles"),
    MV_TYPE("array", "array", "Array", "A sequence of values.", "Array"),
    MV_TYPE("dictionary", "dictionary", "Dictionary", "A map from string keys to values.", "Dict"),
    MV_TYPE("function", "function", "Function", "A mapping from argument values to a return value.", "Func"),
    MV_TYPE("arguments", "arguments", "Arguments", "Captured arguments to a function.", "Args"),
    MV_TYPE("type", "type", "Type", "Describes a kind of value.", "Type"),
    MV_TYPE("module", "module", "Module",
            "A collection of variables and functions that are commonly related to a single theme.", "Module"),
};

const std::array<TypeRecord, 10> kDynamicTypes = {
    MV_TYPE("alignment", "alignment", "Alignment", "Where to align something along an axis.", "Alignment"),
    MV_TYPE("direction", "direction", "Direction", "The four directions into which content can be laid out.", "Dir"),
    MV_TYPE("stroke", "stroke", "Stroke", "Defines how to draw a line.", "Stroke"),
    MV_TYPE("selector", "selector", "Selector", "A filter for selecting elements within the document.", "Selector"),
    MV_TYPE("counter", "counter", "Counter", "Counts through pages, elements, and more.", "Counter"),
    MV_TYPE("state", "state", "State", "Manages stateful parts of your document.", "State"),
    MV_TYPE("location", "location", "Location", "Identifies an element in the document.", "Location"),
    MV_TYPE("regex", "regex", "Regex", "A regular expression.", "Regex"),
    MV_TYPE("path", "path", "Path", "A file system path.", "RootedPath"),
    MV_TYPE("spot", "spot colorant", "Spot Colorant", "A spot colorant from which spot colors can be created.",
            "SpotColorant"),
};
#undef MV_TYPE

}  // namespace

const TypeRecord& type_of_kind(Kind kind) { return kFixedTypes[static_cast<std::size_t>(kind)]; }

const TypeRecord& dynamic_type(std::string_view name) {
  for (const auto& t : kDynamicTypes)
    if (t.name == name) return t;
  return kDynamicTypes[0];
}

const std::vector<const TypeRecord*>& all_types() {
  static const std::vector<const TypeRecord*> all = [] {
    std::vector<const TypeRecord*> out;
    for (const auto& t : kFixedTypes) out.push_back(&t);
    for (const auto& t : kDynamicTypes) out.push_back(&t);
    return out;
  }();
  return all;
}

const std::vector<Value>& empty_values() {
  static const std::vector<Value> empty;
  return empty;
}

const std::vector<std::uint32_t>& Version::components() const {
  static const std::vector<std::uint32_t> empty;
  return parts ? *parts : empty;
}

ContentRecord& Content::make_mut() {
  if (r_.use_count() > 1) r_ = std::make_shared<ContentRecord>(*r_);
  return *r_;
}

// ---- dictionaries ----

std::size_t Dict::size() const { return p_ ? p_->entries.size() : 0; }

const std::vector<std::pair<Str, Value>>& Dict::entries() const {
  static const std::vector<std::pair<Str, Value>> empty;
  return p_ ? p_->entries : empty;
}

const Value* Dict::find(std::string_view key) const {
  if (!p_) return nullptr;
  auto it = p_->index.find(std::string(key));
  return it == p_->index.end() ? nullptr : &p_->entries[it->second].second;
}

DictRecord& Dict::make_mut() {
  if (!p_)
    p_ = std::make_shared<DictRecord>();
  else if (p_.use_count() > 1)
    p_ = std::make_shared<DictRecord>(*p_);
  return *p_;
}

Value* Dict::find_mut(std::string_view key) {
  if (!find(key)) return nullptr;
  auto& r = make_mut();
  return &r.entries[r.index.find(std::string(key))->second].second;
}

void Dict::insert(Str key, Value value) {
  auto& r = make_mut();
  auto [it, fresh] = r.index.try_emplace(std::string(key.view()), r.entries.size());
  if (fresh)
    r.entries.emplace_back(std::move(key), std::move(value));
  else
    r.entries[it->second].second = std::move(value);
}

std::optional<Value> Dict::remove(std::string_view key) {
  if (!find(key)) return std::nullopt;
  auto& r = make_mut();
  auto it = r.index.find(std::string(key));
  const std::size_t at = it->second;
  Value out = std::move(r.entries[at].second);
  r.entries.erase(r.entries.begin() + static_cast<std::ptrdiff_t>(at));
  r.index.erase(it);
  for (auto& [_, i] : r.index)
    if (i > at) --i;
  return out;
}

// ---- arguments ----

Args::Args(Span s, std::vector<Arg> items) : span(s), p_(std::make_shared<std::vector<Arg>>(std::move(items))) {}

const std::vector<Arg>& Args::items() const {
  static const std::vector<Arg> empty;
  return p_ ? *p_ : empty;
}

std::vector<Arg>& Args::make_mut() {
  if (!p_)
    p_ = std::make_shared<std::vector<Arg>>();
  else if (p_.use_count() > 1)
    p_ = std::make_shared<std::vector<Arg>>(*p_);
  return *p_;
}

// ---- functions ----

std::optional<std::string_view> Func::name() const {
  const auto& r = *r_;
  switch (r.form) {
    case FuncRecord::Form::Native: return r.native->name;
    case FuncRecord::Form::Element: return r.element->name;
    case FuncRecord::Form::Closure:
      if (r.closure->name) return *r.closure->name;
      return std::nullopt;
    case FuncRecord::Form::With: return r.inner.name();
  }
  return std::nullopt;
}

Func native_func(const NativeFuncRecord& record) {
  auto r = std::make_shared<FuncRecord>();
  r->form = FuncRecord::Form::Native;
  r->native = &record;
  return Func(std::move(r));
}

Func element_func(const ElementKind& kind) {
  auto r = std::make_shared<FuncRecord>();
  r->form = FuncRecord::Form::Element;
  r->element = &kind;
  return Func(std::move(r));
}

Func closure_func(std::shared_ptr<const ClosureRecord> closure, Span span) {
  auto r = std::make_shared<FuncRecord>();
  r->form = FuncRecord::Form::Closure;
  r->closure = std::move(closure);
  return Func(std::move(r), span);
}

Func func_with(Func inner, Args args) {
  auto r = std::make_shared<FuncRecord>();
  r->form = FuncRecord::Form::With;
  const Span span = inner.span();
  r->inner = std::move(inner);
  r->applied = std::move(args);
  return Func(std::move(r), span);
}

// ---- scopes ----

StrResult<Value*> Binding::write() {
  switch (kind) {
    case BindingKind::Normal: return &value;
    case BindingKind::CapturedByFunction:
      return std::unexpected(std::string("variables from outside the function are read-only and cannot be modified"));
    case BindingKind::CapturedByContext:
      return std::unexpected(
          std::string("variables from outside the context expression are read-only and cannot be modified"));
  }
  return &value;
}

// Small scopes (most of them: a call's parameters, a loop's variable) are
// searched in order; an index is kept once a scope grows past a few names.
constexpr std::size_t kScopeIndexFrom = 8;

void Scope::bind(std::string_view name, Binding binding) {
  if (category && !binding.category) binding.category = category;
  if (Binding* existing = get_mut(name)) {
    *existing = std::move(binding);
    return;
  }
  entries_.emplace_back(std::string(name), std::move(binding));
  if (entries_.size() > kScopeIndexFrom) {
    if (index_.empty())
      for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    else
      index_.emplace(entries_.back().first, entries_.size() - 1);
  }
}

const Binding* Scope::get(std::string_view name) const {
  if (entries_.size() <= kScopeIndexFrom) {
    for (const auto& [n, b] : entries_)
      if (n == name) return &b;
    return nullptr;
  }
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Binding* Scope::get_mut(std::string_view name) { return const_cast<Binding*>(std::as_const(*this).get(name)); }

void Scope::define_value(std::string_view name, Value value) {
  Binding b;
  b.value = std::move(value);
  bind(name, std::move(b));
}

void Scope::define_func(const NativeFuncRecord& record) { define_value(record.name, native_func(record)); }

void Scope::define_type(const TypeRecord& record) { define_value(record.name, TypeRef{&record}); }

Module make_module(Str name, Scope scope, Content content) {
  auto r = std::make_shared<ModuleRecord>();
  r->scope = std::move(scope);
  r->content = std::move(content);
  return Module(std::move(name), std::move(r));
}

}  // namespace morvel
