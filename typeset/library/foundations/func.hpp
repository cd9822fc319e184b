#pragma once
// Function values: native functions with their static records, closures
// written in Morvel code, element functions and functions with arguments
// applied in advance.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/scope.hpp"
#include "typeset/library/foundations/value.hpp"
#include "typeset/syntax/node.hpp"

namespace morvel {

struct Engine;
struct ElementKind;

using NativeEntry = SourceResult<Value> (*)(Engine& engine, Args& args);

struct NativeFuncRecord {
  NativeEntry entry;
  std::string_view name;
  std::string_view title;
  std::string_view qualified_name;
  bool contextual = false;
  // Associated definitions, reachable as fields of the function value.
  const Scope* (*scope)() = nullptr;
};

// A closure: its syntax node, the values of its named parameters'
// defaults, the variables it captured and its number of positional
// parameters.
struct ClosureRecord {
  SyntaxNode node;
  std::optional<std::string> name;
  std::vector<Value> defaults;
  Scope captured;
  std::size_t num_pos_params = 0;
  FileIdValue file = 0;
};

struct FuncRecord {
  enum class Form : std::uint8_t { Native, Element, Closure, With };
  Form form;
  const NativeFuncRecord* native = nullptr;
  const ElementKind* element = nullptr;
  std::shared_ptr<const ClosureRecord> closure;
  Func inner;      // With: the function
  Args applied;    // With: the arguments given in advance
};

Func native_func(const NativeFuncRecord& record);
Func element_func(const ElementKind& kind);
Func closure_func(std::shared_ptr<const ClosureRecord> closure, Span span);
Func func_with(Func inner, Args args);

}  // namespace morvel
