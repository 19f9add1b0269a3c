#pragma once
// The plan's keyboard routine, run once a frame before the job screen's
// own plan shortcuts: the Draw by wall tool's keys (typed lengths, the
// angled entry, arrows for the way, A, C, F, Tab, Enter, Escape,
// Backspace, Ctrl+Z) and the picked wall of the one picked room (a typed
// new length, Tab from wall to wall, ArrowUp and ArrowDown by an inch, F
// to flip which end moves, P to add a point, Delete). The keys it takes
// are gone for every later reader of the frame; keys held with Ctrl stay
// for the shortcuts, except Ctrl+Z and Ctrl+Shift+Z while a room is being
// drawn. Texts go to the tool's message line for Draw by wall and to the
// message strip, replaced whole, for the picked wall. A typed door or
// stairs value and the typed size box (typed_values.hpp) come before the
// picked wall, in that order; in the Draw a box tool a digit opens the box.
//
// Interface thread only, inside one frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/commands/command_host.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/wall_line_up.hpp"
#include "units/length.hpp"

namespace plyfold::app::commands {

// Held: typing took the keyboard. Free: the frame's own plan shortcuts may
// run. Gated: a window or list that takes the keyboard is up; it counts as
// free for "?" and Escape and as held for every other shortcut.
enum class TypingHold : std::uint8_t { Held = 0, Free = 1, Gated = 2 };

inline constexpr std::string_view pick_the_way_text =
    "Pick the way: an arrow key, or point with the mouse.";
inline constexpr std::string_view type_new_length_text = "Type the wall's new length, then Enter.";
inline constexpr std::string_view type_the_wall_text =
    "Type the wall's length and an arrow for its way, or click its corner.";
inline constexpr std::string_view no_room_to_start_off_text =
    "No room drawn yet to start off: click where the room starts, or just type its first wall.";
inline constexpr std::string_view own_wall_text =
    "This wall is the room's own: it can't be deleted. Delete point takes out a corner.";

TypingHold plan_typing(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host);

// The length of wall i of the room as the editor's corners give it; 0
// when the room has none or the distance can't be worked out.
units::Length wall_length_now(const plan::PlanEditor& editor, CommandHost& host,
                              std::string_view room_id, std::size_t wall);
// The candidate nearest the point by |dx| + |dy|, the first on a tie; 0
// for none.
std::size_t nearest_candidate(std::span<const plan::walls::NamedPoint> candidates,
                              geom::PlanPoint p);
// The wall contact a start preview sits against.
std::optional<plan::snap::RoomOnWall> preview_wall_snap(const plan::walls::ByWallPreview& preview);
// Where Enter starts a room with nothing pointed at: 3'0 right of the
// plan's right-most edge, level with its top (with no rooms the job point
// (384, -2688)), on the snap step from the centre; in the drawing frame.
geom::PlanPoint default_by_wall_start(const plan::Plan& plan, units::Length snap);

}  // namespace plyfold::app::commands
