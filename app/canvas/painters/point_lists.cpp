/*
 * Answers small questions about points, boxes and rooms with a single pass over the list it is
 * given. Work on the screen maps plan points through the view and measures in float, while
 * comparisons between plan points stay in whole numbers, so their ties are exact. The nearest
 * searches replace their best only on a strictly smaller distance, which is what lets the earlier
 * candidate keep a tie. The filters keep the input order but close the gaps, so positions in their
 * results do not match positions in the input.
 */
#include "app/canvas/painters/point_lists.hpp"

#include <algorithm>
#include <cmath>

#include "app/canvas/painters/canvas_services.hpp"
#include "app/canvas/painters/label_spot_search.hpp"
#include "base/int128.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "plan/draw/basics/box_meets.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

// a.x and a.y are widened before the subtraction, since the difference of two 64-bit coordinates
// may not fit in 64 bits.
base::i128 square_distance(geom::PlanPoint a, geom::PlanPoint b) {
  const base::i128 dx = base::i128{a.x} - b.x;
  const base::i128 dy = base::i128{a.y} - b.y;
  return dx * dx + dy * dy;
}

// Takes the smaller from the larger in unsigned arithmetic, where even the two ends of the signed
// range differ by a value that fits, 2^64 − 1. Signed subtraction would overflow there.
std::uint64_t magnitude(std::int64_t a, std::int64_t b) {
  return a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

}  // namespace

// Both ends are included and 24 steps make a full turn: 0 to 23 gives a whole ring, while 24 would
// land on the first point again. Screen y grows downward, so k = 6 lies below the centre. A last
// below first gives an empty list.
std::vector<ScreenPoint> ring_points(ScreenPoint centre, float radius, int first, int last) {
  std::vector<ScreenPoint> out;
  for (int k = first; k <= last; ++k) {
    const float a = static_cast<float>(k) * 6.2831855f / 24.0f;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

// The centre is at corner + (6, 6). k = 0 gives the left end at corner + (2, 6), k = 6 the top at
// corner + (6, 2) and k = 12 the right end at corner + (10, 6).
std::vector<ScreenPoint> arc_points(ScreenPoint corner, int first, int last) {
  std::vector<ScreenPoint> out;
  for (int k = first; k <= last; ++k) {
    const float a = (static_cast<float>(k) * 15.0f + 180.0f) * 0.017453292f;
    out.push_back({corner.x + 6 + 4 * std::cos(a), corner.y + 6 + 4 * std::sin(a)});
  }
  return out;
}

std::optional<NearPick> nearest_kinded_point_within_reach(std::span<const KindedPoint> items,
                                                          const screen::PanZoom& view,
                                                          const ui::Rect& canvas,
                                                          ScreenPoint pointer) {
  std::optional<NearPick> best;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ScreenPoint at = plan_to_screen(view, canvas, items[i].point);
    const float d = std::hypot(at.x - pointer.x, at.y - pointer.y);
    // The negated test also skips a NaN distance. Kept as the best, a NaN would never be replaced,
    // as every comparison with it is false.
    if (!(d <= pick_reach)) continue;
    if (!best || d < best->distance) best = NearPick{i, items[i].kind, d};
  }
  return best;
}

std::optional<NearPick> nearest_point_within_reach(std::span<const geom::PlanPoint> points,
                                                   const screen::PanZoom& view,
                                                   const ui::Rect& canvas, ScreenPoint pointer) {
  std::vector<KindedPoint> items;
  items.reserve(points.size());
  // One item per point in the same order, so the index in the answer is also the index into
  // `points`.
  for (const geom::PlanPoint& p : points) items.push_back({0, p});
  return nearest_kinded_point_within_reach(items, view, canvas, pointer);
}

// c and e decide which candidates qualify, q decides which one wins. With c = (0, 0), e = 5 and q
// = (10, 0), (6, 0) is nearest q but out of reach at 36 > 25; (3, 4) and (5, 0) both qualify, and
// (5, 0) wins with 25 against 65.
std::optional<std::size_t> nearest_within_radius(std::span<const geom::PlanPoint> candidates,
                                                 geom::PlanPoint c, std::int64_t e,
                                                 geom::PlanPoint q) {
  const base::i128 reach = base::i128{e} * e;
  std::optional<std::size_t> best;
  base::i128 best_d = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (square_distance(candidates[i], c) > reach) continue;
    const base::i128 d = square_distance(candidates[i], q);
    if (!best || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

std::optional<std::pair<geom::PlanPoint, std::uint64_t>> nearest_by_steps(
    std::span<const geom::PlanPoint> points,
    const std::function<bool(const geom::PlanPoint&)>& accept, geom::PlanPoint q) {
  std::optional<std::pair<geom::PlanPoint, std::uint64_t>> best;
  for (const geom::PlanPoint& p : points) {
    if (!accept(p)) continue;
    const std::uint64_t dx = magnitude(p.x, q.x), dy = magnitude(p.y, q.y);
    // The sum held at the top rather than wrapping.
    const std::uint64_t d = dx > UINT64_MAX - dy ? UINT64_MAX : dx + dy;
    // Two sums held at the top compare equal, so the earlier point stays. The answer holds a copy
    // of the point, not a place in the list.
    if (!best || d < best->second) best = std::pair{p, d};
  }
  return best;
}

std::vector<ScreenPoint> by_distance(std::vector<ScreenPoint> points, ScreenPoint reference) {
  // The squared distance sorts in the same order as the distance itself and saves the root.
  const auto d2 = [&](ScreenPoint p) {
    const float dx = p.x - reference.x, dy = p.y - reference.y;
    return dx * dx + dy * dy;
  };
  std::ranges::stable_sort(points, [&](ScreenPoint a, ScreenPoint b) { return d2(a) < d2(b); });
  return points;
}

std::vector<ScreenPoint> points_near(std::span<const ScreenPoint> points, ScreenPoint anchor,
                                     float r) {
  std::vector<ScreenPoint> out;
  for (const ScreenPoint p : points) {
    // With r = 10 the limit is 26, and a point at exactly 26 is kept.
    if (std::hypot(p.x - anchor.x, p.y - anchor.y) <= 2 * r + 6) out.push_back(p);
  }
  return out;
}

std::vector<ui::Rect> boxes_meeting(std::span<const ui::Rect> boxes, const ui::Rect& box) {
  std::vector<ui::Rect> out;
  for (const ui::Rect& b : boxes) {
    if (boxes_meet(b, box)) out.push_back(b);
  }
  return out;
}

std::vector<ui::Rect> segment_boxes(std::span<const plan::PointPair> segments,
                                    const screen::PanZoom& view, const ui::Rect& canvas, float d) {
  std::vector<ui::Rect> out;
  for (const plan::PointPair& s : segments) {
    const ScreenPoint a = plan_to_screen(view, canvas, s.start);
    const ScreenPoint b = plan_to_screen(view, canvas, s.end);
    // A segment may run either way on the screen, so min and max put its edges in order. A level
    // segment has a box of no height until it is grown.
    out.push_back(grown_box(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, d));
  }
  return out;
}

std::vector<std::string> room_names_at(std::span<const plan::RoomRef> positions,
                                       const plan::Plan& plan,
                                       std::optional<plan::RoomRef> leave_out) {
  std::vector<std::string> names;
  for (const plan::RoomRef& ref : positions) {
    // An empty leave_out equals no position, so nothing is skipped then.
    if (ref == leave_out) continue;
    // A position outside the plan is dropped without notice, so there may be fewer names than
    // positions. The group is checked before its rooms are looked at.
    if (ref.group < plan.groups.size() && ref.room < plan.groups[ref.group].rooms.size())
      names.push_back(plan.groups[ref.group].rooms[ref.room].name);
  }
  return names;
}

std::vector<ui::Rect> item_boxes(const CanvasPainter& canvas,
                                 std::span<const plan::draw::PlanDrawItem> items) {
  std::vector<ui::Rect> out;
  for (const plan::draw::PlanDrawItem& item : items) {
    if (const std::optional<ui::Rect> box = item_screen_box(canvas, item)) out.push_back(*box);
  }
  return out;
}

// Items that are not labels get a false flag rather than being skipped, so flags[i] always belongs
// to items[i].
std::vector<bool> labels_under_handles(std::span<const plan::draw::PlanDrawItem> items,
                                       plan::RoomRef room, const plan::draw::HandleBoxes& handles) {
  std::vector<bool> flags;
  flags.reserve(items.size());
  for (const plan::draw::PlanDrawItem& item : items) {
    const auto* label = std::get_if<plan::draw::LabelItem>(&item);
    if (!label) {
      flags.push_back(false);
      continue;
    }
    const std::uint8_t s = label->subject.code;
    const bool any_room = s == plan::draw::subject_mark || s == plan::draw::subject_room_mark ||
                          s == plan::draw::subject_zero_mark ||
                          s == plan::draw::subject_wall_length;
    // The name and square feet count only for the picked room, which the subject's payload gives
    // as group, then room. The codes above count whatever room they belong to.
    const bool own = (s == plan::draw::subject_room_name || s == plan::draw::subject_room_sf) &&
                     label->subject.payload[0] == room.group &&
                     label->subject.payload[1] == room.room;
    flags.push_back(
        (any_room || own) &&
        plan::draw::box_overlaps_handle(
            handles, plan::draw::box_around(label->centre, label->half_width, label->half_height)));
  }
  return flags;
}

std::vector<plan::RoomRef> legend_row_rooms(const plan::Plan& plan,
                                            const std::optional<job::Layout>& layout,
                                            std::size_t n) {
  std::vector<plan::RoomRef> out;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
      const plan::PlanRoom& room = plan.groups[g].rooms[r];
      if (!layout) {
        if (n == 0) out.push_back({g, r});
        continue;
      }
      std::optional<std::size_t> product = job::room_product_index(*layout, room.id);
      // With an empty product list every room falls to row 0, unless it is marked as having no
      // product.
      if (layout->products.empty() && !job::room_says_no_product(layout->rooms, room.id))
        product = 0;
      // An empty product equals no n, so a room without a product is on no row.
      if (product != n) continue;
      const job::RoomLayout* entry = job::find_room_layout(layout->rooms, room.id);
      const bool carpet_off = entry && entry->carpet == false;
      // n is checked against the list before products[n] is read, because row 0 is reached even
      // when there are no products; a room with its carpet off is then left out. With two
      // products, such a room on product 1 counts only if products[1] is a hard surface.
      if (carpet_off && !(n < layout->products.size() && job::is_hard_surface(layout->products[n])))
        continue;
      out.push_back({g, r});
    }
  }
  return out;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
