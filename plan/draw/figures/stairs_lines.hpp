#pragma once
// Every flight of stairs drawn with its treads and an arrow down the
// flight, cut around the room's own texts: treads lose the stretch under a
// text (plus a gap), and the arrow's end slides back along the shaft until
// its head strokes cross no text, at full, three-quarter or half length,
// else a plain shaft.
//
// Appends all stairs lines at the end of the list, in the order made.
// Exact integer geometry; keeps nothing.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// The boxes, grown by the margin, of the room's name and square-feet
// labels (subjects 3 and 4 naming group `group`, room `room`) and of the
// wall lengths whose centre lies in or on the room's outline, in list order.
std::vector<geom::PlanBox> item_clear_boxes(std::span<const PlanDrawItem> items,
                                            const PlanRoom& room, std::size_t group,
                                            std::size_t room_index, units::Length margin);

// Whether the stroke a-b, of any slant, passes through one of the boxes
// for some length (measured along its longer axis; boxes closed).
bool stroke_crosses_boxes(geom::PlanPoint a, geom::PlanPoint b,
                          std::span<const geom::PlanBox> boxes);

// The arrow's end moved back along the shaft by n steps (n = 0, 1, … while
// n·step ≤ the longer span − reach) at which both strokes moved with it
// cross no box, with the moved strokes; none when no n serves.
struct SlidArrow {
  geom::PlanPoint end;
  StairLine first;
  StairLine second;

  friend bool operator==(const SlidArrow&, const SlidArrow&) = default;
};
std::optional<SlidArrow> slide_arrow_end(const StairLine& shaft, units::Length step,
                                         units::Length reach, const StairLine& first,
                                         const StairLine& second,
                                         std::span<const geom::PlanBox> boxes);

// The arrow down one flight (class 10 lines appended to `out`): its end
// slid back along the shaft until both head strokes, at full,
// three-quarter or half length, cross no box, and the shaft cut round the
// boxes; the whole shaft cut, without a head, when no length fits.
void add_stairs_arrow(const StairArrow& arrow, DrawScale scale,
                      std::span<const geom::PlanBox> boxes, DrawList& out);

void add_stairs_lines(const Plan& plan, DrawScale scale, DrawList& list);

}  // namespace figures
}  // namespace plyfold::plan::draw
