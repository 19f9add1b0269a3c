#pragma once
// The drawing scale and every conversion between plan lengths (sixteenths
// of an inch) and drawing units (points on screen, page units on paper).
// A plan length L is drawn L × num / den units long.
//
// A `num` or `den` below 2 (0, negatives, 1) counts as 1 everywhere, so no
// scale ever divides by zero. Products and quotients are worked in 128
// bits and results that do not fit are held at the signed 64-bit ends,
// never wrapped. Pure functions; they allocate nothing except
// drawing_bounds, for the points it gathers.
#include <cstdint>
#include <optional>
#include <span>

#include "geom/box.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

struct DrawScale {
  std::int64_t num = 1;
  std::int64_t den = 1;

  friend bool operator==(const DrawScale&, const DrawScale&) = default;
};

// A text size that follows the scale: how big the thing is on the floor
// (`base`, sixteenths), held between `min` and `max` (hundredths of a
// drawing unit). `min` must not exceed `max`.
struct SizeRule {
  std::int64_t base = 0;
  std::int64_t min = 0;
  std::int64_t max = 0;

  friend bool operator==(const SizeRule&, const SizeRule&) = default;
};

// A size in whole drawing units, as a painter measures a text.
struct DrawSize {
  std::int64_t width = 0;
  std::int64_t height = 0;

  friend bool operator==(const DrawSize&, const DrawSize&) = default;
};

// A label box's half sizes in plan units.
struct HalfSize {
  units::Length half_width = 0;
  units::Length half_height = 0;

  friend bool operator==(const HalfSize&, const HalfSize&) = default;
};

// A scale value as every scale operation reads it: below 2 counts as 1.
constexpr std::int64_t scale_factor(std::int64_t v) { return v < 2 ? 1 : v; }

// The plan length of drawing length v, rounded away from zero:
// sign(v) × ceil(|v| × den / num), the magnitude held at 2^63 - 1 (so
// INT64_MIN gives -(2^63 - 1)). Every fixed drawing size (gaps, margins,
// caps) becomes plan units through this.
units::Length scale_round_up(std::int64_t num, std::int64_t den, std::int64_t v);

// A measured size in drawing units to a label's half sizes in plan units:
// each coordinate through scale_round_up, then (m + 1) / 2 truncated toward
// zero, worked wide so that a held m halves without overflowing.
HalfSize scale_plan_point(DrawSize size, std::int64_t num, std::int64_t den);

// base × num × 100 / den, truncated, held in 64 bits, then clamped to the
// rule's min … max.
std::int64_t size_at_scale(const SizeRule& rule, std::int64_t num, std::int64_t den);
// size_at_scale taken at `percent` (saturating product, truncated /100),
// never below the rule's min.
std::int64_t size_at_scale_percent(const SizeRule& rule, std::int64_t num, std::int64_t den,
                                   std::int64_t percent);

// `length`, or with `cap` the smaller of it and the plan length of 3 drawing
// units.
units::Length cap_at_three_scaled(units::Length length, std::int64_t num, std::int64_t den,
                                  bool cap);

// The grid and ruler step: the first of 1', 2', 5', 10', 20' and 50' whose
// drawn length is at least 8 units (step × num ≥ 8 × den, exact), else 100'.
units::Length grid_step(std::int64_t num, std::int64_t den);

// The box of every point of the list (draw_item_points); none when no item
// gives a point (a list of the grid alone).
std::optional<geom::PlanBox> drawing_bounds(std::span<const PlanDrawItem> items);

// The size of the list's bounds at the scale: each span (negative counts as
// 0) × num / den rounded up, held at 2^63 - 1; (0, 0) with no bounds.
DrawSize drawing_extent(std::span<const PlanDrawItem> items, DrawScale scale);

}  // namespace basics
}  // namespace plyfold::plan::draw
