/*
 * Turns the picked room's carpet commands into edits of the job through the plan editor. Each
 * command finds the picked room, looks it up in the applied layout to learn how it runs now, and
 * then stores a lay, a seam shift or a fill through the edit functions. Laying out again is left
 * to the layout update, which notices that the job has changed. A room that the stale applied
 * layout doesn't hold has its turns and key nudges put in the screen's queue, which
 * carpet_layout.cpp replays.
 */
#include "app/screen/actions/carpet_commands.hpp"

#include <algorithm>
#include <vector>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/room_carpet_edits.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "base/arith.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/edit/facts/layout_edits.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::screen {
inline namespace actions {
namespace {

using units::Length;

// Seams move within one usable roll width; 12'0 when no roll is laid.
constexpr Length default_seam_modulus = 192;
// Floor for the divisor in shift_room_seams: roll rules that leave a usable width of zero or less
// would otherwise make the remainder there divide by zero.
constexpr Length least_seam_modulus = 16;

// A value here also proves that screen.editor is set, which callers rely on when they dereference
// it without a check. The id is a copy, so it outlives edits to the plan.
std::optional<std::string> single_picked_id(const JobScreen& screen) {
  if (!screen.editor) return std::nullopt;
  const std::optional<plan::RoomRef> ref =
      plan::walls::single_picked_room(screen.picked_rooms, screen.editor->plan);
  if (!ref) return std::nullopt;
  return screen.editor->plan.groups[ref->group].rooms[ref->room].id;
}

// Besides answering, this puts the refusal in the message strip, so call it just where a true
// answer ends the command.
bool laid_as_stairs(JobScreen& screen, const layout::LaidRoom& laid) {
  if (laid.lay_reason != layout::reason_flight) return false;
  screen.message_text = std::string(stairs_no_turn_text);
  return true;
}

job::Axis axis_of(std::uint8_t lay) {
  return lay == layout::lay_along_y ? job::Axis::y : job::Axis::x;
}

// Dereferences screen.editor unchecked; callers must have made sure of it first.
std::string step_label(const JobScreen& screen, std::string_view action, std::string_view room_id) {
  return std::string(action) + " " + plan::room_name_for_id(*screen.editor, room_id);
}

}  // namespace

const layout::LaidRoom* applied_laid_room(const JobScreen& screen, std::string_view room_id) {
  const std::optional<layout::CarpetLayout>& applied = screen.applied_layout.layout;
  return applied ? layout::laid_room_by_id(*applied, room_id) : nullptr;
}

std::uint8_t effective_lay(const JobScreen& screen, const layout::LaidRoom& laid) {
  // Stands in for the job's layout when there is no editor.
  const std::optional<job::Layout> none;
  const std::uint8_t lay =
      layout::room_lay_and_shift(screen.editor ? screen.editor->job.layout : none, laid.id).lay;
  return lay == layout::lay_unset ? laid.free_lay : lay;
}

std::optional<std::pair<std::string, const layout::LaidRoom*>> picked_laid_room(
    const JobScreen& screen) {
  // The pointer in the answer borrows from applied_layout, so it must not be kept past the point
  // where that layout is replaced or cleared.
  std::optional<std::string> id = single_picked_id(screen);
  if (!id) return std::nullopt;
  const layout::LaidRoom* laid = applied_laid_room(screen, *id);
  if (laid == nullptr) return std::nullopt;
  return std::pair{std::move(*id), laid};
}

std::optional<std::string> picked_room_awaiting_layout(const JobScreen& screen) {
  std::optional<std::string> id = single_picked_id(screen);
  // With a current layout there is nothing to wait for: a room it doesn't hold won't appear by
  // waiting, so nothing is queued.
  if (!id || carpet_layout_current(screen)) return std::nullopt;
  const plan::Plan& plan = screen.editor->plan;
  if (!plan::room_carpet_not_off(plan, *id) || plan::room_hard_surface(plan, *id)) {
    return std::nullopt;
  }
  return id;
}

// The applied layout is tried first, even a stale one, so a room it already holds turns at once
// and the queue is left to rooms it lacks.
void turn_room_carpet(JobScreen& screen) {
  if (const auto picked = picked_laid_room(screen)) {
    (void)flip_room_lay(screen, picked->first);
  } else if (std::optional<std::string> id = picked_room_awaiting_layout(screen)) {
    screen.queued_carpet_actions.emplace_back(QueuedTurn{std::move(*id)});
  } else {
    screen.message_text = std::string(pick_room_to_turn_text);
  }
}

bool flip_room_lay(JobScreen& screen, std::string_view room_id) {
  const layout::LaidRoom* laid = applied_laid_room(screen, room_id);
  if (laid == nullptr || laid_as_stairs(screen, *laid)) return false;
  if (!screen.editor) return false;
  // Turns from the lay in force, not from the layout's own pick, so two flips in a row go there
  // and back. The free lay goes along too, so that the edit can tell when the new lay is merely
  // the layout's own pick.
  const std::uint8_t turned = effective_lay(screen, *laid) == layout::lay_along_x
                                  ? layout::lay_along_y
                                  : layout::lay_along_x;
  return plan::edit::store_room_lay_flip(*screen.editor, step_label(screen, "flip lay on", room_id),
                                         room_id, axis_of(turned), axis_of(laid->free_lay));
}

void shift_room_seams(JobScreen& screen, std::string_view room_id, std::int64_t amount) {
  const layout::LaidRoom* laid = applied_laid_room(screen, room_id);
  if (laid == nullptr || laid_as_stairs(screen, *laid)) return;
  const StripRoll* roll = roll_holding_room(screen, room_id);
  const Length modulus =
      std::max(roll ? layout::usable_roll_width(roll->layout.rules) : default_seam_modulus,
               least_seam_modulus);
  const RoomSeamState old = room_seam_state(screen, room_id);
  // The saturating sum keeps a huge amount from overflowing before the remainder is taken. With a
  // modulus of 192, an old shift of 180 moved by 20 gives 200 % 192 = 8, and -180 moved by -20
  // gives -8.
  const Length moved = base::saturating_add(old.shift, amount) % modulus;
  set_room_seam_shift(screen, room_id, old.shift, old.from_layout, moved,
                      effective_lay(screen, *laid), "shift seams in");
}

void nudge_picked_room_seams(JobScreen& screen, std::span<const ui::SeamMove> moves) {
  if (moves.empty()) return;
  if (const auto picked = picked_laid_room(screen)) {
    const int lay = effective_lay(screen, *picked->second);
    // Summing first makes a burst of key presses one undo step, and presses that cancel out, such
    // as 16 and -16, leave no step at all.
    std::int64_t sum = 0;
    for (const ui::SeamMove& move : moves) {
      if (move.axis != lay) sum = base::saturating_add(sum, move.amount);
    }
    if (sum != 0) shift_room_seams(screen, picked->first, sum);
    return;
  }
  const std::optional<std::string> id = picked_room_awaiting_layout(screen);
  if (!id) return;
  // The lay isn't known yet, so nudges along both axes are kept, with the axis cut down to 0 or 1
  // for the comparison with the room's lay at replay.
  for (const ui::SeamMove& move : moves) {
    screen.queued_carpet_actions.emplace_back(
        QueuedShift{*id, move.amount, static_cast<std::uint8_t>(move.axis == 0 ? 0 : 1)});
  }
}

void room_carpet_command(JobScreen& screen, const RoomCarpetCommand& command) {
  if (std::holds_alternative<CarpetTurn>(command)) {
    turn_room_carpet(screen);
  } else if (const auto* shift = std::get_if<CarpetShift>(&command)) {
    if (const auto picked = picked_laid_room(screen)) {
      shift_room_seams(screen, picked->first, shift->amount);
    }
  } else if (std::holds_alternative<CarpetReset>(command)) {
    // Needs just a picked room, not a laid one, so a reset also works before any layout has been
    // applied.
    if (std::optional<std::string> id = single_picked_id(screen)) {
      plan::edit::reset_room_lay(*screen.editor, step_label(screen, "reset lay on", *id), *id);
    }
  } else if (const auto* fill = std::get_if<CarpetFill>(&command)) {
    if (const auto picked = picked_laid_room(screen)) {
      set_room_fill_pieces(screen, picked->first, fill->piece, fill->count, {});
    }
  }
}

void apply_carpet_switch(JobScreen& screen, const CarpetSwitch& change) {
  if (!screen.editor) return;
  if (const auto* job = std::get_if<JobCarpetSwitch>(&change)) {
    plan::edit::set_job_carpet(*screen.editor, job->on);
    // These views show the carpet, so they close with it; switching carpet on again doesn't reopen
    // them.
    if (!job->on) {
      screen.seams_view = false;
      screen.cuts_view = false;
    }
  } else if (const auto* room = std::get_if<RoomCarpetSwitch>(&change)) {
    plan::edit::set_room_carpet(*screen.editor, room->room_id, room->on);
  }
}

}  // namespace actions
}  // namespace plyfold::app::screen
