#pragma once
// The sections of one picked room (not stairs), top to bottom: its name
// as an editable title, its floor rows (room_floor_rows.hpp), its numbers
// ("SF", "Perimeter", "Less doors", a row per closet), and "Doors" with
// one row per door that picks it, the changed measured numbers, "Walls"
// or "Merged" (walls_section.hpp), then the room's notes
// (room_notes_panel.hpp). The Properties panel ends them with the Split
// panel while its tool is in hand and the "More" fold (more_fold.hpp).
//
// The name field keeps what is typed under "room-name" and the room's id
// only while it has the keyboard focus: on Escape, on leaving and while
// unfocused the draft is dropped, so each focus starts from the room's
// name. Leaving it with a new name asks for the rename of that room;
// while it is typed the rename waits on the screen.
//
// Interface thread only, inside the picked-details area; door_row_shape
// and door_row_text are pure (given a font).
#include <cstddef>
#include <string>
#include <string_view>

#include "app/props/rows/panel_requests.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "plan/model/plan.hpp"

struct ImFont;

namespace plyfold::app::props {
inline namespace picked {

// "Door 2", or "Door 2, to ceramic (CER)" with a floor code past it.
std::string door_row_text(std::size_t number, const plan::PlanDoor& door);

// How a door row lays out in a width: its two texts side by side while
// the left one takes at most two lines at max(W - right - 40, 40), else
// stacked (the left wrapped at W - 24, the right 4 under it).
struct DoorRowShape {
  bool stacked = false;
  float height = 0;
  float left_height = 0;
  float right_height = 0;
  float left_wrap = 0;
};
DoorRowShape door_row_shape(ImFont* font, std::string_view left, std::string_view right,
                            float width);

struct PanelPlace {
  const screen::PanelArgs& args;
  ui::UiId area;
};

// The name field of the room.
void room_name_field(ui::FrameContext& ctx, const PanelPlace& place, const plan::PlanRoom& room,
                     PanelRequests& requests);

// The numbers rows.
void room_number_rows(ui::FrameContext& ctx, const PanelPlace& place, const plan::PlanRoom& room);

// "Doors" and a row per door of the room at `at`, or the no-doors note.
void room_door_rows(ui::FrameContext& ctx, const PanelPlace& place, const plan::Plan& plan,
                    plan::RoomRef at, PanelRequests& requests);

// The room's notes (vents, appliances, fixtures and what lies under the
// floor), unless it is a part of a merge; their edits join the panel's.
void room_notes(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                const plan::PlanRoom& room, PanelRequests& requests);

// Every section of the one room, in order.
void picked_room_sections(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                          plan::RoomRef at, PanelRequests& requests);

}  // namespace picked
}  // namespace plyfold::app::props
