/*
 * Chooses screen positions for labels and picks out the items that travel with moved rooms. Wall
 * labels go through label_spot_search, which tries its own candidates. For doorways the caller
 * offers one spot at a time: doorway_label_spot_clear builds its box, tests it, then asks
 * leader_line whether a connecting line is needed and tests that as well. Nothing is stored
 * between calls.
 */
#include "app/canvas/painters/label_spot_search.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/figures/room_tags.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

bool boxes_meet(const ui::Rect& a, const ui::Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// A negative m shrinks the box, and nothing stops it turning inside out.
ui::Rect grown_box(const ui::Rect& box, float m) {
  return {box.left - m, box.top - m, box.right + m, box.bottom + m};
}

std::optional<ScreenPoint> label_spot_search(std::span<const ui::Rect> obstacles, float margin,
                                             ScreenPoint t, ScreenPoint v, ScreenPoint n,
                                             ScreenPoint size, const ui::Rect& area) {
  constexpr float fractions[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
  // True when the label fits with its top-left corner at c: inside the area and clear of the grown
  // obstacles.
  const auto taken = [&](ScreenPoint c) {
    const ui::Rect box{c.x, c.y, c.x + size.x, c.y + size.y};
    if (box.left < area.left || box.top < area.top || box.right > area.right ||
        box.bottom > area.bottom)
      return false;
    return std::ranges::none_of(
        obstacles, [&](const ui::Rect& o) { return boxes_meet(grown_box(o, margin), box); });
  };
  for (const float f : fractions) {
    const ScreenPoint base{t.x + f * (v.x - t.x), t.y + f * (v.y - t.y)};
    // For a wall from (0, 0) to (200, 0) with normal (0, 1), the first try is f = 0.5 and d = 34,
    // giving the corner (60, 24).
    const auto at = [&](float d) {
      return ScreenPoint{base.x + d * n.x - 40, base.y + d * n.y - 10};
    };
    for (int i = 0; i < 8; ++i) {
      if (const ScreenPoint c = at(34.0f + 16.0f * static_cast<float>(i)); taken(c)) return c;
    }
    for (int i = 0; i < 6; ++i) {
      // The label's height is added because c is its top corner: in that example, with height 20,
      // d is -54, the corner is at y = -64 and the bottom edge at -44.
      if (const ScreenPoint c = at(-(size.y + 34.0f + 16.0f * static_cast<float>(i))); taken(c))
        return c;
    }
  }
  return std::nullopt;
}

std::optional<std::pair<ScreenPoint, ScreenPoint>> leader_line(
    const ui::Rect& box, const DoorwayOnScreen& doorway, std::span<const ScreenPoint> points) {
  const ScreenPoint a = doorway.anchor;
  // Clamping the anchor into the box gives the box's nearest point; an anchor already inside gives
  // itself, at distance 0.
  const ScreenPoint c{std::max(box.left, std::min(a.x, box.right)),
                      std::max(box.top, std::min(a.y, box.bottom))};
  const bool near = std::hypot(c.x - a.x, c.y - a.y) <= 22;
  const bool clear = box_clear_of_points(box, a, points, PointClearance::past_anchor);
  const float dx = doorway.second.x - doorway.first.x;
  const float dy = doorway.second.y - doorway.first.y;
  const float span = std::hypot(dx, dy);
  // Too short a span has no usable direction, so it counts as alongside and the division by span
  // is skipped.
  bool alongside = span < 1;
  if (!alongside) {
    const ScreenPoint corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}};
    float least = INFINITY, most = -INFINITY;
    for (const ScreenPoint& k : corners) {
      // Distance of the corner along the span, measured from its first end. For a span from (0, 0)
      // to (80, 0), a box from x = 90 to 150 has least 90, beyond 80, so it needs a leader however
      // near it is.
      const float t = ((k.x - doorway.first.x) * dx + (k.y - doorway.first.y) * dy) / span;
      least = std::min(least, t);
      most = std::max(most, t);
    }
    alongside = least <= span && most >= 0;
  }
  if (near && clear && alongside) return std::nullopt;
  return std::pair{c, a};
}

ui::Rect doorway_spot_box(const DoorwayOnScreen& doorway, const DoorwaySpot& spot) {
  // Fraction 0.5 of a step of 40 moves the centre 20 along; base 10 with ring 2 moves it 10 + 8 +
  // 12 = 30 out.
  const float along = spot.fraction * spot.along;
  const float out = spot.base + 8 + 6 * static_cast<float>(spot.ring);
  const ScreenPoint c{doorway.anchor.x + along * spot.u.x + out * doorway.normal.x,
                      doorway.anchor.y + along * spot.u.y + out * doorway.normal.y};
  return {c.x - spot.size.x / 2, c.y - spot.size.y / 2, c.x + spot.size.x / 2,
          c.y + spot.size.y / 2};
}

bool doorway_label_spot_clear(const DoorwayOnScreen& doorway, const DoorwaySpot& spot,
                              std::span<const ScreenPoint> outline,
                              std::span<const ui::Rect> obstacles,
                              std::span<const ScreenPoint> points,
                              std::span<const ui::Rect> leader_obstacles) {
  const ui::Rect box = doorway_spot_box(doorway, spot);
  if (!box_inside_outline(box, outline_tolerance, outline)) return false;
  // Only the obstacle test uses the grown box; the points and the leader are measured from the box
  // itself.
  const ui::Rect grown = grown_box(box, 3);
  if (std::ranges::any_of(obstacles, [&](const ui::Rect& o) { return boxes_meet(o, grown); }))
    return false;
  if (!box_clear_of_points(box, doorway.anchor, points, PointClearance::past_anchor)) return false;
  const auto leader = leader_line(box, doorway, points);
  if (!leader || leader_obstacles.empty()) return true;
  // A leader of 4 points or less counts as clear there.
  return segment_clear_of_boxes(leader->first, leader->second, leader_obstacles);
}

plan::draw::DrawList moving_items(std::span<const plan::draw::PlanDrawItem> items,
                                  const MovedRooms& moved) {
  // A room tag's leader stands before its name in the list and goes with
  // it: the names that go are known first.
  std::vector<bool> goes(items.size());
  // Two passes are needed, since a leader is met before the name that decides whether it goes.
  std::vector<geom::PlanBox> names;
  for (std::size_t i = 0; i < items.size(); ++i) {
    goes[i] = item_goes_with_rooms(moved, items[i]);
    const auto* label = std::get_if<plan::draw::LabelItem>(&items[i]);
    if (goes[i] && label && label->subject.code == plan::draw::subject_room_name) {
      names.push_back(plan::draw::box_around(label->centre, label->half_width, label->half_height));
    }
  }
  plan::draw::DrawList out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool leader = std::ranges::any_of(names, [&](const geom::PlanBox& box) {
      return plan::draw::leader_ends_in_box(items[i], box);
    });
    // One test for both reasons, so an item that meets both is still copied once.
    if (goes[i] || leader) out.push_back(items[i]);
  }
  return out;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
