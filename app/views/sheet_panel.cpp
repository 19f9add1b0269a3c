/*
 * Lays out and draws the measure-sheet photo beside the plan, and gives the menu entries and the
 * reasons when the photo or its page can't be had. In a frame view_area comes first: it works out
 * the room, records in no_room whether the panel fits, draws the panel if it may, and leaves the
 * rest to the toolbar and the main view. sheet_panel_body draws the header and its buttons, then
 * picture_area fits, moves and paints the photo. They share the screen's sheet panel state, so a
 * change made by a header button is already seen by the picture drawn after it.
 */
#include "app/views/sheet_panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "app/commands/command.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/ui/widgets/splitter.hpp"
#include "app/views/work_order_print.hpp"
#include "plan/edit/moves/job_switches.hpp"

namespace plyfold::app::views {

namespace {

using commands::CommandCode;
using commands::MenuEntry;
using commands::MenuTick;

constexpr float header_height = 34;
constexpr std::string_view fit_hover = "Fit the whole measure sheet in its panel";
constexpr std::string_view turn_hover =
    "Turn the measure sheet a quarter, so its numbers read upright";

// view_area reads and stores the panel width under this one id, so a dragged width is found again
// in the next frame.
ui::UiId photo_width_id() { return ui::id("photo"); }

bool is_test_case(const screen::JobScreen& js) { return store::is_testdata_path(js.file_path); }

// The reason the photo isn't there, in the menu's words.
std::string no_photo_reason(const screen::JobScreen& js) {
  // The path comes first because a job without a sheet has its own text; error() is read only when
  // the photo holds no value. With a photo present the result is an empty string.
  if (!js.sheet.path) return std::string(no_sheet_yet_text);
  return js.sheet.photo ? std::string() : js.sheet.photo.error();
}

MenuEntry entry(std::string label, CommandCode code, std::string hint,
                std::optional<std::string> note, MenuTick tick) {
  MenuEntry e;
  e.label = std::move(label);
  e.hint = std::move(hint);
  e.note = std::move(note);
  e.command.code = code;
  e.tick = tick;
  return e;
}

float rounded(float v) { return std::round(v); }

// One button of the header, as a one-option segmented choice; true when
// clicked.
bool header_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, ui::UiId id, const ui::Rect& at,
                   std::string_view label, std::string_view hover,
                   const std::optional<std::string>& refused) {
  ui::SegmentItem item;
  item.label = std::string(label);
  item.hover_help = std::string(hover);
  item.enabled = !refused;
  if (refused) item.disabled_help = *refused;
  // A single segment with no current choice (the nullopt below) behaves as a plain button: it
  // never shows as selected.
  const std::array<ui::SegmentItem, 1> items{item};
  ImGui::SetCursorScreenPos({at.left, at.top});
  const ui::SegmentedLook seg_look{
      theme.style(ui::StyleName::strong).font,
      ui::Stroke{theme.length(ui::LengthName::stroke_control), colors.field_border}};
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const std::optional<std::size_t> clicked = ui::segmented_choice(
      ctx, look, theme, colors, id, items, std::nullopt, {true, at.width(), at.height()}, seg_look);
  ImGui::PopStyleVar();
  // A refused button stays drawn with its reason as help, and a click on it is dropped here
  // whatever the widget reports.
  return clicked.has_value() && !refused;
}

std::optional<std::string> turn_refusal(const screen::JobScreen& js) {
  // The editor is tested before it is dereferenced for the emptiness check, so the order of these
  // conditions matters.
  if (!js.sheet.loaded() || !js.editor || !plan::edit::measure_sheet_is_empty(*js.editor)) {
    return std::string(sheet_typed_in_text);
  }
  return std::nullopt;
}

// The photo must be loaded before this is called, since it is dereferenced at once. The view's
// offset is relative to the area's top left corner, so the photo moves along with its panel.
void picture_area(screen::JobScreen& js, ui::FrameContext& ctx, const ui::ThemeColors& colors,
                  const ui::Rect& area) {
  screen::SheetPanel& panel = js.sheet;
  const screen::SheetPhoto& photo = *panel.photo;
  // An area under one pixel would give a zero or negative scale when fitted, so nothing is drawn
  // and the view stays as it was.
  if (area.width() < 1 || area.height() < 1) return;
  const ui::UiId id = ui::id("measure sheet");
  ImGui::SetCursorScreenPos({area.left, area.top});
  ImGui::PushID("measure sheet");
  ImGui::InvisibleButton("picture", {area.width(), area.height()});
  ImGui::PopID();
  const bool hovered = ImGui::IsItemHovered();
  ctx.log_node(id, ui::AccessRole::image, "Measure sheet picture", area);

  // Fitted again when asked, or while it follows the panel and the panel's
  // size changed.
  const bool resized =
      panel.view.fitted_area &&
      (panel.view.fitted_area->right - panel.view.fitted_area->left != area.width() ||
       panel.view.fitted_area->bottom - panel.view.fitted_area->top != area.height());
  // Only the sizes are compared, so a panel that merely moved keeps its view. Fitting comes before
  // the pointer is read, so a drag or zoom in this frame starts from the new fit.
  if (!panel.view.fitted || resized) fit_sheet_view(panel.view, area, photo.width, photo.height);

  const ImGuiIO& io = ImGui::GetIO();
  SheetPointer pointer;
  pointer.over = hovered;
  pointer.pressed = ImGui::IsMouseClicked(ImGuiMouseButton_Left);
  pointer.down = ImGui::IsMouseDown(ImGuiMouseButton_Left);
  pointer.x = io.MousePos.x;
  pointer.y = io.MousePos.y;
  const std::optional<commands::ViewPoint> move =
      track_sheet_drag(pointer, panel.press_x, panel.press_y, panel.drag);
  commands::ViewPointer at;
  at.hovered = hovered;
  // ImGui reports an invalid position when there is no mouse; the point is then left unset instead
  // of passing on a huge negative coordinate.
  if (ImGui::IsMousePosValid()) at.position = commands::ViewPoint{io.MousePos.x, io.MousePos.y};
  commands::pan_and_zoom_view(panel.view, ctx, area.left, area.top, at, move);
  // The flag is read and cleared in one step, so one change of the view asks for one repaint and
  // not for one in every later frame.
  if (std::exchange(panel.view.changed, false)) ctx.request_repaint();

  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->PushClipRect({area.left, area.top}, {area.right, area.bottom}, true);
  const float w = static_cast<float>(photo.width) * panel.view.scale;
  const float h = static_cast<float>(photo.height) * panel.view.scale;
  const float left = area.left + panel.view.offset.x;
  const float top = area.top + panel.view.offset.y;
  const float shadow = static_cast<float>(colors.stroke_rule);
  // This is a rectangle of the photo's size, moved down by the rule's thickness: under the photo
  // only its bottom strip shows. Without a texture the whole rectangle shows in the photo's place.
  draw->AddRectFilled({left, top + shadow}, {left + w, top + h + shadow},
                      ui::im_color(colors.border));
  if (photo.texture != nullptr) {
    draw->AddImage(photo.texture, {left, top}, {left + w, top + h});
  }
  draw->PopClipRect();
}

}  // namespace

// The first reason that applies wins: no editor, then no photo, then a job that is only a room
// plan. The photo's own error is used only when a path is set, since without one there was no file
// to fail.
std::optional<std::string> sheet_page_unavailable_reason(const screen::JobScreen& js) {
  if (!js.editor) return "This job's file didn't open. Go back to Jobs.";
  if (!js.sheet.loaded()) {
    if (!js.sheet.path) return std::string(no_sheet_page_text);
    return js.sheet.photo.error() + " Replace it on the View tab.";
  }
  if (js.room_plan_only) return std::string(room_plan_only_page_text);
  return std::nullopt;
}

// The panel may take half the width at most, and never what the tab row needs. Of 1000, a tab row
// of 700 leaves 300, while one of 300 leaves 500, the half. A tab row wider than the area gives a
// negative result, which view_area treats as no room.
float sheet_panel_room(float available_width, float tab_row_width) {
  const float half = available_width / 2;
  const float beside = available_width - tab_row_width;
  if (std::isnan(beside)) return half;
  return std::min(half, beside);
}

// Without a finite kept width the panel takes two fifths: 400 of 1000, provided the least width is
// below that. The room is applied last and wins over the least width, so the result reaches the
// least width only if the room does; view_area checks that first.
float sheet_panel_width(float available_width, float room, std::optional<float> kept) {
  // Raised to the least width so that clamp's lower bound can't exceed its upper one, which would
  // be undefined behaviour in a narrow window.
  const float most = std::max(0.5f * available_width, least_sheet_panel_width);
  float width = kept && std::isfinite(*kept)
                    ? *kept
                    : std::clamp(0.4f * available_width, least_sheet_panel_width, most);
  width = std::max(width, least_sheet_panel_width);
  return std::min(width, room);
}

// Call once per frame; the caller keeps the press point and the state between calls. Pressed at
// (100, 100) and moved to (103, 103), the squared distance is 18 and nothing moves; at (103, 104)
// it is 25 and the step is (3, 4), the whole way since the press. At (105, 104) the next step is
// (2, 0).
std::optional<commands::ViewPoint> track_sheet_drag(const SheetPointer& pointer, float& press_x,
                                                    float& press_y, screen::SheetDrag& drag) {
  // Positions are rounded before they are subtracted, so the steps add up to the whole distance
  // with no drift.
  const float x = rounded(pointer.x);
  const float y = rounded(pointer.y);
  // Only a press over the picture starts a drag. A button pressed elsewhere and then brought over
  // it finds the state idle and moves nothing.
  if (pointer.pressed && pointer.over) {
    press_x = x;
    press_y = y;
    drag = screen::SheetDrag::pressed;
    return std::nullopt;
  }
  if (!pointer.down) {
    drag = screen::SheetDrag::idle;
    return std::nullopt;
  }
  if (drag == screen::SheetDrag::idle) return std::nullopt;
  const float dx = x - press_x;
  const float dy = y - press_y;
  // The five pixel threshold holds only until the drag has begun; after that a step of one pixel
  // counts too.
  if (drag == screen::SheetDrag::pressed && dx * dx + dy * dy < 25) return std::nullopt;
  // From here the press point is where the pointer was last frame.
  drag = screen::SheetDrag::dragging;
  press_x = x;
  press_y = y;
  if (dx == 0 && dy == 0) return std::nullopt;
  return commands::ViewPoint{dx, dy};
}

// The whole photo fits, centred across and set at the top. A 400 by 800 photo in a 600 by 400 area
// gets scale min(1.5, 0.5) = 0.5, is 200 wide, and starts at x 200, y 0.
void fit_sheet_view(screen::PanZoom& view, const ui::Rect& area, std::uint32_t width,
                    std::uint32_t height) {
  // A photo reported with zero width or height counts as one pixel, which avoids dividing by zero
  // below.
  const float w = static_cast<float>(std::max<std::uint32_t>(width, 1));
  const float h = static_cast<float>(std::max<std::uint32_t>(height, 1));
  view.scale = std::min(area.width() / w, area.height() / h);
  view.offset = {(area.width() - w * view.scale) / 2, 0};
  view.fitted = true;
  // Kept so that picture_area can notice a later change of the panel's size and fit again.
  view.fitted_area = screen::FittedArea{area.left, area.top, area.right, area.bottom};
  view.exact_ratio.reset();
}

std::vector<MenuEntry> measure_sheet_menu(const screen::JobScreen& js) {
  const screen::SheetPanel& panel = js.sheet;
  const bool loaded = panel.loaded();
  const std::string help = loaded && panel.no_room && !panel.folded
                               ? std::string(sheet_folded_text)
                               : std::string("Show or hide the measure sheet beside the plan");
  std::optional<std::string> shown_note;
  if (!loaded) shown_note = no_photo_reason(js);
  // The tick follows the user's choice, not what is on screen: it stays on when the panel is
  // unfolded but has no room, and the hint then explains why.
  const MenuTick tick = loaded && !panel.folded ? MenuTick::on : MenuTick::off;
  const bool has_sheet = panel.path.has_value();
  std::optional<std::string> test_case;
  if (is_test_case(js)) test_case = std::string(sheet_test_case_text);
  // The test case's reason goes before the missing sheet's, so Remove gives the same reason as
  // Choose or Replace there.
  std::optional<std::string> remove_note = test_case;
  if (!remove_note && !has_sheet) remove_note = "This job has no measure sheet to remove.";
  return {entry("Measure sheet", CommandCode::ToggleMeasureSheet, help + " ([)", shown_note, tick),
          has_sheet
              ? entry("Replace", CommandCode::ChooseMeasureSheet,
                      "Put another JPG or PNG in as this job's measure sheet: the one it has "
                      "goes to the Trash",
                      test_case, MenuTick::none)
              : entry("Choose", CommandCode::ChooseMeasureSheet,
                      "Choose a JPG or PNG of this job's measure sheet: a copy goes beside the "
                      "job",
                      test_case, MenuTick::none),
          entry("Remove", CommandCode::RemoveMeasureSheet,
                "Take the measure sheet off this job: it goes to the Trash", remove_note,
                MenuTick::none)};
}

void toggle_measure_sheet(screen::JobScreen& js, ui::FrameContext& ctx) {
  screen::SheetPanel& panel = js.sheet;
  if (!panel.loaded()) {
    js.message_text = no_photo_reason(js);
    return;
  }
  // The fold is also stored in the UI memory. When unfolding can't bring the panel up for lack of
  // room, a status text says so; no_room is as the last view_area left it.
  panel.folded = !panel.folded;
  ui::store_panel_flag(ctx.memory, "sheet collapsed", panel.folded);
  if (!panel.folded && panel.no_room) plain_status(js, std::string(sheet_folded_text));
}

void sheet_panel_body(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                      const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& rect) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float rule = static_cast<float>(colors.stroke_rule);
  const ui::Rect header{rect.left, rect.top, rect.right, rect.top + header_height};
  draw->AddRectFilled({header.left, header.top}, {header.right, header.bottom},
                      ui::im_color(colors.subtle));
  if (rule > 0) {
    // The line is centred half its thickness above the edge, so all of it lies within the header:
    // a rule of 2 at bottom 134 is drawn at 133 and covers 132 to 134.
    const float y = header.bottom - rule / 2;
    draw->AddLine({header.left, y}, {header.right, y}, ui::im_color(colors.border), rule);
  }

  const float space_1 = theme.length(ui::LengthName::space_1);
  const float space_2 = theme.length(ui::LengthName::space_2);
  const float space_3 = theme.length(ui::LengthName::space_3);
  ImFont* font = ui::style_font(look, theme, ui::StyleName::strong);
  const auto text_width = [&](std::string_view text) {
    // style_font may give no font; measuring and drawing the title then both use ImGui's current
    // one, so the width matches the text.
    ImFont* f = font != nullptr ? font : ImGui::GetFont();
    return f->CalcTextSizeA(f->FontSize, 1e9f, 0, text.data(), text.data() + text.size()).x;
  };
  // The buttons fill the header above its rule, less space_1 above and below. With a rule of 1 and
  // space_1 of 4 they are 25 high and start 4 below the top.
  const float button_h = header_height - rule - 2 * space_1;
  const float button_top = header.top + (header_height - rule - button_h) / 2;
  const float turn_w = text_width("Turn sheet") + 28;
  const float fit_w = text_width("Fit") + 28;
  // Placed from the right edge inwards, Turn sheet first and Fit to its left, so the title is what
  // gives way in a narrow panel.
  const float turn_left = header.right - space_2 - turn_w;
  const float fit_left = turn_left - space_2 - fit_w;
  const ui::UiId panel_id = ui::id("sheet panel");
  if (header_button(ctx, look, theme, colors, panel_id.with("fit"),
                    {fit_left, button_top, fit_left + fit_w, button_top + button_h}, "Fit",
                    fit_hover, std::nullopt)) {
    // Only marks the view; picture_area does the fitting further down in this same call.
    js.sheet.view.fitted = false;
  }
  const std::optional<std::string> refused = turn_refusal(js);
  if (header_button(ctx, look, theme, colors, panel_id.with("turn"),
                    {turn_left, button_top, turn_left + turn_w, button_top + button_h},
                    "Turn sheet", turn_hover, refused) &&
      js.editor) {
    const plan::RefusalCode done = plan::edit::turn_sheet_photo(*js.editor);
    js.message_text = commands::edit_refusal_text(done);
  }

  // The title only where it clears the buttons.
  const std::string_view title = "Measure sheet";
  const float title_w = text_width(title);
  const float title_left = header.left + space_3;
  if (title_left + title_w <= fit_left - space_2) {
    ImFont* f = font != nullptr ? font : ImGui::GetFont();
    const float title_top = header.top + (header_height - rule - f->FontSize) / 2;
    draw->AddText(f, f->FontSize, {title_left, title_top}, ui::im_color(colors.ink), title.data(),
                  title.data() + title.size());
    ctx.log_node(panel_id.with("title"), ui::AccessRole::heading, std::string(title),
                 {title_left, title_top, title_left + title_w, title_top + f->FontSize});
  }

  // picture_area dereferences the photo, so without one only the header is drawn.
  if (!js.sheet.loaded()) return;
  const ui::Rect area{rect.left + space_2, header.bottom + space_2, rect.right - space_2,
                      rect.bottom - space_2};
  picture_area(js, ctx, colors, area);
}

void view_area(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
               const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& area,
               const MainView& view, const MainView& cuts_dock, const ViewToolbar& toolbar) {
  screen::SheetPanel& panel = js.sheet;
  panel.tab_row_width = toolbar.tab_row_width ? toolbar.tab_row_width() : 0;
  const float available = area.width();
  const float room = sheet_panel_room(available, panel.tab_row_width);
  // Written as a negated >= so that a room that isn't a number also counts as no room; a plain <
  // would let it through.
  panel.no_room = !(room >= least_sheet_panel_width);
  ui::Rect rest = area;
  if (!panel.no_room && panel.loaded() && !panel.folded) {
    const float width =
        sheet_panel_width(available, room, ctx.memory.stored<float>(photo_width_id()));
    const ui::Rect side{area.left, area.top, area.left + width, area.bottom};
    const ui::ThemeColors& colors = theme.colors(kind);
    ImGui::GetWindowDrawList()->AddRectFilled({side.left, side.top}, {side.right, side.bottom},
                                              ui::im_color(colors.panel));
    ImGui::SetCursorScreenPos({side.left, side.top});
    // ImGui takes a child size of zero as the space that is left, so the sides are held to at
    // least one pixel.
    ImGui::BeginChild("photo", {std::max(side.width(), 1.0f), std::max(side.height(), 1.0f)}, false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                          ImGuiWindowFlags_NoBackground);
    ctx.log_node(ui::id("panel", "photo"), ui::AccessRole::group, "photo", side);
    sheet_panel_body(js, ctx, look, theme, colors, side);
    ImGui::EndChild();
    // The panel's right edge, dragged to resize it.
    const float dx =
        ui::vertical_splitter(ctx, "photo splitter", side.right, side.top, side.height());
    if (dx != 0) {
      // The drag is added to the width as drawn, not to the kept one, so the edge follows the
      // pointer even when the room had cut the kept width down. The new width shows from the next
      // frame. The clamp is valid because no_room was false, so the room is at least the least
      // width.
      ctx.memory.store<float>(photo_width_id(),
                              std::clamp(width + dx, least_sheet_panel_width, room));
    }
    rest.left = side.right;
  }
  // Without a draw function the view gets the toolbar's row as well. In an area lower than the
  // toolbar the row ends at the area's bottom, which leaves the view a height of zero, not a
  // negative one.
  if (toolbar.draw) {
    const ui::Rect row{rest.left, rest.top, rest.right,
                       std::min(rest.top + toolbar_height, rest.bottom)};
    // Held to its row: an antialiased rule's or separator's end would
    // otherwise reach into the view's first row, where no fill of the view
    // paints over it when its paper is the host's clear.
    ImGui::PushClipRect({row.left, row.top}, {row.right, row.bottom}, true);
    toolbar.draw(row);
    ImGui::PopClipRect();
    rest.top = row.bottom;
  }
  main_area_with_strip(js, ctx, look, theme, kind, rest, view, cuts_dock);
}

}  // namespace plyfold::app::views
