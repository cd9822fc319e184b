#include "typeset/utils/scalar.hpp"

#include "typeset/utils/fatal.hpp"

namespace morvel {

bool Scalar::eq(Scalar o) const {
  if (std::isnan(v_) || std::isnan(o.v_)) fatal("float is NaN");
  return v_ == o.v_;
}

int Scalar::cmp(Scalar o) const {
  if (std::isnan(v_) || std::isnan(o.v_)) fatal("float is NaN");
  if (v_ < o.v_) return -1;
  if (v_ > o.v_) return 1;
  return 0;
}

}  // namespace morvel
