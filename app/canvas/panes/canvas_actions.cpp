/*
 * Carries out the one action the canvas left on the screen, by turning it into a plan or layout
 * edit and then setting the picks, the tool and the message to match. apply_canvas_action sorts
 * out the actions with rules of their own, and edit_row sends the rest to a helper by type. Many
 * edits go through the callbacks in CanvasEditors, and an unset one is treated as a refusal or as
 * nothing to do, never called. Helpers that change the plan copy ids and refs out of it first,
 * since an edit may move what they point to. Those under edit_row rely on the editor being there.
 */
#include "app/canvas/panes/canvas_actions.hpp"

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/panes/seam_drag.hpp"
#include "app/canvas/panes/start_corner_edits.hpp"
#include "app/commands/command.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/screen/actions/pick_upkeep.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/rooms/doors.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace panes {
namespace {

using screen::JobScreen;

// The edit's answer as the message strip's text: a done edit, and a
// refusal with nothing to say, leave no text.
void word(JobScreen& screen, RefusalCode code) {
  screen.message_text = commands::edit_refusal_text(code);
}

bool room_exists(const plan::Plan& plan, plan::RoomRef ref) {
  return ref.group < plan.groups.size() && ref.room < plan.groups[ref.group].rooms.size();
}
// Null for a ref outside the plan as it stands now. The pointer leads into the plan's own lists,
// so it must not be used after an edit.
const plan::PlanRoom* room_of(const plan::Plan& plan, plan::RoomRef ref) {
  return room_exists(plan, ref) ? &plan.groups[ref.group].rooms[ref.room] : nullptr;
}

void drop_single_picks(JobScreen& screen) {
  screen.picked_door.reset();
  screen.picked_window.reset();
  screen.picked_furniture.reset();
}

void furniture_spot(JobScreen& screen, const screen::FurnitureSpot& a) {
  // Tested here because apply_canvas_action calls this before its own check for an editor.
  if (!screen.editor) return;
  const plan::Plan& plan = screen.editor->plan;
  const std::vector<plan::RoomRef> under = plan::snap::rooms_at_point(plan, a.spot);
  if (under.empty()) {
    screen.message_text = "Click inside a room: furniture goes in a room.";
    return;
  }
  // Where rooms overlap, the first one listed takes the piece, and stairs refuse it only when they
  // come first.
  const plan::RoomRef room = under.front();
  if (plan.groups[room.group].rooms[room.room].stairs) {
    screen.message_text = "Furniture goes in a room, not on stairs.";
    return;
  }
  // Other picks are dropped only once the spot is accepted; a refused click leaves them as they
  // were.
  plan::walls::clear_picked_rooms(screen.picked_rooms);
  drop_single_picks(screen);
  // The change counter lets the list tell a click on a plan that changed
  // under it from one still good; the piece count, the frame's upkeep.
  screen.pending_furniture = screen::PendingFurniture{a.spot,
                                                      room,
                                                      a.screen_x,
                                                      a.screen_y,
                                                      screen.editor->change_count,
                                                      screen::furniture_piece_count(plan)};
}

void draw_box(JobScreen& screen, const screen::DrawBox& a) {
  plan::PlanEditor& editor = *screen.editor;
  const std::expected<std::string, RefusalCode> added = plan::edit::draw_box_room(editor, a.a, a.b);
  if (!added) {
    word(screen, added.error());
    return;
  }
  plan::walls::set_picked_rooms(screen.picked_rooms, std::vector<std::string>{*added});
  screen.door_typing.reset();
  screen.stairs_typing.reset();
  // Taken after the room was added, so the undo and redo counts and the change counter describe
  // the plan with the new box in it. Any later edit or undo makes them differ, which shows that
  // the typed size no longer belongs to the latest step.
  screen.typed_box = screen::TypedBox{{},
                                      *added,
                                      {a.let_go_x, a.let_go_y},
                                      editor.undo_steps.size(),
                                      editor.redo_steps.size(),
                                      editor.change_count};
  screen.message_text.reset();
}

// The picked wall of the moved room follows it onto the new outline.
void move_wall(JobScreen& screen, const screen::MoveWall& a) {
  plan::PlanEditor& editor = *screen.editor;
  // The new outline is worked out before the drag, because drag_wall changes the plan it is
  // measured from; asked for afterwards, it would move the wall a second time. It also tells where
  // each new wall came from, which the pick needs below.
  const auto outline = plan::edit::dragged_wall_outline(editor, a.room_id, a.wall, a.dx, a.dy);
  const RefusalCode code = plan::edit::drag_wall(editor, a.room_id, a.wall, a.dx, a.dy);
  word(screen, code);
  screen::RoomWallEdit& picked = screen.room_wall_edit;
  // The pick is left alone if the drag was refused, if another room is being edited, or if no
  // single wall is picked.
  if (code != RefusalCode::done || !outline || picked.room_id != a.room_id ||
      picked.state.kind != screen::WallEditState::Kind::Wall)
    return;
  // The dragged wall has its new index in the outline's answer. The other walls can be renumbered
  // too when the outline gains or loses corners, so they are looked up by where they came from.
  if (picked.state.wall == a.wall) {
    picked.state.wall = static_cast<std::size_t>(outline->moved_wall);
    return;
  }
  const std::optional<std::size_t> again =
      plan::walls::find_tagged_index(outline->origins, picked.state.wall);
  if (again) {
    picked.state.wall = *again;
  } else {
    // No wall of the new outline came from the picked one, so the pick falls back to the whole
    // room rather than point at a wrong wall.
    picked.state = {screen::WallEditState::Kind::Room, 0};
  }
}

void split(JobScreen& screen, const screen::SplitRoom& a, const CanvasEditors& editors) {
  // An unset callback gives the same answer as an edit with nothing to do, so the refusal path
  // below serves both.
  const std::expected<std::vector<std::string>, RefusalCode> parts =
      editors.split_room ? editors.split_room(*screen.editor, a.room_id, a.a, a.b)
                         : std::unexpected(RefusalCode::nothing_to_do);
  if (!parts) {
    // The line starts again; its room stays chosen.
    if (screen.split && screen.plan_tool == static_cast<std::uint8_t>(commands::PlanTool::split))
      screen.split->first.reset();
    word(screen, parts.error());
    return;
  }
  // A done split picks the new parts, ends the split session and goes back to the Select tool, so
  // the next click doesn't begin another cut.
  plan::walls::set_picked_rooms(screen.picked_rooms, *parts);
  screen.split.reset();
  screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
  word(screen, RefusalCode::done);
}

void add_on_wall(JobScreen& screen, const screen::AddOnWall& a, const CanvasEditors& editors) {
  plan::PlanEditor& editor = *screen.editor;
  // Tool 2 is the window and 0 the door; any other number is worded as the doorwall.
  const bool window = a.tool == 2;
  // The wall is looked for only within the action's reach. Finding none is answered with a hint,
  // and the plan and the picks stay as they are.
  const std::optional<plan::WallSpot> spot = plan::nearest_wall_spot(editor.plan, a.spot, a.reach);
  if (!spot) {
    screen.message_text =
        window ? std::string("Click a wall: the window goes on the wall nearest the click.")
               : "Click a wall: the " + std::string(a.tool == 0 ? "door" : "doorwall") +
                     " goes on the wall nearest the click.";
    return;
  }
  const plan::PlanRoom& room = *room_of(editor.plan, spot->room);
  // Copied, as is the kind below, because `room` refers into the plan and the edit may move or
  // replace it. The id is needed again afterwards for the pick.
  const std::string id = room.id;
  const plan::RoomKind kind = plan::room_kind(room);
  if (window) {
    if (kind == plan::RoomKind::stairs) {
      screen.message_text = "Stairs have no windows: the Window tool adds windows to rooms.";
      return;
    }
    const std::expected<screen::WindowPick, RefusalCode> added =
        editors.add_window ? editors.add_window(editor, id, spot->wall, spot->along)
                           : std::unexpected(RefusalCode::nothing_to_do);
    if (!added) {
      word(screen, added.error());
      return;
    }
    plan::walls::clear_picked_rooms(screen.picked_rooms);
    screen.picked_door.reset();
    screen.room_wall_edit.typed.clear();
    screen.picked_window = *added;
    screen.message_text.reset();
    return;
  }
  if (kind == plan::RoomKind::merged) {
    screen.message_text =
        "A merged room's doors go on its parts: Edit parts, then click a part's wall.";
    return;
  }
  if (kind == plan::RoomKind::stairs) {
    screen.message_text = "Stairs have no doors: the Door tool adds doors to rooms.";
    return;
  }
  const bool drawn = kind == plan::RoomKind::drawn;
  // Tool 1 has one callback for both kinds of room, while a plain door has one for drawn rooms and
  // another for the rest. The reference may name an empty callback, so it is tested before the
  // call.
  const CanvasEditors::DoorPut& put = a.tool == 1 ? editors.add_door
                                      : drawn     ? editors.add_door_to_wall
                                                  : editors.add_door_on_wall;
  const std::expected<std::uint64_t, RefusalCode> door =
      put ? put(editor, id, spot->wall, spot->along) : std::unexpected(RefusalCode::nothing_to_do);
  if (!door) {
    word(screen, door.error());
    return;
  }
  // Only a successful add changes the picks: the new door replaces the picked rooms and window,
  // and half-typed wall text is cleared.
  plan::walls::clear_picked_rooms(screen.picked_rooms);
  screen.picked_window.reset();
  screen.room_wall_edit.typed.clear();
  // A door put in from the plan is either kind whose ends resize it.
  screen.picked_door = screen::OpeningRef{id,
                                          {},
                                          *door,
                                          drawn ? door_of_drawn_room : door_added,
                                          static_cast<std::uint16_t>(drawn ? 1 : 0x100)};
  screen.message_text.reset();
}

void edit_window(JobScreen& screen, plan::RoomRef ref, std::size_t window, Length place,
                 std::optional<Length> width, const CanvasEditors& editors) {
  const plan::PlanRoom* room = room_of(screen.editor->plan, ref);
  // A window that is no longer there counts as done with nothing changed, which only clears the
  // message. The same test keeps the index in range for the width read below.
  if (!room || window >= room->windows.size() || !editors.edit_window) {
    word(screen, RefusalCode::done);
    return;
  }
  // A move carries no width, so the window keeps its own; a resize passes the new one.
  word(screen, editors.edit_window(*screen.editor, ref, window, place,
                                   width.value_or(room->windows[window].width)));
}

void resize_opening(JobScreen& screen, const screen::ResizeOpening& a,
                    const CanvasEditors& editors) {
  // Anything but 0 means a window. Doors go on below, with an index into the room's measured
  // openings.
  if (a.what != 0) {
    edit_window(screen, a.room, a.index, a.place, a.width, editors);
    return;
  }
  // The door may be gone since the drag began, so the opening is looked up in the present plan
  // before the callback gets its index.
  const bool found =
      measured_opening_ref(screen.editor->plan.groups, a.room.group, a.room.room, a.index)
          .has_value();
  if (!found || !editors.resize_door) {
    word(screen, RefusalCode::done);
    return;
  }
  word(screen, editors.resize_door(*screen.editor, a.room, a.index, a.place, a.width));
}

void place_stairs(JobScreen& screen, const screen::PlaceStairs& a, const CanvasEditors& editors) {
  plan::PlanEditor& editor = *screen.editor;
  const std::expected<std::string, RefusalCode> added =
      editors.place_stairs_at ? editors.place_stairs_at(editor, a.spot, a.reach)
                              : std::unexpected(RefusalCode::nothing_to_do);
  if (!added) {
    word(screen, added.error());
    return;
  }
  // The callback answers with an id, while the message should show the name. The id stands in when
  // no drawn room carries it.
  std::string name = *added;
  if (editor.job.drawn) {
    for (const job::DrawnRoom& drawn : *editor.job.drawn) {
      if (drawn.id == *added) {
        name = drawn.name;
        break;
      }
    }
  }
  plan::walls::set_picked_rooms(screen.picked_rooms, std::vector<std::string>{*added});
  screen.picked_door.reset();
  screen.picked_window.reset();
  // Back to Select, so that the next drag moves the stairs as the message says.
  screen.plan_tool = static_cast<std::uint8_t>(commands::PlanTool::select);
  screen.message_text = name + " placed. Drag it into place; its steps and width are at the right.";
}

// Moving or resizing a piece: the piece the command names afterwards is
// the pick; a refused edit keeps the piece as it was picked.
template <class Edit>
void edit_furniture(JobScreen& screen, plan::RoomRef ref, std::size_t index, const Edit& edit) {
  // Shared by moving and resizing, which differ only in the edit passed in. The indexes are
  // checked against the present plan, and a piece that is gone only clears the message.
  const plan::PlanRoom* room = room_of(screen.editor->plan, ref);
  if (!room || index >= room->furniture.size()) {
    word(screen, RefusalCode::done);
    return;
  }
  // Copied before the edit runs, because the edit may change the list it comes from.
  const plan::FurnitureRef piece = room->furniture[index].ref;
  const std::expected<plan::FurnitureRef, RefusalCode> edited = edit(piece);
  if (!edited) {
    screen.picked_furniture = piece;
    word(screen, edited.error());
    return;
  }
  // The edit's answer is picked, not the old ref, since a piece can be named differently after it
  // has moved.
  screen.picked_furniture = *edited;
  screen.message_text.reset();
}

// The cut positions the job's own fill edit holds for the laid strip with
// its piece count; none when it holds none or one that doesn't read.
std::optional<std::vector<Length>> stored_fill_cuts(const JobScreen& screen,
                                                    std::string_view room_id,
                                                    const layout::NarrowStrip& fill) {
  if (!screen.editor || !screen.editor->job.layout) return std::nullopt;
  const job::RoomLayout* entry = job::find_room_layout(screen.editor->job.layout->rooms, room_id);
  if (entry == nullptr) return std::nullopt;
  for (const job::FillEdit& edit : entry->fills) {
    // Both the strip's number and its piece count must match. Cuts stored for 3 pieces say nothing
    // about a strip now laid in 4, so they are passed over.
    if (edit.piece != fill.strip || edit.count != fill.pieces) continue;
    std::vector<Length> cuts;
    for (const std::string& text : edit.at) {
      const std::expected<Length, units::LengthError> read = units::parse_length(text);
      // One unreadable position gives up the whole list, because a list short of a cut would no
      // longer fit the piece count.
      if (!read) return std::nullopt;
      cuts.push_back(*read);
    }
    return cuts;
  }
  return std::nullopt;
}

void drag_seam(JobScreen& screen, const screen::DragSeam& a, const CanvasEditors& editors,
               const layout::CarpetLayout& carpet) {
  // The action names the room by its index in the layout, which may hold fewer rooms by now.
  if (a.laid_room >= carpet.rooms.size()) return;
  const layout::LaidRoom& laid = carpet.rooms[a.laid_room];
  // With both values 0 or 1, a seam gives the opposite of the room's lay and a fill cut gives the
  // lay itself: lay 0 gives 1 for a seam and 0 for a cut.
  const auto across = static_cast<std::uint8_t>(laid.lay ^ a.fill_cut ^ 1);
  // Recorded before the edit and kept on the screen until canvas_carpet_layout finds the layout
  // current again and drops it.
  screen.pending_seam_drag =
      screen::PendingSeamDrag{a.fill_cut, a.laid_room, {a.hit[0], a.hit[1]}, across, a.amount};
  const Length roll = carpet.rules.roll;
  const Length trim = carpet.rules.settings.trim;
  if (a.fill_cut != 0) {
    // The hit's first number is the strip and its second the cut. The negative test comes before
    // the cast, which would turn −1 into a huge index.
    if (a.hit[0] < 0 || static_cast<std::uint64_t>(a.hit[0]) >= laid.narrow_strips.size()) return;
    const layout::NarrowStrip& fill = laid.narrow_strips[static_cast<std::size_t>(a.hit[0])];
    // Held at 1,048,576 before the cast, so a huge count can't overflow the int. The job still
    // gets the strip's own count below.
    const int pieces = static_cast<int>(std::min<std::uint64_t>(fill.pieces, 1u << 20));
    // Cuts the job already holds for the strip win over the laid ones, so
    // a second drag before the layout catches up starts from the first.
    std::optional<std::vector<Length>> cuts;
    if (const std::optional<std::vector<Length>> stored = stored_fill_cuts(screen, laid.id, fill))
      cuts = valid_fill_cuts(fill.length, pieces, *stored);
    // The laid cuts serve when the job holds none or when the stored ones don't pass
    // valid_fill_cuts for this length and piece count. If the laid ones fail as well, the drag
    // changes nothing.
    if (!cuts) cuts = valid_fill_cuts(fill.length, pieces, fill.cuts);
    if (!cuts || a.hit[1] < 0) return;
    const std::optional<std::vector<Length>> moved =
        moved_fill_cuts(*cuts, static_cast<std::size_t>(a.hit[1]), a.amount, fill.length);
    // The job keeps a fill's cuts under the strip's number in the room,
    // which the layout matches them by.
    if (moved && editors.set_room_fill_pieces)
      editors.set_room_fill_pieces(screen, laid.id, fill.strip, fill.pieces, *moved);
    return;
  }
  if (!editors.room_seam_state || !editors.set_room_seam_shift) return;
  // The drag's amount is added to the shift in force now, not to the one the layout was made with,
  // so two drags in a row add up. The present shift and where it came from are passed along with
  // the new one.
  const RoomSeamState now = editors.room_seam_state(screen, laid.id);
  const Length shift = seam_shift_after_drag(now.shift, a.amount, roll, trim);
  editors.set_room_seam_shift(screen, laid.id, now.shift, now.from_layout, shift, laid.lay,
                              "move seams in");
}

void edit_row(JobScreen& screen, const screen::CanvasAction& action, const CanvasEditors& editors) {
  plan::PlanEditor& editor = *screen.editor;
  // Picks the branch by the action's type when compiled. A type with no branch here falls through
  // and does nothing, so a new kind of action needs a branch of its own to have any effect.
  std::visit(
      [&]<class A>(const A& a) {
        if constexpr (std::is_same_v<A, screen::MovePicked>) {
          word(screen, editors.move_picked ? editors.move_picked(editor, a.groups, a.dx, a.dy)
                                           : RefusalCode::nothing_to_do);
        } else if constexpr (std::is_same_v<A, screen::MoveDoor>) {
          word(screen, editors.move_door ? editors.move_door(editor, a.placement)
                                         : RefusalCode::nothing_to_do);
        } else if constexpr (std::is_same_v<A, screen::DrawBox>) {
          draw_box(screen, a);
        } else if constexpr (std::is_same_v<A, screen::ReshapeRoom>) {
          word(screen, plan::edit::reshape_room(editor, a.room_id, a.outline));
        } else if constexpr (std::is_same_v<A, screen::MoveWall>) {
          move_wall(screen, a);
        } else if constexpr (std::is_same_v<A, screen::StartAtCorner>) {
          drop_start_mark(screen, a.room_id, a.corner, editors);
        } else if constexpr (std::is_same_v<A, screen::StartAtBoxCorner>) {
          count_from_clicked_corner(screen, a.room_id, a.box_corner, editors);
        } else if constexpr (std::is_same_v<A, screen::SplitRoom>) {
          split(screen, a, editors);
        } else if constexpr (std::is_same_v<A, screen::AddOnWall>) {
          add_on_wall(screen, a, editors);
        } else if constexpr (std::is_same_v<A, screen::MoveWindow>) {
          // A dragged window only changes its place; the missing width tells edit_window to keep
          // the present one.
          edit_window(screen, a.room, a.window, a.place, std::nullopt, editors);
        } else if constexpr (std::is_same_v<A, screen::ResizeOpening>) {
          resize_opening(screen, a, editors);
        } else if constexpr (std::is_same_v<A, screen::PlaceStairs>) {
          place_stairs(screen, a, editors);
        } else if constexpr (std::is_same_v<A, screen::MoveFurniture>) {
          edit_furniture(screen, a.room, a.index, [&](const plan::FurnitureRef& piece) {
            return editors.move_furniture ? editors.move_furniture(editor, piece, a.spot)
                                          : std::expected<plan::FurnitureRef, RefusalCode>(
                                                std::unexpected(RefusalCode::nothing_to_do));
          });
        } else if constexpr (std::is_same_v<A, screen::ResizeFurniture>) {
          edit_furniture(screen, a.room, a.index, [&](const plan::FurnitureRef& piece) {
            return editors.resize_furniture
                       ? editors.resize_furniture(editor, piece, a.x1, a.y1, a.x2, a.y2)
                       : std::expected<plan::FurnitureRef, RefusalCode>(
                             std::unexpected(RefusalCode::nothing_to_do));
          });
        }
      },
      action);
}

}  // namespace

// Needs the action still in place on the screen and doesn't clear it. A seam drag, a furniture
// click and a Draw by wall click are told apart first, because they don't go through edit_row; the
// rest need an editor.
void apply_canvas_action(JobScreen& screen, ui::FrameContext& ctx, const CanvasEditors& editors) {
  const screen::CanvasAction& action = screen.canvas_action;
  const std::uint8_t kind = screen::canvas_action_kind(action);
  if (kind == screen::no_canvas_action) return;
  if (const auto* seam = std::get_if<screen::DragSeam>(&action)) {
    // The callback's layout comes first and the host's latest is used when there is no callback.
    // With neither, or with a null layout, the drag is dropped.
    const layout::CarpetLayout* carpet = editors.carpet_layout ? editors.carpet_layout(screen)
                                         : editors.host ? editors.host->latest_carpet_layout(screen)
                                                        : nullptr;
    if (carpet) drag_seam(screen, *seam, editors, *carpet);
  } else if (const auto* spot = std::get_if<screen::FurnitureSpot>(&action)) {
    furniture_spot(screen, *spot);
  } else if (std::holds_alternative<screen::ByWallPoint>(action)) {
    // Draw by wall takes its clicks in the pane's own step.
  } else if (screen.editor) {
    if (const auto* message = std::get_if<screen::CanvasMessage>(&action)) {
      // A message from the canvas changes no plan, so the box whose size may still be typed stays
      // open.
      screen.message_text = message->text;
    } else {
      // Cleared before the edit and not after, because draw_box sets a new one that must last.
      screen.typed_box.reset();
      edit_row(screen, action, editors);
    }
  }
  // Asked for after every real action, refused ones included, so that a new message or pick shows
  // without waiting for more input.
  ctx.request_repaint();
}

}  // namespace panes
}  // namespace plyfold::app::canvas
