#pragma once
// Where a wall's length label goes inside its room: pushed off the wall
// pieces, slid along the wall (or pushed out in half-steps and slid), or
// nudged or slid off the other lengths close by, keeping inside the room's
// floor, off its open-floor runs, off the labels already drawn and off the
// first spots of the labels of the walls before it (and, by a small
// clearance, off the lines it is asked to keep off); or nowhere. With a
// nudge, a length that stays closer than it to another length is nowhere:
// two such read as one number.
//
// Pure: reads what it is lent, allocates only its spot lists, and keeps
// nothing. The same search serves every painter; only the measuring of the
// texts (done by the caller) differs between them.
#include <cstddef>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/box_grid.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/label_spots.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/room.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// A label already in the list, as the search reads it: its box, and
// whether it is a wall length (those keep the wider margin).
struct DrawnLabelBox {
  geom::PlanBox box;
  bool wall_length = false;
};

DrawnLabelBox drawn_label_box(const LabelItem& label);
// The labels of the items, in order.
std::vector<DrawnLabelBox> drawn_label_boxes(std::span<const PlanDrawItem> items);

// The inputs of one wall's search, lent by the renderer.
struct WallLabelSearch {
  HalfSize half;
  const PlanRoom& room;
  std::span<const PlanDrawItem> items;  // only its labels are read
  WallLabelAnchor anchor;               // at extra offset 0
  std::span<const geom::PlanBox> extents;
  units::Length piece_margin = 0;  // 4 drawing units
  units::Length push = 0;          // the label's depth along the normal plus 4 units
  const PlanWall& wall;
  DrawScale scale;
  units::Length open_floor_offset = 0;
  std::span<const geom::PlanBox> earlier;  // the group's first boxes
  std::size_t earlier_count = 0;           // how many of them come before this wall
  units::Length nudge = 0;                 // 0: no nudge step
  // The labels of `items`, kept by a caller that searches wall after wall
  // over one list; none: the search picks them out of `items` itself.
  const std::vector<DrawnLabelBox>* labels = nullptr;
  // Those labels' boxes filed by where they stand, when the caller keeps
  // them so: the spots are then tried only against the labels near them.
  const BoxGrid* label_grid = nullptr;
  // Lines a label's box keeps off too, by leader_clearance: the room-tag
  // leaders a length is moved off once the tags are placed.
  std::span<const Segment> keep_off{};
};

// How far, in drawing units, a length keeps off a leader: any nearer, the
// line reads as touching the text.
inline constexpr std::int64_t leader_clearance = 2;

// Whether the line comes within leader_clearance of the label's box.
bool line_near_box(const geom::PlanBox& box, const Segment& line, DrawScale scale);

// The test applied to the room's open-floor runs: true when blocked.
using RingsBlock = bool (*)(std::span<const Ring>, const geom::PlanBox&);

struct WallLabelSpot {
  geom::PlanPoint spot;
  bool found = false;

  friend bool operator==(const WallLabelSpot&, const WallLabelSpot&) = default;
};

// The four stages; `strict` is the first pass (it also tries the pushed
// spots and keeps a margin from the other labels while sliding).
WallLabelSpot find_wall_label_spot(const WallLabelSearch& search, RingsBlock blocked, bool strict);

// The push depth: 2 × ceil((|n.x|·hw + |n.y|·hh) / 1024) plus 4 units.
units::Length wall_label_push(PlanVector normal, HalfSize half, DrawScale scale);

// For every room in order and every wall of it, the box of its length
// label at its first spot (extra offset 0), measured in the style.
std::vector<geom::PlanBox> initial_wall_label_boxes(std::span<const PlanRoom> rooms,
                                                    const TextStyle& style,
                                                    const PlanPainter& painter, DrawScale scale,
                                                    units::Length open_floor_offset);

}  // namespace composed
}  // namespace plyfold::plan::draw
