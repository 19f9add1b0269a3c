#pragma once
// The symbols of windows, doorwalls and exterior doors with their labels:
// a window as three lines across the wall with "W <width>" outside it; a
// doorwall as two sliding panels with its width line, ticks and "DW"
// label; an exterior door as a heavy line on the wall's outside face and a
// boxed note outside it, slid along the wall to stay inside the label area
// and off the notes placed before it.
//
// Written once against the PlanPainter, which only measures texts; every
// label here carries its own size. Appends to the list it is given and
// keeps nothing; runs on the caller's thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/draw/composed/note_spots.hpp"
#include "plan/draw/composed/plan_drawing.hpp"
#include "plan/draw/figures/opening_labels.hpp"
#include "plan/model/door.hpp"
#include "plan/model/plan.hpp"
#include "units/length.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

// What a label to be placed beside a wall says and how.
struct WallLabelText {
  TextStyle style;
  std::string text;
  std::uint8_t ink = 0;
};

// The label beside the wall a–b, outside it: turned to read up the page
// when the wall runs more along y than x (its half sizes then swapped),
// its near side `distance` from the anchor against the inward direction.
LabelItem place_wall_label(const WallLabelText& label, geom::PlanPoint wall_a,
                           geom::PlanPoint wall_b, PlanVector inward, geom::PlanPoint anchor,
                           units::Length distance, const PlanPainter& painter, std::int64_t num,
                           std::int64_t den, const LabelSubject& subject);

// Each line's half sizes in plan units: line 0 measured in the first
// style, the rest in the other. A dimension style (4) whose size is 0
// measures at the label's own size, as one with no size.
std::vector<HalfSize> measure_label_lines(std::span<const std::string> lines,
                                          const PlanPainter& painter, std::int64_t num,
                                          std::int64_t den, const TextStyle& first,
                                          const TextStyle& rest);

// Three lines across the wall of thickness T and the width label (subject
// 8 with the window's running number over the whole plan).
void window_symbol_items(const PlacedSpan& window, std::size_t number, units::Length thickness,
                         const DrawContext& context, DrawList& list);

// A placed doorwall's panels, width line, ticks and label, then for an
// exterior door its threshold line and boxed note. Gives the note's box
// (left, top, right, bottom), or nothing: no threshold, not placed, or no
// room for the note in the area (the threshold line stays). With `keep`, a
// note that would lie on a flight is moved off it (moved_note_spot), clear
// of the labels on the list, its leader from the door's outside face.
std::optional<geom::PlanBox> opening_symbol_items(const PlanDoor& door, units::Length thickness,
                                                  const DrawContext& context,
                                                  const std::optional<LabelArea>& area,
                                                  DrawList& list,
                                                  const NoteKeepOff* keep = nullptr);

// The boxes the window, doorwall and door labels of the whole plan take,
// drawn into a scratch list at the plan's own wall thickness: every
// window in plan order (numbered from 0), then every door with no area to
// keep inside, so each note stands where it first would, off the flights;
// the boxes are occupied_boxes of that list, in its order. The view fit
// reads them.
std::vector<geom::PlanBox> opening_label_boxes(const Plan& plan, const DrawContext& context);

}  // namespace composed
}  // namespace plyfold::plan::draw
