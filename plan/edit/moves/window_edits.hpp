#pragma once
// Editor actions on the windows of rooms: a window added where the user
// clicks a wall, moved or resized from the panel, deleted. A window is named
// by its key (the room whose stored window it is, its place in that list,
// and whether the list is a drawn room's own or the job's) and, in a
// reference, by how far the stored distance lies from the plan's (a window
// carried onto a merged room's longer wall starts further along it). A
// window's place is its identity: deleting one moves the later windows of
// its list up by one, so keys taken before an edit may name another window
// after it.
//
// A window is never under 6 inches, never past its wall's ends, over a door
// or another window of its room, on a wall left open to another room, or
// along another room's wall; each of those refuses window_does_not_fit.
//
// Thread rule: the editor's thread only.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/rooms/window_fit.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace moves {

// A window as the panels hold it: its key, and what its stored
// `from_corner` is past its start on the plan.
struct WindowReference {
  WindowKey key;
  units::Length offset = 0;

  bool operator==(const WindowReference&) const = default;
};

// Appends the window (to the drawn room's own list, else to the job's list
// under the room's id) as one step under the label (a pending label wins).
// Nothing when the drawn room is not in the job.
std::optional<WindowReference> add_window_edit(PlanEditor& editor, std::string_view label,
                                               std::string from_corner, std::string width,
                                               std::uint64_t wall, std::string_view room,
                                               bool on_drawn_room);

// Writes the two texts into the stored window; false when there is no such
// window (a job window of another room at that place counts as none).
bool edit_window_edit(PlanEditor& editor, std::string_view label, std::string from_corner,
                      std::string width, const WindowKey& key);

// A window 3'0 wide, or as wide as the wall allows keeping 4 inches at each
// end, its middle asked for at `spot` along wall `wall` of the room from its
// first corner, moved to the nearest free whole-inch spot. "window on
// <room>". Refused for no such room or wall (1), stairs (18), a locked room
// (4), and where it does not fit (15).
std::expected<WindowReference, RefusalCode> add_window(PlanEditor& editor, std::string_view room,
                                                       std::uint64_t wall, units::Length spot);

// The window given a start along its wall on the plan and a width.
RefusalCode edit_window(PlanEditor& editor, const WindowReference& window, units::Length start,
                        units::Length width);

// The window's stored distance from its corner set to `typed`, its width
// kept.
RefusalCode move_window_to(PlanEditor& editor, const WindowReference& window, units::Length typed);

// A new width about the window's middle, held inside its wall.
RefusalCode set_window_width(PlanEditor& editor, const WindowReference& window,
                             units::Length width);

// The window taken out of its list (a list left empty made absent), as one
// step "delete window on <room>"; its room locked (4), or no such window
// (1).
RefusalCode delete_window(PlanEditor& editor, const WindowKey& key);

}  // namespace moves
}  // namespace plyfold::plan::edit
