#pragma once
// Small services of the canvas and its pane that other panels and the
// overlays call: the notice shown in place of a plan the measured numbers
// do not make, the body of the products legend's tooltip, the screen box a
// drawn item takes up (the boxes labels keep clear of), a doorway's entry
// for the Heights labels, and the test of which drawn items travel with
// rooms being dragged.
//
// The two painters draw with Dear ImGui on the interface thread, inside
// the frame; the rest are pure.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/screen/session/plan_picks.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "geom/point.hpp"
#include "job/job.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/plan.hpp"
#include "units/thick.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

inline constexpr std::string_view no_plan_heading =
    "The measured numbers don't add up here, so there's no plan yet. Fix these in the job file:";

// The heading, wrapped, in `ink`, then a scroll area of every problem on
// its own line in `warn-ink`. It fills what is left of the window.
// Every line is logged for the screen reader.
void no_plan_notice(ui::FrameContext& ctx, const ui::ThemeColors& colors,
                    std::span<const std::string> problems);

// The legend's tip: the tooltip's width, the text reshaped for hover help.
// Call it inside an open tooltip.
void legend_tooltip(std::string_view text);

// The screen box of a joist line (its ends grown by 2) or a text (its
// laid-out size centred on its anchor, width and height swapped when
// turned); none for anything else, so walls never push labels away.
std::optional<ui::Rect> item_screen_box(const CanvasPainter& canvas,
                                        const plan::draw::PlanDrawItem& item);

// A doorway's Heights label: its level words, the doorway and whether it
// reads level.
struct DoorwayLevelEntry {
  std::string text;
  screen::OpeningRef doorway;
  bool level = false;
  friend bool operator==(const DoorwayLevelEntry&, const DoorwayLevelEntry&) = default;
};
// None unless the doorway is found and has a room on one side and a
// known other side (a room, or a place it leads to); "NOT MEASURED" when
// a side's floor height is missing.
std::optional<DoorwayLevelEntry> doorway_level_entry(const plan::Plan& plan, const job::Job& job,
                                                     const screen::OpeningRef& doorway,
                                                     units::ThicknessUnit unit);

// The rooms being dragged: their places, the groups that move whole, their
// outlines, and what else travels with them: `marks` the measured numbers,
// start points and their rings and arms; `leaders` the numbers' leader
// lines by their ends.
struct MovedRooms {
  std::vector<plan::RoomRef> rooms;
  std::vector<std::uint64_t> groups;
  std::vector<std::vector<geom::PlanPoint>> outlines;
  bool marks = false;
  bool leaders = false;
};

// Whether the drawn item goes with the moved rooms: their names, square
// feet and joists labels, the wall lengths and joist lines inside them,
// and with the options the numbers, start marks and leaders; never a fill
// or the grid, nor a room tag's leader, which goes with its name (see
// moving_items). Inside is the exact even–odd test in plan units.
bool item_goes_with_rooms(const MovedRooms& moved, const plan::draw::PlanDrawItem& item);

// The pointer-identity tests of the pane's closures: the reference is the
// very one held in the slot (the same address), not an equal one.
template <class T>
bool is_same_object(const T* slot, const T& candidate) {
  return slot == &candidate;
}
template <class T>
bool is_held_object(const std::optional<const T*>& slot, const T& candidate) {
  return slot && *slot == &candidate;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
