#pragma once
// The operators of Morvel code on values: arithmetic, logic, joining,
// equality, ordering and containment. Failures are messages naming the
// operand kinds by their long names.
#include "typeset/library/diag.hpp"
#include "typeset/library/foundations/value.hpp"

namespace morvel::ops {

HintedResult<Value> pos(Value v);
HintedResult<Value> neg(Value v);
HintedResult<Value> not_(Value v);
HintedResult<Value> add(Value l, Value r);
HintedResult<Value> sub(Value l, Value r);
HintedResult<Value> mul(Value l, Value r);
HintedResult<Value> div(Value l, Value r);
HintedResult<Value> and_(Value l, Value r);
HintedResult<Value> or_(Value l, Value r);
HintedResult<Value> join(Value l, Value r);

bool equal(const Value& l, const Value& r);
// -1, 0 or 1, or the message why the two cannot be ordered.
HintedResult<int> compare(const Value& l, const Value& r);
// Whether `l` is in `r`; none when the pair has no answer.
std::optional<bool> contains(const Value& l, const Value& r);

HintedResult<Value> eq(Value l, Value r);
HintedResult<Value> neq(Value l, Value r);
HintedResult<Value> lt(Value l, Value r);
HintedResult<Value> leq(Value l, Value r);
HintedResult<Value> gt(Value l, Value r);
HintedResult<Value> geq(Value l, Value r);
HintedResult<Value> in(Value l, Value r);
HintedResult<Value> not_in(Value l, Value r);

}  // namespace morvel::ops
