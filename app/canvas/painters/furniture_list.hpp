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

#include "app/canvas/painters/shape_painter.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/edit/moves/furniture_edits.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

// The stock pieces in the list's order, made from the menu's own table so
// that the words and the sizes put in cannot differ; the last is the
// generic piece ("Furniture", "Other" in the menu) the user names and
// sizes afterwards.
extern const std::array<plan::edit::FurnitureKind, 7> stock_furniture;

// The menu's answer for one frame: a kind chosen (its index), or Cancel.
struct FurnitureMenuAnswer {
  std::optional<std::size_t> kind;
  bool close = false;
};

// "Add furniture", a full-width button a kind ("Sofa 7'0 x 3'0", …,
// "Other 3'0 x 3'0") with its hover, a rule, and a muted Cancel ("Put
// nothing in", Esc), in a menu `menu_width` wide; the content is 16 less.
void add_furniture_menu(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, float menu_width,
                        FurnitureMenuAnswer& answer);

inline constexpr float furniture_list_width = 210;

// The list's top-left corner for a click at (x, y) on the canvas, for a
// list that high (as last drawn).
inline constexpr float furniture_list_height = 296;
ScreenPoint furniture_list_spot(const ui::Rect& canvas, float x, float y,
                                float height = furniture_list_height);

// The list's answer: a stock piece chosen (an index past the table is
// none), or closed. The pending placement ends either way; a piece is put
// in only with a plan.
void choose_stock_furniture(screen::JobScreen& screen, std::optional<std::size_t> index);

// The list, while a placement is pending.
void furniture_list(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                    const ui::Theme& theme, const ui::ThemeColors& colors);

}  // namespace painters
}  // namespace plyfold::app::canvas
