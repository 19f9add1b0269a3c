#pragma once
// What the plan pane hands the canvas of the carpet layout: the layout
// itself while it is current (made for the plan's revision under the
// settings in force), else, in the Seams view, a copy in which every laid
// room that changed since is emptied, so a stale layout never shows seams
// for a room that moved or changed its shape. The copy is made once per
// layout and plan revision and kept in the canvas's caches. Current is
// screen::carpet_layout_current's word.
//
// Interface thread only; the copy is a plain value.
#include <cstdint>
#include <optional>
#include <span>

#include "app/screen/job_screen.hpp"
#include "layout/records.hpp"
#include "plan/plan.hpp"

namespace plyfold::app::canvas {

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

}  // namespace plyfold::app::canvas
