/*
 * Runs one step of a corner drag: the given rule turns the dragged point into a wall move, which
 * is applied, or into a refusal, which is returned.
 */
#include "plan/edit/corner_drag.hpp"

#include "plan/edit/reshape.hpp"
#include "plan/edit/wall_drag.hpp"

namespace plyfold::plan::edit {

RefusalCode drag_corner_step(PlanEditor& editor, std::string_view id, std::uint64_t corner,
                             geom::PlanPoint point, const CornerDragRule& rule) {
  const std::expected<walls::WallMove, RefusalCode> move = rule(editor, id, corner, point);
  if (!move) return move.error();
  return apply_wall_move(editor, id, *move);
}

}  // namespace plyfold::plan::edit
