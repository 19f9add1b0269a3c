#pragma once
// Moving where a room's numbers count from, as the job screen does it: the
// Start corner command (the room's next corner), a corner of the room
// clicked or its start mark let go on one, and a corner of a drawn room's
// box outside the room. Each move is one undo step, and every outcome,
// done or not, is one sentence in the message strip; corners count from 1
// in every text.
//
// Interface thread only, inside one frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/canvas/panes/canvas_editors.hpp"
#include "app/screen/session/job_screen.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

// The sentence for the room's start after an edit, given the lengths of
// the undo and redo lists from before it: unchanged lengths mean the
// numbers already counted from there.
void start_corner_changed_text(screen::JobScreen& screen, std::string_view room_id,
                               std::size_t undo_before, std::size_t redo_before);

// The one picked room's start moved to its next corner.
void set_picked_start_corner(screen::JobScreen& screen, const CanvasEditors& editors);

// The start mark let go on outline corner `corner`, or that corner clicked.
void drop_start_mark(screen::JobScreen& screen, std::string_view room_id, std::size_t corner,
                     const CanvasEditors& editors);

// The start put on a corner of the room's box (0 lower left, 1 lower
// right, 2 upper right, 3 upper left).
void count_from_clicked_corner(screen::JobScreen& screen, std::string_view room_id,
                               std::uint8_t box_corner, const CanvasEditors& editors);

}  // namespace panes
}  // namespace plyfold::app::canvas
