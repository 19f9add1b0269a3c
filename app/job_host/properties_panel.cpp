/*
 * Draws the Properties panel: a title bar, the Job summary pinned to the bottom, and between them
 * the wall-drawing panel, the picked item's details over a customer row, or the job panel. The
 * summary is sized and drawn first, because the body gets whatever height it leaves. Content
 * heights are known only after drawing, so they are measured, kept in the frame's memory once
 * settled, and used by the next layout. The contents come from the callbacks in the parts, where
 * an unset one draws nothing, and changes to the job go through the command host.
 */
#include "app/job_host/properties_panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <bit>
#include <string>

#include "app/commands/panel_chrome.hpp"
#include "app/commands/run_command.hpp"
#include "app/job_host/panel_theme.hpp"
#include "app/job_host/properties_title.hpp"
#include "app/jobpanel/job_panel.hpp"
#include "app/ui/core/backdrops.hpp"
#include "app/ui/core/height_settle.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app {
inline namespace job_host {

namespace {

// The title bar's share of the panel: taken off the height the summary is sized from, and added to
// the top of the body.
constexpr float header_height = 32;

// The remembered summary and customer row heights are both stored under ids derived from this one,
// so a changed name would no longer find them.
ui::UiId area_id() { return ui::id("inspector"); }

// A line across the width left at the cursor, in the divider colour.
void divider(const screen::PanelArgs& args) {
  const ui::ThemeColors& colors = colors_of(args);
  // At least one pixel, even in a theme whose rule is 0. The details height in properties_body
  // uses the same formula and must change together with this one.
  const float line = std::max(static_cast<float>(colors.stroke_rule), 1.0f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  ImGui::Dummy({width, line});
  ImGui::GetWindowDrawList()->AddLine({at.x, at.y + line / 2}, {at.x + width, at.y + line / 2},
                                      ui::im_color(colors.row_border), line);
}

// What is picked, as one key: the rooms, door, window, furniture, wall or
// flight.
ui::UiId pick_key(const screen::JobScreen& js, ui::UiId key) {
  for (const std::string& id : js.picked_rooms.ids) key = key.with(id);
  if (js.picked_door)
    key = key.with("door").with(js.picked_door->room_id).with(js.picked_door->opening_id);
  if (js.picked_window) key = key.with("window").with(js.picked_window->room_id);
  if (js.picked_furniture)
    key = ui::id("furniture", key, js.picked_furniture->index).with(js.picked_furniture->room);
  if (js.picked_leftover_wall) key = key.with("wall").with(js.picked_leftover_wall->room_id);
  if (js.picked_flight) key = key.with("flight").with(*js.picked_flight);
  return key;
}

// What a measured height depends on besides itself: what is picked, the
// panel's width and whether the summary is open.
std::uint64_t settle_inputs(const screen::JobScreen& js, float width, bool open) {
  // The width goes in as its raw bits, so even a fraction of a pixel counts as a change of inputs.
  return pick_key(js, ui::id("properties inputs", std::bit_cast<std::uint32_t>(width), open))
      .value();
}

// A new pick's details open at their top: the area's id is the same for
// every pick, so ImGui would keep the last pick's scroll.
void scroll_to_top_on_new_pick(const screen::JobScreen& js, ui::FrameContext& ctx) {
  // Must run inside the details' child window, since ImGui scrolls the current window. With
  // nothing stored yet the comparison fails too, so the first pick also starts at the top.
  const ui::UiId stored_id = ui::id("picked details pick");
  const std::uint64_t now = pick_key(js, ui::id("picked details")).value();
  if (ctx.memory.stored<std::uint64_t>(stored_id) == now) return;
  ctx.memory.store(stored_id, now);
  ImGui::SetScrollY(0);
  // The scroll moves in the next frame.
  ctx.request_repaint();
}

// Stores a height measured under the id when it settles so; then the frame
// is laid out again for the reason.
void settle_height(ui::FrameContext& ctx, ui::UiId id, float stored, float measured,
                   std::uint64_t inputs, std::string_view reason) {
  const ui::UiId settle_id = id.with("settle");
  ui::HeightSettle settle =
      ctx.memory.stored<ui::HeightSettle>(settle_id).value_or(ui::HeightSettle{});
  // The helper updates the settle record as it goes. The record is therefore stored back below on
  // every call, settled or not; otherwise each frame would start again from an empty one.
  if (ui::settle_measured_height(settle, stored, measured, inputs, ctx.frame)) {
    ui::store_number(ctx.memory, id, measured);
    ctx.discard(std::string(reason));
    ctx.request_repaint();
  }
  ctx.memory.store(settle_id, settle);
}

// The pending rename: dropped while it names the one picked room (its name
// field, drawn later, sets it again), else applied.
void settle_rename(screen::JobScreen& js, commands::CommandHost& host) {
  if (!js.pending_rename) return;
  // A room stays in the picked rooms' list when something else is picked as well, so one id alone
  // doesn't prove that the room itself is what is picked.
  const bool one_room = js.picked_rooms.ids.size() == 1 && !js.picked_door && !js.picked_window &&
                        !js.picked_furniture && !js.picked_leftover_wall && !js.picked_flight;
  if (one_room && js.picked_rooms.ids.front() == js.pending_rename->room_id) {
    js.pending_rename.reset();
    return;
  }
  // Reached when the pick has moved on: a name typed for room A with room B now picked is applied
  // to A, whose name field is no longer drawn to keep it pending.
  host.commit_room_rename(js);
  js.pending_rename.reset();
}

void area_in_child(const char* id, ui::FrameContext& ctx, const screen::PanelArgs& args,
                   const ImVec2& size, const auto& draw) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // ImGui reads a child size of 0 as "fill what is left" and a negative one as an offset from the
  // far edge, so a panel with no room left must ask for 1 instead.
  ImGui::BeginChild(id, {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}, false);
  draw();
  ImGui::EndChild();
  ctx.log_node(ui::id("properties area", id), ui::AccessRole::group, id,
               {at.x, at.y, at.x + size.x, at.y + size.y});
  (void)args;
}

}  // namespace

JobSummaryReport job_summary_panel(screen::JobScreen& js, ui::FrameContext& ctx,
                                   const screen::PanelArgs& args, const PropertiesParts& parts,
                                   bool open, float body_height,
                                   const std::optional<ui::JobSummaryLine>& line) {
  JobSummaryReport report;
  // No vertical spacing, so that the fold row and the body together take exactly the height that
  // inspector_panel reserved for them.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  report.fold_clicked =
      ui::job_summary_fold(ctx, args.look, args.theme, colors_of(args), open, line);
  if (open) {
    const float margin = static_cast<float>(args.margin);
    ImGui::BeginChild(
        "job summary",
        {std::max(ImGui::GetContentRegionAvail().x, 1.0f), std::max(body_height, 1.0f)}, false);
    // Set only while the summary is open. The empty value of a folded one tells inspector_panel
    // that there is no measurement to settle.
    report.body_height = jobpanel::job_summary_body(margin, [&] {
      if (parts.job_summary_body) parts.job_summary_body(js, ctx, args);
    });
    ImGui::EndChild();
  }
  ImGui::PopStyleVar();
  return report;
}

void customer_foot_row(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                       const PropertiesParts& parts) {
  if (parts.customer_section) parts.customer_section(js, ctx, args);
}

void properties_body(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                     commands::CommandHost& host, const PropertiesParts& parts) {
  // The spacing of 6 is read back below for the details' height and the customer row's
  // measurement, so it has to stay pushed until the end, and the early return needs its own pop.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 6});
  const ImVec2 whole = ImGui::GetContentRegionAvail();
  if (js.by_wall && js.editor) {
    area_in_child("draw walls", ctx, args, whole, [&] {
      if (parts.draw_by_wall_panel) parts.draw_by_wall_panel(js, ctx, args);
    });
    ImGui::PopStyleVar();
    return;
  }
  const bool picked = something_picked(js);
  if (picked) {
    const ui::ThemeColors& colors = colors_of(args);
    const ui::Response row = ui::chevron_row_button(
        ctx, args.look, args.theme, colors, ui::id("properties job row"), "Job", colors.ink, 32);
    ui::with_hover_help_and_key(ctx, row, "Go back to the job's carpet, customer and notes", "Esc",
                                ui::style_font(args.look, args.theme, ui::StyleName::small));
    // Clearing comes before the rename is settled, so a name still being typed is applied in this
    // same frame. The picked flag keeps its earlier value, so the details callback can run once
    // with nothing picked.
    if (row.clicked) commands::clear_every_pick(js);
    divider(args);
  }
  settle_rename(js, host);

  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  if (picked && js.editor) {
    const float top = ImGui::GetCursorScreenPos().y;
    const float available = ImGui::GetContentRegionAvail().y;
    const float bottom = top + available;
    const float limit = customer_foot_limit(available, ImGui::GetFrameHeightWithSpacing());
    const ui::UiId foot_id = ui::customer_foot_id(area_id());
    const float stored = ui::stored_number(ctx.memory, foot_id).value_or(0);
    // The limit applies only to this frame's layout; the stored height stays whole, and a row
    // taller than its limit scrolls inside its child.
    const float foot = std::min(stored, limit);
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    const float divider_height = std::max(static_cast<float>(colors_of(args).stroke_rule), 1.0f);
    // The two spacings are those on either side of the divider. With 500 available, no stored foot
    // and a 1-pixel rule, the details get 500 - 32 - 12 - 1 = 455. In a very short panel this can
    // go below zero, which area_in_child raises to 1.
    const float details = bottom - std::max(foot, 32.0f) - top - 2 * spacing - divider_height;
    area_in_child("picked details", ctx, args, {width, details}, [&] {
      scroll_to_top_on_new_pick(js, ctx);
      if (parts.picked_item_details) parts.picked_item_details(js, ctx, args);
    });
    divider(args);
    float measured = 0;
    // Never under one row: ImGui lays nothing out in a child too thin to
    // show it, and the row must be measured once before it has a height.
    area_in_child("customer foot", ctx, args, {width, std::max(foot, 32.0f)}, [&] {
      customer_foot_row(js, ctx, args, parts);
      // The spacing left after the last item is not the row's.
      measured = std::max(ImGui::GetCursorPosY() - spacing, 0.0f);
    });
    settle_height(ctx, foot_id, stored, measured,
                  settle_inputs(js, args.rect.width(), js.job_summary_open_picked),
                  customer_row_height_reason);
  } else {
    // Without a plan this is false. A pick without an open plan also ends up in this branch, which
    // is why the picked flag is passed on.
    const bool plan_record = js.editor && js.editor->plan.focus_merge.has_value();
    area_in_child("job panel", ctx, args, ImGui::GetContentRegionAvail(), [&] {
      if (parts.job_panel) parts.job_panel(js, ctx, args, picked, plan_record);
    });
  }
  ImGui::PopStyleVar();
}

void inspector_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                     commands::CommandHost& host, const PropertiesParts& parts) {
  const ui::Rect& r = args.rect;
  const ui::ThemeColors& colors = colors_of(args);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  // Transparent, so that the child windows let the panel behind them show; the summary alone
  // pushes its own fill.
  ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);

  const std::string title = "Properties \u2013 " + properties_title(js);
  if (commands::panel_title_bar(ctx, args.look, args.theme, colors, r, title,
                                commands::PanelSide::properties)) {
    host.set_properties_shut(js, ctx, true);
  }

  const bool context = something_picked(js);
  // A reference, so that a click on the fold writes to the flag the height was read from. The
  // picked and unpicked sides each remember their own state.
  bool& remembered_open = context ? js.job_summary_open_picked : js.job_summary_open_unpicked;
  const bool reopen = screen::job_panel_form_open(js);
  // An open form folds the summary for as long as it lasts without touching the remembered flag,
  // so the summary comes back when the form closes.
  const bool open = !reopen && remembered_open;
  const ui::UiId height_id = ui::job_summary_height_id(area_id());
  const std::optional<float> remembered = ui::stored_number(ctx.memory, height_id);
  const float available = r.height() - header_height;
  const float body_height = job_summary_body_height(open, remembered, available);
  std::optional<ui::JobSummaryLine> line;
  // Only the folded row shows the line, so the review count and the latest layout are not fetched
  // while the summary is open.
  if (!open) {
    const std::size_t review = parts.open_review_items ? parts.open_review_items(js) : 0;
    line =
        job_summary_line(js, parts.latest_layout ? parts.latest_layout(js) : std::nullopt, review);
  }

  const float summary_height = body_height + ui::job_summary_fold_height;
  const float summary_top = r.bottom - summary_height;
  ImGui::SetCursorScreenPos({r.left, summary_top});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ui::im_vec4(colors.panel));
  // Where the host clears it, the summary's fill costs a software
  // rasteriser nothing over the panel of its own colour.
  const bool backdrop =
      ui::hand_over_backdrop(ctx, {r.left, summary_top, r.right, r.bottom}, colors.panel);
  // The outer child has a fixed height and must not scroll; the body has a child of its own inside
  // it that does.
  ImGui::BeginChild("job summary", {std::max(r.width(), 1.0f), std::max(summary_height, 1.0f)},
                    false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        (backdrop ? ImGuiWindowFlags_NoBackground : ImGuiWindowFlags_None));
  // Popped as soon as the child has begun, so that the children inside it are transparent again.
  ImGui::PopStyleColor();
  const JobSummaryReport report = job_summary_panel(js, ctx, args, parts, open, body_height, line);
  ImGui::EndChild();
  ctx.log_node(ui::id("properties area", "job summary"), ui::AccessRole::group, "job summary",
               {r.left, summary_top, r.right, r.bottom});

  if (report.fold_clicked) {
    if (open) {
      remembered_open = false;
    } else {
      remembered_open = true;
      if (reopen) {
        // The edits are committed while the forms are still open, since closing them first could
        // lose what is half typed. All this happens before the body is drawn, so the body already
        // sees the forms closed.
        host.commit_panel_edits(js);
        screen::close_job_panel_forms(js);
      }
    }
  }
  // Tests the state the frame was drawn in, not the flag a click may just have changed. The full
  // content height is stored and capped anew on each use: 400 shows as 270 with 600 available, and
  // in full with 1000.
  if (open && report.body_height) {
    settle_height(ctx, height_id, remembered.value_or(job_summary_default_height),
                  *report.body_height, settle_inputs(js, r.width(), open),
                  job_summary_height_reason);
  }

  const float line_width = static_cast<float>(colors.stroke_rule);
  if (line_width > 0) {
    // Raised by half its width, so that the line lies just above the summary instead of across its
    // top edge.
    const float y = summary_top - line_width / 2;
    ImGui::GetWindowDrawList()->AddLine({r.left, y}, {r.right, y}, ui::im_color(colors.border),
                                        line_width);
  }

  const float margin = static_cast<float>(args.margin);
  const ui::Rect body{r.left + margin, r.top + header_height + margin, r.right - margin,
                      summary_top - margin};
  ImGui::SetCursorScreenPos({body.left, body.top});
  ImGui::BeginChild("properties body",
                    {std::max(body.width(), 1.0f), std::max(body.height(), 1.0f)}, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  properties_body(js, ctx, args, host, parts);
  ImGui::EndChild();

  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
}

}  // namespace job_host
}  // namespace plyfold::app
