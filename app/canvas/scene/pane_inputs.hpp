#pragma once
// What the plan pane hands the canvas of the carpet layout: the layout
// itself while it is current (made for the plan's revision under the
// settings in force), else, in the Seams view, a copy in which every laid
// room that changed since is emptied, so a stale layout never shows seams
// for a room that moved or changed its shape. The copy is made once per
// layout and plan revision and kept in the canvas's caches. Current is
// screen::carpet_layout_current's word. And what the canvas lights: the
// rooms and pieces the roll strip's pointer is on, the legend's rooms and
// the items the panels point at.
//
// Interface thread only; the copy and the lights are plain values.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

// A laid room changed since the layout: missing from either plan, or its
// outline differs in point count or any point, or its name differs.
bool laid_room_changed(std::span<const plan::PlanGroup> laid, const plan::Plan& plan,
                       std::string_view room_id);

// The layout with every changed room's pieces, seams, strips and cuts
// taken out; the other rooms kept as they are.
layout::CarpetLayout stale_layout_copy(const layout::CarpetLayout& layout,
                                       std::span<const plan::PlanGroup> laid,
                                       const plan::Plan& plan);

// The stale copy with what it was made from.
struct StaleLayoutCache {
  std::optional<std::uint64_t> layout_revision;
  std::optional<std::uint64_t> plan_revision;
  layout::CarpetLayout copy;
  std::uint64_t copies = 0;
};

// The layout the canvas gets this frame, and whether it is current. None
// outside the Seams view or without a layout. A current layout also ends
// a seam shift that waited for it.
struct CanvasLayout {
  const layout::CarpetLayout* layout = nullptr;
  bool stale = false;
};
CanvasLayout canvas_carpet_layout(screen::JobScreen& screen, StaleLayoutCache& cache);

// The rooms the canvas lights whole and the outlines it lights.
struct CanvasLights {
  std::vector<plan::RoomRef> rooms;
  std::vector<std::vector<geom::PlanPoint>> outlines;
  friend bool operator==(const CanvasLights&, const CanvasLights&) = default;
};

// With a layout applied, the room of the strip's piece under the pointer,
// else every room laid on the roll of the cut under it; the rooms the
// legend lit last frame follow, then the picked rooms: in the Seams and
// Cuts views every one and the picked flight (what a cut's row or bar
// picked, which these views show on no panel of their own), on the plan
// view once two or more are picked (one picked room shows its handles
// there, several have none); each room once. In the Seams view with the
// layout current, that piece, else every piece cut from that roll (stairs
// never), is outlined part by part, hole-free, and its room no longer lit
// whole so the lighting does not cover the outline; the panels' items are
// outlined last. Rooms and pieces the plan or the rolls no longer hold are
// skipped.
CanvasLights roll_strip_lights(const screen::JobScreen& screen);

}  // namespace scene
}  // namespace plyfold::app::canvas
