/*
 * Works out, from the job screen, which carpet layout the canvas draws and which rooms and
 * outlines it lights. A layout that is no longer current is copied, and the rooms changed since
 * are emptied in the copy, which is reused until the layout's revision or the plan's change count
 * moves on. The lights start from the strip's pointer, gather whole rooms from several sources
 * without repeats, then trade some of those rooms for piece outlines.
 */
#include "app/canvas/scene/pane_inputs.hpp"

#include <algorithm>
#include <array>

#include "app/canvas/scene/room_reveal.hpp"
#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/actions/strip_rolls.hpp"
#include "geom/fill.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

namespace {

const plan::PlanRoom* room_by_id(std::span<const plan::PlanGroup> groups, std::string_view id) {
  for (const plan::PlanGroup& group : groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (room.id == id) return &room;
    }
  }
  return nullptr;
}

// Emptied: no pieces, seams or strips, and no place on any cut.
void empty_laid_room(layout::CarpetLayout& layout, std::size_t index) {
  layout::LaidRoom& room = layout.rooms[index];
  room.pieces.clear();
  room.seams.clear();
  room.strips.clear();
  room.narrow_strips.clear();
  room.butt_seams.clear();
  for (layout::RollCut& cut : layout.cuts) {
    // Walked from the back, so that an erase shifts only entries already visited. The lists beside
    // `pieces` run parallel to it and lose the same place; each is checked against its own size
    // because it may be shorter.
    for (std::size_t k = cut.pieces.size(); k-- > 0;) {
      if (cut.pieces[k].first != index) continue;
      const auto at = static_cast<std::ptrdiff_t>(k);
      cut.pieces.erase(cut.pieces.begin() + at);
      if (k < cut.across.size()) cut.across.erase(cut.across.begin() + at);
      if (k < cut.along.size()) cut.along.erase(cut.along.begin() + at);
      if (k < cut.nested.size()) cut.nested.erase(cut.nested.begin() + at);
    }
  }
}

// What the roll strip's pointer is on: a roll, and on it one piece (its
// room and piece index in the roll's layout) or, over a cut, all of them.
struct StripPointer {
  const screen::StripRoll* roll = nullptr;
  std::optional<std::array<std::uint64_t, 2>> piece;
};

StripPointer strip_pointer(const screen::JobScreen& screen) {
  if (const auto& hovered = screen.strip_hovered_piece) {
    for (const screen::StripRoll& roll : screen.strip_rolls) {
      // The hovered triple holds the roll's room offset, then the room and piece indices within
      // that roll's layout.
      if (roll.room_offset != (*hovered)[0]) continue;
      const bool held = std::ranges::any_of(roll.pieces, [&](const screen::StripPiece& piece) {
        return piece.room_index == (*hovered)[1] && piece.piece_index == (*hovered)[2];
      });
      if (held) return {&roll, std::array{(*hovered)[1], (*hovered)[2]}};
    }
  }
  // Reached also when a piece is hovered that no roll holds, so the cut under the pointer can
  // still answer.
  if (const auto& cut = screen.strip_hovered_cut) {
    const std::vector<screen::StripCutRef> refs = screen::strip_cut_refs(screen);
    // The roll returned points into screen.strip_rolls, so it holds only while that list is left
    // alone; the local refs give just an index.
    if (*cut < refs.size()) return {&screen.strip_rolls[refs[*cut].roll], std::nullopt};
  }
  return {};
}

void add_room_once(std::vector<plan::RoomRef>& rooms, const plan::RoomRef& ref) {
  if (std::ranges::find(rooms, ref) == rooms.end()) rooms.push_back(ref);
}

// The piece's floor, hole-free part by part, when it is a floor piece.
void add_piece_outlines(CanvasLights& lights, std::vector<plan::RoomRef>& outlined,
                        const plan::Plan& plan, const layout::CarpetLayout& laid,
                        std::uint64_t room_index, std::uint64_t piece_index) {
  if (room_index >= laid.rooms.size()) return;
  const layout::LaidRoom& room = laid.rooms[room_index];
  if (room.stairs || piece_index >= room.pieces.size()) return;
  const layout::LaidPiece& piece = room.pieces[piece_index];
  if (piece.steps || !piece.shape) return;
  for (geom::Ring& part : geom::shape_fill_pieces(*piece.shape)) {
    // A ring of fewer than three points encloses nothing to light.
    if (part.size() >= 3) lights.outlines.push_back(std::move(part));
  }
  if (const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, room.id)) {
    add_room_once(outlined, *ref);
  }
}

}  // namespace

bool laid_room_changed(std::span<const plan::PlanGroup> laid, const plan::Plan& plan,
                       std::string_view room_id) {
  const plan::PlanRoom* before = room_by_id(laid, room_id);
  const plan::PlanRoom* now = room_by_id(plan.groups, room_id);
  // A room missing on either side counts as changed, so its seams are not shown.
  if (!before || !now) return true;
  return before->outline != now->outline || before->name != now->name;
}

layout::CarpetLayout stale_layout_copy(const layout::CarpetLayout& layout,
                                       std::span<const plan::PlanGroup> laid,
                                       const plan::Plan& plan) {
  layout::CarpetLayout copy = layout;
  for (std::size_t i = 0; i < copy.rooms.size(); ++i) {
    // The room's entry stays in place, only emptied, so the room indices that the cuts hold for
    // the other rooms remain right.
    if (laid_room_changed(laid, plan, copy.rooms[i].id)) empty_laid_room(copy, i);
  }
  return copy;
}

CanvasLayout canvas_carpet_layout(screen::JobScreen& screen, StaleLayoutCache& cache) {
  if (!screen.editor || !screen.applied_layout.layout) return {};
  if (screen::carpet_layout_current(screen)) {
    // Cleared before the view is asked about, so a waiting seam shift ends even when the Seams
    // view is closed.
    screen.pending_seam_drag.reset();
    return screen.seams_view ? CanvasLayout{&*screen.applied_layout.layout, false} : CanvasLayout{};
  }
  if (!screen.seams_view) return {};
  // Both revisions start unset and an unset one equals no number, so the first call makes the
  // copy. After that a change in either one renews it.
  if (cache.layout_revision != screen.applied_layout.revision ||
      cache.plan_revision != screen.editor->change_count) {
    cache.copy = stale_layout_copy(*screen.applied_layout.layout, screen.laid_plan_groups,
                                   screen.editor->plan);
    cache.layout_revision = screen.applied_layout.revision;
    cache.plan_revision = screen.editor->change_count;
    ++cache.copies;
  }
  // Points into the cache, so the next renewal changes what an earlier result shows.
  return {&cache.copy, true};
}

CanvasLights roll_strip_lights(const screen::JobScreen& screen) {
  CanvasLights lights;
  if (!screen.editor) return lights;
  const plan::Plan& plan = screen.editor->plan;
  const StripPointer pointer =
      screen.applied_layout.layout ? strip_pointer(screen) : StripPointer{};
  if (pointer.roll) {
    const std::vector<layout::LaidRoom>& laid = pointer.roll->layout.rooms;
    for (std::size_t i = 0; i < laid.size(); ++i) {
      // With a piece under the pointer only its room passes; over a cut `piece` is unset and every
      // room of the roll does.
      if (pointer.piece && (*pointer.piece)[0] != i) continue;
      if (const std::optional<plan::RoomRef> ref = plan::snap::room_ref_by_id(plan, laid[i].id)) {
        add_room_once(lights.rooms, *ref);
      }
    }
  }
  for (const plan::RoomRef& ref : screen.lit_rooms) add_room_once(lights.rooms, ref);
  const std::vector<plan::RoomRef> picked =
      plan::walls::picked_room_refs(screen.picked_rooms, plan);
  // On the plan view a single picked room is left unlit; from two on, all are lit.
  if (screen.seams_view || picked.size() > 1) {
    for (const plan::RoomRef& ref : picked) add_room_once(lights.rooms, ref);
  }
  if (screen.seams_view) {
    if (screen.picked_flight) {
      if (const std::optional<plan::RoomRef> ref =
              plan::snap::room_ref_by_id(plan, *screen.picked_flight)) {
        add_room_once(lights.rooms, *ref);
      }
    }
  }

  // Outlines need the current layout, since the pieces of a stale one may no longer match the
  // floor.
  if (pointer.roll && screen.seams_view && screen::carpet_layout_current(screen)) {
    const layout::CarpetLayout& laid = pointer.roll->layout;
    std::vector<plan::RoomRef> outlined;
    if (pointer.piece) {
      add_piece_outlines(lights, outlined, plan, laid, (*pointer.piece)[0], (*pointer.piece)[1]);
    } else {
      for (const layout::RollCut& cut : laid.cuts) {
        for (const auto& [room, piece] : cut.pieces) {
          add_piece_outlines(lights, outlined, plan, laid, room, piece);
        }
      }
    }
    // Done after every source has added its rooms, so an outlined room loses its whole light even
    // if the legend or a pick asked for it. Rooms on the roll without an outlined piece, such as
    // stairs, keep theirs.
    std::erase_if(lights.rooms, [&](const plan::RoomRef& ref) {
      return std::ranges::find(outlined, ref) != outlined.end();
    });
  }
  // Added after the rooms are thinned out, so a panel's outline does not take away the light of
  // the room it lies in.
  for (std::vector<geom::PlanPoint>& item : panel_item_outline_list(screen)) {
    lights.outlines.push_back(std::move(item));
  }
  return lights;
}

}  // namespace scene
}  // namespace plyfold::app::canvas
