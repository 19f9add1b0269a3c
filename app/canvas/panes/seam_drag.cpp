/*
 * Checks and moves the cut positions along a fill piece, and works out a room's seam shift after a
 * drag. Bounds are rounded inward to whole inches before clamping, so a cut that moves lands on a
 * whole inch and keeps its margin. The functions share no state and return new values, leaving the
 * caller's list as it was.
 */
#include "app/canvas/panes/seam_drag.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::app::canvas {
inline namespace panes {
namespace {

constexpr units::Length inch = 16;
constexpr units::Length cut_margin = 96;

units::Length inch_down(units::Length v) {
  // Division truncates toward zero, so a negative length off the grid goes one inch further down:
  // -20 gives -1, then -2, so -32.
  const units::Length q = v / inch;
  return (v % inch != 0 && v < 0 ? q - 1 : q) * inch;
}
units::Length inch_up(units::Length v) { return -inch_down(-v); }

}  // namespace

std::optional<std::vector<units::Length>> valid_fill_cuts(units::Length fill_length, int pieces,
                                                          std::span<const units::Length> cuts) {
  // Testing pieces first keeps pieces - 1 from becoming a huge unsigned count.
  if (pieces < 1 || cuts.size() != static_cast<std::size_t>(pieces - 1)) return std::nullopt;
  units::Length before = 0;
  for (const units::Length cut : cuts) {
    if (cut <= before || cut >= fill_length || cut % inch != 0) return std::nullopt;
    before = cut;
  }
  return std::vector<units::Length>(cuts.begin(), cuts.end());
}

std::optional<std::vector<units::Length>> moved_fill_cuts(std::span<const units::Length> cuts,
                                                          std::size_t index, units::Length amount,
                                                          units::Length fill_length) {
  if (index >= cuts.size()) return std::nullopt;
  std::vector<units::Length> out(cuts.begin(), cuts.end());
  // Sums saturate: a cut read from the job file may lie anywhere.
  const units::Length low =
      inch_up(base::saturating_add(index == 0 ? 0 : cuts[index - 1], cut_margin));
  const units::Length high = inch_down(
      base::saturating_sub(index + 1 < cuts.size() ? cuts[index + 1] : fill_length, cut_margin));
  // std::clamp needs low <= high. With cuts 160 and 320, moving the first by 100 gives bounds 96
  // and 224; 260 rounds to 256 and is held at 224.
  if (low > high) return out;
  out[index] =
      std::clamp(plan::round_to_inch(base::saturating_add(cuts[index], amount)), low, high);
  return out;
}

units::Length seam_shift_after_drag(units::Length current_shift, units::Length amount,
                                    units::Length roll_width, units::Length trim) {
  // A typed shift may be any length the job file holds: the sum saturates
  // as the seam keys' does.
  const units::Length usable =
      std::max<units::Length>(base::saturating_sub(roll_width, trim), inch);
  // The one-inch floor on usable keeps the divisor above zero. Roll 2304 less trim 48 is 2256;
  // shift 2240 dragged by 40 gives 48 + 2240 = 2288, so 32.
  return base::saturating_add(plan::round_to_inch(amount), current_shift) % usable;
}

}  // namespace panes
}  // namespace plyfold::app::canvas
