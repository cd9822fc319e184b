#pragma once
// Scopes: insertion-ordered maps from names to bindings. Modules hold one
// with the content of their source.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel {

struct NativeFuncRecord;

enum class BindingKind : std::uint8_t { Normal, CapturedByFunction, CapturedByContext };

struct Deprecation {
  std::string message;
  std::optional<std::string> until;
};

struct Binding {
  Value value;
  BindingKind kind = BindingKind::Normal;
  Span span = Span::detached();
  std::optional<std::uint8_t> category;
  std::shared_ptr<const Deprecation> deprecation;

  // A copy marked as captured by a function or a context expression.
  Binding capture(BindingKind by) const {
    Binding b = *this;
    b.kind = by;
    return b;
  }
  // The value for writing; captured bindings are read-only.
  StrResult<Value*> write();
};

class Scope {
 public:
  void bind(std::string_view name, Binding binding);
  const Binding* get(std::string_view name) const;
  Binding* get_mut(std::string_view name);
  const std::vector<std::pair<std::string, Binding>>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  void define_value(std::string_view name, Value value);
  void define_func(const NativeFuncRecord& record);
  void define_type(const TypeRecord& record);

  std::uint8_t flag = 0;
  std::optional<std::uint8_t> category;

 private:
  std::vector<std::pair<std::string, Binding>> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

struct ModuleRecord {
  Scope scope;
  Content content;
  std::optional<FileIdValue> file;
};

Module make_module(Str name, Scope scope, Content content = Content());

}  // namespace morvel
