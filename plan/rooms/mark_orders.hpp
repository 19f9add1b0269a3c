#pragma once
// The fixed orders of the plan's measured numbers: which mark drawings are
// placed first, which walls' marks first, and in which order the numbers of
// the paper plan's dimension runs are laid out. Each is a strict less-than
// test for a stable sort (stable_sort_small), so ties keep the order the
// items were collected in and a drawing comes out the same everywhere.
// Pure; no state; nothing allocates.
#include <cstddef>
#include <cstdint>

#include "geom/point.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
inline namespace rooms {

// How early a mark drawing is placed, by the kind byte of its spot: codes
// 0, 2 and 5 to 7 first, then 3, then 1, then 4 (counted, placed last).
// A code past the table counts as 0, like the codes the table gives 0.
std::uint8_t mark_kind_priority(std::uint8_t kind);

// |x2 - x1| + |y2 - y1|, held at 2^63 - 1.
units::Length manhattan_length(geom::PlanPoint a, geom::PlanPoint b);

// What a mark drawing is placed by: its priority (0 for a drawing made for
// a group as a whole), then the Manhattan length of its dimension line.
struct MarkOrderKey {
  std::uint8_t priority = 0;
  units::Length length = 0;

  friend bool operator==(const MarkOrderKey&, const MarkOrderKey&) = default;
};

// By priority, then length, both ascending.
bool mark_draw_order(const MarkOrderKey& a, const MarkOrderKey& b);

// A wall of one of the plan's rooms.
struct WallRef {
  std::size_t group = 0;
  std::size_t room = 0;
  std::size_t wall = 0;

  friend bool operator==(const WallRef&, const WallRef&) = default;
};

// The wall's Manhattan length; 0 for a reference that names no wall.
units::Length wall_manhattan_length(const Plan& plan, const WallRef& wall);

// Shortest wall first.
bool wall_length_order(const Plan& plan, const WallRef& a, const WallRef& b);

// One number of a dimension run other than its first: the mark's index in
// its group's list, its distance from the run's reference point, and its
// gap to the largest smaller distance of the run.
struct MarkGapRecord {
  std::size_t mark = 0;
  units::Length distance = 0;
  units::Length gap = 0;

  friend bool operator==(const MarkGapRecord&, const MarkGapRecord&) = default;
};

// Widest gap first, then the nearer number, then the lower mark index.
bool dimension_gap_order(const MarkGapRecord& a, const MarkGapRecord& b);

// One number of the paper plan's dimension runs: its sequence number in
// its run (1 for the run's farthest number), distance, gap, group and mark.
struct DimensionItem {
  std::uint64_t sequence = 1;
  units::Length distance = 0;
  units::Length gap = 0;
  std::size_t group = 0;
  std::size_t mark = 0;

  friend bool operator==(const DimensionItem&, const DimensionItem&) = default;
};

// Every run's first number (the longest runs first), then every run's
// second (the widest gaps first), and so on; then the nearer number, the
// group and the mark.
bool dimension_item_order(const DimensionItem& a, const DimensionItem& b);

}  // namespace rooms
}  // namespace plyfold::plan
