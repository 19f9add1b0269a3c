/*
 * Does the arithmetic for dragging seams, in lengths where 16 make an inch. valid_fill_cuts checks
 * a whole list of cuts, moved_fill_cuts moves one cut between its neighbours, and
 * seam_shift_after_drag works out a new shift from a drag. They keep no state and return new
 * values.
 */
#include "app/canvas/seam_drag.hpp"

#include <algorithm>

namespace plyfold::app::canvas {
namespace {

constexpr units::Length inch = 16;
constexpr units::Length cut_margin = 96;

// To the nearest multiple of 16, halves away from zero.
units::Length nearest_inch(units::Length v) {
  // Division drops towards zero, so negative lengths are mirrored: 8 gives 16, -8 gives -16 and 7
  // gives 0.
  const units::Length half = inch / 2;
  return v >= 0 ? (v + half) / inch * inch : -((-v + half) / inch * inch);
}
units::Length inch_down(units::Length v) {
  // Below zero the quotient needs one more step down: -17 / 16 is -1, but the inch below is -32.
  const units::Length q = v / inch;
  return (v % inch != 0 && v < 0 ? q - 1 : q) * inch;
}
units::Length inch_up(units::Length v) { return -inch_down(-v); }

}  // namespace

std::optional<std::vector<units::Length>> valid_fill_cuts(units::Length fill_length, int pieces,
                                                          std::span<const units::Length> cuts) {
  // Testing the pieces first keeps pieces - 1 from wrapping to a huge size. One piece takes no
  // cuts and gives an empty list, which is not the same as nullopt.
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
  // Rounding the limits inwards keeps at least 96 to each neighbour or end. With cuts 160 and 480,
  // moving the first by 300 gives 460, then 464, held to 384.
  const units::Length low = inch_up((index == 0 ? 0 : cuts[index - 1]) + cut_margin);
  const units::Length high =
      inch_down((index + 1 < cuts.size() ? cuts[index + 1] : fill_length) - cut_margin);
  // With no room between the neighbours the cuts come back unchanged; std::clamp must not be
  // called with low above high.
  if (low > high) return out;
  out[index] = std::clamp(nearest_inch(cuts[index] + amount), low, high);
  return out;
}

units::Length seam_shift_after_drag(units::Length current_shift, units::Length amount,
                                    units::Length roll_width, units::Length trim) {
  // A trim as wide as the roll would leave zero or less, so the floor of 16 keeps the divisor
  // below positive.
  const units::Length usable = std::max<units::Length>(roll_width - trim, inch);
  return (nearest_inch(amount) + current_shift) % usable;
}

}  // namespace plyfold::app::canvas
