/*
 * Builds the lists that the content pages draw on, from the plan, the laid pieces and the roll
 * summary. The slot functions form a chain: a box test and a polygon union decide whether two
 * shapes overlap, that marks slots as taken, and the candidates are the rotated slots with the
 * taken ones last. The rest are single walks that keep the order of their source.
 */
#include "report/content_rows.hpp"

#include <algorithm>
#include <cstdlib>

#include "geom/boolean.hpp"
#include "geom/box.hpp"
#include "plan/model/room_lookups.hpp"
#include "report/order_words.hpp"

namespace plyfold::report {

std::vector<RoomTableRow> room_table_row(const plan::Plan& plan) {
  std::vector<RoomTableRow> rows;
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (!r.stairs) {
        // The fields follow the column order: room, square feet, perimeter, less doors.
        rows.push_back({r.name, r.area_text, r.perimeter_text, r.wall_base_text});
      } else if (r.measured_by) {
        // A stairs room without a measurer gets no row here.
        rows.push_back({mentions_stair(r.name) ? r.name : r.name + " stairs", r.area_text, "", ""});
      }
    }
  }
  for (const auto& [name, area] : plan.flight_areas)
    rows.push_back({name + " stairs", area, "", ""});
  return rows;
}

bool union_if_overlapping(const geom::Shape& a, const geom::Shape& b) {
  const auto box_a = geom::shapes_bounds(std::span(&a, 1));
  const auto box_b = geom::shapes_bounds(std::span(&b, 1));
  if (!box_a || !box_b) return false;
  // The comparisons are strict, so boxes that only touch go on to the union. This cheap test
  // spares the polygon work for shapes that lie apart.
  if (box_a->max_x < box_b->min_x || box_b->max_x < box_a->min_x || box_a->max_y < box_b->min_y ||
      box_b->max_y < box_a->min_y) {
    return false;
  }
  const geom::Shape both[2] = {a, b};
  const geom::BooleanAnswer united = geom::union_shapes(both);
  // A failed union counts as no overlap, as does one that leaves two polygons.
  return united && united->size() == 1;
}

std::vector<std::uint64_t> overlapping_slots(const geom::Shape& shape,
                                             std::span<const PlacedSlot> placed) {
  std::vector<std::uint64_t> slots;
  for (const PlacedSlot& p : placed) {
    if (union_if_overlapping(shape, p.shape)) slots.push_back(p.slot);
  }
  return slots;
}

std::vector<std::uint64_t> rotated_slots(std::uint64_t count, std::uint64_t rotation,
                                         std::uint64_t first, std::uint64_t index) {
  std::vector<std::uint64_t> slots;
  // Returning here also keeps the remainders below from dividing by zero.
  if (count == 0) return slots;
  // Each term is reduced first so that large inputs don't wrap the sum. Count 4, rotation 5, first
  // 2 and index 3 give 1 + 2 + 3 = 6, so base 2 and the order 2, 3, 0, 1.
  const std::uint64_t base = (rotation % count + first % count + index % count) % count;
  for (std::uint64_t j = 0; j < count; ++j) slots.push_back((base + j) % count);
  return slots;
}

std::vector<std::vector<std::uint64_t>> slot_candidates(std::span<const geom::Shape> shapes,
                                                        std::uint64_t first,
                                                        std::span<const PlacedSlot> placed,
                                                        std::uint64_t count,
                                                        std::uint64_t rotation) {
  std::vector<std::vector<std::uint64_t>> out;
  out.reserve(shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const std::vector<std::uint64_t> taken = overlapping_slots(shapes[i], placed);
    std::vector<std::uint64_t> slots = rotated_slots(count, rotation, first, i);
    // The key is false for a free slot and true for a taken one, and false sorts first. The sort
    // must be stable to keep the rotated order in each group: 3, 0, 1, 2 with 0 taken becomes 3,
    // 1, 2, 0. Taken slots stay in the list as a last resort.
    std::ranges::stable_sort(
        slots, {}, [&](std::uint64_t s) { return std::ranges::find(taken, s) != taken.end(); });
    out.push_back(std::move(slots));
  }
  return out;
}

std::vector<std::vector<std::size_t>> overlapping_earlier_lists(std::span<const geom::Shape> shapes,
                                                                std::size_t begin,
                                                                std::size_t end) {
  std::vector<std::vector<std::size_t>> out;
  for (std::size_t i = begin; i < end; ++i) {
    // Every index comes from the same list as the shapes: one past it is a
    // caller's mistake, not a case to word.
    if (i >= shapes.size()) std::abort();
    std::vector<std::size_t> earlier;
    // Starts at 0, not at `begin`, so shapes before the range are compared too.
    for (std::size_t k = 0; k < i; ++k) {
      if (union_if_overlapping(shapes[k], shapes[i])) earlier.push_back(k);
    }
    out.push_back(std::move(earlier));
  }
  return out;
}

std::vector<geom::Shape> cut_outlines(const std::vector<layout::LaidPiece>& pieces) {
  std::vector<geom::Shape> out;
  for (const layout::LaidPiece& p : pieces) {
    // Pieces without a shape are skipped, so an index here need not be the piece's index.
    if (p.shape) out.push_back(*p.shape);
  }
  return out;
}

std::vector<std::size_t> room_hard_product_indices(const plan::Plan& plan) {
  std::vector<std::size_t> out;
  for (const plan::PlanGroup& g : plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      // A product laid in several rooms appears once for each of them.
      if (const auto entry = plan::room_hard_surface(plan, r.id)) out.push_back(entry->product);
    }
  }
  return out;
}

std::vector<std::pair<std::size_t, CutRecord>> all_cut_records(const CarpetRollSummary& summary) {
  return summary_cut_records(summary);
}

std::vector<const plan::PlanRoom*> all_plan_rooms(const plan::Plan& plan) {
  std::vector<const plan::PlanRoom*> out;
  for (const plan::PlanGroup& g : plan.groups) {
    // The pointers lead into the plan, which must outlive them with its room lists unchanged.
    for (const plan::PlanRoom& r : g.rooms) out.push_back(&r);
  }
  return out;
}

std::vector<std::pair<std::int32_t, std::int32_t>> label_offsets() {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  out.reserve(81 * 81);
  // x is the outer loop, so (0, 0) stands at index 40 x 81 + 40 = 3280.
  for (std::int32_t x = -40; x <= 40; ++x) {
    for (std::int32_t y = -40; y <= 40; ++y) out.push_back({x, y});
  }
  return out;
}

}  // namespace plyfold::report
