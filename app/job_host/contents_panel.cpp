/*
 * Draws the panel from top to bottom: title bar, layer switches, room table and totals held at the
 * bottom edge. The rows report clicks, which are applied to the job screen after their list is
 * drawn, so one frame's rows agree with each other. The totals' scroll bar allowance comes from
 * the state kept in the UI memory, because the table's real height is known only after drawing; a
 * change is settled across frames and followed by a repaint.
 */
#include "app/job_host/contents_panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <string>
#include <string_view>

#include "app/canvas/gestures/measure_points.hpp"
#include "app/canvas/painters/layers.hpp"
#include "app/commands/panel_chrome.hpp"
#include "app/commands/run_command.hpp"
#include "app/job_host/panel_theme.hpp"
#include "app/store/files/title_text.hpp"
#include "app/ui/core/height_settle.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/panel/contents_rows.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rebuild/totals.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app {
inline namespace job_host {

namespace {

// The heights of the panel's layer and room rows (app/ui/panel).
constexpr float layer_row_height = 28;
constexpr float room_row_height = 26;

constexpr float title_height = 32;
constexpr std::string_view sf_suffix = " SF";

// The text with every trailing " SF" taken off.
std::string without_sf(std::string_view text) {
  while (text.ends_with(sf_suffix)) text.remove_suffix(sf_suffix.size());
  return std::string(text);
}

// FLT_MAX as the width means no wrapping, and the explicit end pointer lets the view lack a
// terminating zero. A missing font measures as zero.
ImVec2 measure(ImFont* font, std::string_view text) {
  if (font == nullptr) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

// The note as a label at the cursor, 12 in from the left.
void note(ui::FrameContext& ctx, const screen::PanelArgs& args, std::string_view text) {
  ImFont* font = ui::style_font(args.look, args.theme, ui::StyleName::body);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size = measure(font, text);
  // Reserves the note's space and moves the cursor on, which is why the position was read before
  // it.
  ImGui::Dummy({12 + size.x, size.y});
  if (font != nullptr) {
    ImGui::GetWindowDrawList()->AddText(font, font->FontSize, {at.x + 12, at.y},
                                        ui::im_color(colors_of(args).muted), text.data(),
                                        text.data() + text.size());
  }
  ctx.log_node(ui::id("contents note", text), ui::AccessRole::label, std::string(text),
               {at.x + 12, at.y, at.x + 12 + size.x, at.y + size.y});
}

void table_header(ui::FrameContext& ctx, const screen::PanelArgs& args, float width) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy({width, room_row_height});
  const ui::ThemeColors& colors = colors_of(args);
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  ImFont* font = ui::style_font(args.look, args.theme, ui::StyleName::small);
  const float middle = at.y + room_row_height / 2;
  const auto put = [&](float x, std::string_view text) {
    const ImVec2 size = measure(font, text);
    if (font != nullptr) {
      painter.AddText(font, font->FontSize, {x, middle - size.y / 2}, ui::im_color(colors.muted),
                      text.data(), text.data() + text.size());
    }
    ctx.log_node(ui::id("rooms table header", text), ui::AccessRole::heading, std::string(text),
                 {x, middle - size.y / 2, x + size.x, middle + size.y / 2});
  };
  put(at.x + 12, "Room");
  // The floor column starts at 44 percent of the width but at least 100 in: 132 for a width of
  // 300, and 100 for a width of 200, where 44 percent would be 88.
  put(at.x + std::max(0.44f * width, 100.0f), "Floor");
  put(at.x + width - 12 - measure(font, "SF").x, "SF");
  const float line = static_cast<float>(colors.stroke_rule);
  if (line > 0) {
    // Half the thickness is taken off so the line lies inside the row: 1 thick in a row 26 high,
    // it covers 25 to 26.
    const float y = at.y + room_row_height - line / 2;
    painter.AddLine({at.x, y}, {at.x + width, y}, ui::im_color(colors.border), line);
  }
}

// A click on a row: the single items go, then the pick follows the keys.
void pick_from_table(screen::JobScreen& js, const std::string& room_id, bool with_others) {
  js.picked_door.reset();
  js.picked_window.reset();
  js.picked_furniture.reset();
  js.picked_leftover_wall.reset();
  js.picked_flight.reset();
  plan::walls::PickedRooms& picked = js.picked_rooms;
  if (with_others && plan::walls::is_room_picked(picked, room_id)) {
    // The ids are copied, because the shortened list is then written back into the same picked
    // rooms.
    std::vector<std::string> rest = picked.ids;
    plan::walls::remove_picked_room(rest, room_id);
    plan::walls::set_picked_rooms(picked, rest);
  } else if (with_others) {
    plan::walls::add_picked_room_fresh(picked, room_id);
  } else {
    const std::string one[] = {room_id};
    plan::walls::set_picked_rooms(picked, one);
  }
  // Set for a click that takes the room out of the pick as well.
  js.reveal_room = room_id;
}

// What the table's scroll bar depends on: the plan's rooms and the
// panel's height.
std::uint64_t table_inputs(const screen::JobScreen& js, float panel_height) {
  std::size_t rooms = 0;
  std::uint64_t revision = 0;
  if (js.editor) {
    revision = js.editor->change_count;
    for (const plan::PlanGroup& group : js.editor->plan.groups) rooms += group.rooms.size();
  }
  return ui::id("rooms table inputs", revision, rooms, std::bit_cast<std::uint32_t>(panel_height))
      .value();
}

}  // namespace

// Gives no rows, one or three, never two; the panel works out its heights from this number. The
// carpet pair needs carpet on, at least one room without it and some carpeted area, since
// otherwise the total says it all.
std::vector<ui::TotalRow> contents_totals(const plan::Plan& plan) {
  std::vector<ui::TotalRow> rows;
  if (plan.groups.empty()) return rows;
  rows.push_back({"Total", without_sf(plan.total_sf_text)});
  if (plan.carpet_on && !plan.carpet_off.empty() && plan.carpeted_sf > 0) {
    rows.push_back({"Carpet", without_sf(plan::hundredths_text(plan.carpeted_sf))});
    rows.push_back({"No carpet", without_sf(plan::hundredths_text(plan.carpet_off_sf))});
  }
  return rows;
}

// The layer list gets what is left after 66 and 26 for each totals row, at most its full content
// and at least one row of 28. With 150 remaining and three totals rows, 150 - 66 - 78 is 6, so the
// result is 28.
float contents_layers_height(float remaining, std::size_t totals_rows) {
  const float content = layer_row_height * ui::panel::layer_count;
  const float room = remaining - 66 - 26 * static_cast<float>(totals_rows);
  return std::max(std::min(room, content), 28.0f);
}

void flip_layer(screen::JobScreen& js, commands::CommandHost& host, std::uint8_t bit) {
  // Bits 0 to 10 are accepted; a larger one changes nothing.
  if (bit > 10) return;
  const std::uint16_t mask = static_cast<std::uint16_t>(1u << bit);
  // A set bit means hidden, so this has to be read before the flip below. Bit 3 gives mask 8: if
  // it was clear, the layer is now being hidden.
  const bool hiding = (js.hidden_layers & mask) == 0;
  js.hidden_layers = static_cast<std::uint16_t>(js.hidden_layers ^ mask);
  // Showing a layer again clears nothing; the clean-up below is for picks and drafts that would
  // otherwise live on unseen.
  if (!hiding) return;
  switch (mask) {
    case canvas::layer_rooms:
      // The rename is committed before the next call clears the typing, so a name being typed
      // isn't lost.
      host.commit_room_rename(js);
      commands::clear_pick_and_typing(js);
      // The room being drawn wall by wall, its typed length with it, and
      // the Measure tool's points go too; the tool itself stays on.
      if (js.by_wall) {
        js.by_wall->drawing.reset();
        js.by_wall->typed_length.clear();
        js.by_wall->angled_entry.reset();
      }
      (void)canvas::clear_tool_drafts(js.measure);
      // Furniture waiting to be placed goes with the rooms as well as with its own layer.
      js.pending_furniture.reset();
      break;
    case canvas::layer_doors:
      js.picked_door.reset();
      break;
    case canvas::layer_windows:
      js.picked_window.reset();
      break;
    case canvas::layer_furniture:
      js.picked_furniture.reset();
      js.pending_furniture.reset();
      break;
    default:
      break;
  }
}

// Returns the clicked bit and leaves the flip to the caller, so each switch in this pass is drawn
// from the same mask.
std::optional<std::uint8_t> contents_layer_list(ui::FrameContext& ctx,
                                                const screen::PanelArgs& args,
                                                std::uint16_t hidden_layers) {
  std::optional<std::uint8_t> clicked;
  for (const ui::panel::LayerEntry& entry : ui::panel::layer_entries()) {
    const bool on = (hidden_layers & (1u << entry.bit)) == 0;
    if (ui::panel::layer_switch_row(ctx, args.look, args.theme, colors_of(args), entry.bit, on)) {
      clicked = entry.bit;
    }
  }
  return clicked;
}

void rooms_table(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args) {
  if (!js.editor) {
    ImGui::Dummy({0, 8});
    no_plan_note(ctx, args);
    return;
  }
  // At least 1, so a panel squeezed to nothing still gives the columns a positive width.
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  table_header(ctx, args, width);
  const plan::Plan& plan = js.editor->plan;
  if (plan.groups.empty()) {
    ImGui::Dummy({0, 8});
    no_rooms_note(ctx, args);
    return;
  }
  const ui::panel::RoomColumns columns = ui::panel::room_columns(width);
  // Null when the job has no layout; the floor text is asked for with that null.
  const job::Layout* layout = js.editor->job.layout ? &*js.editor->job.layout : nullptr;
  // The click waits until the loops are done. Changing the pick halfway would draw earlier rows
  // with the old pick and later ones with the new.
  std::optional<std::string> clicked;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      const ui::panel::RoomListRow row{
          store::middle_dots_to_commas(room.name), plan::room_floor_text(plan, layout, room.id),
          without_sf(room.area_text), plan::walls::is_room_picked(js.picked_rooms, room.id),
          "Room " + room.id};
      if (ui::panel::room_list_row(ctx, args.look, args.theme, colors_of(args),
                                   ui::id("contents room", room.id), row, columns)
              .clicked) {
        clicked = room.id;
      }
    }
  }
  if (clicked) {
    const ImGuiIO& io = ImGui::GetIO();
    // Shift and Ctrl act alike: each adds or removes one room, and there is no picking of a range.
    pick_from_table(js, *clicked, io.KeyShift || io.KeyCtrl);
  }
}

void rooms_total_panel(ui::FrameContext& ctx, const screen::PanelArgs& args,
                       const std::vector<ui::TotalRow>& rows, float scroll_bar_allowance) {
  ui::label_value_rows(ctx, args.look, args.theme, colors_of(args), rows, scroll_bar_allowance);
}

void no_plan_note(ui::FrameContext& ctx, const screen::PanelArgs& args) {
  note(ctx, args, "No plan yet.");
}

void no_rooms_note(ui::FrameContext& ctx, const screen::PanelArgs& args) {
  note(ctx, args, "No rooms yet.");
}

// Places its parts by hand from the panel's rectangle, with y running down from the top and the
// totals measured up from the bottom. The layers come before the table, so hiding the rooms layer
// clears the pick before this frame's room rows are drawn.
void contents_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                    commands::CommandHost& host) {
  const ui::ThemeColors& colors = colors_of(args);
  const ui::Rect& r = args.rect;
  const ui::UiId area = ui::id("contents");
  // No vertical gap between items, so rows stack to exactly the heights worked out below. This
  // push and the colour after it are popped at the end, and an early return in between would leave
  // them on ImGui's stacks.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);

  if (commands::panel_title_bar(ctx, args.look, args.theme, colors, r, "Contents",
                                commands::PanelSide::contents)) {
    js.contents_shut = true;
    // Kept in the UI memory too, beside the flag on this screen. The rest of the panel is still
    // drawn in this frame.
    ui::store_panel_flag(ctx.memory, "contents shut", true);
  }
  float y = r.top + title_height + 4;
  const std::vector<ui::TotalRow> totals =
      js.editor ? contents_totals(js.editor->plan) : std::vector<ui::TotalRow>{};

  const float layers_height = contents_layers_height(r.bottom - y, totals.size());
  ImGui::SetCursorScreenPos({r.left, y});
  ImGui::BeginChild("contents layers", {std::max(r.width(), 1.0f), layers_height}, false);
  const std::optional<std::uint8_t> layer = contents_layer_list(ctx, args, js.hidden_layers);
  ImGui::EndChild();
  // Applied after EndChild, when the list no longer depends on the mask.
  if (layer) flip_layer(js, host, *layer);
  y += layers_height + 6;

  (void)commands::panel_title_bar(ctx, args.look, args.theme, colors,
                                  {r.left, y, r.right, y + title_height}, "Rooms",
                                  commands::PanelSide::section);
  y += title_height;

  const ui::UiId scrolls_id = ui::rooms_table_scrolls_id(area);
  // The state settled in earlier frames; with none stored yet, no scroll bar is assumed.
  const bool stored_scrolls = ctx.memory.stored<bool>(scrolls_id).value_or(false);
  const float allowance = stored_scrolls ? ImGui::GetStyle().ScrollbarSize : 0;
  const float totals_height = ui::label_value_row_height * static_cast<float>(totals.size());
  // The table takes what lies between its title and the totals, and at least 1, since ImGui reads
  // a child size of zero as the space that is left.
  const float table_height = std::max(r.bottom - totals_height - y, 1.0f);

  ImGui::SetCursorScreenPos({r.left, y});
  ImGui::BeginChild("rooms table", {std::max(r.width(), 1.0f), table_height}, false);
  rooms_table(js, ctx, args);
  // Read before EndChild, while the cursor still belongs to the table. It counts from the top of
  // the content, scrolled or not, so it is the full height of the rows.
  const float content_height = ImGui::GetCursorPosY();
  ImGui::EndChild();

  if (!totals.empty()) {
    ImGui::SetCursorScreenPos({r.left, r.bottom - totals_height});
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ui::im_vec4(colors.panel));
    ImGui::BeginChild("rooms total", {std::max(r.width(), 1.0f), totals_height}, false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    rooms_total_panel(ctx, args, totals, allowance);
    ImGui::EndChild();
    ImGui::PopStyleColor();
  }

  // The totals follow the scroll bar from the next frame on.
  const bool scrolls = content_height > table_height + 0.5f;
  const ui::UiId settle_id = scrolls_id.with("settle");
  ui::HeightSettle settle =
      ctx.memory.stored<ui::HeightSettle>(settle_id).value_or(ui::HeightSettle{});
  // The two states are passed as heights of 1 and 0 to reuse the settling of measured heights,
  // with the table's inputs as the key.
  if (ui::settle_measured_height(settle, stored_scrolls ? 1 : 0, scrolls ? 1 : 0,
                                 table_inputs(js, r.height()), ctx.frame)) {
    // The new state is for the next frame, as the totals of this one are already drawn; the
    // repaint makes sure that frame comes.
    ctx.memory.store<bool>(scrolls_id, scrolls);
    ctx.request_repaint();
  }
  // Stored whether or not the state changed, because the settling needs its record from frame to
  // frame.
  ctx.memory.store(settle_id, settle);

  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
}

}  // namespace job_host
}  // namespace plyfold::app
