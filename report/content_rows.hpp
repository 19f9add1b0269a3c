#pragma once
// Rows and small gatherings the content pages are built from: the room
// table's rows, the slot order that keeps overlapping shapes of the seam
// drawing apart, and lists taken over the plan, a room's pieces and a roll
// summary. Each gives its items in a fixed order; that order is part of
// what it gives.
//
// Nothing fails but `overlapping_earlier_lists` with an index past the
// shapes, which stops the program. Pure functions; any thread.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geom/shape.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::report {

struct RoomTableRow {
  std::string room;
  std::string square_feet;
  std::string perimeter;
  std::string less_doors;
  bool operator==(const RoomTableRow&) const = default;
};

// The room table: every room of every group in order (a stairs room only
// when drawn, named "<name> stairs" unless it mentions stairs, with no
// perimeters), then each listed stairs entry as "<name> stairs".
std::vector<RoomTableRow> room_table_row(const plan::Plan& plan);

// Both shapes have boxes, the boxes meet (a shared edge counts) and the
// union of the two is one polygon.
bool union_if_overlapping(const geom::Shape& a, const geom::Shape& b);

// A shape already given a slot.
struct PlacedSlot {
  geom::Shape shape;
  std::uint64_t slot = 0;
};

// The slots of the placed items whose shape overlaps `shape`, in their order.
std::vector<std::uint64_t> overlapping_slots(const geom::Shape& shape,
                                             std::span<const PlacedSlot> placed);
// (rotation + first + index + j) mod count for j from 0; none for no slots.
std::vector<std::uint64_t> rotated_slots(std::uint64_t count, std::uint64_t rotation,
                                         std::uint64_t first, std::uint64_t index);
// For each shape in order, its slots by preference: the rotated order with
// the slots overlapping items use moved after the others, each group in
// rotated order.
std::vector<std::vector<std::uint64_t>> slot_candidates(std::span<const geom::Shape> shapes,
                                                        std::uint64_t first,
                                                        std::span<const PlacedSlot> placed,
                                                        std::uint64_t count,
                                                        std::uint64_t rotation);

// For each index from `begin` to `end` (not included), the earlier shapes
// that overlap it, in increasing order.
std::vector<std::vector<std::size_t>> overlapping_earlier_lists(std::span<const geom::Shape> shapes,
                                                                std::size_t begin, std::size_t end);

// The outlines of the pieces that have one, in piece order.
std::vector<geom::Shape> cut_outlines(const std::vector<layout::LaidPiece>& pieces);

// The product of each room's hard-surface entry, in plan order.
std::vector<std::size_t> room_hard_product_indices(const plan::Plan& plan);

// summary_cut_records of the summary, whole.
std::vector<std::pair<std::size_t, CutRecord>> all_cut_records(const CarpetRollSummary& summary);

// Every room of every group, in group order.
std::vector<const plan::PlanRoom*> all_plan_rooms(const plan::Plan& plan);

// (x, y) for x from −40 to 40 and for each x, y from −40 to 40: 6561 pairs.
std::vector<std::pair<std::int32_t, std::int32_t>> label_offsets();

}  // namespace plyfold::report
