/*
 * Turns a click on the roll strip into the screen's picks. A cut goes to the cut picker by
 * position; a piece is traced through its laid room's id back to a plan room or a flight of
 * stairs.
 */
#include <string>
#include <variant>

#include "app/screen/actions/strip_rolls.hpp"
#include "app/views/roll_pictures.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::views {

void apply_strip_click(screen::JobScreen& screen, const StripClick& click) {
  if (const auto* cut = std::get_if<StripClickCut>(&click)) {
    screen::pick_cut_rooms(screen, cut->position);
    return;
  }
  const auto* piece = std::get_if<StripClickPiece>(&click);
  if (piece == nullptr || !screen.editor || !screen.applied_layout.layout) return;
  const auto& laid = screen.applied_layout.layout->rooms;
  // The click carries an index, so it is checked against the layout now applied before use.
  if (piece->laid_room >= laid.size()) return;
  const std::string name = laid[piece->laid_room].id;
  const bool is_room = plan::snap::room_ref_by_id(screen.editor->plan, name).has_value();
  const bool is_flight = plan::edit::flight_by_id(*screen.editor, name).has_value();
  screen.seams_view = true;
  screen.picked_door.reset();
  screen.picked_window.reset();
  screen.picked_furniture.reset();
  screen.picked_leftover_wall.reset();
  // Room and flight exclude each other: picking one clears the other, and a room wins if both
  // match.
  if (is_room) {
    screen.picked_flight.reset();
    const std::string ids[] = {name};
    plan::walls::set_picked_rooms(screen.picked_rooms, ids);
  } else if (is_flight) {
    plan::walls::clear_picked_rooms(screen.picked_rooms);
    screen.picked_flight = name;
  }
}

}  // namespace plyfold::app::views
