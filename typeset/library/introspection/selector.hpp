#pragma once
// Selectors: which elements a show rule or a query applies to. A selector
// names an element kind (with field conditions), a label, text matched by
// a regular expression, or combines other selectors.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/scope.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel {

class Selector;
using SelectorRef = std::shared_ptr<const Selector>;

class Selector final : public DynamicPayload {
 public:
  struct Elem {
    const ElementKind* kind;
    // Field conditions: the field's index (255 for the label) and the value.
    std::vector<std::pair<std::uint8_t, Value>> where;
  };
  struct LabelSel {
    Str name;
  };
  struct RegexSel {
    Value regex;  // a regex value
  };
  struct Or {
    std::vector<SelectorRef> members;
  };
  struct And {
    std::vector<SelectorRef> members;
  };
  struct Before {
    SelectorRef selector, end;
    bool inclusive;
  };
  struct After {
    SelectorRef selector, start;
    bool inclusive;
  };
  struct Within {
    SelectorRef selector, ancestor;
  };
  using Repr = std::variant<Elem, LabelSel, RegexSel, Or, And, Before, After, Within>;

  explicit Selector(Repr r) : r_(std::move(r)) {}
  static Value value(Repr r);
  static SelectorRef of(const Value& v);
  const Repr& repr_variant() const { return r_; }

  // Whether introspection can find what the selector names.
  StrResult<std::monostate> check_locatable() const;
  // Whether a show rule can apply to it; a regular expression only at the top.
  HintedResult<std::monostate> check_showable(bool nested = false) const;

  const TypeRecord& type() const override;
  std::string repr() const override;
  bool equals(const DynamicPayload& other) const override;
  std::uint64_t hash() const override;

 private:
  Repr r_;
};

// A string, symbol, label, element function, regex or selector as a selector.
HintedResult<SelectorRef> to_selector(const Value& v);
// The selector of a show rule: one that passes the show check.
HintedResult<SelectorRef> to_showable_selector(const Value& v);
// `heading.where(level: 1)`: an element selector with field conditions.
SourceResult<Value> element_where(const ElementKind& kind, Args& args);

const Scope& selector_scope();
// The constructor `selector(target)`.
const NativeFuncRecord& selector_constructor();

}  // namespace morvel
