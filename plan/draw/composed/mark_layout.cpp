/*
 * Turns a drawing into the obstacles that placed numbers must keep clear of and tests candidate
 * spots against them. lay_out_marks gathers boxes with their margins and lines for the whole plan,
 * obstacles_near narrows them to one region, and box_is_clear and leader_is_clear judge a number's
 * box and its leader against that smaller set. WallPieceExtents supplies the boxes of wall pieces
 * and keeps its working data between updates. The layout points to the plan and the narrowed set
 * points into the layout, so each source must outlive its user.
 */
#include "plan/draw/composed/mark_layout.hpp"

#include <algorithm>
#include <tuple>
#include <variant>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using geom::PlanBox;
using geom::PlanPoint;

PlanBox segment_bounds(const Segment& s) {
  return {std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
          std::max(s.a.y, s.b.y)};
}

// Sorting, binary_search and lower_bound must all use this one order, by first end and then by
// second.
bool segment_less(const Segment& p, const Segment& q) {
  return std::tie(p.a, p.b) < std::tie(q.a, q.b);
}

bool listed(std::span<const Segment> sorted, PlanPoint a, PlanPoint b) {
  const auto has = [&](Segment s) {
    return std::binary_search(sorted.begin(), sorted.end(), s, segment_less);
  };
  return has({a, b}) || has({b, a});
}

// Lines that never keep a number off: paper-only lines, hatching, dashes,
// planks, the paper's own overlay and furniture outlines.
bool blocks_numbers(std::uint8_t draw_class) {
  switch (draw_class) {
    case 2:
    case 5:
    case 8:
    case 12:
    case 13:
    case 19:
      return false;
    default:
      return true;
  }
}

// No list at all means every room counts as picked; an empty list means none does.
bool room_picked(std::optional<std::span<const RoomRef>> picked, RoomRef ref) {
  return !picked || std::find(picked->begin(), picked->end(), ref) != picked->end();
}

}  // namespace

std::vector<Segment> sorted_line_ends(std::span<const PlanDrawItem> items) {
  std::vector<Segment> ends;
  for (const PlanDrawItem& item : items) {
    if (const auto* line = std::get_if<LineItem>(&item)) ends.push_back({line->a, line->b});
  }
  std::sort(ends.begin(), ends.end(), segment_less);
  return ends;
}

// Gives a wall band's bounds while at most one of its edges is also drawn as a line. The count
// stops at two, which settles the answer: a four-sided band with two drawn edges gives no box,
// with one it gives its bounds.
std::optional<PlanBox> item_extent(const PlanDrawItem& item, std::span<const Segment> line_ends) {
  const auto* fill = std::get_if<FillItem>(&item);
  if (!fill || fill->draw_class != class_wall_band || fill->points.size() <= 2) return std::nullopt;
  const std::size_t n = fill->points.size();
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < n && drawn <= 1; ++i) {
    if (listed(line_ends, fill->points[i], fill->points[(i + 1) % n])) ++drawn;
  }
  if (drawn > 1) return std::nullopt;
  return points_bounds(fill->points);
}

namespace {

const FillItem* band_of(const PlanDrawItem& item) {
  const auto* fill = std::get_if<FillItem>(&item);
  if (!fill || fill->draw_class != class_wall_band || fill->points.size() <= 2) return nullptr;
  return fill;
}

// Puts the smaller end first, so an edge walked A to B and a line drawn B to A get the same key
// and one search is enough.
Segment edge_key(PlanPoint a, PlanPoint b) {
  return std::tie(b, a) < std::tie(a, b) ? Segment{b, a} : Segment{a, b};
}

}  // namespace

// The same answers as item_extent over sorted_line_ends, without sorting
// every line: only the wall bands' edges (each with its ends in order) are
// sorted, and each line marks the edge it draws.
WallPieceExtents::WallPieceExtents(std::span<const PlanDrawItem> items) { rebuild(items); }

// The order of steps matters: edges are sorted and made unique before the bands note their
// indices, because a later change to edges_ would shift them. drawn_ has one slot per unique edge,
// so two bands sharing an edge share its mark.
void WallPieceExtents::rebuild(std::span<const PlanDrawItem> items) {
  edges_.clear();
  bands_.clear();
  for (const PlanDrawItem& item : items) {
    if (const FillItem* band = band_of(item)) {
      const std::size_t n = band->points.size();
      for (std::size_t i = 0; i < n; ++i) {
        edges_.push_back(edge_key(band->points[i], band->points[(i + 1) % n]));
      }
    }
  }
  std::sort(edges_.begin(), edges_.end(), segment_less);
  edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
  for (const PlanDrawItem& item : items) {
    const FillItem* band = band_of(item);
    if (!band) continue;
    Band entry{{}, points_bounds(band->points)};
    const std::size_t n = band->points.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Always found, since the loop above put every band edge into edges_.
      entry.edges.push_back(*find_edge(edge_key(band->points[i], band->points[(i + 1) % n])));
    }
    bands_.push_back(std::move(entry));
  }
  drawn_.assign(edges_.size(), 0);
  mark_lines(items, 0);
  seen_ = items.size();
  collect();
}

std::optional<std::size_t> WallPieceExtents::find_edge(const Segment& key) const {
  const auto it = std::lower_bound(edges_.begin(), edges_.end(), key, segment_less);
  return it != edges_.end() && *it == key ? std::optional<std::size_t>(it - edges_.begin())
                                          : std::nullopt;
}

// Marks only go from 0 to 1 here, and true comes back only when one did, so update can skip
// collect when the new lines drew no fresh band edge.
bool WallPieceExtents::mark_lines(std::span<const PlanDrawItem> items, std::size_t from) {
  if (edges_.empty()) return false;
  bool changed = false;
  for (std::size_t i = from; i < items.size(); ++i) {
    if (const auto* line = std::get_if<LineItem>(&items[i])) {
      const std::optional<std::size_t> at = find_edge(edge_key(line->a, line->b));
      if (at && drawn_[*at] == 0) {
        drawn_[*at] = 1;
        changed = true;
      }
    }
  }
  return changed;
}

void WallPieceExtents::collect() {
  boxes_.clear();
  for (const Band& band : bands_) {
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < band.edges.size() && drawn <= 1; ++i) {
      if (drawn_[band.edges[i]] != 0) ++drawn;
    }
    if (drawn <= 1) boxes_.push_back(band.bounds);
  }
}

// The first seen_ items are taken as unchanged and not compared, so an edit in place needs
// rebuild. A shorter list or a new band among the added items forces a full rebuild, since the
// stored edges would no longer match.
void WallPieceExtents::update(std::span<const PlanDrawItem> items) {
  if (items.size() < seen_) return rebuild(items);
  for (std::size_t i = seen_; i < items.size(); ++i) {
    if (band_of(items[i])) return rebuild(items);
  }
  const bool changed = mark_lines(items, seen_);
  seen_ = items.size();
  if (changed) collect();
}

std::vector<PlanBox> item_extents_list(std::span<const PlanDrawItem> items) {
  return WallPieceExtents(items).boxes();
}

std::vector<PlanBox> mark_extents(std::span<const PlanDrawItem> items) {
  return item_extents_list(items);
}

MarkLayout lay_out_all_marks(const Plan& plan, const PlanDrawing& drawing,
                             std::optional<std::span<const geom::PlanBox>> extents) {
  return lay_out_marks(plan, drawing, std::nullopt, extents);
}

MarkLayout lay_out_marks(const Plan& plan, const PlanDrawing& drawing,
                         std::optional<std::span<const RoomRef>> picked,
                         std::optional<std::span<const geom::PlanBox>> extents) {
  MarkLayout layout;
  const DrawScale scale{drawing.num, drawing.den};
  const auto s = [&](std::int64_t v) { return scale_round_up(scale.num, scale.den, v); };
  // A picked list turns the handles on even when it is empty; without one the option decides, and
  // then all rooms count.
  layout.handles_shown = picked.has_value() || drawing.options.marks_along_walls != 0;
  for (const PlanDrawItem& item : drawing.items) {
    if (const auto* label = std::get_if<LabelItem>(&item)) {
      if (label->subject.code == subject_furniture) continue;
      if (label->subject.code == subject_wall_length && picked) continue;
      layout.label_boxes.push_back(
          {box_around(label->centre, label->half_width, label->half_height), s(5)});
    } else if (const auto* ring = std::get_if<RingItem>(&item)) {
      layout.label_boxes.push_back({box_around(ring->centre, ring->radius, ring->radius), s(2)});
    } else if (const auto* line = std::get_if<LineItem>(&item)) {
      if (!blocks_numbers(line->draw_class)) continue;
      layout.lines.push_back({line->a, line->b});
      if (line->draw_class == class_wall_face || line->draw_class == class_wall_band) {
        // Wall lines are stored in both lists, so a leader can be tested against walls alone.
        layout.wall_lines.push_back({line->a, line->b});
      }
    }
  }
  const auto add_pieces = [&](std::span<const PlanBox> boxes) {
    for (const PlanBox& box : boxes) layout.wall_piece_boxes.push_back({box, s(4)});
  };
  // Given extents are used as they come in place of the scan, so they have to belong to this
  // drawing's items.
  if (extents) {
    add_pieces(*extents);
  } else {
    add_pieces(item_extents_list(drawing.items));
  }
  if (layout.handles_shown) {
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        if (!room_picked(picked, {g, r})) continue;
        for (const HandleSpot& spot : room_handle_spots(plan.groups[g].rooms[r])) {
          const units::Length half = s(spot.half_size);
          layout.handle_boxes.push_back({box_around(spot.at, half, half), s(6)});
        }
      }
    }
    for (const StartMark& mark : room_start_marks(plan, scale)) {
      if (!room_picked(picked, {mark.group, mark.room})) continue;
      for (const PlanBox& box : start_mark_boxes(mark, scale)) {
        layout.handle_boxes.push_back({box, s(3)});
      }
    }
    layout.handle_clearance = s(12);
  }
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      for (const Ring& hole : room.holes) layout.room_holes.emplace_back(hole);
    }
  }
  layout.plan = &plan;
  layout.scale = scale;
  layout.gap = s(3);
  layout.label_margin = s(5);
  layout.line_margin = s(2);
  layout.wall_shift = cap_at_three_scaled(plan.wall_thickness, scale.num, scale.den,
                                          drawing.options.cap_wall_thickness != 0);
  layout.wide_search = drawing.options.no_size_floors != 0;
  // Built once both lists are complete: the cells are searched together with them, so a line added
  // later would be missing from the cells.
  layout.line_cells = segment_cells(layout.lines);
  layout.wall_line_cells = segment_cells(layout.wall_lines);
  return layout;
}

std::vector<const ObstacleBox*> margin_boxes_meeting_box(std::span<const ObstacleBox> first,
                                                         std::span<const ObstacleBox> second,
                                                         bool second_on,
                                                         std::span<const ObstacleBox> third,
                                                         bool third_on, const PlanBox& query) {
  std::vector<const ObstacleBox*> near;
  const auto take = [&](std::span<const ObstacleBox> boxes) {
    for (const ObstacleBox& box : boxes) {
      if (boxes_meet(grow_box(box.box, box.margin), query)) near.push_back(&box);
    }
  };
  take(first);
  if (second_on) take(second);
  if (third_on) take(third);
  return near;
}

// Compares bounds only, so a slanted line that passes by a corner of the query may come back; the
// exact tests follow in box_is_clear and leader_is_clear.
std::vector<Segment> segments_near_box(std::span<const Segment> segments, const PlanBox& query) {
  std::vector<Segment> near;
  for (const Segment& s : segments) {
    if (boxes_meet(segment_bounds(s), query)) near.push_back(s);
  }
  return near;
}

std::vector<PlanBox> boxes_near_box(std::span<const PlanBox> boxes, units::Length margin,
                                    const PlanBox& query) {
  std::vector<PlanBox> near;
  for (const PlanBox& box : boxes) {
    if (boxes_meet(grow_box(box, margin), query)) near.push_back(box);
  }
  return near;
}

// The result answers only for the region: a box tested later must lie in it even when widened by
// line_margin, and a leader must lie in it whole, or obstacles outside go unseen. In flags the low
// byte is compared as one value for the handles, while near_wall_pieces is tested as a mask.
NearObstacles obstacles_near(const MarkLayout& layout, const PlanBox& region,
                             std::span<const PlanBox> placed, std::span<const Segment> extra,
                             std::uint32_t flags) {
  NearObstacles near;
  near.boxes = margin_boxes_meeting_box(layout.label_boxes, layout.handle_boxes,
                                        (flags & 0xFFU) == near_handles, layout.wall_piece_boxes,
                                        (flags & near_wall_pieces) != 0, region);
  near.lines = segments_near_box(layout.lines, layout.line_cells, region);
  near.wall_lines = segments_near_box(layout.wall_lines, layout.wall_line_cells, region);
  near.placed_boxes = boxes_near_box(placed, layout.label_margin, region);
  near.extra_lines = segments_near_box(extra, region);
  near.label_margin = layout.label_margin;
  near.line_margin = layout.line_margin;
  return near;
}

// Stored boxes are grown by their own margins, while for placed numbers and lines the candidate is
// grown instead. With a label_margin of 5, a placed box ending at x = 10 rejects a candidate
// starting at x = 14 at the same height, because the candidate grows to 9.
bool box_is_clear(const NearObstacles& near, const PlanBox& box) {
  for (const ObstacleBox* obstacle : near.boxes) {
    if (boxes_overlap(grow_box(obstacle->box, obstacle->margin), box)) return false;
  }
  const PlanBox spaced = grow_box(box, near.label_margin);
  for (const PlanBox& placed : near.placed_boxes) {
    if (boxes_overlap(placed, spaced)) return false;
  }
  const PlanBox lined = grow_box(box, near.line_margin);
  for (const auto* list : {&near.lines, &near.extra_lines}) {
    for (const Segment& s : *list) {
      if (segment_meets_box(lined, s.a, s.b)) return false;
    }
  }
  return true;
}

bool leader_is_clear(const NearObstacles& near, const Segment& leader, const PlanBox& own,
                     LeaderLines mode) {
  const PlanPoint a = leader.a;
  const PlanPoint p = leader.b;
  const PlanVector d = held_difference(a, p);
  const std::uint64_t length = base::isqrt_floor(squared_length(d));
  const units::Length t = near.line_margin;
  PlanPoint start = a;
  // Moves the start of the line tests t along the leader, so a line merely passing through a need
  // not count as crossed. For d = (30, 40) and t = 2 the length is 50 and each coordinate moves by
  // 1, as 60/50 and 80/50 are cut to whole units. When t is not below the length the start stays
  // at a, which also keeps a zero length out of the division.
  if (t >= 0 && static_cast<std::uint64_t>(t) < length) {
    const auto along = [&](units::Length v, std::int64_t dv) {
      const base::i128 step = static_cast<base::i128>(dv) * t / static_cast<base::i128>(length);
      return base::saturate_to_i64(static_cast<base::i128>(v) + step);
    };
    start = {along(a.x, d.x), along(a.y, d.y)};
  }
  for (const ObstacleBox* obstacle : near.boxes) {
    // Shrinking by 1 on each side lets a leader run along an obstacle's edge; the obstacle's
    // margin is not applied. A box from 0 to 1 turns into 1 to 0 and is skipped, so it blocks no
    // leader.
    const PlanBox shrunk = grow_box(obstacle->box, -1);
    if (shrunk.max_x < shrunk.min_x || shrunk.max_y < shrunk.min_y) continue;
    if (segment_meets_box(shrunk, a, p)) return false;
  }
  for (const PlanBox& placed : near.placed_boxes) {
    // The number's own box is recognised by equal coordinates, so if it is already among the
    // placed ones it must be passed in unchanged.
    if (placed == own) continue;
    if (segment_meets_box(grow_box(placed, near.line_margin), a, p)) return false;
  }
  // The box tests above apply in every mode; from here on only lines matter. The last case tests
  // all blocking lines and the caller's extra ones, whereas wall_lines leaves the extra ones out.
  if (mode == LeaderLines::none) return true;
  if (mode == LeaderLines::wall_lines) {
    return std::none_of(near.wall_lines.begin(), near.wall_lines.end(),
                        [&](const Segment& s) { return segments_intersect(s.a, s.b, start, p); });
  }
  for (const auto* list : {&near.lines, &near.extra_lines}) {
    for (const Segment& s : *list) {
      if (segments_intersect(s.a, s.b, start, p)) return false;
    }
  }
  return true;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
