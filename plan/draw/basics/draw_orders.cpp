/*
 * Compares spans through tied references, so a later field counts only when the earlier ones are
 * equal: (2, 9) precedes (3, 4).
 */
#include "plan/draw/basics/draw_orders.hpp"

#include <tuple>

namespace plyfold::plan::draw {
inline namespace basics {

bool covered_span_order(const CoveredSpan& a, const CoveredSpan& b) {
  return std::tie(a.start, a.end) < std::tie(b.start, b.end);
}

bool wall_span_order(const WallSpan& a, const WallSpan& b) {
  return std::tie(a.start, a.end, a.flag, a.index) < std::tie(b.start, b.end, b.flag, b.index);
}

}  // namespace basics
}  // namespace plyfold::plan::draw
