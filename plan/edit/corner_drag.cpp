#include "plan/edit/corner_drag.hpp"

#include <utility>

#include "plan/doors.hpp"
#include "plan/edit/reshape.hpp"
#include "plan/edit/wall_drag.hpp"
#include "plan/undo.hpp"

namespace plyfold::plan::edit {

RefusalCode drag_corner_step(PlanEditor& editor, std::string_view id, std::uint64_t corner,
                             geom::PlanPoint point, const CornerDragRule& rule) {
  const std::expected<WallMove, RefusalCode> move = rule(editor, id, corner, point);
  if (!move) return move.error();
  if (wall_move_keeps_corners(*move)) return reshape_room(editor, id, move->outline);
  auto moved = drawn_room_after_wall_move(editor.job, editor.plan, id, *move);
  if (!moved) return moved.error();
  if (const auto note = dropped_doors_note(moved->dropped)) editor.message = *note;
  edit_job_with_undo(editor, "reshape " + room_name_for_id(editor, id), [&](job::Job& job) {
    store_wall_move(job, id, std::move(moved->room), *move);
  });
  return RefusalCode::done;
}

}  // namespace plyfold::plan::edit
