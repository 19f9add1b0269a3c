#pragma once
// The values typed straight on the plan with no text field: the size box
// of the Draw a box tool and of a box just dragged or a hole just placed
// ("12'6 x 14'"), and a picked door's width or place along its wall or a
// drawn flight's name, steps, width, tread, riser or top riser, which the
// panels start by setting the job screen's records. Each takes the frame's
// keys before the shortcuts (plan_typing decides which one has them), and
// goes in on Enter as one undo step. A value that does not read, or an
// edit that is refused, shows its sentence in the message strip and keeps
// the text for correcting; nothing of the job changes then.
//
// Only one typed entry is open at a time: the box, the door value and the
// stairs value are each dropped when another one opens.
//
// Interface thread only, inside one frame.
#include <cstdint>
#include <string_view>

#include "app/commands/command_host.hpp"
#include "app/screen/session/canvas_action.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "geom/point.hpp"
#include "units/length.hpp"

namespace plyfold::app::commands {

inline constexpr std::string_view box_taken_back_text = "Room not drawn.";
inline constexpr std::string_view box_too_far_text =
    "That wall runs over 1000'0 from the start: no room runs that far.";
inline constexpr std::string_view measured_door_width_text =
    "A measured door: its width is the one measured.";
// Follows the typed text: "0x1: type how many steps, like 13".
inline constexpr std::string_view steps_hint_text = ": type how many steps, like 13";
// The longest side a typed box may have, 1000'0.
inline constexpr units::Length longest_box_side = 192'000;

// Whether the value keeps a typed character (a code point): a length takes
// the digits and ' " space / . -; the box also x and X; a flight's steps
// the digits only; its name every character but the control ones (below
// 32, and 127 to 159).
bool typed_value_takes(const screen::TypedBox&, char32_t c);
bool typed_value_takes(const screen::TypedDoorValue&, char32_t c);
bool typed_value_takes(const screen::TypedStairsValue&, char32_t c);

// A new, empty box for the Draw a box tool, shown 120 points left of and
// 30 above the middle of the plan pane; the door and stairs values and any
// earlier box are dropped.
void open_typed_box(JobScreen& screen);

// The box of a room is dropped once an edit, an undo or a redo moved the
// editor's undo or redo list since it opened.
void drop_outdated_typed_box(JobScreen& screen);

// Each takes the frame's typed characters and keys for its open record:
// Backspace, Enter and Escape; every other key (Tab and Delete too) does
// nothing. For the box the later of an Enter and an Escape in one frame
// counts; for a door or stairs value an Escape drops the record and no
// earlier Enter of the frame goes in.
void typed_box_keys(JobScreen& screen, ui::FrameContext& ctx);
void typed_door_keys(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host);
void typed_stairs_keys(JobScreen& screen, ui::FrameContext& ctx);

// Enter on each record: the box draws a new room of the typed size centred
// on the plan view, or resizes its room; the door value sets the picked
// door's width or place; the stairs value edits its flight.
void apply_typed_box(JobScreen& screen);
void apply_typed_door_value(JobScreen& screen, CommandHost& host);
void apply_typed_stairs_value(JobScreen& screen);

// The plan point under the middle of the plan pane, in whole units; the
// origin for a pane with no area.
geom::PlanPoint typed_box_centre(const JobScreen& screen);

}  // namespace plyfold::app::commands
