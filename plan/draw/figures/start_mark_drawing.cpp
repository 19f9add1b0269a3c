/*
 * Puts a ring with two arrows on the draw list, either directly on the start point or fitted
 * around what is already drawn. Fitting picks a size from the nearby room texts, looks for a spot
 * clear of lines, cuts the arms at the texts met from that spot, and repeats the last two steps at
 * most once if the arms changed. The size factor is settled first and travels in StartArms, so
 * each step derives the same measurements from it. The list is both obstacle source and output, so
 * the mark's own items are appended only after the last reading.
 */
#include "plan/draw/figures/start_mark_drawing.hpp"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/path_spots.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using geom::PlanPoint;

constexpr std::int64_t full_size = 1000;
constexpr std::int64_t small_size = 667;

// The sizes of a mark at factor f, in plan units.
struct MarkSizes {
  units::Length ring = 0;
  units::Length gap = 0;
  units::Length arm = 0;
  units::Length sample_radius = 0;
  units::Length search_start = 0;
  units::Length wall_clearance = 0;
  units::Length bar_clearance = 0;
};

// Takes f thousandths of v, truncated toward zero: 24 at 667 gives 16008 / 1000 = 16. The 128-bit
// product keeps a large v from wrapping before the division.
units::Length times(units::Length v, std::int64_t f) {
  return base::saturate_to_i64(static_cast<i128>(v) * f / 1000);
}

// Each size is turned into plan units first and shrunk afterwards. Where one drawing unit is one
// plan unit, ring, gap and arm are 5, 6 and 24 at full size and 3, 4 and 16 at 667.
MarkSizes sizes_at(DrawScale scale, std::int64_t f) {
  const auto s = [&](std::int64_t k) { return scale_round_up(scale.num, scale.den, k); };
  MarkSizes m;
  m.ring = times(s(5), f);
  m.gap = times(s(6), f);
  m.arm = times(s(24), f);
  m.sample_radius = times(s(4), f);
  m.search_start = times(s(8), f);
  m.wall_clearance = base::saturating_add(m.ring, 1);
  // Bars never get less room than walls. At one plan unit per drawing unit this is max(7, 6) = 7
  // at full size and max(4, 4) = 4 at 667.
  m.bar_clearance = std::max(base::saturating_sub(times(s(8), f), 1), m.wall_clearance);
  return m;
}

bool is_room_text(const LabelItem& label) {
  return label.subject.code == subject_room_name || label.subject.code == subject_room_sf;
}

// How far ahead of v the span [low, high] starts, looking the way of d
// (d < 0 looks down): the distance to its near side.
units::Length ahead(units::Length v, units::Length low, units::Length high, std::int64_t d) {
  // The result is negative once v has passed the near side: from 0, the span 10 to 30 is 10 ahead
  // looking up and -30 looking down.
  return d < 0 ? base::saturating_sub(v, high) : base::saturating_sub(low, v);
}

// The factor: two thirds when a room text lies less than 36 units ahead
// on both axes of the mark's diagonal.
std::int64_t size_factor(PlanPoint start, PlanVector diagonal, DrawScale scale,
                         std::span<const PlanDrawItem> items) {
  const units::Length near = scale_round_up(scale.num, scale.den, 36);
  for (const PlanDrawItem& item : items) {
    const auto* label = std::get_if<LabelItem>(&item);
    if (!label || !is_room_text(*label)) continue;
    const units::Length ax =
        ahead(start.x, base::saturating_sub(label->centre.x, label->half_width),
              base::saturating_add(label->centre.x, label->half_width), diagonal.x);
    const units::Length ay =
        ahead(start.y, base::saturating_sub(label->centre.y, label->half_height),
              base::saturating_add(label->centre.y, label->half_height), diagonal.y);
    // Both axes must be under the limit, hence the larger one is tested: with a limit of 36,
    // distances 20 and 50 do not shrink the mark. One such text is enough to decide.
    if (std::max(ax, ay) < near) return small_size;
  }
  return full_size;
}

// One arm's length before the room texts in its lane.
units::Length arm_length(PlanPoint spot, PlanVector d, DrawScale scale, std::int64_t f,
                         units::Length longest, std::span<const PlanDrawItem> items) {
  // Half the lane's width: a fixed 4 units plus 3 that shrink with the mark.
  const units::Length c = base::saturating_add(scale_round_up(scale.num, scale.den, 4),
                                               times(scale_round_up(scale.num, scale.den, 3), f));
  const units::Length stop = scale_round_up(scale.num, scale.den, 4);
  // Directions are taken to run along one axis; any x part makes the arm horizontal, and the y
  // part is then not looked at.
  const bool along_x = d.x != 0;
  const units::Length v = along_x ? spot.x : spot.y;
  const units::Length across = along_x ? spot.y : spot.x;
  const std::int64_t sense = along_x ? d.x : d.y;
  std::optional<units::Length> cut;
  for (const PlanDrawItem& item : items) {
    const auto* label = std::get_if<LabelItem>(&item);
    if (!label || !is_room_text(*label)) continue;
    const units::Length centre_along = along_x ? label->centre.x : label->centre.y;
    const units::Length centre_across = along_x ? label->centre.y : label->centre.x;
    const units::Length half_along = along_x ? label->half_width : label->half_height;
    const units::Length half_across = along_x ? label->half_height : label->half_width;
    const units::Length reach = base::saturating_add(half_across, c);
    // Strict on both sides, so a text that just touches the lane's edge does not shorten the arm.
    if (!(base::saturating_sub(centre_across, reach) < across &&
          across < base::saturating_add(centre_across, reach))) {
      continue;
    }
    const units::Length low = base::saturating_sub(centre_along, half_along);
    const units::Length high = base::saturating_add(centre_along, half_along);
    // The far side's distance ahead: the near side's, seen from the other end.
    const units::Length far =
        sense < 0 ? base::saturating_sub(v, low) : base::saturating_sub(high, v);
    // A text lying wholly behind the spot, by at least the stop distance, cannot be hit by the
    // arm.
    if (far <= base::saturating_sub(0, stop)) continue;
    // With a stop of 4, a text from 20 to 60 ahead leaves 16. A text over the spot gives a
    // negative length, which the caller's minimum rejects.
    const units::Length length = base::saturating_sub(ahead(v, low, high, sense), stop);
    if (!cut || length < *cut) cut = length;
  }
  return cut ? std::min(*cut, longest) : longest;
}

}  // namespace

StartArms fit_start_mark_arms(PlanPoint spot, PlanVector direction0, PlanVector direction1,
                              DrawScale scale, std::int64_t factor,
                              std::span<const PlanDrawItem> items) {
  const MarkSizes m = sizes_at(scale, factor);
  // At one plan unit per drawing unit this is 6 + 9 = 15 at full size and 4 + 6 = 10 at 667.
  const units::Length shortest =
      base::saturating_add(m.gap, base::saturating_sub(m.arm, m.gap) * 500 / 1000);
  const units::Length a0 = arm_length(spot, direction0, scale, factor, m.arm, items);
  const units::Length a1 = arm_length(spot, direction1, scale, factor, m.arm, items);
  // One short arm drops both, but the factor is kept because the ring is still drawn at that size.
  if (a0 < shortest || a1 < shortest) return StartArms{false, 0, 0, factor};
  return StartArms{true, a0, a1, factor};
}

PlanPoint start_mark_spot(PlanPoint start, PlanVector direction0, PlanVector direction1,
                          DrawScale scale, const StartArms& arms,
                          std::span<const PlanDrawItem> items,
                          std::optional<std::span<const PlanPoint>> ring) {
  const MarkSizes m = sizes_at(scale, arms.factor);
  const std::vector<ClearanceSegment> segments = line_item_segments(items);
  SampleSetup setup;
  setup.anchor_radius = m.wall_clearance;
  setup.anchor_flagged_radius = m.bar_clearance;
  // Without arms no sides are set, so the spot is judged by its anchor alone and a place too tight
  // for arrows can serve.
  if (arms.present) {
    setup.sides = {{direction0, arms.arm0}, {direction1, arms.arm1}};
  }
  setup.side_radius = m.sample_radius;
  setup.spacing = std::max<units::Length>(1, scale_round_up(scale.num, scale.den, 2));
  setup.per_mille = arms.factor;
  if (samples_clear(start, setup, scale, segments)) return start;
  const PlanVector diagonal{base::saturating_add(direction0.x, direction1.x),
                            base::saturating_add(direction0.y, direction1.y)};
  std::vector<PlanVector> directions{diagonal};
  // The order matters, since the first direction with a free spot wins: the mark's own diagonal,
  // then its mirror images, then the opposite one.
  if (ring) {
    directions.push_back({-diagonal.x, diagonal.y});
    directions.push_back({diagonal.x, -diagonal.y});
    directions.push_back({-diagonal.x, -diagonal.y});
  }
  const units::Length step = scale_round_up(scale.num, scale.den, 2);
  for (const PlanVector& d : directions) {
    if (const std::optional<PlanPoint> spot = label_spot_along_path(
            d, m.search_start, step, 0, 12, start, ring, setup, scale, segments)) {
      return *spot;
    }
  }
  // The caller gets a point even when every search fails.
  return point_along(start, diagonal, m.search_start);
}

void draw_start_mark(PlanPoint spot, PlanVector direction0, PlanVector direction1, DrawScale scale,
                     const StartArms& arms, bool short_heads, DrawList& list) {
  const MarkSizes m = sizes_at(scale, arms.factor);
  list.push_back(RingItem{spot, m.ring});
  if (!arms.present) return;
  const std::array<std::pair<PlanVector, units::Length>, 2> both{std::pair{direction0, arms.arm0},
                                                                 std::pair{direction1, arms.arm1}};
  for (const auto& [d, length] : both) {
    const PlanPoint end = point_along(spot, d, length);
    list.push_back(LineItem{point_along(spot, d, m.gap), end, class_start_arms, 0});
    // Full-length heads need both an uncut arm and full size, unless short heads are off.
    const bool full_head = (length == m.arm && arms.factor == full_size) || !short_heads;
    const units::Length head =
        full_head ? scale_round_up(scale.num, scale.den, 18) : base::saturating_sub(m.arm, m.gap);
    // Strokes are sized by a quarter of the head, truncated: 18 gives 4. For d = (1, 0) the two
    // strokes then end 3 back from the tip and 2 to either side.
    const units::Length q = head / 4;
    const auto back = [&](std::int64_t px, std::int64_t py) {
      return PlanPoint{
          base::saturate_to_i64(static_cast<i128>(end.x) - static_cast<i128>(px) * q / 1000),
          base::saturate_to_i64(static_cast<i128>(end.y) - static_cast<i128>(py) * q / 1000)};
    };
    list.push_back(
        LineItem{end, back(809 * d.x - 588 * d.y, 588 * d.x + 809 * d.y), class_start_arms, 0});
    list.push_back(
        LineItem{end, back(809 * d.x + 588 * d.y, 809 * d.y - 588 * d.x), class_start_arms, 0});
  }
}

PlacedStartMark place_start_mark(PlanPoint start, PlanVector direction0, PlanVector direction1,
                                 DrawScale scale, bool fitted,
                                 std::optional<std::span<const PlanPoint>> ring, DrawList& list) {
  if (!fitted) {
    const MarkSizes m = sizes_at(scale, full_size);
    draw_start_mark(start, direction0, direction1, scale, {true, m.arm, m.arm, full_size}, false,
                    list);
    return {start, full_size};
  }
  const PlanVector diagonal{base::saturating_add(direction0.x, direction1.x),
                            base::saturating_add(direction0.y, direction1.y)};
  const std::int64_t f = size_factor(start, diagonal, scale, list);
  const units::Length arm = sizes_at(scale, f).arm;
  const StartArms first_arms{true, arm, arm, f};
  PlanPoint spot = start_mark_spot(start, direction0, direction1, scale, first_arms, list, ring);
  StartArms arms = fit_start_mark_arms(spot, direction0, direction1, scale, f, list);
  // The spot was searched with full arms; shorter or absent arms need less room, so a different
  // spot may now come first.
  if (!arms.present || arms.arm0 < arm || arms.arm1 < arm) {
    const PlanPoint again = start_mark_spot(start, direction0, direction1, scale, arms, list, ring);
    if (again != spot) {
      const StartArms there = fit_start_mark_arms(again, direction0, direction1, scale, f, list);
      // The new spot was tested only for the arms passed to the search, so they may shrink there
      // but not grow. If either fit had no arms, the mark stays a bare ring.
      if (arms.present && there.present) {
        arms = {true, std::min(arms.arm0, there.arm0), std::min(arms.arm1, there.arm1), f};
      } else {
        arms = {false, 0, 0, f};
      }
      spot = again;
    }
  }
  // Drawing comes last so that the searches above do not read this mark's own lines as obstacles.
  draw_start_mark(spot, direction0, direction1, scale, arms, true, list);
  return {spot, f};
}

}  // namespace figures
}  // namespace plyfold::plan::draw
