#pragma once
// The floating list a Furniture tool click in a room opens: seven stock
// pieces, one of which is put in that room at the clicked spot as one undo
// step and picked; closing the list (Cancel) puts nothing in.
// The list stays inside the canvas, 8 points from its edges.
//
// Interface thread only, inside the pane's frame.
#include <array>
#include <cstddef>
#include <optional>

#include "app/canvas/shape_painter.hpp"
#include "app/screen/job_screen.hpp"
#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"
#include "plan/edit/furniture_edits.hpp"

namespace plyfold::app::canvas {

// The stock pieces in the list's order; the last is the generic piece the
// user names and sizes afterwards.
extern const std::array<plan::edit::FurnitureKind, 7> stock_furniture;

inline constexpr float furniture_list_width = 210;

// The list's top-left corner for a click at (x, y) on the canvas.
ScreenPoint furniture_list_spot(const ui::Rect& canvas, float x, float y);

// The list's answer: a stock piece chosen (an index past the table is
// none), or closed. The pending placement ends either way; a piece is put
// in only with a plan.
void choose_stock_furniture(screen::JobScreen& screen, std::optional<std::size_t> index);

// The list, while a placement is pending.
void furniture_list(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look);

}  // namespace plyfold::app::canvas
