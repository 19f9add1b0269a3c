/*
 * Carries out the commands that act on the picked rooms: the numbered room and wall actions,
 * locking, aligning, and placing and cutting holes. Each one works out its target from
 * js.picked_rooms, hands the change to the plan's edit functions, and then sets the pick and the
 * message to suit the result. Cutting a hole takes two runs of the same command: the first places
 * a hole and picks it, the second cuts the picked hole out of the room below. The edits can
 * rebuild the plan, so ids and counts needed afterwards are copied out first.
 */
#include "app/canvas/panes/room_commands.hpp"

#include <algorithm>
#include <cmath>
#include <expected>
#include <optional>
#include <string_view>
#include <utility>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/shape_painter.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/panes/canvas_editors.hpp"
#include "app/canvas/panes/start_corner_edits.hpp"
#include "app/commands/command_notes.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/commands/ribbon_panel.hpp"
#include "app/commands/run_command.hpp"
#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/edit/facts/room_checks.hpp"
#include "plan/edit/moves/picked_moves.hpp"
#include "plan/edit/moves/start_corners.hpp"
#include "plan/edit/shapes/drawn_rooms.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/edit/shapes/split_room.hpp"
#include "plan/model/room.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/walls/picking.hpp"
#include "plan/walls/wall_moves.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

namespace {

using screen::JobScreen;
using screen::WallEditState;

constexpr std::uint8_t select_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
constexpr std::uint8_t split_tool = static_cast<std::uint8_t>(commands::PlanTool::split);

// Half the side of a new hole: 18 inches, in sixteenths.
constexpr std::int64_t hole_half_side = 288;

constexpr std::string_view hole_cut_text = "Hole cut.";
// The last character must stay a full stop: cut_hole takes it off to add where the command is
// found.
constexpr std::string_view hole_placed_text =
    "Type the hole's size, like 2'6 x 4', and Enter. Drag it where it goes, then click Cut hole "
    "again.";

// Callers pass `done` as well as refusals, so a successful edit replaces the old message too.
void say(JobScreen& js, plan::RefusalCode code) {
  js.message_text = commands::edit_refusal_text(code);
}

// What was typed belonged to the wall picked before, so it goes with the change.
void pick_wall(JobScreen& js, std::size_t wall) {
  js.room_wall_edit.state = WallEditState{WallEditState::Kind::Wall, wall};
  js.room_wall_edit.typed.clear();
}

// The wall actions, which need a picked wall i of a room of c corners.
void wall_action(JobScreen& js, std::uint8_t code, std::size_t i, std::size_t c) {
  plan::PlanEditor& editor = *js.editor;
  screen::RoomWallEdit& edit = js.room_wall_edit;
  switch (code) {
    case 9:
      edit.keep_start = !edit.keep_start;
      break;
    case 10:
      say(js, plan::edit::add_corner(editor, edit.room_id, i));
      break;
    case 11: {
      // The corner the arrow starts from goes; the wall left joining its two
      // sides is the one before it in the room with one corner fewer.
      const std::size_t k = edit.keep_start ? i : (i + 1) % c;
      const plan::RefusalCode code = plan::edit::delete_corner(editor, edit.room_id, k);
      if (code == plan::RefusalCode::done) {
        const std::size_t left = std::max<std::size_t>(c - 1, 1);
        // Comes to k - 1, wrapped in the smaller room; the added terms keep the unsigned sum from
        // going below zero. With 5 corners, deleting corner 0 gives (5 + 0 + 4 - 2) % 4 = 3, and
        // deleting corner 2 gives 9 % 4 = 1.
        edit.state = WallEditState{WallEditState::Kind::Wall, (c + k + left - 2) % left};
      }
      say(js, code);
      break;
    }
    case 12:
      // `c` is added before the 1 is taken off because the indexes are unsigned: from wall 0 of 4
      // this gives 3.
      pick_wall(js, (c + i - 1) % c);
      break;
    case 13:
      pick_wall(js, (i + 1) % c);
      break;
    default:
      break;
  }
}

// The middle of the room's outline box, each coordinate rounded toward
// zero; none for a room with no corners.
std::optional<geom::PlanPoint> outline_middle(const plan::Ring& outline) {
  if (outline.empty()) return std::nullopt;
  const geom::PlanBox box = plan::walls::corner_bounds(outline);
  const auto middle = [](std::int64_t lo, std::int64_t hi) {
    // Summed in 128 bits, as two large coordinates could overflow 64.
    return static_cast<std::int64_t>((static_cast<base::i128>(lo) + hi) / 2);
  };
  return geom::PlanPoint{middle(box.min_x, box.max_x), middle(box.min_y, box.max_y)};
}

// The plan point under the middle of the plan pane; the origin for a pane
// with no area.
geom::PlanPoint pane_middle(const JobScreen& js) {
  const ui::Rect& pane = js.canvas_rect;
  const float w = pane.width(), h = pane.height();
  if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0)) return {0, 0};
  return canvas::pointer_in_plan(js.view, pane,
                                 {(pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2});
}

// A 36-inch square hole in the one picked room, picked, with its size box
// open; false when it was refused (the message says why).
bool place_hole(JobScreen& js) {
  plan::PlanEditor& editor = *js.editor;
  const plan::Plan& plan = editor.plan;
  const std::optional<plan::RoomRef> ref = plan::walls::single_picked_room(js.picked_rooms, plan);
  std::optional<geom::PlanPoint> centre;
  if (ref) centre = outline_middle(plan.groups[ref->group].rooms[ref->room].outline);
  // With no single picked room, or one without corners, the hole goes to the middle of the view.
  const geom::PlanPoint c = centre ? *centre : pane_middle(js);
  // Only the first corner is snapped; the side is a whole 36 inches, so the far corner lands on
  // whole inches as well. A middle at x = 1008 gives a left side of 720 (45 inches) and a right
  // side of 1296 (81 inches).
  const geom::PlanPoint first = plan::snap::snap_point_whole_inches(
      plan, {base::saturating_sub(c.x, hole_half_side), base::saturating_sub(c.y, hole_half_side)},
      plan::snap::snap_x | plan::snap::snap_y);
  const std::vector<geom::PlanPoint> ring = plan::snap::rectangle_ring(
      first.x, first.y, base::saturating_add(first.x, 2 * hole_half_side),
      base::saturating_add(first.y, 2 * hole_half_side));
  const std::expected<std::string, plan::RefusalCode> added =
      plan::edit::add_drawn_room(editor, ring, std::string("Hole"));
  // A refusal leaves the tool, the picks and the typed box as they were.
  if (!added) {
    say(js, added.error());
    return false;
  }
  js.plan_tool = select_tool;
  // Other picks and half-typed entries are dropped, leaving the new hole as the one thing picked.
  js.picked_door.reset();
  js.picked_window.reset();
  js.picked_furniture.reset();
  js.door_typing.reset();
  js.stairs_typing.reset();
  plan::walls::set_picked_rooms(js.picked_rooms, std::span(&*added, 1));
  const canvas::ScreenPoint at = canvas::plan_to_screen(js.view, js.canvas_rect, c);
  // The undo and redo counts and the change count are read after the hole was added, so they
  // describe the plan with the hole already in it.
  js.typed_box = screen::TypedBox{{},
                                  *added,
                                  {at.x, at.y},
                                  editor.undo_steps.size(),
                                  editor.redo_steps.size(),
                                  editor.change_count};
  js.message_text = std::string(hole_placed_text);
  return true;
}

// The picked hole cut out of the room under it, that room then picked;
// false when it was refused (the message says why).
bool cut_picked_hole(JobScreen& js, const std::string& hole) {
  const std::expected<std::string, plan::RefusalCode> cut =
      plan::edit::cut_hole_edit(*js.editor, hole);
  if (cut) {
    plan::walls::set_picked_rooms(js.picked_rooms, std::span(&*cut, 1));
    js.message_text = std::string(hole_cut_text);
    return true;
  }
  // These two refusals get wording about holes; the rest use the general text.
  if (cut.error() == plan::RefusalCode::walls_would_cross) {
    js.message_text = "The hole is bigger than the room under it: make it smaller first.";
  } else if (cut.error() == plan::RefusalCode::no_overlap) {
    js.message_text = "No room under the hole: drag it over the room it's cut from first.";
  } else {
    say(js, cut.error());
  }
  return false;
}

}  // namespace

// Does nothing without a plan or unless exactly one room is picked. `mark` matters only to code
// 14, and codes 9 to 13 need a picked wall as well.
void picked_room_action(JobScreen& js, std::uint8_t code, std::size_t mark) {
  if (!js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  const std::optional<plan::RoomRef> ref =
      plan::walls::single_picked_room(js.picked_rooms, editor.plan);
  if (!ref) return;
  const plan::PlanRoom& room = editor.plan.groups[ref->group].rooms[ref->room];
  // Copies: the edits below build the plan again.
  const std::string id = room.id;
  // At least 1, as wall_action takes remainders by it.
  const std::size_t c = std::max<std::size_t>(room.outline.size(), 1);
  if (code == 7) {
    canvas::set_picked_start_corner(js, canvas::CanvasEditors{});
    return;
  }
  const WallEditState state = js.room_wall_edit.state;
  switch (code) {
    case 0:
      // Split cuts the picked room, its line not begun.
      js.plan_tool = split_tool;
      js.split = screen::SplitDraft{id, std::nullopt};
      return;
    case 1:
      js.plan_tool = select_tool;
      js.split.reset();
      return;
    case 2:
      say(js, plan::edit::focus_merged_room(editor, id));
      plan::walls::clear_picked_rooms(js.picked_rooms);
      return;
    case 3: {
      // The parts are copied before the merge is undone, as `room` points into the plan that the
      // edit rebuilds.
      const std::optional<std::vector<std::string>> parts =
          room.merge ? std::optional(room.merge->parts) : std::nullopt;
      say(js, plan::edit::unmerge(editor, id));
      if (parts) plan::walls::set_picked_rooms(js.picked_rooms, *parts);
      return;
    }
    case 6:
      // Goes from a picked wall back to the whole room; when wall editing is off it stays off.
      if (state.kind == WallEditState::Kind::Off) return;
      js.room_wall_edit.state = WallEditState{WallEditState::Kind::Room, 0};
      js.room_wall_edit.typed.clear();
      return;
    case 8: {
      // The lock is checked here first, and its refusal is what the message shows;
      // set_measured_start reports nothing to this caller.
      const plan::RefusalCode locked = plan::edit::lock_refusal(editor, id);
      if (locked != plan::RefusalCode::done) {
        say(js, locked);
      } else {
        plan::edit::set_measured_start(editor, id);
      }
      return;
    }
    case 14: {
      const std::vector<plan::edit::RoomMark> marks = plan::edit::room_marks(editor, id);
      // The marks are listed anew on each call, so an index from an older, longer list may be past
      // the end and is ignored.
      if (mark >= marks.size()) return;
      say(js, plan::edit::put_back_measured_number(editor, marks[mark].section, marks[mark].mark));
      return;
    }
    default:
      // Codes with no case in either switch end here without effect.
      if (state.kind == WallEditState::Kind::Wall) wall_action(js, code, state.wall, c);
      return;
  }
}

// Keeps the order of `picked` and leaves out rooms that can't be locked. The refs are used as
// indexes unchecked, so they must come from the same plan as `groups`.
std::vector<std::string> lockable_room_ids(std::span<const plan::RoomRef> picked,
                                           std::span<const plan::PlanGroup> groups) {
  std::vector<std::string> ids;
  for (const plan::RoomRef& ref : picked) {
    const plan::PlanRoom& room = groups[ref.group].rooms[ref.room];
    if (commands::lockable_room(room)) ids.push_back(room.id);
  }
  return ids;
}

void set_picked_locked(JobScreen& js, bool lock) {
  if (!js.editor) return;
  const plan::Plan& plan = js.editor->plan;
  const std::vector<std::string> ids =
      lockable_room_ids(plan::walls::picked_room_refs(js.picked_rooms, plan), plan.groups);
  // With nothing lockable picked, the current message stays.
  if (ids.empty()) return;
  plan::edit::lock_rooms(*js.editor, ids, lock);
  js.message_text.reset();
}

void align_command(JobScreen& js, commands::Side side) {
  if (commands::align_refusal(js)) return;
  if (!js.editor) return;
  // The cast carries the number across, so Side and AlignEdge must list their edges with the same
  // values.
  const plan::edit::AlignOutcome outcome = plan::edit::align_picked(
      *js.editor, js.picked_rooms.ids, static_cast<plan::edit::AlignEdge>(side));
  if (outcome.kind == plan::edit::AlignOutcome::Kind::Moved) {
    // The editor's report of what moved takes the strip later in the frame.
    js.message_text.reset();
  } else {
    js.message_text = commands::align_refusal_text(commands::align_refusal_of(outcome));
  }
}

void cut_hole(JobScreen& js, ui::FrameContext& ctx, bool from_properties) {
  const double t = ctx.now;
  const std::vector<std::string>& ids = js.picked_rooms.ids;
  // Ignores a repeat within a second on the room the last run left picked, so a double click
  // doesn't place a hole and cut it at once. After placing at 10.0, a click at 10.4 is dropped and
  // one at 11.0 goes through.
  if (!ids.empty() && js.last_cut_hole && js.last_cut_hole->first == ids.front() &&
      t - js.last_cut_hole->second < 1.0) {
    return;
  }
  const commands::HoleCheck check = commands::picked_hole_check(js);
  // Returns without a message of its own.
  if (check.kind == commands::HoleCheck::Kind::Refused) return;
  if (check.kind == commands::HoleCheck::Kind::Hole) {
    if (!js.editor || !cut_picked_hole(js, check.text)) return;
  } else {
    if (!js.editor || !place_hole(js)) return;
    // With the ribbon folded away the Edit menu is where Cut hole is found
    // again.
    if (!from_properties && commands::ribbon_is_folded(js.ribbon_folded, ctx.screen.height())) {
      std::string_view sentence = hole_placed_text;
      sentence.remove_suffix(1);
      js.message_text = std::string(sentence) + " (in the Edit menu, at the top).";
    }
  }
  // Both branches have just picked one room by its id, so there is a front: the new hole after
  // placing, or the room it was cut from after cutting.
  js.last_cut_hole = std::pair(js.picked_rooms.ids.front(), t);
}

}  // namespace panes
}  // namespace plyfold::app::canvas
