#include "app/canvas/panes/plan_pane.hpp"

#include <imgui.h>

#include <optional>
#include <string>

#include "app/canvas/gestures/plan_canvas.hpp"
#include "app/canvas/gestures/typed_box_pane.hpp"
#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/canvas_services.hpp"
#include "app/canvas/painters/empty_plan_card.hpp"
#include "app/canvas/painters/furniture_list.hpp"
#include "app/canvas/painters/shape_painter.hpp"
#include "app/canvas/panes/by_wall_pane.hpp"
#include "app/canvas/panes/canvas_actions.hpp"
#include "app/canvas/panes/tool_hint.hpp"
#include "app/canvas/scene/pane_inputs.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/canvas/scene/products_legend.hpp"
#include "app/canvas/scene/room_reveal.hpp"
#include "app/commands/command.hpp"
#include "app/screen/actions/job_frame.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

namespace {

// The no-plan notice keeps this far from the pane's edges.
constexpr float no_plan_margin = 16;

}  // namespace

void plan_pane(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
               const CanvasEditors& editors) {
  // Without a plan the pane shows only why there is none, inside a margin.
  if (!screen.editor) {
    const ui::ThemeColors& colors =
        screen.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {no_plan_margin, no_plan_margin});
    ImGui::BeginChild("no plan", {0, 0}, false, ImGuiWindowFlags_AlwaysUseWindowPadding);
    no_plan_notice(ctx, colors, screen.no_plan);
    ImGui::EndChild();
    ImGui::PopStyleVar();
    return;
  }

  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  screen.canvas_rect = ui::Rect{at.x, at.y, at.x + avail.x, at.y + avail.y};
  reveal_asked_room(screen);

  // The canvas paints in the frame's theme, the job's colours put in.
  const ui::Theme theme =
      screen::frame_theme(screen, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  const ui::ThemeColors& colors =
      theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  PlanCanvasInput input;
  input.look = &look;
  input.theme = &theme;
  // The roll strip's rooms and pieces, the rooms the legend lit last
  // frame, then the items the panels point at.
  CanvasLights lights = roll_strip_lights(screen);
  input.lit_rooms = std::move(lights.rooms);
  input.lit_outlines = std::move(lights.outlines);
  input.subfloor_tags = editors.subfloor_tags;
  // The seams come only with the Seams view: the layout while current, else
  // a copy with the rooms changed since emptied. A layout handed in by the
  // caller is taken as it is.
  if (editors.carpet_layout) {
    if (screen.seams_view) input.carpet = editors.carpet_layout(screen);
  } else {
    const CanvasLayout shown = canvas_carpet_layout(screen, canvas_caches(screen).stale_layout);
    input.carpet = shown.layout;
    input.stale_layout = shown.stale;
  }
  // The products legend's place, and what the fitted plan keeps free
  // under it. The Measure tool's hint box stands over the canvas: the
  // canvas is told where.
  const LegendFrame legend = lay_out_products_legend(screen, look, theme, colors);
  keep_legend_reserve(screen, legend.shows ? legend.geometry.reserve : 0);
  input.bottom_reserve = screen.legend_reserve;
  if (screen.plan_tool == static_cast<std::uint8_t>(commands::PlanTool::measure)) {
    const DrawListPainter measure(*ImGui::GetWindowDrawList(), &look.fonts);
    if (const std::optional<ToolHintBar> bar =
            tool_hint(screen, measure, theme, colors.ink, colors.muted, screen.canvas_rect)) {
      input.floating_box = bar->rect;
    }
  }

  // The pointer over the legend is off the plan.
  if (!input.floating_box && legend.shows) {
    input.floating_box = legend_shown_rect(legend.geometry, screen.legend_open);
  }

  // What the canvas writes for the rest of the screen: a change asks for
  // another frame.
  const std::optional<std::string> status_line = screen.drag_status_line;
  const std::optional<plan::RoomRef> hovered = screen.hovered_picked_room;
  const std::int64_t left_out = screen.labels_left_out;
  plan_canvas(screen, ctx, input);
  if (screen.drag_status_line != status_line || screen.hovered_picked_room != hovered ||
      screen.labels_left_out != left_out) {
    ctx.request_repaint();
  }
  paint_products_legend(screen, ctx, look, theme, colors, legend);
  apply_canvas_action(screen, ctx, editors);
  ctx.out.picture_rebuilds = canvas_caches(screen).picture.rebuilds;

  // Draw by wall: its click, pointer, view and drawing.
  if (screen.by_wall) {
    commands::CommandHost no_host;
    const ImGuiIO& io = ImGui::GetIO();
    std::optional<ScreenPoint> pointer;
    if (ImGui::IsMousePosValid()) pointer = ScreenPoint{io.MousePos.x, io.MousePos.y};
    // Another window over the pane at the pointer covers it.
    const bool covered = !ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem |
                                                 ImGuiHoveredFlags_ChildWindows);
    DrawListPainter painter(*ImGui::GetWindowDrawList(), &look.fonts);
    painter.clip(screen.canvas_rect);
    const CanvasPainter canvas{screen.view, painter, theme, colors, screen.canvas_rect};
    const std::optional<screen::ByWallSession> before = screen.by_wall;
    serve_draw_by_wall(screen, editors.host ? *editors.host : no_host, &canvas, &look, pointer,
                       covered, io.KeyShift);
    if (screen.by_wall != before) ctx.request_repaint();
  }

  furniture_list(screen, ctx, look, theme, colors);
  {
    empty_plan_card(screen, ctx, look, theme, colors);
    DrawListPainter painter(*ImGui::GetWindowDrawList(), &look.fonts);
    painter.clip(screen.canvas_rect);
    if (const std::optional<ToolHintBar> bar =
            tool_hint(screen, painter, theme, colors.ink, colors.muted, screen.canvas_rect)) {
      paint_tool_hint(painter, *bar, theme, colors);
    }
    paint_typed_box(screen, ctx, look, theme, colors);
  }
}

void plan_area(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
               const ui::Rect& rect, const CanvasEditors& editors) {
  ImGui::PushClipRect({rect.left, rect.top}, {rect.right, rect.bottom}, true);
  ImGui::SetCursorScreenPos({rect.left, rect.top});
  plan_pane(screen, ctx, look, editors);
  ImGui::PopClipRect();
}

}  // namespace panes
}  // namespace plyfold::app::canvas
