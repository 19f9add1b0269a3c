/*
 * Asks the given rule for the outline a dragged corner makes and hands it to apply_wall_move; a
 * refusal by the rule returns before anything is edited.
 */
#include "plan/edit/shapes/corner_drag.hpp"

#include "plan/edit/facts/wall_drag.hpp"
#include "plan/edit/shapes/reshape.hpp"

namespace plyfold::plan::edit {
inline namespace shapes {

RefusalCode drag_corner_step(PlanEditor& editor, std::string_view id, std::uint64_t corner,
                             geom::PlanPoint point, const CornerDragRule& rule) {
  const std::expected<walls::WallMove, RefusalCode> move = rule(editor, id, corner, point);
  if (!move) return move.error();
  return apply_wall_move(editor, id, *move);
}

}  // namespace shapes
}  // namespace plyfold::plan::edit
