/*
 * Draws the parts a product form is built from: captions, text fields with their frames and hover
 * help, the swatch row, and the swatches of a job's products. A fixed table supplies each field's
 * words, width and number flag, and the caller owns the text being edited. The swatch row combines
 * a color button, a picker popup and the ordinary text field, all working on one string. Whether a
 * field was active is kept in the frame context's memory between frames, because a number is drawn
 * differently while it is idle.
 */
#include "app/library/library_fields.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdio>

#include "app/library/row_look_parts.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "base/text.hpp"
#include "job/derived/palette.hpp"

namespace plyfold::app::library {

namespace {

using ui::LengthName;
using ui::StyleName;

// Used for both the painted box and the space reserved for it, so the two stay equal.
constexpr float job_swatch_side = 44;

// Indexed by the numeric value of LibraryField, so the rows have to stay in the enumerators'
// order. A row left out would still compile: the later ones would shift up and the last would be
// blank. The closing flag marks a number, which is shown at the right while idle.
constexpr std::array<LibraryFieldInfo, library_field_count> field_infos{{
    {"Name", "Style and color, as you'd say it",
     "Type the product's name, like its style and color", 220, false},
    {"Manufacturer", "Who makes it", "Type who makes it", 220, false},
    {"Style number", "The maker's style number", "Type the maker's style number", 220, false},
    {"Color name", "As sold", "Type the color's name, as it's sold", 220, false},
    {"Swatch", "Pick it, or type a code like #D8CBB1",
     "Type a color code like #D8CBB1, or pick it beside", 120, false},
    {"Roll width", "Like 12'0 or 13'6", "Type the roll's width, like 12'0 or 13'6", 96, true},
    {"Width repeat", "Across the roll, like 18\"",
     "Type how wide the pattern repeats, side to side", 96, true},
    {"Length repeat", "Down the roll, like 20\"",
     "Type how long the pattern repeats, along the roll", 96, true},
    {"SF per carton", "On the carton, like 22.5", "Type the SF in one carton, from its label", 96,
     true},
    {"Waste %", "Percent, like 10",
     "Type your own waste, as a percent: empty, it goes by the plank and how it's laid", 96, true},
    {"Plank width", "Inches, like 7 1/2", "Type the plank's width, like 7 1/2 (inches)", 96, true},
    {"Plank length", "Inches, like 48", "Type the plank's length, like 48 (inches)", 96, true},
    {"Pieces per carton", "Planks, like 9", "Type how many planks are in one carton", 96, true},
}};

ui::Color fallback_swatch(const RowLook& rl, bool hard) {
  return hard ? rl.colors.room_fill_hard : rl.colors.room_fill;
}

}  // namespace

LibraryFieldInfo library_field_info(LibraryField field) {
  // There is no range check, so the value has to be a real field.
  return field_infos[static_cast<std::size_t>(field)];
}

void library_field_caption(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                           std::string_view label, std::string_view hint, float height,
                           bool hint_shown, bool message_under) {
  ImFont* body = ui::style_font(rl.look, rl.theme, StyleName::body);
  // Held to at least 1, so a column with no room left still gives a positive width to compare
  // with.
  const float avail = std::max(1.0f, ImGui::GetContentRegionAvail().x);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Measured with no wrap width, which gives the label's length on a single line even where it
  // will wrap when drawn.
  const ImVec2 one_line = body ? body->CalcTextSizeA(body->FontSize, FLT_MAX, 0, label.data(),
                                                     label.data() + label.size())
                               : ImGui::CalcTextSize(label.data(), label.data() + label.size());
  // Only a label that fits on one line is centered against its field: with a height of 32 and a
  // line of 16 it starts 8 lower. A label that wraps starts at the top.
  if (one_line.x <= avail) ImGui::SetCursorScreenPos({at.x, at.y + (height - one_line.y) / 2});
  text_line(ctx, rl, id.with("label"), StyleName::body, rl.colors.ink, label);
  // Read before the hint is drawn, so the help belongs to the label and not to the hint line.
  const ui::Response r = ui::last_item_response(id.with("label"));
  ImFont* small = ui::style_font(rl.look, rl.theme, StyleName::small);
  // Help placed below would cover the message under the field, so it goes above.
  if (message_under) {
    ui::with_hover_help_above(ctx, r, hint, small);
  } else {
    ui::with_hover_help(ctx, r, hint, small);
  }
  if (hint_shown) text_line(ctx, rl, id.with("hint"), StyleName::small, rl.colors.muted, hint);
}

LibraryFieldReport library_text_field(ui::FrameContext& ctx, const RowLook& rl, LibraryField field,
                                      std::string& text, bool refused, bool take_focus,
                                      bool select_all, bool text_under) {
  const LibraryFieldInfo info = library_field_info(field);
  // Built from the field's number, so a field keeps its id, and with it its stored active state,
  // from frame to frame.
  const ui::UiId id = ui::id("library field", static_cast<std::uint8_t>(field));
  ImFont* font = ui::style_font(rl.look, rl.theme, StyleName::body);
  if (font) ImGui::PushFont(font);
  const float h = length(rl, LengthName::control_h);
  const float text_h = ImGui::GetTextLineHeight();
  const ImGuiStyle& style = ImGui::GetStyle();
  // Padding is added above and below the text to reach the control height: a height of 32 with a
  // 16 line needs 8 each side. A style with larger padding keeps its own.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {style.FramePadding.x, std::max(style.FramePadding.y, (h - text_h) / 2)});
  // The text color has to be chosen before InputText runs, but whether the field is active is
  // known only afterwards, so last frame's answer is used. A field never seen before counts as
  // idle.
  const bool was_active = ctx.memory.stored<bool>(id.with("active")).value_or(false);
  // An idle number shows at the right: the field's own text goes clear and
  // the value is drawn over it.
  const bool overlay = info.number && !was_active;
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(overlay ? ui::Color{} : rl.colors.ink));
  // Gives the focus to the next widget submitted, so it has to come before InputText with no other
  // widget between.
  if (take_focus) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(info.width);
  bool changed = false;
  {
    const ui::ScopedId scope(id);
    changed =
        ImGui::InputText("##field", &text,
                         select_all ? ImGuiInputTextFlags_AutoSelectAll : ImGuiInputTextFlags_None);
  }
  // These queries refer to the last item submitted, so they come before anything else is drawn.
  const bool active = ImGui::IsItemActive();
  const bool lost = ImGui::IsItemDeactivated();
  ui::Response r = ui::last_item_response(id);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ctx.memory.store(id.with("active"), active);
  // A refusal or a note shows under the field: its help goes over it.
  ImFont* small = ui::style_font(rl.look, rl.theme, StyleName::small);
  if (refused || text_under) {
    ui::with_hover_help_above(ctx, r, info.help, small);
  } else {
    ui::with_hover_help(ctx, r, info.help, small);
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (overlay && !text.empty()) {
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    // Clipped to the field, because a value wider than the box would start left of its edge.
    dl->PushClipRect({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom}, true);
    // Right-aligned by measured width: with the right edge at 96, padding of 8 and text 30 wide,
    // it starts at 58.
    dl->AddText(
        {r.rect.right - style.FramePadding.x - size.x, r.rect.top + (r.rect.height() - size.y) / 2},
        ui::im_color(rl.colors.ink), text.data(), text.data() + text.size());
    dl->PopClipRect();
  }
  // Popped only now, because the overlay is measured and drawn with the current font, which has to
  // match the field's.
  if (font) ImGui::PopFont();
  if (refused) {
    dl->AddRect({r.rect.left, r.rect.top}, {r.rect.right, r.rect.bottom},
                ui::im_color(rl.colors.warn_ring), style.FrameRounding, 0,
                std::max(1.0f, length(rl, LengthName::stroke_control)));
  }
  if (active) {
    ctx.focused = id;
    // The focus ring lies outside the box by the gap, while the refusal outline follows the box
    // itself, so a refused field being edited gets both.
    const float out = length(rl, LengthName::focus_gap);
    dl->AddRect({r.rect.left - out, r.rect.top - out}, {r.rect.right + out, r.rect.bottom + out},
                ui::im_color(rl.colors.accent), style.FrameRounding, 0,
                length(rl, LengthName::focus_ring));
  }
  ui::AccessState state;
  state.focused = active;
  // The log gets the text itself, whether the field or the overlay draws it.
  state.value = text;
  state.checked = refused;
  ctx.log_node(id, ui::AccessRole::text_field, std::string(info.label), r.rect, state);
  r.changed = changed;
  return LibraryFieldReport{r, active, lost, changed};
}

std::string swatch_code(job::Rgb rgb) {
  // Seven characters and the closing zero fill the buffer exactly, with each channel at most 255.
  // Red 216, green 203 and blue 177 give #D8CBB1.
  char out[8];
  std::snprintf(out, sizeof out, "#%02X%02X%02X", rgb.red, rgb.green, rgb.blue);
  return out;
}

SwatchRowReport library_swatch_row(ui::FrameContext& ctx, const RowLook& rl, std::string& text,
                                   bool hard_surface, bool refused, bool take_focus) {
  SwatchRowReport report;
  // A throwaway product carrying only this text, so a typed code is read by the same function as a
  // stored product's color. Text that gives no color shows the plain carpet or hard-surface fill.
  job::Product probe;
  probe.color = text;
  const std::optional<job::Rgb> rgb = job::product_color_rgb(probe);
  const ui::Color shown =
      rgb ? ui::opaque(rgb->red, rgb->green, rgb->blue) : fallback_swatch(rl, hard_surface);
  const float h = length(rl, LengthName::control_h);
  const ui::UiId button = ui::id("library swatch button");
  const ImVec2 at = ImGui::GetCursorScreenPos();
  bool pressed = false;
  {
    const ui::ScopedId scope(button);
    pressed = ImGui::InvisibleButton("swatch", {h, h});
  }
  ui::Response r = ui::last_item_response(button);
  r.clicked = pressed;
  // The invisible button only takes the click; the square is painted over its area from the
  // position saved before it.
  ui::panel::paint_rounded_box(ImGui::GetWindowDrawList(), {at.x, at.y, at.x + h, at.y + h},
                               token_radius(length(rl, LengthName::radius_sm)), shown, hard_surface,
                               rl.colors);
  ctx.log_node(button, ui::AccessRole::button, "Pick the swatch's color", r.rect);
  ui::with_hover_help(ctx, r, "Pick the swatch's color",
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  const std::string popup = "library swatch picker";
  // Opened outside the button's id scope, because ImGui finds a popup by its id and BeginPopup
  // below runs outside that scope too.
  if (pressed) ImGui::OpenPopup(popup.c_str());
  // Opened leftwards from the button's right edge: the form sits at the
  // window's right edge, so a popup opened rightwards would be cut off.
  ImGui::SetNextWindowPos({at.x + h, at.y + h + 4}, ImGuiCond_Always, {1, 0});
  if (ImGui::BeginPopup(popup.c_str())) {
    std::optional<job::Rgb> picked;
    // The picker starts from the color on show, so text that can't be read begins at the fallback
    // fill.
    const job::Rgb current = rgb ? *rgb : job::Rgb{shown.r, shown.g, shown.b};
    ImGui::SetNextItemWidth(220);
    swatch_color_picker(ctx, ui::id("library swatch color"), current, picked);
    ImGui::EndPopup();
    // The text is replaced before the field below is drawn, so the field is handed the new code in
    // this frame. The square is already painted and follows on the next one.
    if (picked) {
      text = swatch_code(*picked);
      report.picked = true;
    }
  }
  // The code field follows the square.
  ImGui::SameLine(0, length(rl, LengthName::space_2));
  report.field =
      library_text_field(ctx, rl, LibraryField::color, text, refused, take_focus, false, refused);
  return report;
}

ui::Color job_product_swatch_color(const ui::ThemeColors& colors,
                                   const std::vector<job::Product>& products, std::size_t index) {
  // The choices run in order: an index outside the list gets the plain room fill, then a readable
  // color of the product's own wins, and the fills below are for products without one.
  if (index >= products.size()) return colors.room_fill;
  const job::Product& p = products[index];
  if (const auto rgb = job::product_color_rgb(p))
    return ui::opaque(rgb->red, rgb->green, rgb->blue);
  if (job::is_hard_surface(p)) {
    // Only the first hard surface in the list gets the hard fill. With carpet, hard, hard, index 1
    // gets it and index 2 falls through to the fill for its index. The search always finds
    // something, since this product is itself a hard surface.
    const auto first = std::find_if(products.begin(), products.end(),
                                    [](const job::Product& q) { return job::is_hard_surface(q); });
    if (static_cast<std::size_t>(first - products.begin()) == index) return colors.room_fill_hard;
  }
  return ui::product_room_fill(colors, index);
}

void job_product_swatch(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                        const std::vector<job::Product>& products, std::size_t index) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ui::Rect box{at.x, at.y, at.x + job_swatch_side, at.y + job_swatch_side};
  // The index is tested before the list is read, so one past the end is drawn as carpet.
  const bool hard = index < products.size() && job::is_hard_surface(products[index]);
  ui::panel::paint_rounded_box(
      ImGui::GetWindowDrawList(), box, token_radius(length(rl, LengthName::radius_md)),
      job_product_swatch_color(rl.colors, products, index), hard, rl.colors);
  ctx.log_node(id, ui::AccessRole::image, "Product swatch", box);
  // Painting into the draw list doesn't move ImGui's cursor, so this reserves the space that
  // following widgets have to clear.
  ImGui::Dummy({job_swatch_side, job_swatch_side});
}

}  // namespace plyfold::app::library
