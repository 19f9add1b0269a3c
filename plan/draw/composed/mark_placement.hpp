#pragma once
// Where a mark's number goes: beside its line in the first rows that are
// free, farther out with a leader line back to the mark, on rings around
// its label point when the rows are full, or nowhere. Every spot is tested
// against the obstacles of a MarkLayout near the mark and against the
// numbers placed before it, so numbers never cover one another, labels,
// lines, wall pieces, handles or any room's cut-outs. The first candidate
// that passes every test wins.
//
// The layout's `accept` question, when set, is asked of plan marks before
// a spot is taken. Integer arithmetic; sums saturate, dot products and
// squared lengths are 128-bit. Pure apart from `accept`; allocates only its
// candidate and near lists.
#include <cstdint>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/composed/mark_layout.hpp"
#include "plan/draw/figures/mark_drawing.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

struct LabelCandidate {
  geom::PlanPoint centre;
  bool far = false;  // third row or farther: needs a leader
  std::uint32_t row = 0;

  friend bool operator==(const LabelCandidate&, const LabelCandidate&) = default;
};

enum class PlacementHow : std::uint8_t { beside = 0, leader = 1, none = 2 };

struct MarkPlacement {
  PlacementHow how = PlacementHow::none;
  Segment leader;  // with `leader`: from the mark's line to the number's box
  geom::PlanPoint centre;
  // 0 the rows, 1 the outside refinement, 2 the rings, 3 the rings with
  // only wall lines blocking the leader, 4 with no line blocking it.
  std::uint8_t stage = 0;
  std::uint32_t row = 0;
  bool handles_ignored = false;

  friend bool operator==(const MarkPlacement&, const MarkPlacement&) = default;
};

// The spots beside the mark's line, row by row (8 rows for a plan mark, 2
// for others), each row sliding along the line 0, +1, -1, +2, … steps
// (at most 60 a side).
std::vector<LabelCandidate> mark_label_candidates(const MarkLayout& layout, const MarkDrawing& mark,
                                                  units::Length half_width,
                                                  units::Length half_height);

// Where a leader to the box starts on the mark's line, and that point
// clamped into the box.
struct LeaderAnchor {
  geom::PlanPoint on_line;
  geom::PlanPoint at_box;

  friend bool operator==(const LeaderAnchor&, const LeaderAnchor&) = default;
};
LeaderAnchor mark_leader_anchor(const Plan& plan, units::Length shift, const MarkDrawing& mark,
                                const geom::PlanBox& box);

// One search with the near-obstacle switches of obstacles_near.
MarkPlacement place_mark(const MarkLayout& layout, const MarkDrawing& mark,
                         units::Length half_width, units::Length half_height,
                         std::span<const geom::PlanBox> placed, std::span<const Segment> extra,
                         std::uint32_t flags);

// Whether a leader found with wall pieces not counted replaces one found
// with them: both leaders, the relaxed one shorter by more than `margin`.
bool relaxed_answer_wins(const MarkPlacement& strict, const MarkPlacement& relaxed,
                         units::Length margin);

// With wall pieces counted, then without them when that finds nothing, or
// finds a leader more than 4 units shorter.
MarkPlacement place_mark_preferring_clear_walls(const MarkLayout& layout, const MarkDrawing& mark,
                                                units::Length half_width, units::Length half_height,
                                                std::span<const geom::PlanBox> placed,
                                                std::span<const Segment> extra, bool handles_count);
MarkPlacement place_mark_line(const MarkLayout& layout, const MarkDrawing& mark,
                              units::Length half_width, units::Length half_height,
                              std::span<const geom::PlanBox> placed, std::span<const Segment> extra,
                              bool handles_count);

// With handles counted, then, when that finds nothing and there are
// handles, without them (`handles_ignored`).
MarkPlacement place_mark_off_handles(const MarkLayout& layout, const MarkDrawing& mark,
                                     units::Length half_width, units::Length half_height,
                                     std::span<const geom::PlanBox> placed,
                                     std::span<const Segment> extra);

// Where a number that found no place is set: the first candidate clear of
// every cut-out, else the first candidate, else the label point.
geom::PlanPoint fallback_label_spot(const MarkLayout& layout, const MarkDrawing& mark,
                                    units::Length half_width, units::Length half_height);

}  // namespace composed
}  // namespace plyfold::plan::draw
