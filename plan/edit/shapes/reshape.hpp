#pragma once
// Editor actions that change a room's outline: new corners for a room (a
// dragged corner), a corner taken out or added in the middle of a wall, a
// wall's typed length, a room drawn as a box and the box's typed size, and
// a merged room opened by its parts. Drawn rooms get new corners, their
// doors and windows refitted and their starts and open walls renumbered; a
// measured room's reshape goes through its changed numbers, and its
// corners are never added or taken out. Each change is one undoable step;
// a refused one changes nothing but may leave a sentence in `message`.
//
// Thread rule: the editor's thread only.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geom/point.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "plan/model/refusal.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/wall_moves.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

// The longest wall a length may be typed for: 1000'0.
inline constexpr units::Length longest_typed_wall = 192'000;

// The drawn room of `job` with the outline (plan points) written into its
// corners. Holes: nothing keeps them, an empty list takes them away, any
// other list replaces them. Locked (4), no drawn room (1), or an outline
// that crosses itself or encloses nothing (3). Nothing else of the room is
// touched.
std::expected<job::DrawnRoom, RefusalCode> reshaped_drawn_room(
    const PlanEditor& editor, const job::Job& job, std::string_view id,
    const std::vector<geom::PlanPoint>& outline, const std::optional<std::vector<Ring>>& holes);

// The same with the holes kept and the doors and windows carried onto the
// new outline; doors left on no wall are dropped and said so in `message`.
std::expected<job::DrawnRoom, RefusalCode> apply_reshape(
    PlanEditor& editor, std::string_view id, const std::vector<geom::PlanPoint>& outline);

// The room given the outline: a drawn room as one step "reshape <room>"
// (a pending label wins), a measured room through its changed numbers.
RefusalCode reshape_room_step(PlanEditor& editor, std::string_view id,
                              const std::vector<geom::PlanPoint>& outline);

// reshape_room_step, with the note of what the reshape did to the room.
RefusalCode reshape_room(PlanEditor& editor, std::string_view id,
                         const std::vector<geom::PlanPoint>& outline);

// Code 20, with the reason in `message`, for a measured room; else done.
RefusalCode measured_corner_guard(PlanEditor& editor, std::string_view id);

// Corner k of a drawn room of four or more corners taken out; starts and
// open walls follow.
RefusalCode delete_corner(PlanEditor& editor, std::string_view id, std::uint64_t k);

// A corner put in the middle of wall w, as corner w + 1.
RefusalCode add_corner(PlanEditor& editor, std::string_view id, std::uint64_t w);

// Wall i given `length`: corner i moves, or corner i + 1 with `far_end`.
// Over 1000'0 is refused (3) with its sentence in `message`.
RefusalCode set_wall_length(PlanEditor& editor, std::string_view id, std::uint64_t i,
                            units::Length length, bool far_end);

// Wall `wall` dragged by (dx, dy): a drawn room's by the drawn-room rule
// (neighbours stretch, or stay with a short wall joining them), any other
// room's by moving its two corners. Code 1 for no such room or wall.
std::expected<walls::WallMove, RefusalCode> dragged_wall_outline(const PlanEditor& editor,
                                                                 std::string_view id,
                                                                 std::uint64_t wall,
                                                                 units::Length dx,
                                                                 units::Length dy);

// A worked-out move stored as one step "reshape <room>": through
// reshape_room when it keeps every corner, else with the room's corner
// numbers following and the dropped doors noted in `message`.
RefusalCode apply_wall_move(PlanEditor& editor, std::string_view id, const walls::WallMove& move);

// The drag stored as one step "reshape <room>": through reshape_room when
// it keeps every corner, else with the room's corner numbers following.
RefusalCode drag_wall(PlanEditor& editor, std::string_view id, std::uint64_t wall, units::Length dx,
                      units::Length dy);

// A new drawn room, "Room <n>" with id "D<n>", the box between two opposite
// corners; its id, or 3 when the box encloses nothing.
std::expected<std::string, RefusalCode> draw_box_room(PlanEditor& editor, geom::PlanPoint first,
                                                      geom::PlanPoint opposite);

// The box room resized to `width` by `height` from its first corner,
// folded into the last step (the box's drawing) so one undo takes both.
RefusalCode resize_box_room(PlanEditor& editor, std::string_view id, units::Length width,
                            units::Length height);

// The plan built around the merge so its parts can be edited; 1 when the
// id is no merge's. No undo step.
RefusalCode focus_merged_room(PlanEditor& editor, std::string_view merge_id);

}  // namespace shapes
}  // namespace plyfold::plan::edit
