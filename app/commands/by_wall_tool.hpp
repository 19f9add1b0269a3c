#pragma once
// The Draw by wall tool's operations on the job screen's session: turning
// the tool on and off, placing the start, adding a wall, closing the room,
// the angled entry, fixing a wall, taking a corner back, Escape's ladder,
// the snapping set it shares, this frame's preview of what a click or
// Enter would add, and adding the finished room to the job.
//
// Every point here is in the snapping set's frame (x − cx, cy − y from the
// plan's centre), the session's pointer included; a step (dx, dy) counts
// dy downward. Refusals are the session's message line; only a committed
// room writes the message strip. The plan's checks are plan/by_wall's;
// the job's edit goes through the host. Nothing here reads keys or paints
// the plan, except plan_text_label, which paints on the draw list given.
//
// Interface thread only, inside one frame.
#include <imgui.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/commands/command_host.hpp"
#include "app/screen/session/by_wall_session.hpp"
#include "app/screen/session/job_screen.hpp"
#include "geom/point.hpp"
#include "plan/model/door.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/by_wall_drawing.hpp"
#include "plan/walls/wall_line_up.hpp"
#include "units/length.hpp"

namespace plyfold::app::commands {

using screen::ByWallSession;
using screen::SharedSnapSet;

inline constexpr std::string_view room_not_drawn_text = "The room wasn't drawn.";
inline constexpr std::string_view no_wall_to_fix_text = "No wall to fix yet.";
inline constexpr std::string_view too_few_walls_text =
    "Draw two walls or more first: then C closes the room.";

// Snapping reaches 8 screen points: round(8 / s) sixteenths, at least 1,
// for s screen points per sixteenth (at least 2^-23).
units::Length snap_tolerance(float scale);
// The gap kept from other rooms' walls: the job's wall thickness, 0 with
// open floor or no plan; with a start placed, the largest of the drawing's.
units::Length by_wall_gap(const JobScreen& screen);

// A fresh session with the tool on; the picks and the other tools' typing
// dropped.
void start_draw_by_wall(JobScreen& screen);
void end_draw_by_wall(JobScreen& screen);
// Another tool was asked for: without a wall drawn the session ends; over
// walls drawn the question whether to drop them comes up instead, the tool
// staying Draw by wall until it is answered.
void leave_draw_by_wall(JobScreen& screen);
// The start placed at p, unless p lies in a room or its walls (then the
// refusal is the message); whether it started.
bool by_wall_start_at(JobScreen& screen, geom::PlanPoint p);
// The next wall from the last corner; a wall onto the start closes and
// commits the room.
void by_wall_click(JobScreen& screen, CommandHost& host, plan::PlanVector step);
// C: closes with one square wall, enters the to-close state, or with
// that state set closes with one straight wall.
void close_by_wall_room(JobScreen& screen, CommandHost& host);
// Adds the room as one undo step, picks it and starts afresh (keeping the
// pointer and the Between rooms choice); a refusal keeps the drawing.
void commit_by_wall_room(JobScreen& screen, CommandHost& host, plan::walls::ByWallDrawing drawing);
void toggle_angled_entry(JobScreen& screen);
// The wall to type again: `wall` when cycling and it exists, else the last.
void pick_wall_to_fix(JobScreen& screen, bool cycling, std::size_t wall);
void set_by_wall_message(JobScreen& screen, std::string_view text);
// The last corner taken back; with only the start, the drawing goes.
void take_back_last_corner(ByWallSession& session);
// Ctrl+Z's and the panel's take back: the last corner, with what was
// typed, the stop offered, the wall being fixed and the to-close state.
void take_back_last_wall(ByWallSession& session);
// An arrow key or a way button: the single box's way, or one of the
// angled entry's two (across moves the typing on to down); the stop
// offered and the message cleared.
void set_by_wall_way(ByWallSession& session, plan::walls::WallWay way);
// Escape: one step back, the first of the ladder that applies; at the
// bottom the Select tool and no session.
void by_wall_escape(JobScreen& screen);

// The snapping set for the plan and gap: the session's when it was made
// for this change count and gap, else built afresh (never stored here).
SharedSnapSet cached_wall_snaps(const JobScreen& screen, units::Length gap);
// The plan pane's once-a-frame step: keeps the set for the current gap
// unless the session already holds it.
void refresh_by_wall_snaps(JobScreen& screen);

// This frame's preview, or none: no session, a start off a corner or a
// wall being fixed, no plan.
std::optional<plan::walls::ByWallPreview> by_wall_preview(const JobScreen& screen);
// The tool's own corners to line up with: "the start", "corner 2", …,
// each later corner but the last.
std::vector<plan::walls::NamedPoint> drawing_corner_targets(
    const plan::walls::ByWallDrawing& drawing);
// A typed wall's preview from the last corner: the end unsnapped, its
// guides the named points it falls on exactly.
plan::walls::ByWallPreview typed_wall_preview(const plan::walls::ByWallDrawing& drawing,
                                              std::span<const plan::walls::NamedPoint> targets,
                                              plan::PlanVector step);
// "runs into Den's wall (4")" for a wall from `from` to `to` that does.
std::optional<std::string> preview_runs_into_note(const plan::walls::ByWallDrawing& drawing,
                                                  geom::PlanPoint from, geom::PlanPoint to);
// "Inside Den" or "In Den's wall (4")" for a start in a room.
std::optional<std::string> start_place_note(std::span<const plan::snap::SnapRoom> set,
                                            geom::PlanPoint p);

// A small label box next to the screen point (x, y): the text in the
// strong style's font, on a box rounded 7 in the fill colour.
void plan_text_label(ImDrawList& painter, ImFont* strong, ImU32 fill, ImU32 ink, float x, float y,
                     std::string_view text);

}  // namespace plyfold::app::commands
