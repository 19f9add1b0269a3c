/*
 * Builds the rows, size and place of a canvas legend from the job's layout, then draws it with
 * ImGui and turns hovering and clicks into lit and picked rooms. The layout step only reads the
 * job screen and returns a frame value, and the paint step draws that same value, so both must see
 * the same open state and theme. What lasts between frames is held on the job screen (open state,
 * lit rooms, reserve, published rectangle), apart from the pointer's rest, which sits in the frame
 * context's memory. Placement is plain rectangle arithmetic: a home corner first, then shifts of
 * it when labels lie underneath.
 */
#include "app/canvas/scene/products_legend.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/canvas_services.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/canvas/scene/room_highlights.hpp"
#include "app/commands/run_command.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "job/products/job_products.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

namespace {

// Clamps that hold when their bounds cross: the low bound wins.
float held(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// A product with its kind unset counts as not boxed, so it takes the palette route for its swatch.
bool boxed(const job::Product& product) {
  return product.kind && *product.kind == job::ProductKind::boxed;
}

// Keeps a font together with the size it is drawn at, so a width measured here is the width drawn.
// With no font the width is 0 and draw_text draws nothing, so callers need no check of their own.
struct Measured {
  ImFont* font = nullptr;
  float size = 0;
  float width(std::string_view text) const {
    if (!font) return 0;
    // FLT_MAX and 0 mean no width limit and no wrapping. The end pointer is passed because a
    // string_view need not end in a null character.
    return font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
  }
};

Measured measured_style(const ui::UiLook& look, const ui::Theme& theme, ui::StyleName name) {
  // Measured and drawn at the font's own size, as every widget draws it.
  ImFont* font = ui::style_font(look, theme, name);
  // Without a font the theme's size still stands in, so the vertical centring that uses it has a
  // number to work with.
  return {font, font ? font->FontSize : theme.style(name).font.size};
}

std::string head_text(std::size_t n) { return std::to_string(n) + " products"; }

// Whole points only, kept within 0 to 255: a theme radius of 6.4 gives 6.
float corner_radius(const ui::Theme& theme) {
  return held(std::round(theme.length(ui::LengthName::radius_md)), 0, 255);
}

// Edges count here, unlike in overlaps: a box ending at x = 100 touches one that starts at 100,
// but doesn't overlap it.
bool touches(const ui::Rect& a, const ui::Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The pointer's rest on a row, for the tip's delay.
struct LegendRest {
  // The row rested on, the ctx.now at which the rest began, and the last frame that saw it. The
  // frame number is what shows a gap in the hovering.
  std::size_t row = 0;
  double since = 0;
  std::uint64_t frame = 0;
};

// One id for two uses: the key the rest is stored under and the tooltip's node in the access log.
const ui::UiId tip_id = ui::UiId{}.with("plan legend tip");

void draw_text(ImDrawList* painter, const Measured& m, ImVec2 at, ui::Color colour,
               std::string_view text) {
  if (!m.font) return;
  painter->AddText(m.font, m.size, at, ui::im_color(colour), text.data(),
                   text.data() + text.size());
}

}  // namespace

ui::Color legend_swatch_colour(const std::vector<job::Product>& products, std::size_t index,
                               const ui::ThemeColors& colors) {
  if (index < products.size() && boxed(products[index])) {
    // The search can't come up empty, as the product at index is itself boxed. What counts is the
    // first boxed product, not the first product: with a carpet at 0 and boxed products at 1 and
    // 2, product 1 gets room_fill_hard and product 2 gets product_room_fill.
    const auto first = std::ranges::find_if(products, boxed);
    if (first - products.begin() == static_cast<std::ptrdiff_t>(index)) {
      return colors.room_fill_hard;
    }
    return ui::product_room_fill(colors, index);
  }
  // The palette is indexed by place among all the products, boxed ones included, so a carpet at 2
  // takes palette entry 2 even when 0 and 1 are boxed. An index past the products ends up here
  // too.
  return index < colors.palette.size() ? colors.palette[index] : colors.room_fill;
}

std::vector<LegendRow> legend_rows(const std::vector<job::Product>& products,
                                   const std::vector<plan::RoomsAndFlights>& counts,
                                   const plan::Plan& plan, const std::optional<job::Layout>& layout,
                                   const ui::ThemeColors& colors) {
  std::vector<LegendRow> rows;
  rows.reserve(products.size());
  // The index i ties a row to its product, count, rooms and swatch alike, and a click later finds
  // its rooms by row number, so no product may be skipped or reordered here.
  for (std::size_t i = 0; i < products.size(); ++i) {
    const plan::RoomsAndFlights count = i < counts.size() ? counts[i] : plan::RoomsAndFlights{};
    rows.push_back({job::products::job_product_name(products, i),
                    plan::rooms_flights_list_text(count.rooms, count.flights),
                    legend_row_rooms(plan, layout, i), legend_swatch_colour(products, i, colors)});
  }
  return rows;
}

// lay_out_products_legend reads the editor and its layout without further checks once this returns
// true, so the tests for both must stay.
bool legend_shows(const screen::JobScreen& screen) {
  if (!screen.editor || screen.quote_view || screen.work_order_view) return false;
  const std::optional<job::Layout>& layout = screen.editor->job.layout;
  if (!layout || layout->products.size() < 2) return false;
  return std::ranges::any_of(screen.editor->plan.groups,
                             [](const plan::PlanGroup& g) { return !g.rooms.empty(); });
}

LegendGeometry legend_geometry(const LegendSizes& sizes, const ui::Rect& canvas,
                               const std::optional<ui::Rect>& scale_bar, bool open) {
  const float h = sizes.row_height;
  const float n = static_cast<float>(sizes.rows);
  // The 12 is the list's padding, 6 above the rows and 6 below; the painting starts its first row
  // 6 down to match.
  const float rows_height = n * h + 12;
  // From four rows on the limits tighten. On an 800 by 600 canvas with rows of 28, three rows need
  // 96 of the 300 allowed and stay open; five need 152 of only 150 and fold.
  const bool crowded = sizes.rows >= 4;
  const float width_limit = crowded ? 0.4f * canvas.width() : canvas.width() - 20;
  const float height_limit = crowded ? 0.25f * canvas.height() : 0.5f * canvas.height();
  LegendGeometry g;
  g.list_width = std::max(120.0f, std::min(sizes.widest_row + 20, width_limit));
  // Tested against the wanted width, not list_width, which has already been cut to the limit and
  // so would hardly ever show that the rows don't fit.
  g.folded = rows_height > height_limit || sizes.widest_row + 20 > width_limit;
  const float right = canvas.right - 12;
  float bottom = canvas.bottom - 8;
  const float head_width = sizes.head_text_width + 40;
  if (scale_bar && touches(*scale_bar, canvas)) {
    // Measured from the part that stands at the bottom: the head when folded, even while its list
    // is open above it. Coming within 8 of the bar's right edge lifts the legend to 8 above the
    // bar.
    const float left = right - (g.folded ? head_width : g.list_width);
    if (left < scale_bar->right + 8) bottom = std::min(bottom, scale_bar->top - 8);
  }
  float top = 0;
  if (g.folded) {
    g.head = {right - head_width, bottom - h, right, bottom};
    // Worked out even while the list is closed, 4 above the head, so the geometry is complete
    // whichever way the legend stands.
    g.list = {right - g.list_width, g.head.top - 4 - rows_height, right, g.head.top - 4};
    top = open ? g.list.top : g.head.top;
  } else {
    g.list = {right - g.list_width, bottom - rows_height, right, bottom};
    top = g.list.top;
  }
  // Three open rows of 28 with no bar in the way: the top is 8 + 96 = 104 above the canvas's foot,
  // so the reserve is 104 + 8 - 30 = 82. A closed head of 28 gives 36 + 8 - 30 = 14. It never goes
  // below 0.
  g.reserve = std::max(0.0f, canvas.bottom - top + 8 - 30);
  return g;
}

ui::Rect legend_shown_rect(const LegendGeometry& g, bool open) {
  if (!g.folded) return g.list;
  if (!open) return g.head;
  // The smallest box round both, which takes in the gap of 4 between list and head. Either can be
  // the wider one, hence the min and max.
  return {std::min(g.head.left, g.list.left), g.list.top, std::max(g.head.right, g.list.right),
          g.head.bottom};
}

namespace {

ui::Rect moved_by(const ui::Rect& r, float dx, float dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Strict on every side, so a label that only shares an edge with the legend doesn't push it out of
// its corner.
bool overlaps(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The boxes on the screen of the labels and door notes the canvas painted
// last, as the view stands now.
std::vector<ui::Rect> painted_label_boxes(const screen::JobScreen& screen) {
  std::vector<ui::Rect> out;
  if (!screen.canvas_caches) return out;
  // Sorts the two corners after the conversion, so the box comes out the right way round whichever
  // way the view maps the axes.
  const auto on_screen = [&](geom::PlanPoint a, geom::PlanPoint b) {
    const ScreenPoint p = plan_to_screen(screen.view, screen.canvas_rect, a);
    const ScreenPoint q = plan_to_screen(screen.view, screen.canvas_rect, b);
    return ui::Rect{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
  };
  for (const plan::draw::PlanDrawItem& item : screen.canvas_caches->painted.items) {
    if (const auto* label = std::get_if<plan::draw::LabelItem>(&item)) {
      const geom::PlanPoint c = label->centre;
      // Saturating, so a label near the end of the coordinate range gets a box cut off at the
      // limit instead of one that wraps round.
      out.push_back(on_screen({base::saturating_sub(c.x, label->half_width),
                               base::saturating_sub(c.y, label->half_height)},
                              {base::saturating_add(c.x, label->half_width),
                               base::saturating_add(c.y, label->half_height)}));
    } else if (const auto* fill = std::get_if<plan::draw::FillItem>(&item)) {
      // Only door box fills count as something to keep clear of; other fills are passed over. The
      // empty test guards the front() below.
      if (fill->draw_class != plan::draw::class_door_box || fill->points.empty()) continue;
      geom::PlanPoint lo = fill->points.front();
      geom::PlanPoint hi = lo;
      for (const geom::PlanPoint& p : fill->points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
      out.push_back(on_screen(lo, hi));
    }
  }
  return out;
}

}  // namespace

LegendGeometry legend_clear_of_labels(const LegendGeometry& geometry, bool open,
                                      const ui::Rect& canvas,
                                      const std::optional<ui::Rect>& scale_bar, bool compass,
                                      const std::vector<ui::Rect>& labels) {
  const ui::Rect home = legend_shown_rect(geometry, open);
  const auto clear = [&](const ui::Rect& at) {
    return std::ranges::none_of(labels, [&](const ui::Rect& box) { return overlaps(box, at); });
  };
  if (clear(home)) return geometry;
  // From here on these are shifts of the home box, not positions: with home.left at 600 on a
  // canvas starting at 0, left is -588 and the moved box starts at 12.
  const float left = canvas.left + 12 - home.left;
  float left_bottom = canvas.bottom - 8 - home.bottom;
  // home.right + left is the right edge the box would have at the bottom-left. If that comes
  // within 8 of the bar, the box goes above the bar. Otherwise it goes to the canvas's foot, even
  // when the home corner had been lifted.
  if (scale_bar && scale_bar->left < home.right + left + 8) {
    left_bottom = std::min(left_bottom, scale_bar->top - 8 - home.bottom);
  }
  const float top = canvas.top + (compass ? 76.0f : 8.0f) - home.top;
  const float top_left = canvas.top + 8 - home.top;
  // Order is preference: the first place that fits and is clear wins. A dx of 0 in the second
  // keeps the box against the right edge.
  for (const auto& [dx, dy] :
       {std::pair{left, left_bottom}, std::pair{0.0f, top}, std::pair{left, top_left}}) {
    const ui::Rect at = moved_by(home, dx, dy);
    // A canvas too small for the legend anywhere but its own corner.
    if (at.left < canvas.left || at.top < canvas.top || at.bottom > canvas.bottom) continue;
    if (!clear(at)) continue;
    LegendGeometry moved = geometry;
    // An unfolded legend has no head, so its empty rectangle stays as it was; moving it would make
    // the geometry compare unequal for nothing.
    moved.head = geometry.folded ? moved_by(geometry.head, dx, dy) : geometry.head;
    moved.list = moved_by(geometry.list, dx, dy);
    return moved;
  }
  return geometry;
}

std::string legend_tip_text(const LegendRow& row) {
  return row.name + ": " + row.counts + ". Point to light them on the plan; click to pick them";
}

void legend_pick(screen::JobScreen& screen, const std::vector<plan::RoomRef>& rooms) {
  // Tested before anything is cleared, so a refused click leaves the pick and the typing alone.
  if ((screen.hidden_layers & layer_rooms) != 0) {
    screen.message_text = std::string(rooms_hidden_text);
    return;
  }
  if (!screen.editor) return;
  std::vector<std::string> ids;
  for (const plan::RoomRef& ref : rooms) {
    // References that no longer lead to a room are dropped. A row with no rooms still goes on to
    // clear the earlier pick.
    if (const plan::PlanRoom* room = room_of(screen.editor->plan, ref)) ids.push_back(room->id);
  }
  commands::clear_pick_and_typing(screen);
  plan::walls::set_picked_rooms(screen.picked_rooms, ids);
}

LegendFrame lay_out_products_legend(const screen::JobScreen& screen, const ui::UiLook& look,
                                    const ui::Theme& theme, const ui::ThemeColors& colors) {
  LegendFrame out;
  if (!legend_shows(screen)) return out;
  const plan::PlanEditor& editor = *screen.editor;
  // Rows come first because the sizes depend on their text, and the geometry on the sizes.
  out.rows = legend_rows(editor.job.layout->products, plan::counted_rooms_per_product(editor),
                         editor.plan, editor.job.layout, colors);
  const Measured body = measured_style(look, theme, ui::StyleName::body);
  const Measured small = measured_style(look, theme, ui::StyleName::small);
  LegendSizes sizes;
  sizes.rows = out.rows.size();
  sizes.row_height = theme.length(ui::LengthName::control_h_sm);
  sizes.head_text_width = body.width(head_text(out.rows.size()));
  for (const LegendRow& row : out.rows) {
    // A name of 80 and counts of 60 make 178, and legend_geometry adds 20 for a list 198 wide. The
    // painting's own offsets must fit within this sum, or names get cut in a list that has room.
    sizes.widest_row =
        std::max(sizes.widest_row, body.width(row.name) + 22 + 16 + small.width(row.counts));
  }
  // A bar without width or height counts as none, so an empty rectangle can't push the legend
  // about.
  const std::optional<ui::Rect> bar =
      screen.scale_bar_rect.width() > 0 && screen.scale_bar_rect.height() > 0
          ? std::optional(screen.scale_bar_rect)
          : std::nullopt;
  out.geometry = legend_geometry(sizes, screen.canvas_rect, bar, screen.legend_open);
  // Fitted, the plan keeps the corner free; zoomed or panned by hand, the
  // legend moves off the labels instead.
  if (!screen.view.fitted || screen.view.changed) {
    out.geometry =
        legend_clear_of_labels(out.geometry, screen.legend_open, screen.canvas_rect, bar,
                               editor.job.north.has_value(), painted_label_boxes(screen));
  }
  out.shows = true;
  return out;
}

void keep_legend_reserve(screen::JobScreen& screen, float reserve) {
  // Small wobbles are ignored so the plan isn't fitted again for them: 82 to 82.4 changes nothing,
  // 82 to 110 is stored. Written as a negated test, it also turns away a NaN.
  if (!(std::fabs(reserve - screen.legend_reserve) > 0.5f)) return;
  screen.legend_reserve = reserve;
  // The view fitted once and not moved by the user since: fit it again.
  if (screen.view.fitted && !screen.view.changed) screen.view.fitted = false;
}

void paint_products_legend(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, const ui::ThemeColors& colors,
                           const LegendFrame& legend) {
  // 1: last frame's lights out, for the comparison at the end.
  const std::vector<plan::RoomRef> lit_before = std::move(screen.lit_rooms);
  screen.lit_rooms.clear();
  // Emptied up front so that a frame without a legend doesn't leave the last one's rectangle
  // published.
  screen.legend_rect = screen::empty_rect;
  if (!legend.shows) {
    if (!lit_before.empty()) ctx.request_repaint();
    ctx.memory.forget<LegendRest>(tip_id);
    return;
  }
  const LegendGeometry& g = legend.geometry;
  // Read before the head handles its click, like the area below. A click therefore shows from the
  // next frame, when the geometry has been worked out for the new state.
  const bool list_shown = !g.folded || screen.legend_open;
  const ui::Rect area = legend_shown_rect(g, screen.legend_open);
  const Measured body = measured_style(look, theme, ui::StyleName::body);
  const Measured small = measured_style(look, theme, ui::StyleName::small);
  const float radius = corner_radius(theme);
  const float h = theme.length(ui::LengthName::control_h_sm);

  // Drawn in the pane's window over the canvas, whose area lets the
  // legend's items take the pointer; the cursor is put back after.
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  ImDrawList* painter = ImGui::GetWindowDrawList();
  std::optional<std::size_t> clicked_row;
  std::optional<std::size_t> hovered_row;

  // 2: the head, folded only.
  if (g.folded) {
    const ui::UiId id = ui::UiId{}.with("plan legend head");
    // ImGui places an item at the cursor, so it must be moved before each button.
    ImGui::SetCursorScreenPos({g.head.left, g.head.top});
    const bool clicked = ImGui::InvisibleButton("plan legend head", {g.head.width(), h});
    const bool hovered = ImGui::IsItemHovered();
    ui::Response r{id, g.head, hovered, clicked};
    ui::with_hover_help(ctx, r,
                        screen.legend_open
                            ? "Hide the products' list"
                            : "Show the products on this job, and how many rooms each is on");
    const ImVec2 a{g.head.left, g.head.top}, b{g.head.right, g.head.bottom};
    painter->AddRectFilled(a, b, ui::im_color(colors.panel), radius);
    painter->AddRect(a, b, ui::im_color(hovered ? colors.ink : colors.border), radius, 0,
                     hovered ? colors.stroke_control : colors.stroke_rule);
    const std::string text = head_text(legend.rows.size());
    draw_text(painter, body, {g.head.left + 10, g.head.top + (h - body.size) / 2}, colors.ink,
              text);
    const float angle = static_cast<float>(std::numbers::pi / 2) * (screen.legend_open ? 1 : -1);
    ui::paint_fold_triangle(painter, {g.head.right - 14, (g.head.top + g.head.bottom) / 2}, 10,
                            angle, hovered ? colors.ink : colors.muted);
    ui::AccessState state;
    state.checked = screen.legend_open;
    ctx.log_node(id, ui::AccessRole::button, text, g.head, state);
    if (clicked) screen.legend_open = !screen.legend_open;
    screen.legend_rect = g.head;
  }

  // 3, 4: the list and its rows.
  if (list_shown) {
    // Replaces the head's rectangle set above: with the list open the published area covers both.
    screen.legend_rect = area;
    const ImVec2 a{g.list.left, g.list.top}, b{g.list.right, g.list.bottom};
    painter->AddRectFilled(a, b, ui::im_color(colors.panel), radius);
    painter->AddRect(a, b, ui::im_color(colors.border), radius, 0, colors.stroke_rule);
    const float stroke = colors.stroke_rule;
    for (std::size_t i = 0; i < legend.rows.size(); ++i) {
      const LegendRow& row = legend.rows[i];
      const float top = g.list.top + 6 + static_cast<float>(i) * h;
      // Drawn in by the border's stroke on both sides, so the hover fill doesn't paint over the
      // list's outline.
      const ui::Rect band{g.list.left + stroke, top, g.list.right - stroke, top + h};
      ImGui::SetCursorScreenPos({band.left, band.top});
      // The rows' buttons share one label, so the row number on the id stack is what tells them
      // apart. IsItemHovered asks about the last item, so it works after the pop.
      ImGui::PushID(static_cast<int>(i));
      // At least 1 wide, as ImGui asserts on an invisible button of zero size.
      const bool clicked = ImGui::InvisibleButton("plan legend", {std::max(band.width(), 1.0f), h});
      ImGui::PopID();
      const bool hovered = ImGui::IsItemHovered();
      if (hovered) {
        hovered_row = i;
        painter->AddRectFilled({band.left, band.top}, {band.right, band.bottom},
                               ui::im_color(colors.subtle), radius);
        if (screen.editor && (screen.hidden_layers & layer_rooms) == 0) {
          screen.lit_rooms = row.rooms;
        }
      }
      if (clicked) clicked_row = i;
      const float middle = top + h / 2;
      ui::panel::color_swatch(painter, {g.list.left + 17, middle}, row.colour, colors);
      const float counts_width = small.width(row.counts);
      const float counts_left = g.list.right - 10 - counts_width;
      draw_text(painter, small, {counts_left, middle - small.size / 2}, colors.muted, row.counts);
      const float name_left = g.list.left + 32;
      // What is left between the name's start and 12 short of the counts. In the 198 wide list
      // with counts of 60 that is 198 - 10 - 60 - 12 - 32 = 84, enough for the name of 80. A list
      // held to its width limit leaves less and the name is cut.
      const float name_room = std::max(20.0f, counts_left - 12 - name_left);
      const std::string name =
          body.font ? ui::panel::text_cut_to_width(body.font, row.name, name_room) : row.name;
      draw_text(painter, body, {name_left, middle - body.size / 2}, colors.ink, name);
      // The log gets the full name, even where the drawn one was cut.
      ctx.log_node(ui::UiId{}.with("plan legend").with(std::to_string(i)), ui::AccessRole::button,
                   row.name + ", " + row.counts, band);
    }
  }
  ImGui::SetCursorScreenPos(cursor);

  // 5: the tip, once the pointer has rested on a row long enough.
  if (hovered_row) {
    const ImGuiIO& io = ImGui::GetIO();
    const bool moved = io.MouseDelta.x != 0 || io.MouseDelta.y != 0;
    LegendRest rest =
        ctx.memory.stored<LegendRest>(tip_id).value_or(LegendRest{*hovered_row, ctx.now, 0});
    // The wait starts over when the pointer moves, changes row, or was off the rows last frame,
    // which shows as a stored frame number that isn't the one just before this.
    if (moved || rest.row != *hovered_row || rest.frame + 1 != ctx.frame) {
      rest = {*hovered_row, ctx.now, ctx.frame};
    }
    rest.frame = ctx.frame;
    ctx.memory.store(tip_id, rest);
    const double waited = ctx.now - rest.since;
    // The small allowance lets a repaint that lands on the delay count as on time despite
    // rounding; without it a further tiny wait could follow.
    if (waited + 1e-6 < ui::hover_help_delay) {
      // A resting pointer brings no input of its own, so the frame that shows the tip has to be
      // asked for.
      ctx.request_repaint_after(ui::hover_help_delay - waited);
    } else {
      const std::string tip = legend_tip_text(legend.rows[*hovered_row]);
      // The pivot of {1, 1} pins the tip's bottom-right corner here, so it grows up and to the
      // left, 4 above the list, and leaves the rows uncovered.
      ImGui::SetNextWindowPos({g.list.right, g.list.top - 4}, ImGuiCond_Always, {1, 1});
      ImGui::BeginTooltip();
      legend_tooltip(tip);
      // Position and size must be read before EndTooltip, while the tooltip is still the current
      // window.
      const ImVec2 at = ImGui::GetWindowPos();
      const ImVec2 size = ImGui::GetWindowSize();
      ImGui::EndTooltip();
      ctx.log_node(tip_id, ui::AccessRole::tooltip, ui::hover_help_text(tip),
                   {at.x, at.y, at.x + size.x, at.y + size.y});
    }
  } else {
    ctx.memory.forget<LegendRest>(tip_id);
  }

  // 6: a change of lighting shows at once.
  if (screen.lit_rooms != lit_before) ctx.request_repaint();
  // 7: the click's pick.
  if (clicked_row) legend_pick(screen, legend.rows[*clicked_row].rooms);
}

}  // namespace scene
}  // namespace plyfold::app::canvas
