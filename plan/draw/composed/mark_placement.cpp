/*
 * Finds a place for a mark's number by trying candidate centres in order of preference.
 * mark_label_candidates builds rows beside the mark and place_mark tests them against obstacles
 * gathered for the whole list; plan marks that fail there go on to rings around the label point,
 * with the leader rules loosened step by step. The wrappers near the end repeat that search with
 * wall pieces, then handles, left out, and compare or flag the results. Unit directions are scaled
 * by 1024, so products with them are divided by 1024 to get lengths.
 */
#include "plan/draw/composed/mark_placement.hpp"

#include <algorithm>
#include <cassert>
#include <optional>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/label_spots.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

PlanVector reversed(PlanVector v) {
  return {base::saturating_sub(0, v.x), base::saturating_sub(0, v.y)};
}

// p + v·k / 1024 on each axis, truncated, saturating.
PlanPoint moved(PlanPoint p, PlanVector v, i128 k) {
  return {base::saturate_to_i64(static_cast<i128>(p.x) + static_cast<i128>(v.x) * k / 1024),
          base::saturate_to_i64(static_cast<i128>(p.y) + static_cast<i128>(v.y) * k / 1024)};
}

// ceil((hw·|x| + hh·|y|) / 1024): how far the box reaches along a unit
// direction.
units::Length reach(units::Length hw, units::Length hh, PlanVector d) {
  // Adding 1023 rounds up, so the reach never falls short of the box: hw = 10, hh = 4 and d =
  // (724, 724) give 10136 / 1024, which becomes 10.
  const i128 r = (static_cast<i128>(base::magnitude(hw)) * base::magnitude(d.x) +
                  static_cast<i128>(base::magnitude(hh)) * base::magnitude(d.y) + 1023) /
                 1024;
  return base::saturate_to_i64(r);
}

// With one unit direction the sum is 1024 times the projected length. Callers that need the length
// divide it; those that need only the side read its sign.
i128 dot(PlanVector a, PlanVector b) {
  return static_cast<i128>(a.x) * b.x + static_cast<i128>(a.y) * b.y;
}

units::Length length_of(const Segment& s) {
  return static_cast<units::Length>(
      std::min<std::uint64_t>(base::isqrt_floor(squared_length(held_difference(s.a, s.b))),
                              static_cast<std::uint64_t>(INT64_MAX)));
}

const PlanRoom* mark_room(const Plan* plan, const MarkDrawing& mark) {
  if (!plan || !mark.room || mark.group >= plan->groups.size()) return nullptr;
  const PlanGroup& group = plan->groups[mark.group];
  return *mark.room < group.rooms.size() ? &group.rooms[*mark.room] : nullptr;
}

bool in_floor(const PlanRoom& room, PlanPoint p) {
  return any_point_in_rings(std::span<const PlanPoint>(&p, 1), room_floor_chain(room));
}

bool in_any_floor(const Plan& plan, PlanPoint p) {
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (in_floor(room, p)) return true;
    }
  }
  return false;
}

PlanBox candidate_box(PlanPoint centre, units::Length hw, units::Length hh) {
  return box_around(centre, hw, hh);
}

// Covers every candidate box at once, so obstacles are gathered once per list of spots and not
// once per spot.
PlanBox region_of(std::span<const PlanPoint> centres, units::Length hw, units::Length hh,
                  units::Length grow) {
  std::optional<PlanBox> region;
  for (const PlanPoint c : centres) {
    const PlanBox b = candidate_box(c, hw, hh);
    geom::widen_box(region, PlanPoint{b.min_x, b.min_y});
    geom::widen_box(region, PlanPoint{b.max_x, b.max_y});
  }
  return grow_box(region.value_or(PlanBox{}), grow);
}

bool holes_touched(const MarkLayout& layout, const PlanBox& box) {
  return box_touches_rings(std::span<const std::span<const PlanPoint>>(layout.room_holes), box);
}

// Asked last, after the geometric tests, since a yes ends the running search with that spot. The
// answer is still not final: place_mark_preferring_clear_walls may search twice and drop one of
// the two results.
bool accepted(const MarkLayout& layout, const MarkDrawing& mark, PlanPoint centre, units::Length hw,
              units::Length hh, std::optional<Segment> leader, std::uint8_t stage) {
  if (!layout.accept || mark.id_kind != MarkIdKind::plan_mark) return true;
  return layout.accept(MarkPlacementQuery{mark.group, mark.item, centre, hw, hh, leader, stage});
}

MarkPlacement leader_answer(const LeaderAnchor& anchor, PlanPoint centre, std::uint8_t stage,
                            std::uint32_t row) {
  return {PlacementHow::leader, {anchor.on_line, anchor.at_box}, centre, stage, row, false};
}

// The outside refinement of a corner mark's far spot: two rings of spots
// outside every room, whose leaders stay outside every room too.
std::optional<MarkPlacement> outside_spot(const MarkLayout& layout, const MarkDrawing& mark,
                                          units::Length hw, units::Length hh,
                                          std::span<const PlanBox> placed,
                                          std::span<const Segment> extra, std::uint32_t flags) {
  // Needs a plan; place_mark calls this only once it has found the mark's room, which implies one.
  const Plan& plan = *layout.plan;
  const std::vector<PlanPoint> spots = ring_spots(mark.label_point, hw, hh, layout.scale, 2, 6);
  const units::Length grow = base::saturating_add(layout.label_margin, layout.line_margin);
  // Handles count here whatever the caller's flags say, while wall pieces follow the caller.
  const NearObstacles near = obstacles_near(layout, region_of(spots, hw, hh, grow), placed, extra,
                                            (flags & near_wall_pieces) | near_handles);
  for (const PlanPoint spot : spots) {
    const PlanBox box = candidate_box(spot, hw, hh);
    if (!box_is_clear(near, box) || in_any_floor(plan, spot) || holes_touched(layout, box)) {
      continue;
    }
    const LeaderAnchor anchor = mark_leader_anchor(plan, layout.wall_shift, mark, box);
    const Segment leader{anchor.on_line, anchor.at_box};
    if (!leader_is_clear(near, leader, box, LeaderLines::every_line)) continue;
    bool outside = true;
    // Samples nine inner points at tenths of the leader: for x from 0 to 200 they are 20, 40 and
    // so on up to 180. The ends are left out, as the start belongs to the mark and the end to the
    // box.
    for (int k = 1; k <= 9 && outside; ++k) {
      const auto part = [&](units::Length a, units::Length b) {
        return base::saturate_to_i64(static_cast<i128>(a) + (static_cast<i128>(b) - a) * k / 10);
      };
      outside = !in_any_floor(plan, {part(leader.a.x, leader.b.x), part(leader.a.y, leader.b.y)});
    }
    if (!outside || !accepted(layout, mark, spot, hw, hh, leader, 1)) continue;
    return leader_answer(anchor, spot, 1, 0);
  }
  return std::nullopt;
}

}  // namespace

std::vector<LabelCandidate> mark_label_candidates(const MarkLayout& layout, const MarkDrawing& mark,
                                                  units::Length hw, units::Length hh) {
  PlanVector n = unit_direction(mark.normal.x, mark.normal.y);
  if (mark.other_side) n = reversed(n);
  // Without a normal there is no direction to stack rows in, so the label point is the one
  // candidate.
  if (n.x == 0 && n.y == 0) return {{mark.label_point, false, 0}};
  const auto s = [&](std::int64_t v) {
    return scale_round_up(layout.scale.num, layout.scale.den, v);
  };
  const units::Length own = mark.offset.value_or(layout.gap);
  const units::Length thickness = layout.plan ? layout.plan->wall_thickness : 0;
  units::Length g0 = own;
  // A number on the other side of a room's wall must first clear the wall, so the thickness is
  // added to the gap and mark.offset is not used. A flipped mark keeps its own offset and adds the
  // shift.
  if (mark.other_side && mark.room) {
    g0 = base::saturating_add(layout.gap, thickness);
  } else if (mark.flipped) {
    g0 = base::saturating_add(own, layout.wall_shift);
  }
  // A centre lies j beyond its row's offset, which puts the near edge of the box at the offset.
  // With hw = 10, hh = 4, j = 4, a gap of 3 and g0 = 3, s1 and s2 are both 11: rows start at 3,
  // 14, 25 and their centres lie at 7, 18, 29.
  const units::Length j = reach(hw, hh, n);
  const units::Length s1 = base::saturating_add(layout.gap, base::saturating_mul(2, j));
  const units::Length s2 =
      base::saturating_add(base::saturating_mul(2, std::min(hw, hh)), layout.gap);
  struct Row {
    units::Length offset;
    std::uint32_t number;
  };
  const bool wall_mark = mark.id_kind == MarkIdKind::wall_mark;
  const std::uint32_t count = mark.id_kind == MarkIdKind::plan_mark ? 8 : 2;
  std::vector<Row> rows;
  for (std::uint32_t r = 0; r < count; ++r) {
    units::Length offset = g0;
    if (r >= 1) offset = base::saturating_add(offset, s1);
    if (r >= 2) offset = base::saturating_add(offset, base::saturating_mul(r - 1, s2));
    rows.push_back({offset, r});
    // An extra row at the handle clearance follows the first one. It keeps number 0, so it still
    // counts as beside the mark and takes no leader.
    if (r == 0 && layout.handles_shown && g0 < layout.handle_clearance) {
      rows.push_back({layout.handle_clearance, 0});
    }
  }
  // This can remove every row and leave no candidates, a case fallback_label_spot checks for.
  if (wall_mark) {
    std::erase_if(rows, [&](const Row& row) { return row.offset > s(16); });
  }
  PlanVector along;
  PlanPoint base_point = mark.label_point;
  units::Length step = std::max<units::Length>(s(2), 1);
  units::Length forward = 0;
  units::Length back = 0;
  if (mark.segment && mark.segment->a != mark.segment->b) {
    const Segment& seg = *mark.segment;
    along = unit_direction(base::saturating_sub(seg.b.x, seg.a.x),
                           base::saturating_sub(seg.b.y, seg.a.y));
    const auto along_of = [&](PlanPoint p) {
      return base::saturate_to_i64(dot(held_difference(seg.a, p), along) / 1024);
    };
    units::Length p = along_of(seg.b);
    units::Length d =
        std::clamp<units::Length>(along_of(mark.label_point), 0, std::max<units::Length>(p, 0));
    units::Length half = reach(hw, hh, along);
    // From here half and p are the ends of the range in which the box centre may slide, measured
    // from seg.a. A segment of 100 with half = 10 gives 10 to 90; one of 14 is shorter than the
    // box, so both become 7 and the number is centred without sliding.
    if (p < base::saturating_mul(2, half)) {
      p = p / 2;
      half = p;
    } else {
      p = base::saturating_sub(p, half);
    }
    // Moving d into the range makes forward zero or more and back zero or less, as the slide loop
    // expects.
    d = std::clamp(d, std::min(half, p), std::max(half, p));
    base_point = moved(seg.a, along, d);
    forward = base::saturating_sub(p, d);
    back = base::saturating_sub(half, d);
  } else {
    along = {base::saturating_sub(0, n.y), n.x};
    forward = base::saturating_mul(16, step);
    back = -forward;
  }
  if (wall_mark) {
    forward = std::min(forward, s(16));
    back = std::max(back, -s(16));
  }
  const units::Length widest = std::max(forward, base::saturating_sub(0, back));
  std::int64_t steps = widest / step;
  // A long range gets a coarser step instead of ever more spots: 6000 at step 2 would take 3000
  // steps, and becomes 60 steps of 100.
  if (steps > 60) {
    step = std::max<units::Length>(widest / 60, 1);
    steps = widest / step;
  }
  // Slide 0 comes first, so the spot nearest the label point is preferred within a row. Each side
  // stops at its own limit, since d may sit close to one end.
  std::vector<std::int64_t> slides{0};
  for (std::int64_t k = 1; k <= steps; ++k) {
    if (static_cast<i128>(k) * step <= forward) slides.push_back(k);
    if (-static_cast<i128>(k) * step >= back) slides.push_back(-k);
  }
  std::vector<LabelCandidate> candidates;
  candidates.reserve(rows.size() * slides.size());
  for (const Row& row : rows) {
    const PlanPoint out = moved(base_point, n, static_cast<i128>(row.offset) + j);
    for (const std::int64_t k : slides) {
      candidates.push_back(
          {moved(out, along, static_cast<i128>(k) * step), row.number >= 2, row.number});
    }
  }
  return candidates;
}

LeaderAnchor mark_leader_anchor(const Plan& plan, units::Length shift, const MarkDrawing& mark,
                                const PlanBox& box) {
  // std::clamp below is undefined for a box with swapped bounds.
  assert(box.min_x <= box.max_x && box.min_y <= box.max_y);
  const PlanPoint centre{
      static_cast<units::Length>((static_cast<i128>(box.min_x) + box.max_x) / 2),
      static_cast<units::Length>((static_cast<i128>(box.min_y) + box.max_y) / 2)};
  PlanPoint point = mark.label_point;
  bool across = false;
  if (mark.segment) {
    point = nearest_point_on_segment(*mark.segment, centre);
    // A negative product means the box lies against the normal, behind the wall. The start then
    // moves by the wall's thickness to the far face, so the leader need not cross the wall, and
    // the flipped shift below is skipped.
    if (mark.room && dot(held_difference(point, centre), mark.normal) < 0) {
      const PlanVector n = unit_direction(mark.normal.x, mark.normal.y);
      point = moved(point, reversed(n), plan.wall_thickness);
      across = true;
    }
  }
  if (!across && mark.flipped) {
    point = moved(point, unit_direction(mark.normal.x, mark.normal.y), shift);
  }
  // Clamping gives the box point nearest the start; a start inside the box yields a leader of zero
  // length.
  const PlanPoint at_box{std::clamp(point.x, box.min_x, box.max_x),
                         std::clamp(point.y, box.min_y, box.max_y)};
  return {point, at_box};
}

MarkPlacement place_mark(const MarkLayout& layout, const MarkDrawing& mark, units::Length hw,
                         units::Length hh, std::span<const PlanBox> placed,
                         std::span<const Segment> extra, std::uint32_t flags) {
  static const Plan no_plan;
  const Plan& plan = layout.plan ? *layout.plan : no_plan;
  const std::vector<LabelCandidate> candidates = mark_label_candidates(layout, mark, hw, hh);
  const units::Length grow = base::saturating_add(layout.label_margin, layout.line_margin);
  std::vector<PlanPoint> centres;
  centres.reserve(candidates.size());
  for (const LabelCandidate& c : candidates) centres.push_back(c.centre);
  const NearObstacles near =
      obstacles_near(layout, region_of(centres, hw, hh, grow), placed, extra, flags);
  const PlanRoom* room = mark_room(layout.plan, mark);
  for (const LabelCandidate& c : candidates) {
    const PlanBox box = candidate_box(c.centre, hw, hh);
    if (!box_is_clear(near, box)) continue;
    // On the other side it is enough that the centre is off the room's floor. On the room's own
    // side all four corners must lie on it; corners cannot notice a cut-out in the middle of the
    // box, which the holes test below covers.
    if (room && mark.other_side) {
      if (in_floor(*room, c.centre)) continue;
    } else if (room) {
      const std::array<PlanPoint, 4> corners{PlanPoint{box.min_x, box.min_y},
                                             {box.max_x, box.min_y},
                                             {box.max_x, box.max_y},
                                             {box.min_x, box.max_y}};
      if (!std::all_of(corners.begin(), corners.end(),
                       [&](PlanPoint p) { return in_floor(*room, p); })) {
        continue;
      }
    }
    if (holes_touched(layout, box)) continue;
    if (!c.far) {
      if (!accepted(layout, mark, c.centre, hw, hh, std::nullopt, 0)) continue;
      return {PlacementHow::beside, {}, c.centre, 0, c.row, false};
    }
    const LeaderAnchor anchor = mark_leader_anchor(plan, layout.wall_shift, mark, box);
    const Segment leader{anchor.on_line, anchor.at_box};
    if (!leader_is_clear(near, leader, box, LeaderLines::every_line)) continue;
    // Before a far spot in the room is taken, one outside every room is looked for. If there is
    // none, the far spot still gets its own accept question.
    if (mark.kind == 2 && room && !mark.other_side && layout.wide_search) {
      if (auto outside = outside_spot(layout, mark, hw, hh, placed, extra, flags)) return *outside;
    }
    if (!accepted(layout, mark, c.centre, hw, hh, leader, 0)) continue;
    return leader_answer(anchor, c.centre, 0, c.row);
  }
  // Marks of other kinds end here with no placement, which makes the wrappers search again with
  // fewer obstacles where they can.
  if (mark.id_kind != MarkIdKind::plan_mark) return {};
  const std::vector<PlanPoint> spots =
      ring_spots(mark.label_point, hw, hh, layout.scale, layout.wide_search ? 24 : 12, 6);
  const NearObstacles ring_near =
      obstacles_near(layout, region_of(spots, hw, hh, grow), placed, extra, flags);
  struct Kept {
    PlanPoint centre;
    PlanBox box;
    LeaderAnchor anchor;
  };
  // Spots whose box is free but whose leader is blocked wait here with their anchors, so the
  // looser passes need not repeat the box tests. A spot that accept refused is not kept and not
  // asked about again in this search.
  std::vector<Kept> blocked;
  for (const PlanPoint spot : spots) {
    const PlanBox box = candidate_box(spot, hw, hh);
    if (!box_is_clear(ring_near, box)) continue;
    // The rings drop the test for the room's own side, so such a mark's number may land off the
    // room's floor here.
    if (room && mark.other_side && in_floor(*room, spot)) continue;
    if (holes_touched(layout, box)) continue;
    const LeaderAnchor anchor = mark_leader_anchor(plan, layout.wall_shift, mark, box);
    const Segment leader{anchor.on_line, anchor.at_box};
    if (leader_is_clear(ring_near, leader, box, LeaderLines::every_line)) {
      if (accepted(layout, mark, spot, hw, hh, leader, 2)) return leader_answer(anchor, spot, 2, 0);
      continue;
    }
    blocked.push_back({spot, box, anchor});
  }
  // Each rule is tried on every waiting spot before the next looser one, so a farther spot that
  // passes the stricter rule wins over a nearer one that does not.
  for (const auto& [mode, stage] : {std::pair{LeaderLines::wall_lines, std::uint8_t{3}},
                                    std::pair{LeaderLines::none, std::uint8_t{4}}}) {
    for (const Kept& kept : blocked) {
      const Segment leader{kept.anchor.on_line, kept.anchor.at_box};
      if (!leader_is_clear(ring_near, leader, kept.box, mode)) continue;
      if (!accepted(layout, mark, kept.centre, hw, hh, leader, stage)) continue;
      return leader_answer(kept.anchor, kept.centre, stage, 0);
    }
  }
  return {};
}

bool relaxed_answer_wins(const MarkPlacement& strict, const MarkPlacement& relaxed,
                         units::Length margin) {
  // With a strict length of 100 and a margin of 4, a relaxed length of 95 wins and 96 does not.
  // The sum is 128-bit, so a huge length cannot wrap.
  return strict.how == PlacementHow::leader && relaxed.how == PlacementHow::leader &&
         static_cast<i128>(length_of(relaxed.leader)) + margin < length_of(strict.leader);
}

MarkPlacement place_mark_preferring_clear_walls(const MarkLayout& layout, const MarkDrawing& mark,
                                                units::Length hw, units::Length hh,
                                                std::span<const PlanBox> placed,
                                                std::span<const Segment> extra,
                                                bool handles_count) {
  const std::uint32_t handles = handles_count ? near_handles : 0;
  const MarkPlacement first =
      place_mark(layout, mark, hw, hh, placed, extra, handles | near_wall_pieces);
  // With no wall pieces the second search would meet the same obstacles, and a number beside its
  // mark is already the preferred kind of answer.
  if (layout.wall_piece_boxes.empty() || first.how == PlacementHow::beside) return first;
  const MarkPlacement second = place_mark(layout, mark, hw, hh, placed, extra, handles);
  if (first.how == PlacementHow::none) return second;
  const units::Length margin = scale_round_up(layout.scale.num, layout.scale.den, 4);
  // Only two leaders are compared: if the relaxed search finds a spot beside the mark, the strict
  // leader still stays.
  return relaxed_answer_wins(first, second, margin) ? second : first;
}

MarkPlacement place_mark_line(const MarkLayout& layout, const MarkDrawing& mark, units::Length hw,
                              units::Length hh, std::span<const PlanBox> placed,
                              std::span<const Segment> extra, bool handles_count) {
  return place_mark_preferring_clear_walls(layout, mark, hw, hh, placed, extra, handles_count);
}

MarkPlacement place_mark_off_handles(const MarkLayout& layout, const MarkDrawing& mark,
                                     units::Length hw, units::Length hh,
                                     std::span<const PlanBox> placed,
                                     std::span<const Segment> extra) {
  MarkPlacement r = place_mark_preferring_clear_walls(layout, mark, hw, hh, placed, extra, true);
  if (r.how != PlacementHow::none || layout.handle_boxes.empty()) return r;
  r = place_mark_preferring_clear_walls(layout, mark, hw, hh, placed, extra, false);
  // The flag describes an answer, so it stays false when this search fails too.
  r.handles_ignored = r.how != PlacementHow::none;
  return r;
}

PlanPoint fallback_label_spot(const MarkLayout& layout, const MarkDrawing& mark, units::Length hw,
                              units::Length hh) {
  const std::vector<LabelCandidate> candidates = mark_label_candidates(layout, mark, hw, hh);
  if (candidates.empty()) return mark.label_point;
  // Only cut-outs are tested and accept is not asked, so the spot may cover other numbers, labels
  // or lines.
  for (const LabelCandidate& c : candidates) {
    if (!holes_touched(layout, candidate_box(c.centre, hw, hh))) return c.centre;
  }
  return candidates.front().centre;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
