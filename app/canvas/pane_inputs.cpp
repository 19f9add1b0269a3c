/*
 * Chooses between handing out the applied carpet layout itself, a cached copy with changed rooms
 * emptied, and nothing. canvas_carpet_layout decides; when the cache is out of date,
 * stale_layout_copy copies the layout and asks laid_room_changed about each laid room, comparing
 * the groups the layout was made from with the plan as it stands. The pointer handed out leads
 * into the screen's applied layout or the caller's cache, so it holds only while that one stays in
 * place.
 */
#include "app/canvas/pane_inputs.hpp"

#include <algorithm>

#include "app/screen/carpet_layout.hpp"

namespace plyfold::app::canvas {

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
  // The room keeps its slot, because the cuts name rooms by their index in layout.rooms.
  layout::LaidRoom& room = layout.rooms[index];
  room.pieces.clear();
  room.seams.clear();
  room.strips.clear();
  room.narrow_strips.clear();
  room.butt_seams.clear();
  for (layout::RollCut& cut : layout.cuts) {
    // Walks backwards, so an erase doesn't shift the entries still to visit. The across, along and
    // nested lists run beside the pieces by index and may be shorter, so each is trimmed only
    // where it reaches.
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

}  // namespace

bool laid_room_changed(std::span<const plan::PlanGroup> laid, const plan::Plan& plan,
                       std::string_view room_id) {
  const plan::PlanRoom* before = room_by_id(laid, room_id);
  const plan::PlanRoom* now = room_by_id(plan.groups, room_id);
  // A room that can't be compared counts as changed, so its old seams are dropped rather than
  // shown.
  if (!before || !now) return true;
  return before->outline != now->outline || before->name != now->name;
}

layout::CarpetLayout stale_layout_copy(const layout::CarpetLayout& layout,
                                       std::span<const plan::PlanGroup> laid,
                                       const plan::Plan& plan) {
  layout::CarpetLayout copy = layout;
  for (std::size_t i = 0; i < copy.rooms.size(); ++i) {
    if (laid_room_changed(laid, plan, copy.rooms[i].id)) empty_laid_room(copy, i);
  }
  return copy;
}

CanvasLayout canvas_carpet_layout(screen::JobScreen& screen, StaleLayoutCache& cache) {
  if (!screen.editor || !screen.applied_layout.layout) return {};
  if (screen::carpet_layout_current(screen)) {
    screen.pending_seam_drag.reset();
    return screen.seams_view ? CanvasLayout{&*screen.applied_layout.layout, false} : CanvasLayout{};
  }
  if (!screen.seams_view) return {};
  // An empty revision equals no number, so the first stale frame makes the copy.
  if (cache.layout_revision != screen.applied_layout.revision ||
      cache.plan_revision != screen.editor->change_count) {
    cache.copy = stale_layout_copy(*screen.applied_layout.layout, screen.laid_plan_groups,
                                   screen.editor->plan);
    cache.layout_revision = screen.applied_layout.revision;
    cache.plan_revision = screen.editor->change_count;
    ++cache.copies;
  }
  return {&cache.copy, true};
}

}  // namespace plyfold::app::canvas
