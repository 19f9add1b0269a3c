#pragma once
// Where an exterior door's note goes when the spot straight out from its
// door lies on a flight of stairs (a flight drawn just outside the door,
// as the Stairs tool puts one): the flight's walls, step lines, arrow and
// numbers would run through the note, and the note would cover them. The
// note is then moved the least way, first along the wall, then further out,
// to a spot where its box keeps off every flight, every room, the labels
// drawn so far and, on screen, the label area; its leader reaches it from
// the nearest point of the door's outside face, over no flight where such
// a spot is found. A note no flight is under stays where it stood.
//
// Pure: reads the plan and the boxes it is lent; exact integer geometry,
// every sum saturating. Only a note over a flight is searched for.
#include <optional>
#include <span>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/figures/opening_labels.hpp"
#include "plan/model/door.hpp"
#include "plan/model/exact_edge.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// What the door notes of one drawing keep off: the box of every flight's
// outline grown by the drawn wall and a gap, in plan order, and the plan
// whose rooms a moved note stays out of.
struct NoteKeepOff {
  const Plan* plan = nullptr;
  std::vector<geom::PlanBox> flights;
};

// The flights of the plan as the notes keep off them: each outline's box
// grown by `wall` (the wall band drawn round it) plus `gap`.
NoteKeepOff note_keep_off(const Plan& plan, units::Length wall, units::Length gap);

// Whether the box overlaps one of the flights.
bool lies_on_flight(const NoteKeepOff& keep, const geom::PlanBox& box);

// One note to be placed: its first centre and half sizes, the unit
// directions along its wall and away from the room, the door's outside
// face its leader starts from, and the step and gap of the search.
struct NoteSpotSearch {
  geom::PlanPoint centre;
  units::Length half_width = 0;
  units::Length half_height = 0;
  PlanVector along;
  PlanVector out;
  Segment face;
  units::Length wall = 0;  // the drawn wall band a moved note keeps off a room by
  units::Length gap = 0;
};

// A moved note: its centre and its leader.
struct MovedNote {
  geom::PlanPoint centre;
  Segment leader;
};

// Nothing when the note's first box lies on no flight. Otherwise the first
// spot, ring by ring of the search step round the first centre (along the
// wall before further out, never towards the room), whose box overlaps no
// flight and no box of `taken`, fits the area when one is given, and grown
// by the wall and the gap meets no room, taking the first whose leader runs
// over no flight, else the first such spot; nothing when none is found.
std::optional<MovedNote> moved_note_spot(const NoteSpotSearch& search, const NoteKeepOff& keep,
                                         std::span<const geom::PlanBox> taken,
                                         const std::optional<LabelArea>& area);

}  // namespace composed
}  // namespace plyfold::plan::draw
