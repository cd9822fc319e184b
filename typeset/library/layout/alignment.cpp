#include "typeset/library/layout/alignment.hpp"

#include <memory>

#include "typeset/library/engine.hpp"
#include "typeset/library/foundations/args.hpp"
#include "typeset/library/foundations/func.hpp"

namespace morvel {

namespace {

constexpr const char* kHNames[] = {"start", "left", "center", "right", "end"};
constexpr const char* kVNames[] = {"top", "horizon", "bottom"};
constexpr const char* kDirNames[] = {"ltr", "rtl", "ttb", "btt"};

using Result = SourceResult<Value>;

SourceResult<Alignment> to_alignment(const Arg& arg) {
  if (const auto* a = Alignment::of(arg.value)) return *a;
  return fail_at(arg.value_span, args::cast_error("alignment", arg.value));
}

SourceResult<Dir> to_dir(const Arg& arg) {
  if (const auto* d = DirValue::of(arg.value)) return d->dir();
  return fail_at(arg.value_span, args::cast_error("direction", arg.value));
}

SourceResult<Alignment> self_alignment(Args& a) {
  MV_TRY(self, args::expect(a, "self"));
  MV_TRY(align, to_alignment(self));
  MV_CHECK(args::finish(a));
  return align;
}

SourceResult<Dir> self_dir(Args& a) {
  MV_TRY(self, args::expect(a, "self"));
  MV_TRY(dir, to_dir(self));
  return dir;
}

// The side an alignment stands for: left, top, right or bottom.
enum class Side : std::uint8_t { Left, Top, Right, Bottom };
SourceResult<Side> to_side(const Arg& arg) {
  MV_TRY(align, to_alignment(arg));
  if (align.x() && !align.y()) {
    if (*align.x() == HAlign::Left) return Side::Left;
    if (*align.x() == HAlign::Right) return Side::Right;
  }
  if (align.y() && !align.x()) {
    if (*align.y() == VAlign::Top) return Side::Top;
    if (*align.y() == VAlign::Bottom) return Side::Bottom;
  }
  return fail_at(arg.value_span, "cannot convert this alignment to a side");
}

Result align_inv(Engine&, Args& a) {
  MV_TRY(align, self_alignment(a));
  const auto inv = align.inverse();
  return Alignment::value(inv.x(), inv.y());
}

Result align_axis(Engine&, Args& a) {
  MV_TRY(align, self_alignment(a));
  if (align.x() && align.y()) return Value();
  return Value(Str(align.x() ? "horizontal" : "vertical"));
}

Result dir_side(Args& a, bool from) {
  MV_TRY(side_arg, args::expect(a, "side"));
  MV_TRY(side, to_side(side_arg));
  MV_CHECK(args::finish(a));
  static constexpr Dir kFrom[] = {Dir::Ltr, Dir::Ttb, Dir::Rtl, Dir::Btt};
  static constexpr Dir kTo[] = {Dir::Rtl, Dir::Btt, Dir::Ltr, Dir::Ttb};
  return DirValue::value((from ? kFrom : kTo)[static_cast<int>(side)]);
}
Result dir_from(Engine&, Args& a) { return dir_side(a, true); }
Result dir_to(Engine&, Args& a) { return dir_side(a, false); }

Result dir_axis(Engine&, Args& a) {
  MV_TRY(dir, self_dir(a));
  MV_CHECK(args::finish(a));
  return Value(Str(dir == Dir::Ltr || dir == Dir::Rtl ? "horizontal" : "vertical"));
}

Result dir_sign(Engine&, Args& a) {
  MV_TRY(dir, self_dir(a));
  MV_CHECK(args::finish(a));
  return Value(dir == Dir::Ltr || dir == Dir::Ttb ? 1 : -1);
}

Result dir_inv(Engine&, Args& a) {
  MV_TRY(dir, self_dir(a));
  MV_CHECK(args::finish(a));
  static constexpr Dir kInv[] = {Dir::Rtl, Dir::Ltr, Dir::Btt, Dir::Ttb};
  return DirValue::value(kInv[static_cast<int>(dir)]);
}

Result dir_end(Args& a, bool end) {
  MV_TRY(dir, self_dir(a));
  MV_CHECK(args::finish(a));
  switch (dir) {
    case Dir::Ltr: return Alignment::value(end ? HAlign::Right : HAlign::Left, std::nullopt);
    case Dir::Rtl: return Alignment::value(end ? HAlign::Left : HAlign::Right, std::nullopt);
    case Dir::Ttb: return Alignment::value(std::nullopt, end ? VAlign::Bottom : VAlign::Top);
    case Dir::Btt: return Alignment::value(std::nullopt, end ? VAlign::Top : VAlign::Bottom);
  }
  return Value();
}
Result dir_start(Engine&, Args& a) { return dir_end(a, false); }
Result dir_end(Engine&, Args& a) { return dir_end(a, true); }

const NativeFuncRecord kAlignAxis{align_axis, "axis", "Axis", "Alignment::axis"};
const NativeFuncRecord kAlignInv{align_inv, "inv", "Inverse", "Alignment::inv"};
const NativeFuncRecord kDirFrom{dir_from, "from", "From", "Dir::from"};
const NativeFuncRecord kDirTo{dir_to, "to", "To", "Dir::to"};
const NativeFuncRecord kDirAxis{dir_axis, "axis", "Axis", "Dir::axis"};
const NativeFuncRecord kDirSign{dir_sign, "sign", "Sign", "Dir::sign"};
const NativeFuncRecord kDirStart{dir_start, "start", "Start", "Dir::start"};
const NativeFuncRecord kDirEnd{dir_end, "end", "End", "Dir::end"};
const NativeFuncRecord kDirInv{dir_inv, "inv", "Inverse", "Dir::inv"};

}  // namespace

Value Alignment::value(std::optional<HAlign> x, std::optional<VAlign> y) {
  return Value(Dynamic{std::make_shared<const Alignment>(x, y)});
}

const Alignment* Alignment::of(const Value& v) {
  if (!v.is(Kind::Dynamic)) return nullptr;
  return dynamic_cast<const Alignment*>(v.as<Dynamic>().payload.get());
}

Alignment Alignment::inverse() const {
  std::optional<HAlign> x;
  std::optional<VAlign> y;
  if (x_) x = static_cast<HAlign>(4 - static_cast<int>(*x_));
  if (y_) y = static_cast<VAlign>(2 - static_cast<int>(*y_));
  return Alignment(x, y);
}

const TypeRecord& Alignment::type() const { return dynamic_type("alignment"); }

std::string Alignment::repr() const {
  if (x_ && y_) return std::string(kHNames[static_cast<int>(*x_)]) + " + " + kVNames[static_cast<int>(*y_)];
  if (x_) return kHNames[static_cast<int>(*x_)];
  return kVNames[static_cast<int>(*y_)];
}

bool Alignment::equals(const DynamicPayload& other) const {
  const auto* o = dynamic_cast<const Alignment*>(&other);
  return o && o->x_ == x_ && o->y_ == y_;
}

std::uint64_t Alignment::hash() const {
  return 0xA11 ^ (static_cast<std::uint64_t>(x_ ? 1 + static_cast<int>(*x_) : 0) << 8) ^
         static_cast<std::uint64_t>(y_ ? 1 + static_cast<int>(*y_) : 0);
}

HintedResult<Value> alignment_add(const Alignment& a, const Alignment& b) {
  const bool a2 = a.x() && a.y(), b2 = b.x() && b.y();
  if (a2 && b2) return std::unexpected(HintedString("cannot add two 2D alignments"));
  if (a2 || b2) {
    const Alignment& one = a2 ? b : a;
    return std::unexpected(HintedString(one.x() ? "cannot add a horizontal and a 2D alignment"
                                                : "cannot add a vertical and a 2D alignment"));
  }
  if (a.x() && b.x()) return std::unexpected(HintedString("cannot add two horizontal alignments"));
  if (a.y() && b.y()) return std::unexpected(HintedString("cannot add two vertical alignments"));
  return Alignment::value(a.x() ? a.x() : b.x(), a.y() ? a.y() : b.y());
}

Value DirValue::value(Dir d) { return Value(Dynamic{std::make_shared<const DirValue>(d)}); }

const DirValue* DirValue::of(const Value& v) {
  if (!v.is(Kind::Dynamic)) return nullptr;
  return dynamic_cast<const DirValue*>(v.as<Dynamic>().payload.get());
}

const TypeRecord& DirValue::type() const { return dynamic_type("direction"); }
std::string DirValue::repr() const { return kDirNames[static_cast<int>(dir_)]; }
bool DirValue::equals(const DynamicPayload& other) const {
  const auto* o = dynamic_cast<const DirValue*>(&other);
  return o && o->dir_ == dir_;
}
std::uint64_t DirValue::hash() const { return 0xD1200 + static_cast<std::uint64_t>(dir_); }

const Scope& alignment_scope() {
  static const Scope scope = [] {
    Scope s;
    for (int i = 0; i < 5; ++i) s.define_value(kHNames[i], Alignment::value(static_cast<HAlign>(i), std::nullopt));
    for (int i = 0; i < 3; ++i) s.define_value(kVNames[i], Alignment::value(std::nullopt, static_cast<VAlign>(i)));
    s.define_func(kAlignAxis);
    s.define_func(kAlignInv);
    return s;
  }();
  return scope;
}

const Scope& direction_scope() {
  static const Scope scope = [] {
    Scope s;
    for (int i = 0; i < 4; ++i) s.define_value(kDirNames[i], DirValue::value(static_cast<Dir>(i)));
    for (const auto* f : {&kDirFrom, &kDirTo, &kDirAxis, &kDirSign, &kDirStart, &kDirEnd, &kDirInv}) s.define_func(*f);
    return s;
  }();
  return scope;
}

}  // namespace morvel
