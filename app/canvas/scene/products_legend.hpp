#pragma once
// The products legend in the plan canvas's bottom-right corner, for a job
// of two products or more: one row per product with its swatch, name and
// how many rooms and flights use it. Pointing at a row lights its rooms on
// the plan, clicking picks them, a tip says so after the tooltip delay. A
// legend too big for its corner folds to a head ("4 products") that opens
// and closes the list; the open state lives on the job screen.
//
// The pane works the rows and the place out before the canvas runs (the
// fitted plan keeps the legend's reserve free at its foot; zoomed or
// panned by hand, the legend moves to a corner clear of the labels last
// painted) and draws the legend over the canvas after it. Every clamp here holds even when its
// bounds cross on a tiny canvas: the list never gets narrower than 120.
//
// Interface thread only, inside the pane's window.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/product.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/room_counts.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

struct LegendRow {
  std::string name;
  std::string counts;                // "2 rooms, 1 flight"
  std::vector<plan::RoomRef> rooms;  // in plan order
  ui::Color colour;
  friend bool operator==(const LegendRow&, const LegendRow&) = default;
};

// The swatch of product i: a hard surface in the hard-surface fill when it
// is the job's first, else laid as a room fill; a carpet in its palette
// colour, or the room fill past the palette.
ui::Color legend_swatch_colour(const std::vector<job::Product>& products, std::size_t index,
                               const ui::ThemeColors& colors);

// One row per product, in the job's order; a count list shorter than the
// products reads as none on the rest.
std::vector<LegendRow> legend_rows(const std::vector<job::Product>& products,
                                   const std::vector<plan::RoomsAndFlights>& counts,
                                   const plan::Plan& plan, const std::optional<job::Layout>& layout,
                                   const ui::ThemeColors& colors);

// Whether the legend shows at all: a plan with a room, neither the Quote
// nor the Work order step, and two products or more in the job's layout.
bool legend_shows(const screen::JobScreen& screen);

// What the geometry is worked out from, in points.
struct LegendSizes {
  std::size_t rows = 0;
  float widest_row = 0;       // name + 22 + 16 + counts, the widest row's
  float head_text_width = 0;  // "<n> products" in the body style
  float row_height = 28;      // the theme's control-h-sm
};

struct LegendGeometry {
  bool folded = false;
  float list_width = 120;
  ui::Rect head;  // folded only
  ui::Rect list;
  float reserve = 0;  // what the fitted plan keeps free at the canvas's foot
  friend bool operator==(const LegendGeometry&, const LegendGeometry&) = default;
};

// The legend's place in the canvas: against its bottom-right corner, above
// the scale bar when it reports one that it would meet. The reserve keeps
// free what the legend covers: a folded legend's head, and its list too
// while `open`, so that no label of a fitted plan lies under it.
LegendGeometry legend_geometry(const LegendSizes& sizes, const ui::Rect& canvas,
                               const std::optional<ui::Rect>& scale_bar, bool open);

// What the legend covers: the list, or the head, with the list when open.
ui::Rect legend_shown_rect(const LegendGeometry& geometry, bool open);

// The legend's place at a zoom or pan the user chose, where the plan can't
// be fitted again to keep its corner free: its own corner while that
// covers none of the `labels` (screen boxes), else the first clear one of
// the bottom-left (above the scale bar it would meet), the top-right
// (under the compass when `compass`) and the top-left; with none clear it
// stays in its own. The reserve is the own corner's.
LegendGeometry legend_clear_of_labels(const LegendGeometry& geometry, bool open,
                                      const ui::Rect& canvas,
                                      const std::optional<ui::Rect>& scale_bar, bool compass,
                                      const std::vector<ui::Rect>& labels);

// "<name>: <counts>. Point to light them on the plan; click to pick them"
std::string legend_tip_text(const LegendRow& row);

inline constexpr std::string_view rooms_hidden_text =
    "The rooms are hidden: tick Rooms in Contents first.";

// A row's click: with the Rooms layer hidden the message says so and the
// pick stays; else the pick and what is being typed go and the row's
// rooms become the pick, in the row's order.
void legend_pick(screen::JobScreen& screen, const std::vector<plan::RoomRef>& rooms);

// The legend worked out for this frame before the canvas runs.
struct LegendFrame {
  std::vector<LegendRow> rows;
  LegendGeometry geometry;
  bool shows = false;
};
LegendFrame lay_out_products_legend(const screen::JobScreen& screen, const ui::UiLook& look,
                                    const ui::Theme& theme, const ui::ThemeColors& colors);

// Stores a reserve that moved by more than half a point; a view fitted
// and not moved since is then fitted again, keeping the new reserve free.
void keep_legend_reserve(screen::JobScreen& screen, float reserve);

// Draws the legend over the canvas and handles it: the head, the list,
// the rows' lighting, clicks and tip, the published rectangle, and the
// repaints a change of lit rooms asks for.
void paint_products_legend(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, const ui::ThemeColors& colors,
                           const LegendFrame& legend);

}  // namespace scene
}  // namespace plyfold::app::canvas
