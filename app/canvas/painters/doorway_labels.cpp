/*
 * Places the Heights labels one after another, each placed box narrowing the space left for the
 * next. The list builder gathers the doorways, puts the unlevel ones first, projects them to the
 * screen and asks the placement for a spot, for some of them twice, with a short and then a long
 * text. The placement tries rings close to the doorway, then a graded grid. Because boxes join the
 * shared occupied list as they are placed, the order of the entries decides who gets the better
 * spot. The memo wraps the whole run and replays both labels and boxes while its key holds.
 */
#include "app/canvas/painters/doorway_labels.hpp"

#include <algorithm>
#include <cmath>

#include "app/canvas/painters/canvas_services.hpp"
#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/painters/free_spots.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "job/checks/lookup.hpp"
#include "plan/model/room.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

bool point_inside(ScreenPoint p, std::span<const ScreenPoint> outline) {
  return box_inside_outline({p.x, p.y, p.x, p.y}, 0, outline);
}

// Whether the segment meets the closed box (slab clipping).
bool segment_meets(ScreenPoint a, ScreenPoint b, const ui::Rect& box) {
  float t0 = 0, t1 = 1;
  const float d[2] = {b.x - a.x, b.y - a.y};
  const float lo[2] = {box.left - a.x, box.top - a.y};
  const float hi[2] = {box.right - a.x, box.bottom - a.y};
  // From (0, 0) to (10, 0) against a box with x from 4 to 6 and y from -1 to 1: x keeps the
  // stretch 0.4 to 0.6, y only checks that 0 lies between -1 and 1, so the two meet.
  for (int k = 0; k < 2; ++k) {
    // Parallel to this pair of sides, and the division below would be by zero; a segment of no
    // length takes this way on both axes and is tested as a point.
    if (d[k] == 0) {
      if (lo[k] > 0 || hi[k] < 0) return false;
      continue;
    }
    float u = lo[k] / d[k], v = hi[k] / d[k];
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return false;
  }
  return true;
}

// Wholly outside: no corner of the box shrunk by 2 inside the room, no
// wall of it across the box grown by 1.
bool wholly_outside(const ui::Rect& box, std::span<const ScreenPoint> outline) {
  const ui::Rect in = grown_box(box, -2);
  for (const ScreenPoint c : {ScreenPoint{in.left, in.top}, ScreenPoint{in.right, in.top},
                              ScreenPoint{in.right, in.bottom}, ScreenPoint{in.left, in.bottom}}) {
    if (point_inside(c, outline)) return false;
  }
  // Corners alone would miss a wall that passes through the box between them, or a room smaller
  // than the box; the edge test catches both.
  const ui::Rect out = grown_box(box, 1);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (segment_meets(outline[i], outline[(i + 1) % outline.size()], out)) return false;
  }
  return true;
}

ui::Rect centred_box(ScreenPoint c, float w, float h) {
  return {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
}

ui::Rect moved_box(const ui::Rect& box, ScreenPoint by) {
  return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}

}  // namespace

DoorwayLabelPlacement place_doorway_label(const DoorwayOnScreen& doorway,
                                          std::span<const ScreenPoint> outline, float w, float h,
                                          bool outside_allowed, std::span<const ui::Rect> boxes,
                                          std::span<const ScreenPoint> points) {
  const ScreenPoint n = doorway.normal;
  const ScreenPoint a = doorway.anchor;
  // The label's depth is measured along the doorway's normal. A 60 × 16 label with normal (0, 1)
  // has depth 16 and half 8; with normal (1, 0) it has depth 60 and half 30.
  const bool across_is_height = std::fabs(n.x) <= std::fabs(n.y);
  const float across = across_is_height ? h : w;
  const float along = across_is_height ? w : h;
  const float half = across / 2;

  // Only what lies near the doorway is tested.
  const float r = std::hypot(w, h) + 171;
  // The reach grows with the label's diagonal: a 60 × 80 label looks 100 + 171 = 271 points each
  // way from the anchor.
  const std::vector<ui::Rect> near_boxes =
      boxes_meeting(boxes, {a.x - r, a.y - r, a.x + r, a.y + r});
  const std::vector<ScreenPoint> near_points = points_near(points, a, r);

  // The rings beside the span's middle.
  const ScreenPoint t{-n.y, n.x};
  // The ring is the outer loop, so a spot nearer the doorway wins over a better centred one
  // farther in; within a ring the middle is tried first.
  for (int ring = 0; ring < 10; ++ring) {
    for (const float f : {0.0f, 0.7f, -0.7f, 1.4f, -1.4f}) {
      const DoorwaySpot spot{t, along, half, ring, f, {w, h}};
      if (doorway_label_spot_clear(doorway, spot, outline, near_boxes, near_points, near_boxes)) {
        return {doorway_spot_box(doorway, spot), 0, true};
      }
    }
  }

  // The grid round the first ring's spot.
  const ui::Rect base = centred_box({a.x + n.x * (half + 8), a.y + n.y * (half + 8)}, w, h);
  std::optional<DoorwayLabelPlacement> best;
  for (const FreeSpot& spot : free_spot_offsets()) {
    const ui::Rect box = moved_box(base, {spot.x, spot.y});
    const ui::Rect grown = grown_box(box, 3);
    // A spot within 3 points of a placed box is dropped outright and never graded, so only a grid
    // blocked everywhere leaves `best` empty.
    if (std::ranges::any_of(near_boxes, [&](const ui::Rect& o) { return boxes_meet(o, grown); }))
      continue;
    const bool inside = box_inside_outline(box, outline_tolerance, outline);
    const bool clear = box_clear_of_points(box, a, near_points, PointClearance::past_anchor);
    // Saves work without changing the result: once a 1 or 2 is held, only an inside and clear spot
    // can still grade lower, so the leader need not be worked out for the rest.
    if (best && best->quality < 3 && !(inside && clear)) continue;
    // A spot that needs no leader counts as having a clear one.
    const auto leader = leader_line(box, doorway, near_points);
    const bool leader_clear =
        !leader || segment_clear_of_boxes(leader->first, leader->second, near_boxes);
    const bool eight = box_clear_of_points(box, a, near_points, PointClearance::fixed);
    std::uint8_t quality = 5;
    if (inside && clear) {
      quality = leader_clear ? 0 : 1;
    } else if (inside) {
      quality = eight ? 3 : 5;
    } else if (outside_allowed && clear && eight && leader_clear && wholly_outside(box, outline)) {
      quality = 2;
    } else {
      quality = eight ? 4 : 5;
    }
    // Strictly lower, so among equals the earliest offset stays; 0 can't be beaten and ends the
    // search.
    if (!best || quality < best->quality) {
      best = DoorwayLabelPlacement{box, quality, inside};
      if (quality == 0) break;
    }
  }
  if (best) return *best;
  return {base, 6, box_inside_outline(base, outline_tolerance, outline)};
}

namespace {

struct HeightsEntry {
  DoorwayLevelEntry level;
  std::size_t group = 0, room = 0, door = 0;
};

ScreenPoint unit_normal(const plan::PlanVector& v) {
  const double x = static_cast<double>(v.x), y = static_cast<double>(v.y);
  const double len = std::hypot(x, y);
  // Written as a negation so that a length that is not a number also gives the zero vector instead
  // of being divided by.
  if (!(len > 0)) return {0, 0};
  return {static_cast<float>(x / len), static_cast<float>(y / len)};
}

TextLayout small_text(const CanvasPainter& canvas, const std::string& text) {
  const ui::TypeStyle& style = canvas.theme.style(ui::StyleName::small);
  TextLayout layout;
  layout.sections.push_back(TextSection{text, style.font.family, style.font.size,
                                        style.letter_spacing, canvas.colors.ink, 0});
  return layout;
}

// Measures with the same layout style for short and long texts; a text of 40 × 12 asks for a box
// of 50 × 16.
ScreenPoint label_size(const CanvasPainter& canvas, const std::string& text) {
  const TextExtent e = canvas.painter.measure(small_text(canvas, text));
  return {e.width + 10, e.height + 4};
}

// The merged room itself is kept; only the rooms it was made from are left out.
bool part_of_merge(const job::Job& job, const plan::PlanRoom& room) {
  return plan::room_kind(room) != plan::RoomKind::merged &&
         job::merge_of_part(job, room.id) != nullptr;
}

}  // namespace

std::vector<HeightsLabel> heights_labels(const CanvasPainter& canvas, const HeightsInput& input,
                                         std::vector<ui::Rect>& occupied) {
  const plan::Plan& plan = input.plan;
  std::vector<HeightsEntry> entries;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const plan::PlanRoom& room = plan.groups[g].rooms[r];
      if (part_of_merge(input.job, room)) continue;
      for (std::size_t d = 0; d < room.doors.size(); ++d) {
        if (!room.doors[d].span) continue;
        const std::optional<screen::OpeningRef> ref = measured_opening_ref(plan.groups, g, r, d);
        if (!ref) continue;
        std::optional<DoorwayLevelEntry> level =
            doorway_level_entry(plan, input.job, *ref, input.unit);
        if (!level) continue;
        entries.push_back({std::move(*level), g, r, d});
      }
    }
  }
  // Those that do not read level come first.
  std::ranges::stable_sort(entries, {}, [](const HeightsEntry& e) { return e.level.level; });

  // Every doorway's middle on the screen: the labels keep off the others.
  std::vector<ScreenPoint> anchors;
  anchors.reserve(entries.size());
  for (const HeightsEntry& e : entries) {
    // The span is known to be there: doors without one never became entries.
    const plan::PointPair& span = *plan.groups[e.group].rooms[e.room].doors[e.door].span;
    const ScreenPoint s = plan_to_screen(canvas, span.start);
    const ScreenPoint f = plan_to_screen(canvas, span.end);
    anchors.push_back({(s.x + f.x) / 2, (s.y + f.y) / 2});
  }

  std::vector<HeightsLabel> out;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const HeightsEntry& e = entries[k];
    const plan::PlanRoom& room = plan.groups[e.group].rooms[e.room];
    const plan::PlanDoor& door = room.doors[e.door];
    std::vector<ScreenPoint> outline;
    outline.reserve(room.outline.size());
    for (const geom::PlanPoint& p : room.outline) outline.push_back(plan_to_screen(canvas, p));
    const DoorwayOnScreen doorway{anchors[k], plan_to_screen(canvas, door.span->start),
                                  plan_to_screen(canvas, door.span->end), unit_normal(door.normal)};
    const std::string& short_text = e.level.text;
    const ScreenPoint short_size = label_size(canvas, short_text);
    // Only a doorway that reads level may have its short label graded 2 outside the room; an
    // unlevel one gets that chance below, with the room's name in the text.
    const DoorwayLabelPlacement short_spot = place_doorway_label(
        doorway, outline, short_size.x, short_size.y, e.level.level, occupied, anchors);
    HeightsLabel label{short_spot.box, short_text, false, e.level.doorway, std::nullopt};
    // For an unlevel doorway this means 3 to 6, that is, no inside and clear spot was found.
    if (!e.level.level && short_spot.quality > 2) {
      const std::string long_text = room.name + ": " + short_text;
      const ScreenPoint long_size = label_size(canvas, long_text);
      const DoorwayLabelPlacement long_spot =
          place_doorway_label(doorway, outline, long_size.x, long_size.y, true, occupied, anchors);
      // A clean outside spot for the long text always wins. Otherwise the long text needs some
      // spot and a short one that is not inside: short 3 inside against long 4 stays short, short
      // 4 against long 5 goes long.
      const bool take_long =
          long_spot.quality == 2 || (long_spot.quality != 6 && !short_spot.inside);
      if (take_long) label = {long_spot.box, long_text, true, e.level.doorway, std::nullopt};
    }
    // Worked out only for the box finally chosen, and against all doorway middles, not just the
    // near ones.
    label.leader = leader_line(label.box, doorway, anchors);
    // Added after both trials, so a rejected trial box never blocks a later label.
    occupied.push_back(label.box);
    out.push_back(std::move(label));
  }
  return out;
}

const std::vector<HeightsLabel>& memo_heights_labels(HeightsLabelMemo& memo,
                                                     const CanvasPainter& canvas,
                                                     const HeightsInput& input, HeightsLabelKey key,
                                                     std::vector<ui::Rect>& occupied) {
  // An empty key differs from any given one, so the first call always places. The key must
  // describe `occupied` as it stands before this call, since it is what vouches for the stored
  // boxes.
  if (memo.key != key) {
    std::vector<ui::Rect> boxes = occupied;
    memo.labels = heights_labels(canvas, input, boxes);
    memo.occupied = std::move(boxes);
    memo.key = std::move(key);
    ++memo.placements;
  }
  // Replaces the caller's list as a whole, which is right on a hit only because the key holds the
  // same starting boxes. The returned reference shows new contents after the next miss.
  occupied = memo.occupied;
  return memo.labels;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
