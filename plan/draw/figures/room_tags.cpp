#include "plan/draw/figures/room_tags.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <variant>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/predicates.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/figures/mark_drawing.hpp"
#include "plan/draw/figures/tag_reach.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

constexpr std::int64_t grid_cell_limit = 4096;
constexpr std::int64_t column_candidates = 8;
constexpr std::int64_t grid_rows = 40;
constexpr std::int64_t grid_half_columns = 16;
constexpr std::int64_t tag_rings = 80;
constexpr std::int64_t tag_ring_step = 8;

template <typename Visit>
void each_room_ring(const PlanRoom& room, Visit&& visit) {
  visit(room.outline);
  for (const Ring& ring : room.closet_outlines) visit(ring);
  for (const Ring& ring : room.closet_openings) visit(ring);
}

i128 cells_covered(const CellRange& r) {
  return (static_cast<i128>(r.last_x) - r.first_x + 1) *
         (static_cast<i128>(r.last_y) - r.first_y + 1);
}

bool point_in_room(const PlanRoom& room, PlanPoint point) {
  bool inside = false;
  each_room_ring(room, [&](const Ring& ring) { inside = inside || point_in_ring(ring, point); });
  return inside;
}

// The room a tag names, or none.
const PlanRoom* tagged_room(const Plan& plan, const LabelItem& label) {
  if (label.subject.code != subject_room_name) return nullptr;
  const std::uint64_t g = label.subject.payload[0];
  const std::uint64_t r = label.subject.payload[1];
  if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return nullptr;
  return &plan.groups[g].rooms[r];
}

// The point of the box nearest p (a box turned inside out gives its min
// corner).
PlanPoint clamped_into(const PlanBox& box, PlanPoint p) {
  return {std::max(box.min_x, std::min(p.x, box.max_x)),
          std::max(box.min_y, std::min(p.y, box.max_y))};
}

// Whether the segment a-b, whose bounds are `line`, meets the box: the
// spans first, as most boxes lie off the line's own.
bool segment_meets_text(const PlanBox& box, const PlanBox& line, PlanPoint a, PlanPoint b) {
  return std::max(box.min_x, box.max_x) >= line.min_x &&
         std::min(box.min_x, box.max_x) <= line.max_x &&
         std::max(box.min_y, box.max_y) >= line.min_y &&
         std::min(box.min_y, box.max_y) <= line.max_y && segment_meets_box(box, a, b);
}

PlanBox segment_bounds(PlanPoint a, PlanPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The cells over every box (each taken upright); none for no boxes.
CellRange cells_over(std::span<const PlanBox> boxes, units::Length cell) {
  if (boxes.empty()) return {0, 0, -1, -1};
  const auto upright = [](const PlanBox& b) {
    return segment_bounds({b.min_x, b.min_y}, {b.max_x, b.max_y});
  };
  PlanBox all = upright(boxes[0]);
  for (const PlanBox& b : boxes) all = merge_boxes(all, upright(b));
  return cell_range(all, cell);
}

// Whether a product of two such differences stays well inside 128 bits.
bool small(i128 v) { return v > -(static_cast<i128>(1) << 62) && v < (static_cast<i128>(1) << 62); }

// Whether the segment a-b meets the edge p-q anywhere but at a.
bool meets_edge_past_start(PlanPoint a, PlanPoint b, PlanPoint p, PlanPoint q) {
  if (!geom::segments_intersect(a, b, p, q)) return false;
  if (!geom::point_on_segment(p, q, a)) return true;
  // With a on the edge, the two share a second point only along its line.
  if (a == b || geom::turn_sign(p, q, b) != 0) return false;
  const auto ahead = [&](PlanPoint e) {
    const i128 along = (static_cast<i128>(b.x) - a.x) * (static_cast<i128>(e.x) - a.x) +
                       (static_cast<i128>(b.y) - a.y) * (static_cast<i128>(e.y) - a.y);
    return e != a && along > 0;
  };
  return ahead(p) || ahead(q);
}

// Whether the segment a-b runs over the room's floor: it meets the floor
// anywhere, edges counted (a leader along a wall's face or through its
// corner reads as that room's too); for the tag's own room, whose floor
// edge the leader starts on, anywhere past its start a. `bounds` holds
// every floor ring: a segment that misses it meets none.
bool segment_runs_over_floor(const PlanRoom& room, const PlanBox& bounds, PlanPoint a, PlanPoint b,
                             bool own) {
  if (!segment_meets_box(bounds, a, b)) return false;
  bool over = false;
  const auto edges = [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size() && !over; ++i) {
      const PlanPoint p = ring[i];
      const PlanPoint q = ring[geom::next_corner(i, ring.size())];
      over = own ? meets_edge_past_start(a, b, p, q) : geom::segments_intersect(a, b, p, q);
    }
  };
  each_room_ring(room, edges);
  for (const Ring& hole : room.holes) edges(hole);
  if (over) return true;
  // Touching no edge, the segment lies wholly on the floor or wholly off
  // it: one end tells which (the far one, for the own room's leader), and
  // one off the bounds lies on no floor.
  const PlanPoint end = own ? b : a;
  return end.x >= bounds.min_x && end.x <= bounds.max_x && end.y >= bounds.min_y &&
         end.y <= bounds.max_y && room_floor_holds_point(room, end);
}

// The starts a leader may take on the room's floor edges: each corner, and
// on each edge the middle of every piece between the corner coordinates
// given, so that each way between two rooms' corners is tried once.
std::vector<PlanPoint> leader_starts(const PlanRoom& room, std::span<const units::Length> xs,
                                     std::span<const units::Length> ys) {
  std::vector<PlanPoint> starts;
  each_room_ring(room, [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Segment edge{ring[i], ring[geom::next_corner(i, ring.size())]};
      // The edge is walked along its longer axis; a corner's other
      // coordinate is carried over to that axis along the edge.
      const i128 dx = static_cast<i128>(edge.b.x) - edge.a.x;
      const i128 dy = static_cast<i128>(edge.b.y) - edge.a.y;
      const bool by_x = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
      const i128 a0 = by_x ? edge.a.x : edge.a.y;
      const i128 b0 = by_x ? edge.b.x : edge.b.y;
      const i128 a1 = by_x ? edge.a.y : edge.a.x;
      const i128 b1 = by_x ? edge.b.y : edge.b.x;
      std::vector<i128> cuts{a0, b0};
      const auto cut = [&](i128 v) {
        if (v > std::min(a0, b0) && v < std::max(a0, b0)) cuts.push_back(v);
      };
      for (const units::Length v : by_x ? xs : ys) cut(v);
      if (a1 != b1 && small(b0 - a0)) {
        for (const units::Length v : by_x ? ys : xs) {
          if (small(v - a1)) cut(a0 + (v - a1) * (b0 - a0) / (b1 - a1));
        }
      }
      std::sort(cuts.begin(), cuts.end());
      cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
      starts.push_back(edge.a);
      for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const i128 along = (cuts[k] + cuts[k + 1]) / 2;
        const i128 across = a0 == b0 || !small(b1 - a1) || !small(along - a0)
                                ? a1
                                : a1 + (along - a0) * (b1 - a1) / (b0 - a0);
        const PlanPoint aim =
            by_x ? PlanPoint{base::saturate_to_i64(along), base::saturate_to_i64(across)}
                 : PlanPoint{base::saturate_to_i64(across), base::saturate_to_i64(along)};
        starts.push_back(nearest_point_on_segment(edge, aim));
      }
    }
  });
  return starts;
}

// An edge of a room's floor rings, with its span when it runs along an
// axis and lies near enough the origin for 64-bit distances.
struct FloorEdge {
  enum class Along : std::uint8_t { x, y, slant };
  PlanPoint a;
  PlanPoint b;
  Along along = Along::slant;
  units::Length lo = 0;
  units::Length hi = 0;
};

// The edges of the room's floor rings in ring order.
std::vector<FloorEdge> floor_edges(const PlanRoom& room) {
  std::vector<FloorEdge> edges;
  each_room_ring(room, [&](const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      FloorEdge e{ring[i], ring[geom::next_corner(i, ring.size())]};
      if (plan_sized(e.a) && plan_sized(e.b)) {
        if (e.a.y == e.b.y) {
          e.along = FloorEdge::Along::x;
          e.lo = std::min(e.a.x, e.b.x);
          e.hi = std::max(e.a.x, e.b.x);
        } else if (e.a.x == e.b.x) {
          e.along = FloorEdge::Along::y;
          e.lo = std::min(e.a.y, e.b.y);
          e.hi = std::max(e.a.y, e.b.y);
        }
      }
      edges.push_back(e);
    }
  });
  return edges;
}

// Where a tag stands and its size: all a leader's search reads of it.
struct TagBox {
  PlanPoint centre;
  units::Length half_width = 0;
  units::Length half_height = 0;
};

// The leaders of a tag off its room from the floor edge points nearest its
// centre and nearest points along its middle lines, in that order; none
// when the tag stands beside the room (within the wall thickness, its
// clearance and 11 drawing units of its floor straight across, along x or
// along y) or the room has no edge. `far` says the tag is known to stand
// well past that reach.
using AimedLeaders = std::array<LineItem, 7>;
std::optional<AimedLeaders> aimed_leaders(const Plan& plan, const PlanRoom& room,
                                          const PlanBox& own_bounds,
                                          std::span<const FloorEdge> edges, const TagBox& label,
                                          DrawScale scale, bool far) {
  const PlanBox box = box_around(label.centre, label.half_width, label.half_height);
  const RingChain floor = room_floor_chain(room);
  // A tag keeps its clearance (the smaller half size) off the walls, so
  // the nearest it can come is the wall and that clearance away.
  const units::Length clearance =
      std::max<units::Length>(0, std::min(label.half_width, label.half_height));
  const units::Length reach =
      base::saturating_add(base::saturating_add(plan.wall_thickness, clearance),
                           scale_round_up(scale.num, scale.den, 11));
  // Beside the room is straight across from its floor: the box moved that
  // far along one axis meets it. A tag off a corner of the floor stands
  // apart from the room, above the space round the corner, and keeps its
  // leader however near the corner it is.
  const auto meets_floor = [&](const PlanBox& strip) {
    const std::array<PlanPoint, 5> points{
        label.centre, PlanPoint{strip.min_x, strip.min_y}, PlanPoint{strip.max_x, strip.min_y},
        PlanPoint{strip.max_x, strip.max_y}, PlanPoint{strip.min_x, strip.max_y}};
    // A box off the floor's bounds holds no ring's point and meets no edge.
    return boxes_meet(strip, own_bounds) &&
           (any_point_in_rings(points, floor) || rings_meet_box(floor, strip));
  };
  const PlanBox across_x{base::saturating_sub(box.min_x, reach), box.min_y,
                         base::saturating_add(box.max_x, reach), box.max_y};
  const PlanBox across_y{box.min_x, base::saturating_sub(box.min_y, reach), box.max_x,
                         base::saturating_add(box.max_y, reach)};
  // A far tag stands past its window, which holds that reach round the
  // room.
  if (!far && (meets_floor(across_x) || meets_floor(across_y))) return std::nullopt;
  // The floor edge point nearest a point of the tag: the way from there to
  // the room crosses none of the room's own edges before it.
  const auto floor_point = [&](PlanPoint aim) {
    std::optional<PlanPoint> on_floor;
    base::u128 nearest = 0;
    const bool aim_small = plan_sized(aim);
    for (const FloorEdge& edge : edges) {
      PlanPoint p;
      base::u128 d = 0;
      if (aim_small && edge.along != FloorEdge::Along::slant) {
        // Along an axis the nearest point is the aim's coordinate held to
        // the edge's span: what nearest_point_on_segment comes to.
        p = edge.along == FloorEdge::Along::x
                ? PlanPoint{std::clamp(aim.x, edge.lo, edge.hi), edge.a.y}
                : PlanPoint{edge.a.x, std::clamp(aim.y, edge.lo, edge.hi)};
        const std::int64_t dx = aim.x - p.x;
        const std::int64_t dy = aim.y - p.y;
        d = static_cast<base::u128>(dx * dx + dy * dy);
      } else {
        // An edge whose bounds lie no nearer than the nearest point yet
        // found can't be nearer (a tie keeps the first).
        if (on_floor) {
          const PlanPoint near = clamped_into(segment_bounds(edge.a, edge.b), aim);
          if (squared_length(held_difference(aim, near)) >= nearest) continue;
        }
        p = nearest_point_on_segment({edge.a, edge.b}, aim);
        d = squared_length(held_difference(aim, p));
      }
      if (!on_floor || d < nearest) {
        on_floor = p;
        nearest = d;
      }
    }
    return on_floor;
  };
  const units::Length quarter_x =
      static_cast<units::Length>((static_cast<i128>(box.max_x) - box.min_x) / 4);
  const std::array<PlanPoint, 7> aims{
      label.centre,
      PlanPoint{box.min_x, label.centre.y},
      PlanPoint{base::saturating_add(box.min_x, quarter_x), label.centre.y},
      PlanPoint{base::saturating_sub(box.max_x, quarter_x), label.centre.y},
      PlanPoint{box.max_x, label.centre.y},
      PlanPoint{label.centre.x, box.min_y},
      PlanPoint{label.centre.x, box.max_y}};
  AimedLeaders out;
  for (std::size_t i = 0; i < aims.size(); ++i) {
    const std::optional<PlanPoint> on_floor = floor_point(aims[i]);
    if (!on_floor) return std::nullopt;
    out[i] =
        LineItem{*on_floor, clamped_into(box, *on_floor), class_mark_leader, shade_room_tag_leader};
  }
  return out;
}

// A tag's leader at one spot, and whether it is clean: it runs over no
// other room's floor and across no text.
struct LeaderChoice {
  std::optional<LineItem> line;
  bool clean = true;
};

// The leaders of one room's tag, tried against the plan's rooms (all but
// those the room lies over or under: a flight drawn over a hall can but
// run over the hall, and that is what ties the name to the flight) and
// against the texts drawn before the tag.
class TagLeaders {
 public:
  TagLeaders(const Plan& plan, const TagRoomIndex& rooms, const TagBoxIndex& texts,
             const PlanRoom& own, DrawScale scale)
      : plan_(plan), rooms_(rooms), texts_(texts), own_(own), scale_(scale) {
    own_bounds_ = bounds_of_room_rings(own);
    if (!own_bounds_) return;
    edges_ = floor_edges(own);
    const PlanPoint own_inside = outline_interior_point(own.outline);
    rooms.any_near(*own_bounds_, [&](const TagRoomIndex::Entry& e) {
      if (e.room != &own && boxes_overlap(e.bounds, *own_bounds_) &&
          std::ranges::find(passed_, e.room) == passed_.end() &&
          (room_floor_holds_point(*e.room, own_inside) ||
           room_floor_holds_point(own, outline_interior_point(e.room->outline)))) {
        passed_.push_back(e.room);
      }
      return false;
    });
  }

  // With `aimed_only`, whether one of the aimed leaders is clean stands
  // for the rest. The leader of the tag as it stands: none beside its room; else the
  // shortest aimed leader that crosses no text, else the first aimed one
  // (the leader of old), kept when it runs over no floor and crosses no
  // text; else the shortest clean one of the aimed ones and those from the
  // starts along the room's edges; else the leader of old, not clean.
  LeaderChoice at(const TagBox& label, bool aimed_only = false,
                  const TagReach* far = nullptr) const {
    if (!own_bounds_) return {};  // a room without corners has no edge to lead from
    const std::optional<AimedLeaders> aimed =
        aimed_leaders(plan_, own_, *own_bounds_, edges_, label, scale_, far != nullptr);
    if (!aimed) return {};
    if (aimed_only) return {aimed->front(), any_aimed_clean(*aimed, far)};
    std::optional<LineItem> best;
    base::u128 best_length = 0;
    // The texts near the aimed leaders, gathered once for all seven.
    PlanBox region{aimed->front().a.x, aimed->front().a.y, aimed->front().a.x, aimed->front().a.y};
    for (const LineItem& leader : *aimed) {
      for (const PlanPoint p : {leader.a, leader.b}) {
        region = PlanBox{std::min(region.min_x, p.x), std::min(region.min_y, p.y),
                         std::max(region.max_x, p.x), std::max(region.max_y, p.y)};
      }
    }
    const std::vector<PlanBox> near_texts = texts_.boxes_meeting(region);
    // Aims off a corner of the room share one leader: each is asked once.
    std::array<std::size_t, std::tuple_size_v<AimedLeaders>> first_same{};
    std::array<bool, std::tuple_size_v<AimedLeaders>> crossing{};
    for (std::size_t i = 0; i < aimed->size(); ++i) {
      const LineItem& leader = (*aimed)[i];
      first_same[i] = i;
      for (std::size_t j = 0; j < i && first_same[i] == i; ++j) {
        if ((*aimed)[j].a == leader.a && (*aimed)[j].b == leader.b) first_same[i] = j;
      }
      crossing[i] = first_same[i] < i ? crossing[first_same[i]]
                                      : std::ranges::any_of(near_texts, [&](const PlanBox& text) {
                                          return segment_meets_box(text, leader.a, leader.b);
                                        });
      const base::u128 length = squared_length(held_difference(leader.a, leader.b));
      if ((!best || length < best_length) && !crossing[i]) {
        best = leader;
        best_length = length;
      }
    }
    const LineItem chosen = best ? *best : aimed->front();
    if (best && !over_floor(chosen)) return {chosen, true};
    const PlanBox box = box_around(label.centre, label.half_width, label.half_height);
    std::optional<LineItem> clear;
    base::u128 clear_length = 0;
    const auto consider = [&](const LineItem& leader) {
      const base::u128 length = squared_length(held_difference(leader.a, leader.b));
      if (clear && length >= clear_length) return;
      if (far && !far->may_lead(leader.a, leader.b)) return;
      if (over_floor(leader) || crosses_text(leader)) return;
      clear = leader;
      clear_length = length;
    };
    for (const LineItem& leader : *aimed) consider(leader);
    for (const PlanPoint start : starts(merge_boxes(own_bounds_.value_or(box), box))) {
      consider(LineItem{start, clamped_into(box, start), class_mark_leader, shade_room_tag_leader});
    }
    if (clear) return {clear, true};
    return {chosen, false};
  }

  // The room's bounds grown by `margin`: the window `reach` takes its
  // obstacles from.
  PlanBox reach_window(units::Length margin) const {
    const PlanBox b = own_bounds_.value_or(PlanBox{});
    return {base::saturating_sub(b.min_x, margin), base::saturating_sub(b.min_y, margin),
            base::saturating_add(b.max_x, margin), base::saturating_add(b.max_y, margin)};
  }

  // Where a clean aimed leader of this room's tag may reach a tag, with
  // the obstacles within `margin` of the room's bounds, the ways out drawn
  // as far as `extent`.
  TagReach reach(units::Length margin, const PlanBox& extent) const {
    if (!own_bounds_) return {};
    const PlanBox window = reach_window(margin);
    // The grid lists a room once for each cell it shares with the window:
    // each is taken at its first listing, in the grid's order.
    std::vector<std::uint8_t> seen(rooms_.size(), 0);
    std::optional<std::vector<PlanBox>> own_boxes;
    std::vector<PlanBox> floors;
    rooms_.any_near(window, [&](const TagRoomIndex::Entry& e) {
      if (seen[e.index] != 0) return false;
      seen[e.index] = 1;
      if (e.room == &own_) {
        own_boxes = rooms_.floor_boxes_of(e);
      } else if (!passed(e.room) && boxes_meet(e.bounds, window)) {
        if (const auto& boxes = rooms_.floor_boxes_of(e)) {
          floors.insert(floors.end(), boxes->begin(), boxes->end());
        }
      }
      return false;
    });
    if (!own_boxes) return {};
    std::vector<geom::Ring> rings;
    each_room_ring(own_, [&](const Ring& ring) { rings.push_back(ring); });
    const std::vector<PlanBox> texts = texts_.boxes_meeting(window);
    return leader_reach(rings, *own_boxes, window, merge_boxes(extent, window),
                        LeaderStops{floors, texts});
  }

 private:
  bool passed(const PlanRoom* room) const {
    return std::ranges::find(passed_, room) != passed_.end();
  }

  bool crosses_text(const LineItem& leader) const {
    return texts_.meets_segment(leader.a, leader.b);
  }

  // Whether one of the aimed leaders runs over no floor and crosses no
  // text. Most spots past the first clear one have none, each leader
  // stopped by a room or a text that stopped the last ones: the rooms and
  // the texts last found are asked first, and the floors before the texts,
  // whose walk along the line costs the most.
  // With `far`, the tag stands past its window, and a leader its corner or
  // edge has no way out along is passed over unasked.
  bool any_aimed_clean(const AimedLeaders& aimed, const TagReach* far) const {
    for (std::size_t i = 0; i < aimed.size(); ++i) {
      const LineItem& leader = aimed[i];
      bool same = false;
      for (std::size_t j = 0; j < i && !same; ++j) {
        same = aimed[j].a == leader.a && aimed[j].b == leader.b;
      }
      if (same || (far && !far->may_lead(leader.a, leader.b))) continue;
      if (over_floor(leader) || crosses_recent_text(leader)) continue;
      const std::optional<std::size_t> text = texts_.box_meeting_segment(leader.a, leader.b);
      if (!text) return true;
      remember_text(texts_.box(*text));
    }
    return false;
  }

  bool crosses_recent_text(const LineItem& leader) const {
    const PlanBox line = segment_bounds(leader.a, leader.b);
    for (std::size_t i = 0; i < recent_texts_.size(); ++i) {
      if (segment_meets_text(recent_texts_[i], line, leader.a, leader.b)) {
        std::rotate(recent_texts_.begin(), recent_texts_.begin() + static_cast<std::ptrdiff_t>(i),
                    recent_texts_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return true;
      }
    }
    return false;
  }

  void remember_text(const PlanBox& box) const {
    if (recent_texts_.size() < recent_limit) {
      recent_texts_.push_back(box);
    } else {
      recent_texts_.back() = box;
    }
    std::rotate(recent_texts_.begin(), recent_texts_.end() - 1, recent_texts_.end());
  }

  // The rooms found under the last leaders are asked first: leaders to
  // neighbouring spots mostly run over the same room, and one found ends
  // the question before the full walk over the rooms near the line.
  bool over_floor(const LineItem& leader) const {
    const PlanPoint a = leader.a;
    const PlanPoint b = leader.b;
    const PlanBox line = segment_bounds(a, b);
    const auto over = [&](const TagRoomIndex::Entry& e) {
      if (!boxes_meet(e.bounds, line)) return false;
      if (e.room == &own_) return segment_runs_over_floor(*e.room, e.bounds, a, b, true);
      // Another room's floor cut into boxes is met where one of them is.
      if (const auto& boxes = rooms_.floor_boxes_of(e)) {
        return std::ranges::any_of(
            *boxes, [&](const PlanBox& box) { return segment_meets_box(box, a, b); });
      }
      return segment_runs_over_floor(*e.room, e.bounds, a, b, false);
    };
    for (std::size_t i = 0; i < recent_.size(); ++i) {
      if (over(recent_[i])) {
        std::rotate(recent_.begin(), recent_.begin() + static_cast<std::ptrdiff_t>(i),
                    recent_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return true;
      }
    }
    return rooms_.any_near(line, [&](const TagRoomIndex::Entry& e) {
      if (passed(e.room) || is_recent(e.room) || !over(e)) return false;
      if (recent_.size() < recent_limit) {
        recent_.push_back(e);
      } else {
        recent_.back() = e;
      }
      std::rotate(recent_.begin(), recent_.end() - 1, recent_.end());
      return true;
    });
  }

  bool is_recent(const PlanRoom* room) const {
    return std::ranges::any_of(recent_,
                               [&](const TagRoomIndex::Entry& e) { return e.room == room; });
  }

  // The starts on the room's edges, cut at the corner coordinates of the
  // rooms whose bounds meet the region (the room's own among them); kept
  // while the spots tried one after another meet the same rooms.
  std::span<const PlanPoint> starts(const PlanBox& region) const {
    std::vector<const PlanRoom*> near;
    rooms_.any_near(region, [&](const TagRoomIndex::Entry& e) {
      if (!passed(e.room) && boxes_meet(e.bounds, region)) near.push_back(e.room);
      return false;
    });
    std::ranges::sort(near);
    near.erase(std::unique(near.begin(), near.end()), near.end());
    if (starts_ && near == starts_for_) return *starts_;
    std::vector<units::Length> xs;
    std::vector<units::Length> ys;
    for (const PlanRoom* room : near) {
      each_room_ring(*room, [&](const Ring& ring) {
        for (const PlanPoint& p : ring) {
          xs.push_back(p.x);
          ys.push_back(p.y);
        }
      });
    }
    starts_ = leader_starts(own_, xs, ys);
    starts_for_ = std::move(near);
    return *starts_;
  }

  const Plan& plan_;
  const TagRoomIndex& rooms_;
  const TagBoxIndex& texts_;
  const PlanRoom& own_;
  DrawScale scale_;
  std::optional<PlanBox> own_bounds_;
  std::vector<FloorEdge> edges_;
  std::vector<const PlanRoom*> passed_;
  mutable std::optional<std::vector<PlanPoint>> starts_;
  mutable std::vector<const PlanRoom*> starts_for_;
  // The rooms last found under a leader, latest first.
  static constexpr std::size_t recent_limit = 4;
  mutable std::vector<TagRoomIndex::Entry> recent_;
  // The texts last found across an aimed leader, latest first.
  mutable std::vector<PlanBox> recent_texts_;
};

// Along each ring direction, the moves out from the rings' centre at which
// a tag's box may meet the reach's window or one of its ways: a spot whose
// box meets neither is ruled out by the reach, as long as that box lies
// inside the extent the ways were drawn over. Each stretch is a unit wider
// each side for the spots' cut coordinates, so it only ever holds more.
struct RingMoves {
  struct Stretch {
    std::int64_t lo = 0;
    std::int64_t hi = 0;
  };
  // Direction i's stretches are stretches[first[i]] up to stretches[first[i + 1]],
  // apart and in order: the window's and the ways' mostly overlap, merged
  // they are one or two.
  std::vector<Stretch> stretches;
  std::array<std::size_t, ring_directions + 1> first{};
  // The largest radius a ring may have and still hold a spot in a stretch.
  i128 last_radius = -1;

  bool holds(std::size_t direction, i128 move) const {
    for (std::size_t j = first[direction]; j < first[direction + 1]; ++j) {
      if (move <= stretches[j].hi) return move >= stretches[j].lo;
    }
    return false;
  }
};

// Only for a plan-sized centre, reach window and ways, and half sizes:
// every sum and product below then stays well inside 64 bits.
RingMoves ring_moves(const TagReach& reach, PlanPoint centre, units::Length hw, units::Length hh,
                     const std::array<i128, ring_directions>& reaches) {
  RingMoves out;
  out.stretches.reserve(ring_directions * (reach.ways.size() + 1));
  // The moves m with lo <= m d / 1024 <= hi along one axis.
  const auto along = [](std::int64_t lo, std::int64_t hi,
                        std::int64_t dv) -> std::optional<RingMoves::Stretch> {
    if (dv == 0) {
      if (lo > 0 || hi < 0) return std::nullopt;
      return RingMoves::Stretch{0, std::numeric_limits<std::int64_t>::max()};
    }
    if (dv > 0) {
      return RingMoves::Stretch{base::div_floor(lo * 1024, dv), base::div_ceil(hi * 1024, dv)};
    }
    return RingMoves::Stretch{base::div_floor(hi * 1024, dv), base::div_ceil(lo * 1024, dv)};
  };
  const auto add = [&](std::size_t i, const PlanBox& b) {
    const PlanVector d = ring_direction_vectors()[i];
    const auto x = along(b.min_x - hw - 1 - centre.x, b.max_x + hw + 1 - centre.x, d.x);
    const auto y = along(b.min_y - hh - 1 - centre.y, b.max_y + hh + 1 - centre.y, d.y);
    if (!x || !y) return;
    const std::int64_t lo = std::max({x->lo, y->lo, std::int64_t{0}});
    const std::int64_t hi = std::min(x->hi, y->hi);
    if (lo > hi) return;
    out.stretches.push_back({lo, hi});
    out.last_radius = std::max(out.last_radius, i128{hi} - reaches[i]);
  };
  for (std::size_t i = 0; i < ring_directions; ++i) {
    const std::size_t start = out.stretches.size();
    out.first[i] = start;
    add(i, reach.near);
    for (const TagReach::Way& w : reach.ways) add(i, w.box);
    const auto from = out.stretches.begin() + static_cast<std::ptrdiff_t>(start);
    if (from == out.stretches.end()) continue;
    std::sort(from, out.stretches.end(),
              [](const RingMoves::Stretch& a, const RingMoves::Stretch& b) { return a.lo < b.lo; });
    auto kept = from;
    for (auto it = from + 1; it != out.stretches.end(); ++it) {
      if (it->lo <= kept->hi) {
        kept->hi = std::max(kept->hi, it->hi);
      } else {
        *++kept = *it;
      }
    }
    out.stretches.erase(kept + 1, out.stretches.end());
  }
  out.first[ring_directions] = out.stretches.size();
  return out;
}

}  // namespace

std::optional<PlanBox> bounds_of_room_rings(const PlanRoom& room) {
  std::optional<PlanBox> box;
  each_room_ring(room, [&](const Ring& ring) {
    for (const PlanPoint& p : ring) {
      if (!box) {
        box = PlanBox{p.x, p.y, p.x, p.y};
      } else {
        box = PlanBox{std::min(box->min_x, p.x), std::min(box->min_y, p.y),
                      std::max(box->max_x, p.x), std::max(box->max_y, p.y)};
      }
    }
  });
  return box;
}

std::vector<PlanBox> draw_item_boxes(std::span<const PlanDrawItem> items) {
  std::vector<PlanBox> boxes;
  for (const PlanDrawItem& item : items) {
    if (const auto* label = std::get_if<LabelItem>(&item)) {
      boxes.push_back(box_around(label->centre, label->half_width, label->half_height));
    } else if (const auto* ring = std::get_if<RingItem>(&item)) {
      boxes.push_back(box_around(ring->centre, ring->radius, ring->radius));
    }
  }
  return boxes;
}

std::vector<Segment> tag_wall_segments(const Plan& plan, std::span<const PlanDrawItem> items) {
  std::vector<Segment> segments;
  for (const PlanDrawItem& item : items) {
    const auto* line = std::get_if<LineItem>(&item);
    if (line && line->draw_class != class_paper_line) segments.push_back({line->a, line->b});
  }
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      each_room_ring(room, [&](const Ring& ring) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
          segments.push_back({ring[i], ring[geom::next_corner(i, ring.size())]});
        }
      });
    }
  }
  return segments;
}

bool point_in_any_room(const Plan& plan, PlanPoint point) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (point_in_room(room, point)) return true;
    }
  }
  return false;
}

std::optional<LineItem> room_tag_leader(const Plan& plan, const PlanDrawItem& tag, DrawScale scale,
                                        std::span<const PlanBox> labels) {
  const auto* label = std::get_if<LabelItem>(&tag);
  const PlanRoom* room = label ? tagged_room(plan, *label) : nullptr;
  if (!room) return std::nullopt;
  TagBoxIndex texts;
  texts.reset({labels.begin(), labels.end()},
              base::saturating_mul(2, std::max(label->half_width, label->half_height)));
  const TagRoomIndex rooms(plan);
  return TagLeaders(plan, rooms, texts, *room, scale)
      .at({label->centre, label->half_width, label->half_height})
      .line;
}

bool leader_ends_in_box(const PlanDrawItem& item, const PlanBox& box) {
  if (!is_room_tag_leader(item)) return false;
  const PlanPoint end = std::get<LineItem>(item).b;
  return end.x >= box.min_x && end.x <= box.max_x && end.y >= box.min_y && end.y <= box.max_y;
}

bool TagSegmentIndex::meets(const PlanBox& box) const { return meeting(box).has_value(); }

std::optional<std::size_t> TagSegmentIndex::meeting(const PlanBox& box) const {
  const CellRange range = cell_range(box, cell);
  const auto hit = [&](std::size_t i) {
    return i < grid.segments.size() &&
           segment_meets_box(box, grid.segments[i].a, grid.segments[i].b);
  };
  if (cells_covered(range) > grid_cell_limit) {
    for (std::size_t i = 0; i < grid.segments.size(); ++i) {
      if (hit(i)) return i;
    }
    return std::nullopt;
  }
  if (const auto l = std::find_if(long_segments.begin(), long_segments.end(), hit);
      l != long_segments.end()) {
    return *l;
  }
  for (std::int64_t y = range.first_y; y <= range.last_y; ++y) {
    for (std::int64_t x = range.first_x; x <= range.last_x; ++x) {
      const std::vector<std::size_t>* found =
          grid.cells.empty() ? nullptr : grid.cells.find({x, y});
      if (found == nullptr) continue;
      if (const auto f = std::find_if(found->begin(), found->end(), hit); f != found->end()) {
        return *f;
      }
    }
  }
  return std::nullopt;
}

void TagSegmentIndex::add(const Segment& s) {
  const std::size_t i = grid.segments.size();
  grid.segments.push_back(s);
  const CellRange range = cell_range(segment_bounds(s.a, s.b), cell);
  if (cells_covered(range) > grid_cell_limit) {
    long_segments.push_back(i);
    return;
  }
  for (std::int64_t y = range.first_y; y <= range.last_y; ++y) {
    for (std::int64_t x = range.first_x; x <= range.last_x; ++x) grid.cells[{x, y}].push_back(i);
  }
}

TagSegmentIndex index_tag_segments(std::vector<Segment> segments, units::Length cell) {
  TagSegmentIndex index;
  index.cell = std::max<units::Length>(cell, 1);
  // The cells the segments stand in are read from an array.
  std::vector<PlanBox> extents;
  extents.reserve(segments.size());
  for (const Segment& s : segments) extents.push_back(segment_bounds(s.a, s.b));
  index.grid.cells = CellLists(cells_over(extents, index.cell));
  index.grid.segments.reserve(segments.size());
  for (const Segment& s : segments) index.add(s);
  return index;
}

void TagBoxIndex::reset(std::vector<PlanBox> boxes, units::Length cell) {
  cell_ = std::max<units::Length>(cell, 1);
  boxes_.clear();
  cells_ = CellLists(cells_over(boxes, cell_));
  wide_.clear();
  for (const PlanBox& box : boxes) add(box);
}

void TagBoxIndex::add(const PlanBox& box) {
  const std::size_t i = boxes_.size();
  boxes_.push_back(box);
  const CellRange range = cell_range(box, cell_);
  if (cells_covered(range) > grid_cell_limit) {
    wide_.push_back(i);
    return;
  }
  for (std::int64_t y = range.first_y; y <= range.last_y; ++y) {
    for (std::int64_t x = range.first_x; x <= range.last_x; ++x) cells_[{x, y}].push_back(i);
  }
}

bool TagBoxIndex::overlaps(const PlanBox& query) const { return overlapping(query).has_value(); }

std::optional<std::size_t> TagBoxIndex::overlapping(const PlanBox& query) const {
  const auto hit = [&](std::size_t i) { return boxes_overlap(boxes_[i], query); };
  const CellRange range = cell_range(query, cell_);
  if (cells_covered(range) > grid_cell_limit) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (hit(i)) return i;
    }
    return std::nullopt;
  }
  if (const auto w = std::find_if(wide_.begin(), wide_.end(), hit); w != wide_.end()) return *w;
  for (std::int64_t y = range.first_y; y <= range.last_y; ++y) {
    for (std::int64_t x = range.first_x; x <= range.last_x; ++x) {
      const std::vector<std::size_t>* found = cells_.find({x, y});
      if (found == nullptr) continue;
      if (const auto f = std::find_if(found->begin(), found->end(), hit); f != found->end()) {
        return *f;
      }
    }
  }
  return std::nullopt;
}

std::vector<PlanBox> TagBoxIndex::boxes_meeting(const PlanBox& region) const {
  const auto meets = [&](const PlanBox& box) {
    return std::max(box.min_x, box.max_x) >= region.min_x &&
           std::min(box.min_x, box.max_x) <= region.max_x &&
           std::max(box.min_y, box.max_y) >= region.min_y &&
           std::min(box.min_y, box.max_y) <= region.max_y;
  };
  std::vector<PlanBox> out;
  const CellRange range = cell_range(region, cell_);
  // A region over fewer cells than there are boxes is read cell by cell.
  if (cells_covered(range) * 4 < static_cast<i128>(boxes_.size()) &&
      cells_covered(range) <= grid_cell_limit) {
    // A box is listed in each cell it shares with the region: the boxes
    // found are marked, then read in their order without a sort.
    std::vector<std::uint64_t> marks((boxes_.size() + 63) / 64, 0);
    const auto mark = [&](std::size_t i) { marks[i / 64] |= std::uint64_t{1} << (i % 64); };
    for (const std::size_t i : wide_) mark(i);
    for (std::int64_t y = range.first_y; y <= range.last_y; ++y) {
      for (std::int64_t x = range.first_x; x <= range.last_x; ++x) {
        if (const std::vector<std::size_t>* cell = cells_.find({x, y})) {
          for (const std::size_t i : *cell) mark(i);
        }
      }
    }
    for (std::size_t w = 0; w < marks.size(); ++w) {
      for (std::uint64_t bits = marks[w]; bits != 0; bits &= bits - 1) {
        const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        if (meets(boxes_[i])) out.push_back(boxes_[i]);
      }
    }
    return out;
  }
  for (const PlanBox& box : boxes_) {
    if (meets(box)) out.push_back(box);
  }
  return out;
}

bool TagBoxIndex::meets_segment(PlanPoint a, PlanPoint b) const {
  return box_meeting_segment(a, b).has_value();
}

std::optional<std::size_t> TagBoxIndex::box_meeting_segment(PlanPoint a, PlanPoint b) const {
  const PlanBox line = segment_bounds(a, b);
  const auto hit = [&](std::size_t i) { return segment_meets_text(boxes_[i], line, a, b); };
  const CellRange range = cell_range(line, cell_);
  // The walk reads about three cells a column and one a row; a cell read
  // costs about as much as a few dozen boxes' spans, so a short list is
  // read through instead.
  const i128 walk = 3 * (static_cast<i128>(range.last_x) - range.first_x + 1) +
                    (static_cast<i128>(range.last_y) - range.first_y);
  if (walk > 2 * grid_cell_limit || static_cast<i128>(boxes_.size()) <= 32 * walk) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      if (hit(i)) return i;
    }
    return std::nullopt;
  }
  if (const auto found = std::find_if(wide_.begin(), wide_.end(), hit); found != wide_.end()) {
    return *found;
  }
  // Column by column, the cells the line's run over the column's span of x
  // may touch: a cell more on each side covers the rounding.
  const PlanPoint left = a.x <= b.x ? a : b;
  const PlanPoint right = a.x <= b.x ? b : a;
  const i128 dx = static_cast<i128>(right.x) - left.x;
  const i128 dy = static_cast<i128>(right.y) - left.y;
  // Spans under 2^31 keep the product and its quotient in 64 bits.
  const bool narrow = dx < (i128{1} << 31) && dy > -(i128{1} << 31) && dy < (i128{1} << 31);
  const auto y_at = [&](i128 x) -> i128 {
    if (dx == 0) return left.y;
    if (narrow) {
      return left.y + static_cast<std::int64_t>(x - left.x) * static_cast<std::int64_t>(dy) /
                          static_cast<std::int64_t>(dx);
    }
    return left.y + (x - left.x) * dy / dx;
  };
  for (std::int64_t column = range.first_x; column <= range.last_x; ++column) {
    const i128 x0 = std::max<i128>(static_cast<i128>(column) * cell_, line.min_x);
    const i128 x1 = std::min<i128>(static_cast<i128>(column + 1) * cell_ - 1, line.max_x);
    const i128 ya = dx == 0 ? line.min_y : y_at(x0);
    const i128 yb = dx == 0 ? line.max_y : y_at(x1);
    const std::int64_t first = std::max<std::int64_t>(
        range.first_y, base::div_floor(base::saturate_to_i64(std::min(ya, yb)), cell_) - 1);
    const std::int64_t last = std::min<std::int64_t>(
        range.last_y, base::div_floor(base::saturate_to_i64(std::max(ya, yb)), cell_) + 1);
    for (std::int64_t row = first; row <= last; ++row) {
      const std::vector<std::size_t>* cell = cells_.find({column, row});
      if (cell == nullptr) continue;
      if (const auto found = std::find_if(cell->begin(), cell->end(), hit); found != cell->end()) {
        return *found;
      }
    }
  }
  return std::nullopt;
}

namespace {

// A cell about the size of the plan's rooms.
units::Length room_cell(std::span<const TagRoomIndex::Entry> rooms) {
  i128 sum = 0;
  for (const TagRoomIndex::Entry& e : rooms) {
    sum += std::max(static_cast<i128>(e.bounds.max_x) - e.bounds.min_x,
                    static_cast<i128>(e.bounds.max_y) - e.bounds.min_y);
  }
  if (rooms.empty()) return 1;
  return base::saturate_to_i64(std::max<i128>(1, sum / static_cast<i128>(rooms.size())));
}

std::vector<TagRoomIndex::Entry> rooms_with_bounds(const Plan& plan) {
  std::vector<TagRoomIndex::Entry> out;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (const std::optional<PlanBox> bounds = bounds_of_room_rings(room)) {
        out.push_back({&room, *bounds, out.size()});
      }
    }
  }
  return out;
}

}  // namespace

TagRoomIndex::TagRoomIndex(const Plan& plan)
    : rooms_(rooms_with_bounds(plan)), grid_(room_cell(rooms_)) {
  for (const Entry& e : rooms_) grid_.add(e.bounds);
}

const std::optional<std::vector<PlanBox>>& TagRoomIndex::floor_boxes_of(const Entry& e) const {
  if (floors_.size() != rooms_.size()) floors_.resize(rooms_.size());
  auto& slot = floors_[e.index];
  if (!slot) slot = floor_boxes(*e.room);
  return *slot;
}

bool TagRoomIndex::holds(PlanPoint point) const {
  return any_near(PlanBox{point.x, point.y, point.x, point.y},
                  [&](const Entry& e) { return point_in_room(*e.room, point); });
}

RoomTagPlacer::RoomTagPlacer(const Plan& plan, std::span<const PlanDrawItem> items, DrawScale scale)
    : plan_(plan),
      scale_(scale),
      obstacles_(draw_item_boxes(items)),
      segments_(tag_wall_segments(plan, items)),
      rooms_(plan) {}

PlacedRoomTag RoomTagPlacer::search(const PlanDrawItem& tag) {
  const auto* label = std::get_if<LabelItem>(&tag);
  const auto unchanged = [&] {
    for (const PlanBox& box : draw_item_boxes(std::span(&tag, 1))) {
      if (walls_) {
        boxes_.add(box);
      } else {
        obstacles_.push_back(box);
      }
    }
    return PlacedRoomTag{tag, std::nullopt};
  };
  const PlanRoom* tagged = label ? tagged_room(plan_, *label) : nullptr;
  if (!tagged) return unchanged();
  const PlanRoom& room = *tagged;
  const units::Length hw = label->half_width;
  const units::Length hh = label->half_height;
  const units::Length m = std::max<units::Length>(0, std::min(hw, hh));
  const units::Length gap = scale_round_up(scale_.num, scale_.den, 3);
  const units::Length q = std::max<units::Length>(1, scale_round_up(scale_.num, scale_.den, 4));
  const PlanBox bounds = bounds_of_room_rings(room).value_or(PlanBox{});
  const units::Length cx =
      static_cast<units::Length>((static_cast<i128>(bounds.min_x) + bounds.max_x) / 2);
  const units::Length y0 = base::saturating_sub(
      bounds.min_y, base::saturating_add(base::saturating_add(gap, plan_.wall_thickness), hh));
  // Any cell size answers the same; the first tag's is kept for the rest.
  if (!walls_) {
    boxes_.reset(std::move(obstacles_),
                 base::saturating_mul(2, base::saturating_add(std::max(hw, hh), m)));
    walls_ = index_tag_segments(std::move(segments_),
                                base::saturating_mul(2, base::saturating_add(std::max(hw, hh), m)));
  }
  // The tag's box grown by its clearance, in one step where the sums hold.
  const bool sums_hold = hw <= std::numeric_limits<units::Length>::max() - m &&
                         hh <= std::numeric_limits<units::Length>::max() - m;
  const units::Length grown_hw = sums_hold ? hw + m : 0;
  const units::Length grown_hh = sums_hold ? hh + m : 0;
  const auto grown_box = [&](PlanPoint c) {
    return sums_hold ? box_around(c, grown_hw, grown_hh) : grow_box(box_around(c, hw, hh), m);
  };
  const TagLeaders leaders(plan_, rooms_, boxes_, room, scale_);
  const auto leader_at = [&](PlanPoint c, bool aimed_only = false, const TagReach* far = nullptr) {
    return leaders.at({c, hw, hh}, aimed_only, far);
  };
  // The first spot clear of everything, with its leader: where no spot
  // clear of everything has a clean leader, it is taken.
  std::optional<PlanPoint> first_clear;
  std::optional<LineItem> first_leader;
  // The first clear spot inside the tag's own room, and the first inside
  // another room: with no clear spot outside every room, the own room's
  // comes first, since a name in another room reads as that room's.
  std::optional<PlanPoint> own_fallback;
  std::optional<PlanPoint> other_fallback;
  std::optional<PlacedRoomTag> taken;
  // Once a first clear spot is known without a clean leader, a spot no
  // clean leader can reach is passed over unasked: it can neither be
  // taken nor change the first clear spot.
  std::optional<TagReach> reach;
  // The last few boxes that stopped a spot, the latest first: the grid's
  // spots go either way from the middle in turn, each side stopped by a
  // box of its own.
  std::array<PlanBox, 4> recent_boxes{};
  std::size_t recent_count = 0;
  std::optional<std::size_t> last_wall;
  // Every spot's box: the column's and the grid's, then the rings'.
  PlanBox spot_extent = box_around(
      {cx, y0}, base::saturating_add(hw, base::saturating_mul(grid_half_columns, q)), hh);
  spot_extent.min_y = base::saturating_sub(
      spot_extent.min_y, base::saturating_mul(std::max(grid_rows, column_candidates) - 1, q));
  {
    // A ring spot lies within the widest ring's radius and the box's reach
    // of the middle of the least-y side, each way: the rings' search below
    // passes over spots only as long as that holds.
    const units::Length out =
        base::saturating_add(base::saturating_add(ring_radius(scale_, tag_ring_step, tag_rings),
                                                  base::saturating_add(hw, hh)),
                             1);
    spot_extent = merge_boxes(spot_extent, grow_box(box_around({cx, bounds.min_y}, hw, hh), out));
  }
  const units::Length beside = base::saturating_add(base::saturating_add(plan_.wall_thickness, m),
                                                    scale_round_up(scale_.num, scale_.den, 11));
  // The obstacles a leader's way out is cut by are taken eight times the
  // tag's larger half size round the room, or as far as the room is wide
  // when that is further: the rooms next to it and the lengths between.
  // Where that is well past the room's width (a small room under a large
  // name), they are taken as far as the room is wide too: a spot past the
  // wider window is asked of its ways, one between the two of the nearer
  // window's, and one inside that always.
  const units::Length room_side = std::max(base::saturating_sub(bounds.max_x, bounds.min_x),
                                           base::saturating_sub(bounds.max_y, bounds.min_y));
  const units::Length wide_margin = std::max(
      {base::saturating_add(beside, 2), room_side, base::saturating_mul(8, std::max(hw, hh))});
  const units::Length near_margin =
      std::max(base::saturating_add(beside, 2), room_side) < wide_margin - wide_margin / 3
          ? std::max(base::saturating_add(beside, 2), room_side)
          : wide_margin;
  // The wider window's ways are drawn only once a spot lies past that
  // window, which most rooms' spots never do.
  std::optional<TagReach> wide_reach;
  const PlanBox wide_window = grow_box(leaders.reach_window(wide_margin), 2);
  const auto reach_at = [&](const PlanBox& tag_box) -> const TagReach* {
    if (!reach) return nullptr;
    if (wide_margin > near_margin && !boxes_meet(tag_box, wide_window)) {
      if (!wide_reach) wide_reach = leaders.reach(wide_margin, spot_extent);
      if (wide_reach->far(tag_box)) return &*wide_reach;
    }
    return &*reach;
  };
  const auto placed = [&](PlanPoint c, std::optional<LineItem> leader) {
    LabelItem moved = *label;
    moved.centre = c;
    boxes_.add(box_around(c, hw, hh));
    return PlacedRoomTag{PlanDrawItem(std::move(moved)), leader};
  };
  // Whether the last spot asked was stopped by a box, the first of the
  // recent ones.
  bool stopped_by_box = false;
  // Whether the search is over: a clear spot with a clean leader is taken.
  const auto passes = [&](PlanPoint c) {
    stopped_by_box = false;
    if (first_clear) {
      const PlanBox tag_box = box_around(c, hw, hh);
      const TagReach* r = reach_at(tag_box);
      if (r && !r->may_reach(tag_box)) return false;
    }
    const PlanBox box = grown_box(c);
    // Spots next to each other are mostly stopped by the same box or line:
    // the last ones found are asked first.
    for (std::size_t j = 0; j < recent_count; ++j) {
      if (boxes_overlap(recent_boxes[j], box)) {
        const PlanBox hit = recent_boxes[j];
        for (std::size_t k = j; k > 0; --k) recent_boxes[k] = recent_boxes[k - 1];
        recent_boxes[0] = hit;
        stopped_by_box = true;
        return false;
      }
    }
    if (const std::optional<std::size_t> i = boxes_.overlapping(box)) {
      if (recent_count < recent_boxes.size()) ++recent_count;
      for (std::size_t k = recent_count - 1; k > 0; --k) recent_boxes[k] = recent_boxes[k - 1];
      recent_boxes[0] = boxes_.box(*i);
      stopped_by_box = true;
      return false;
    }
    if (last_wall && segment_meets_box(box, walls_->grid.segments[*last_wall].a,
                                       walls_->grid.segments[*last_wall].b)) {
      return false;
    }
    if (const std::optional<std::size_t> i = walls_->meeting(box)) {
      last_wall = i;
      return false;
    }
    if (rooms_.holds(c)) {
      // The room's own rings lie inside its bounds.
      if (!own_fallback || !other_fallback) {
        const bool own = c.x >= bounds.min_x && c.x <= bounds.max_x && c.y >= bounds.min_y &&
                         c.y <= bounds.max_y && point_in_room(room, c);
        std::optional<PlanPoint>& fallback = own ? own_fallback : other_fallback;
        if (!fallback) fallback = c;
      }
      return false;
    }
    // Past the first clear spot only the aimed leaders are asked: a spot
    // one of them reaches cleanly is taken, with the leader drawn there
    // (that one, or a shorter clean one).
    const bool aimed_only = first_clear.has_value();
    const PlanBox tag_box = box_around(c, hw, hh);
    const TagReach* r = reach_at(tag_box);
    const TagReach* far = r && r->far(tag_box) ? r : nullptr;
    const LeaderChoice choice = leader_at(c, aimed_only, far);
    if (choice.clean) {
      taken = placed(c, aimed_only ? leader_at(c, false, far).line : choice.line);
      return true;
    }
    if (!first_clear) {
      first_clear = c;
      first_leader = choice.line;
      reach = leaders.reach(near_margin, spot_extent);
    }
    return false;
  };
  const auto finish = [&]() {
    if (taken) return *taken;
    if (first_clear) return placed(*first_clear, first_leader);
    const PlanPoint c = own_fallback.value_or(other_fallback.value_or(PlanPoint{cx, y0}));
    return placed(c, leader_at(c).line);
  };
  // A box that stops a spot of the column or of a grid row stops the next
  // ones the same way as far as their boxes still reach into it: those
  // are passed over, the step after them worked out from the box. Only
  // where no sum saturates, so that the spots stand where the steps say.
  const bool steps_exact =
      sums_hold && plan_sized({cx, y0}) && plan_sized({grown_hw, grown_hh}) &&
      plan_sized({base::saturating_mul(std::max(column_candidates, grid_rows), q),
                  base::saturating_mul(grid_half_columns, q)});
  // The last step n (n q past `start`, away from the box's `edge`) whose
  // box still reaches `half` into it; `start` itself is stopped.
  const auto last_stopped = [&](i128 start, i128 half, i128 edge) {
    const i128 into = start + half - edge;
    return static_cast<std::int64_t>((into + q - 1) / q - 1);
  };
  for (std::int64_t k = 0; k < column_candidates; ++k) {
    const PlanPoint c{cx, base::saturating_sub(y0, base::saturating_mul(k, q))};
    if (passes(c)) return finish();
    if (stopped_by_box && steps_exact &&
        plan_sized({recent_boxes[0].min_x, recent_boxes[0].min_y})) {
      k = std::max(k, last_stopped(i128{y0}, grown_hh, recent_boxes[0].min_y));
    }
  }
  for (std::int64_t row = 0; row < grid_rows; ++row) {
    const units::Length y = base::saturating_sub(y0, base::saturating_mul(row, q));
    // Along the row, each side's last step known stopped.
    std::array<std::int64_t, 2> stopped_to{-1, -1};
    for (std::int64_t c = 0; c <= grid_half_columns; ++c) {
      for (const std::int64_t side : {1, -1}) {
        if (c == 0 && side < 0) continue;
        std::int64_t& to = stopped_to[side > 0 ? 0 : 1];
        if (c <= to) continue;
        const PlanPoint spot{base::saturating_add(cx, base::saturating_mul(side * c, q)), y};
        if (passes(spot)) return finish();
        const PlanBox& b = recent_boxes[0];
        if (stopped_by_box && steps_exact && plan_sized({b.min_x, b.min_y}) &&
            plan_sized({b.max_x, b.max_y})) {
          to = side > 0 ? last_stopped(-i128{cx}, grown_hw, -i128{b.max_x})
                        : last_stopped(i128{cx}, grown_hw, b.min_x);
        }
      }
    }
  }
  // Once the reach is known, the ring spots it rules out are passed over
  // before they are worked out, and the rings past it are left out: every
  // spot's tag box lies inside the extent its ways were drawn over as long
  // as that extent is of the plan's size.
  const PlanPoint ring_centre{cx, bounds.min_y};
  const std::array<i128, ring_directions> reaches = ring_reaches(hw, hh);
  const bool spots_sized = plan_sized({spot_extent.min_x, spot_extent.min_y}) &&
                           plan_sized({spot_extent.max_x, spot_extent.max_y});
  std::optional<RingMoves> moves;
  for (std::int64_t k = 1; k <= tag_rings; ++k) {
    const units::Length radius = ring_radius(scale_, tag_ring_step, k);
    if (!moves && reach && reach->bounded && spots_sized &&
        plan_sized({reach->all.min_x, reach->all.min_y}) &&
        plan_sized({reach->all.max_x, reach->all.max_y})) {
      moves = ring_moves(*reach, ring_centre, hw, hh, reaches);
    }
    if (moves && radius > moves->last_radius) break;
    for (std::size_t i = 0; i < ring_directions; ++i) {
      const i128 move = i128{radius} + reaches[i];
      if (moves && !moves->holds(i, move)) continue;
      if (passes(ring_spot(ring_centre, move, i))) return finish();
    }
  }
  return finish();
}

PlanDrawItem RoomTagPlacer::place(const PlanDrawItem& tag) { return search(tag).tag; }

PlacedRoomTag RoomTagPlacer::place_with_leader(const PlanDrawItem& tag) {
  PlacedRoomTag out = search(tag);
  if (out.leader) {
    const Segment segment{out.leader->a, out.leader->b};
    if (walls_) {
      walls_->add(segment);
    } else {
      segments_.push_back(segment);
    }
  }
  return out;
}

PlanDrawItem place_room_tag(const Plan& plan, std::span<const PlanDrawItem> items,
                            const PlanDrawItem& tag, DrawScale scale) {
  return RoomTagPlacer(plan, items, scale).place(tag);
}

}  // namespace figures
}  // namespace plyfold::plan::draw
