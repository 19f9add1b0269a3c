#pragma once
// Finishing a draw list before it is painted: labels standing on a
// window's light get a backing in the room's floor colour, and plank,
// furniture and joist lines are cut where texts stand, so no text is
// crossed by hatching or outlines. Every remaining item keeps its place in
// paint order; each pass rebuilds the list once, moving the items.
//
// Pure apart from the list it is handed; integer geometry, sums saturate.
#include <span>

#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/exact_edge.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

// Appends one line per segment with the class and shade given.
void segments_to_lines(std::span<const Segment> segments, std::uint8_t draw_class,
                       std::uint8_t shade, DrawList& list);
// Appends one furniture-outline line (class 19) per segment.
void segments_to_gap_lines(std::span<const Segment> segments, DrawList& list);

// Inserts before each label that stands on a window's light wedge a fill
// of its box grown by 3 drawing units, in the floor class and shade drawn
// last before the wedge (a wedge before any floor backs nothing).
void back_labels_on_light(DrawList& list, DrawScale scale);

// back_labels_on_light, then every plank line (class 12) and furniture
// outline (class 19) cut around every label's box grown by 3 units and
// around each joist cluster (joist lines and texts within 4 units of one
// another, joined) grown the same way.
void finish_draw_list(DrawList& list, DrawScale scale);

// The furniture outlines and a flight's step lines and arrow (classes 19,
// 9 and 10) of the list cut around labels kept outside it.
void gap_lines_under_labels(DrawList& list, std::span<const PlanDrawItem> labels, DrawScale scale);
// The same lines cut around boxes, each grown by 3 drawing units: a piece
// label's lines stand stacked, with room between them, in one box.
void gap_lines_under_boxes(DrawList& list, std::span<const geom::PlanBox> boxes, DrawScale scale);

}  // namespace figures
}  // namespace plyfold::plan::draw
