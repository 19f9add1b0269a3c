#include "app/canvas/gestures/plan_canvas.hpp"

#include <imgui.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/canvas/gestures/canvas_clicks.hpp"
#include "app/canvas/gestures/canvas_drags.hpp"
#include "app/canvas/gestures/canvas_hints.hpp"
#include "app/canvas/gestures/canvas_overlays.hpp"
#include "app/canvas/gestures/click_results.hpp"
#include "app/canvas/gestures/drag_feedback.hpp"
#include "app/canvas/gestures/drag_previews.hpp"
#include "app/canvas/gestures/measure_points.hpp"
#include "app/canvas/gestures/start_mark_painting.hpp"
#include "app/canvas/gestures/typed_box_pane.hpp"
#include "app/canvas/painters/frame_end.hpp"
#include "app/canvas/painters/handle_painters.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "app/canvas/painters/view_fit.hpp"
#include "app/canvas/scene/plan_painting.hpp"
#include "app/canvas/scene/view_fit_refine.hpp"
#include "app/commands/pan_zoom_view.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/edit/shapes/measured_edits.hpp"
#include "plan/model/room.hpp"
#include "plan/snap/edge_snap.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::canvas {
inline namespace gestures {

namespace {

struct CanvasInput {
  std::optional<commands::ViewPoint> pointer;
  commands::ViewPoint movement;
  bool middle_pressed = false;
  bool middle_down = false;
  bool primary_pressed = false;
  bool primary_down = false;
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool space = false;
};

// Space pans with the primary button, except while Draw by wall or a
// picked wall's typed length takes the keyboard.
bool space_pans(const screen::JobScreen& screen) {
  return !screen.by_wall && screen.plan_tool != static_cast<std::uint8_t>(PlanTool::by_wall) &&
         screen.room_wall_edit.state.kind != screen::WallEditState::Kind::Wall;
}

// The tools whose hints tell what a press would grab under the pointer.
bool tool_picks_under_pointer(std::uint8_t tool) {
  using enum PlanTool;
  for (const PlanTool t : {select, door, doorwall, window, furniture}) {
    if (tool == static_cast<std::uint8_t>(t)) return true;
  }
  return false;
}

CanvasInput read_input(const screen::JobScreen& screen) {
  const ImGuiIO& io = ImGui::GetIO();
  CanvasInput in;
  if (ImGui::IsMousePosValid()) in.pointer = commands::ViewPoint{io.MousePos.x, io.MousePos.y};
  in.movement = {io.MouseDelta.x, io.MouseDelta.y};
  in.middle_pressed = ImGui::IsMouseClicked(ImGuiMouseButton_Middle);
  in.middle_down = io.MouseDown[ImGuiMouseButton_Middle];
  in.primary_pressed = ImGui::IsMouseClicked(ImGuiMouseButton_Left);
  in.primary_down = io.MouseDown[ImGuiMouseButton_Left];
  in.shift = io.KeyShift;
  in.alt = io.KeyAlt;
  in.ctrl = io.KeyCtrl;
  // The toolkit's key array is indexed by our scan codes.
  in.space = io.KeysDown[ui::scancode_of(ui::Key::space)] && space_pans(screen);
  return in;
}

// The split from its first end to the pointer, when the Split tool has
// placed that end and the pointer snaps onto the room's edge.
std::optional<screen::SplitRoom> split_at_pointer(const screen::JobScreen& screen,
                                                  const ui::Rect& canvas, const CanvasInput& in,
                                                  const CanvasTolerances& near) {
  if (screen.plan_tool != static_cast<std::uint8_t>(PlanTool::split) || !screen.split ||
      !screen.split->first || !in.pointer) {
    return std::nullopt;
  }
  const geom::PlanPoint at = pointer_in_plan(screen.view, canvas, {in.pointer->x, in.pointer->y});
  const std::optional<SplitCutPreview> cut =
      split_cut_preview(screen.editor->plan, *screen.split, at, near.edge_snap, in.alt);
  if (!cut) return std::nullopt;
  return screen::SplitRoom{screen.split->room_id, *screen.split->first, cut->snapped};
}

// The picked room's start as the canvas draws its mark itself, so the
// picture's own drawing of it is left out.
std::optional<PickedStart> canvas_drawn_start(const plan::Plan& plan, const StartTargets& start) {
  if (start.room.group >= plan.groups.size()) return std::nullopt;
  for (const plan::StartMarkRecord& m : plan.groups[start.room.group].start_marks) {
    if (m.room_index == start.room.room)
      return PickedStart{start.room.group,
                         plan::StartPoint{m.corner, m.x_direction, m.y_direction}};
  }
  return std::nullopt;
}

}  // namespace

void plan_canvas(screen::JobScreen& screen, ui::FrameContext& ctx, const PlanCanvasInput& input) {
  // The canvas area and its response.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const ImVec2 size{std::max(avail.x, 1.0f), std::max(avail.y, 1.0f)};
  const ui::Rect canvas{at.x, at.y, at.x + size.x, at.y + size.y};
  screen.canvas_rect = canvas;
  ImGui::InvisibleButton("plan canvas", size,
                         ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonMiddle);
  const bool hovered = ImGui::IsItemHovered();
  // The pane's boxes drawn over the canvas after it (the products legend)
  // take the pointer from it.
  ImGui::SetItemAllowOverlap();
  // Scripts aim at the canvas by this node.
  ctx.log_node(ui::UiId{}.with("plan canvas"), ui::AccessRole::canvas, "plan", canvas);
  screen.canvas_action = screen::NoCanvasAction{};
  screen.scale_bar_rect = screen::empty_rect;
  screen.hovered_picked_room.reset();
  screen.hovered_plan_room.reset();
  screen.hovered_hit.reset();
  screen.hovered_seam.reset();
  // Written afresh every frame by the drag that has something to say.
  screen.drag_status_line.reset();
  if (!screen.editor) return;
  // A press or drag from before the plan last changed names what may be
  // gone: it goes, with nothing reported.
  drop_stale_drag(screen);

  // Fit, then keep the plan within reach.
  if (view_needs_fit(screen.view, canvas)) {
    if (input.look) {
      // With the fonts the fit counts the numbers and labels round the
      // walls, as they will be painted.
      const ui::Theme& theme = input.theme ? *input.theme : screen.theme;
      const PlanTextContext text{
          input.look->fonts, theme,
          theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light)};
      fit_plan_view_to_picture(screen.view, canvas, input.bottom_reserve, screen.editor->plan,
                               !screen::job_has_no_carpet(screen) || screen.seams_view, text);
    } else {
      fit_plan_view(screen.view, canvas, input.bottom_reserve, plan_fit_box(screen.editor->plan));
    }
  }
  keep_plan_in_reach(screen.view, canvas, screen.editor->plan);

  // The input, read once.
  const CanvasInput in = read_input(screen);
  const bool over =
      hovered && in.pointer &&
      !(input.floating_box && input.floating_box->contains(in.pointer->x, in.pointer->y));

  // Pan and zoom: the middle button pans from its press, with no
  // threshold, and the pending press goes.
  if (in.middle_pressed && over && !screen.canvas_pan) {
    screen.canvas_pan = true;
    screen.canvas_press.reset();
    screen.canvas_drag.reset();
  }
  if (screen.canvas_pan) {
    commands::pan_and_zoom_view(screen.view, ui::PanZoomInput{}, canvas.left, canvas.top, {},
                                in.movement);
  } else {
    commands::pan_and_zoom_view(screen.view, ctx, canvas.left, canvas.top,
                                commands::ViewPointer{over, in.pointer}, std::nullopt);
  }

  // The press; once it moves 5 points it becomes a drag that follows the
  // pointer; the release ends the drag, or counts as a click. The frame
  // leaves at most one action for the pane.
  const CanvasTolerances near = canvas_tolerances(screen.view, in.alt);
  if (screen.plan_tool != static_cast<std::uint8_t>(PlanTool::measure))
    clear_tool_drafts(screen.measure);
  const std::optional<StartTargets> start = start_targets(screen, near);
  const HitContext hits = hit_context(screen, near, start ? &*start : nullptr);
  if (in.primary_pressed && over && !screen.canvas_pan && !screen.canvas_press) {
    press_on_canvas(screen, in.pointer->x, in.pointer->y,
                    pointer_in_plan(screen.view, canvas, {in.pointer->x, in.pointer->y}), in.shift,
                    in.space, hits, input.carpet);
  }
  // Without the pointer the drag counts at the canvas's middle.
  const commands::ViewPoint at_pointer = in.pointer.value_or(
      commands::ViewPoint{(canvas.left + canvas.right) / 2, (canvas.top + canvas.bottom) / 2});
  DragFrame drag_frame{
      .canvas = canvas,
      .pointer =
          in.pointer ? std::optional(ScreenPoint{in.pointer->x, in.pointer->y}) : std::nullopt,
      .plan_pointer = pointer_in_plan(screen.view, canvas, {at_pointer.x, at_pointer.y}),
      .near = near,
      .alt = in.alt,
      .ctrl = in.ctrl,
      .carpet = input.carpet,
      .start = start ? &*start : nullptr,
  };
  if (screen.canvas_press && in.primary_down) {
    if (!screen.canvas_drag) screen.canvas_action = start_canvas_drag(screen, drag_frame);
    update_canvas_drag(screen, drag_frame);
    // A pan moves the view under the pointer.
    drag_frame.plan_pointer = pointer_in_plan(screen.view, canvas, {at_pointer.x, at_pointer.y});
  }
  if (screen.canvas_press && !in.primary_down) {
    if (screen.canvas_drag) {
      screen.canvas_action = release_canvas_drag(screen, drag_frame);
    } else {
      const CanvasRelease release{at_pointer.x, at_pointer.y, drag_frame.plan_pointer, in.alt};
      screen.canvas_action = click_on_canvas(screen, near, release);
    }
  }
  // The pan ends only now, so that a press in the frame the middle button
  // comes up is still taken by the pan.
  if (screen.canvas_pan && !in.middle_down && !screen.canvas_press) screen.canvas_pan = false;
  // With the split's first end placed, Enter cuts to the pointer once it
  // snaps onto the room's edge, while the plan has the keyboard.
  if (std::optional<screen::SplitRoom> cut = split_at_pointer(screen, canvas, in, near);
      cut && screen.escape_free && ctx.input.take_every({ui::Key::enter, ui::no_mods})) {
    screen.canvas_action = std::move(*cut);
  }

  // Hover, while no gesture runs: the smallest room under the pointer, and
  // the picked room under it while rooms are shown; with no press pending,
  // what the tools that pick would grab there. The picks may have changed
  // since the press, so the hit test reads them afresh.
  if (over && !screen.canvas_pan) {
    const plan::Plan& plan = screen.editor->plan;
    const geom::PlanPoint at = pointer_in_plan(screen.view, canvas, {in.pointer->x, in.pointer->y});
    if (!screen.canvas_press && !in.space && tool_picks_under_pointer(screen.plan_tool)) {
      const std::optional<StartTargets> now = start_targets(screen, near);
      const HitContext fresh = hit_context(screen, near, now ? &*now : nullptr);
      screen.hovered_hit = canvas_hit_at(fresh, at);
      screen.hovered_seam = seam_under_press(fresh, input.carpet, at, in.space);
    }
    const std::vector<plan::RoomRef> under = plan::snap::rooms_at_point(plan, at);
    if (!under.empty()) screen.hovered_plan_room = under.front();
    if ((screen.hidden_layers & layer_rooms) == 0) {
      for (const plan::RoomRef& ref : under) {
        if (plan::walls::is_room_picked(screen.picked_rooms,
                                        plan.groups[ref.group].rooms[ref.room].id)) {
          screen.hovered_picked_room = ref;
          break;
        }
      }
    }
  }

  // What a press would do under the pointer, and the pointer's shape.
  std::optional<std::string> hint;
  std::vector<ui::Rect> help_clear;
  if (over) {
    const PlanTool tool =
        screen.plan_tool <= 10 ? static_cast<PlanTool>(screen.plan_tool) : PlanTool::select;
    CanvasHover hover = canvas_hover_hint(screen.editor->plan, screen.hovered_hit,
                                          screen.canvas_drag ? &*screen.canvas_drag : nullptr,
                                          in.space, tool, static_cast<Layers>(screen.hidden_layers),
                                          screen.seams_view || screen.cuts_view);
    ctx.cursor = canvas_pointer_shape(hover.shape);
    // Over no item, a measured number says what kind it is (with the
    // carpet view off, once the numbers are laid out for this plan).
    if (!hover.hint && !screen.canvas_drag && !screen.canvas_press &&
        screen::job_has_no_carpet(screen) && !screen.seams_view && screen.canvas_caches) {
      const MeasuredMarksEntry& laid = screen.canvas_caches->marks.all;
      if (laid.key && laid.key->change_count == screen.editor->change_count) {
        hover.hint = measured_number_hint(
            screen.editor->plan, laid.placed,
            pointer_in_plan(screen.view, canvas, {in.pointer->x, in.pointer->y}));
      }
    }
    hint = std::move(hover.hint);
  }

  // The rooms the drag moves, and what its drop will do.
  const std::vector<plan::RoomRef> moving = drag_moving_rooms(screen);
  screen.drag_status_line = drag_status_line_text(screen, moving);

  // The plan over its graph paper, or the drag's preview in its place.
  if (input.look) {
    const ui::Theme& theme = input.theme ? *input.theme : screen.theme;
    const ui::ThemeColors& colors =
        theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
    DrawListPainter painter(*ImGui::GetWindowDrawList(), &input.look->fonts);
    painter.clip(canvas);
    const CanvasPainter canvas_painter{screen.view, painter, theme, colors, canvas};
    const DragPreview preview = canvas_drag_preview(screen);
    const screen::MoveDrag* move =
        screen.canvas_drag ? std::get_if<screen::MoveDrag>(&*screen.canvas_drag) : nullptr;
    const bool box_select =
        screen.canvas_drag && std::holds_alternative<screen::BoxSelectDrag>(*screen.canvas_drag);
    const PlanPaintInput paint{
        .plan = screen.editor->plan,
        .change_count = screen.editor->change_count,
        .carpet_view = !screen::job_has_no_carpet(screen) || screen.seams_view,
        .seams_or_cuts_view = screen.seams_view,
        .hidden = screen.hidden_layers,
        .pixels_per_point = ImGui::GetIO().DisplayFramebufferScale.x,
        .ratio = drawing_ratio(screen.view),
        .text = PlanTextContext{input.look->fonts, theme, colors},
        .hovered_room = screen.hovered_picked_room,
        .picked = plan::walls::picked_room_refs(screen.picked_rooms, screen.editor->plan),
        .moving = move != nullptr,
        .preview = preview.plan(),
        .preview_serial = preview.serial,
        .carpet_layout = input.carpet,
        .stale_layout = input.stale_layout,
        .pattern = screen.pattern_shown && !screen.applied_pattern_plan.empty()
                       ? &screen.applied_pattern_plan
                       : nullptr,
        .lit_rooms = input.lit_rooms,
        .lit_outlines = input.lit_outlines,
        .canvas_start = start ? canvas_drawn_start(screen.editor->plan, *start) : std::nullopt,
        .wall_or_corner_drag = preview.wall_or_corner,
        .dragged_section = preview.group,
        .moving_groups = move ? move->groups : std::vector<std::size_t>{},
        .move_offset = move && move->preview ? move->preview_offset : std::nullopt,
        .moving_rooms = moving,
        .box_select = box_select,
        .changed_rooms = move ? move->changed : std::vector<plan::RoomRef>{},
        .kept = KeptCanvas{ctx.kept_layers, &input.look->fonts, ImGui::GetWindowDrawList()},
    };
    screen.labels_left_out = paint_plan_on_canvas(canvas_painter, canvas_caches(screen), paint);
    // The seams over the plan, once the layout is there, for the window
    // scripts.
    if (input.carpet && !paint.preview && (screen.hidden_layers & layer_seams) == 0) {
      ctx.log_node(ui::UiId{}.with("plan canvas").with("seams"), ui::AccessRole::image,
                   "Seams of the carpet layout", canvas);
    }
    // Over the plan: what belongs to the gesture rather than to the plan.
    std::optional<geom::PlanPoint> overlay_pointer;
    if (over)
      overlay_pointer = pointer_in_plan(screen.view, canvas, {in.pointer->x, in.pointer->y});
    const OverlayFrame overlays{
        .plan = preview.plan() ? *preview.plan() : screen.editor->plan,
        .pointer = overlay_pointer,
        .edge_snap = near.edge_snap,
        .alt = in.alt,
        .carpet_layout = input.carpet != nullptr,
        .moving = move != nullptr || !moving.empty(),
        .subfloor_tags = input.subfloor_tags,
    };
    const std::vector<ui::Rect> occupied =
        paint_canvas_overlays(screen, ctx, canvas_painter, overlays);
    // Where the picked room's numbers count from.
    if (start) paint_start_marks(screen, canvas_painter, *start, overlays.moving);
    // What is being typed or dragged, late in the frame, clear of the
    // scale bar painted last.
    screen.scale_bar_rect = scale_bar_box(canvas, screen.view.scale).value_or(screen::empty_rect);
    const DragFeedbackFrame feedback{
        .plan = overlays.plan,
        .occupied = occupied,
        .pointer =
            in.pointer ? std::optional(ScreenPoint{in.pointer->x, in.pointer->y}) : std::nullopt,
        .over = over,
        .alt = in.alt,
        .edge_snap = near.edge_snap,
        .reserved = input.floating_box,
    };
    paint_drag_feedback(screen, canvas_painter, feedback);
    // The Measure tool's plate, for the screen reader and the window
    // scripts.
    if (screen.measure_plate) {
      ctx.log_node(ui::UiId{}.with("plan canvas").with("measured"), ui::AccessRole::label,
                   screen.measure_plate->text, screen.measure_plate->box);
    }
    // The scale bar and the compass, over everything else.
    paint_frame_end(screen, canvas_painter, ImGui::GetWindowDrawList(), input.look);
    if (const std::optional<std::int64_t> feet = scale_bar_length(screen.view.scale)) {
      ctx.log_node(ui::UiId{}.with("plan canvas").with("scale bar"), ui::AccessRole::image,
                   "Scale bar, " + std::to_string(*feet) + " feet", screen.scale_bar_rect);
    }
    if (screen.editor->job.north) {
      const ScreenPoint c = compass_centre(canvas);
      ctx.log_node(ui::UiId{}.with("plan canvas").with("compass"), ui::AccessRole::image,
                   "North compass", {c.x - 34, c.y - 34, c.x + 34, c.y + 34});
    }
    // The start points' names are logged for the screen reader and the
    // window scripts, each with its box on the screen.
    for (const plan::draw::PlanDrawItem& item : canvas_caches(screen).painted.items) {
      const auto* label = std::get_if<plan::draw::LabelItem>(&item);
      if (!label || label->subject.code != plan::draw::subject_group_name) continue;
      const ScreenPoint a = plan_to_screen(
          canvas_painter, {base::saturating_sub(label->centre.x, label->half_width),
                           base::saturating_sub(label->centre.y, label->half_height)});
      const ScreenPoint b = plan_to_screen(
          canvas_painter, {base::saturating_add(label->centre.x, label->half_width),
                           base::saturating_add(label->centre.y, label->half_height)});
      ctx.log_node(ui::UiId{}.with("plan canvas").with("start").with(label->text),
                   ui::AccessRole::label, label->text, {a.x, a.y, b.x, b.y});
    }
    // Still nothing to say: a start point's name or a count-from label
    // under the pointer says where the numbers count from.
    if (over && !hint && !screen.canvas_drag && !screen.canvas_press) {
      hint = start_label_hint(screen.editor->plan, canvas_caches(screen).painted.items,
                              pointer_in_plan(screen.view, canvas, {in.pointer->x, in.pointer->y}));
    }
    // The boxes over the plan that its help must leave in view.
    if (const std::optional<ui::Rect> typed = typed_box_rect(screen, canvas_painter))
      help_clear.push_back(*typed);
  }
  if (hint) {
    const ui::Response r{ui::UiId{}.with("plan canvas"), canvas, true};
    if (!in.pointer) {
      ui::with_hover_help(ctx, r, *hint);
    } else {
      for (const screen::ScreenLabel& tag : screen.snap_tag_boxes) help_clear.push_back(tag.box);
      if (input.floating_box) help_clear.push_back(*input.floating_box);
      if (screen.scale_bar_rect.width() > 0) help_clear.push_back(screen.scale_bar_rect);
      // Inside the plan beside the pointer, clear of its own boxes: help
      // beside the pointer as ImGui puts it runs out over the panels.
      const ui::Rect size = ui::hover_help_box(*hint, 0, 0);
      const ScreenPoint at =
          tag_spot(canvas, {in.pointer->x, in.pointer->y}, size.width(), size.height(), help_clear);
      ui::with_hover_help_at(ctx, r, *hint, at.x, at.y);
    }
  }
}

}  // namespace gestures
}  // namespace plyfold::app::canvas
