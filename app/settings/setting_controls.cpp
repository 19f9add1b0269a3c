/*
 * Draws the controls that edit settings and reports what the user did, leaving it to the caller to
 * apply a change. setting_value_control picks the control from the type held in the value: a
 * switch, a pair of segments or a typed field. The update check row places a label and a note
 * beside the same kind of switch, and jobs_foot_status draws the text size and, when there is one,
 * the update notice with its download button. The switches write straight into the caller's flag;
 * the others hand back a ControlReport.
 */
#include "app/settings/setting_controls.hpp"

#include <imgui.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "app/os/product_name.hpp"
#include "app/settings/setting_values.hpp"
#include "app/settings/settings_look.hpp"
#include "app/settings/settings_search.hpp"
#include "app/shop/update_check.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/text_size.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/controls.hpp"

namespace plyfold::app::settings {

namespace {

using job::SettingValue;

float row_height(const ui::Theme& theme) { return theme.length(ui::LengthName::control_h); }

// A change only when it differs from the value shown.
std::optional<SettingValue> changed_from(const SettingValue& current,
                                         std::optional<SettingValue> value) {
  if (value && *value == current) return std::nullopt;
  return value;
}

// The field works on text: the value is turned into words to show, and comes back as a value only
// once committed. Until then the report carries the pending text and any message of refusal.
ControlReport typed_control(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                            const ui::ThemeColors& colors, std::uint8_t number, ui::UiId field,
                            const SettingValue& current, std::string_view help) {
  const std::string shown = job::setting_value_text(current);
  ui::TypedFieldOutcome<SettingValue> out = setting_entry_field(
      ctx, look, colors, field, number, shown, {setting_control_width, 0, false});
  ControlReport report;
  report.typed_text = std::move(out.pending_text);
  report.refusal = std::move(out.message);
  report.change = changed_from(current, std::move(out.committed));
  // Leaving by Tab is passed on as a wish to move, since this control doesn't know its neighbours;
  // the caller moves the focus.
  if (out.tab_exit == ui::TabExit::Forward) report.focus_move = FocusMove::next;
  if (out.tab_exit == ui::TabExit::Backward) report.focus_move = FocusMove::previous;
  report.response = ui::with_hover_help(ctx, out.response, help,
                                        ui::style_font(look, theme, ui::StyleName::small));
  return report;
}

ControlReport unit_control(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, ui::UiId field,
                           units::ThicknessUnit current) {
  const std::array<std::string, 2> hovers = thickness_unit_choices();
  std::vector<ui::SegmentItem> items(2);
  items[0].label = "Inches";
  items[0].hover_help = hovers[0];
  items[1].label = "mm";
  items[1].accessible_text = "Millimetres";
  items[1].hover_help = hovers[1];
  // Segment 0 is inches and 1 is mm. The items, the hover texts and the change below all count on
  // this order.
  const std::size_t picked = current == units::ThicknessUnit::mm ? 1 : 0;
  const ui::SegmentedFit fit{true, setting_control_width, row_height(theme)};
  const ui::SegmentedLook seg_look{
      theme.style(ui::StyleName::strong).font,
      ui::Stroke{theme.length(ui::LengthName::stroke_control), colors.field_border}};
  const std::optional<std::size_t> clicked =
      ui::segmented_choice(ctx, look, theme, colors, field, items, picked, fit, seg_look);
  ControlReport report;
  // A click on the segment already picked is no change.
  if (clicked && *clicked != picked) {
    report.change =
        SettingValue{*clicked == 1 ? units::ThicknessUnit::mm : units::ThicknessUnit::inches};
  }
  return report;
}

}  // namespace

ui::Response on_off_switch(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, ui::UiId id, bool& flag,
                           std::string_view help) {
  // The words are chosen before the checkbox runs, so if a click flips the flag, this frame still
  // shows the old word and the next one the new.
  const ui::Response r = ui::checkbox(ctx, look, theme, colors, id, flag, flag ? "On" : "Off",
                                      flag ? "On" : "Off", row_height(theme));
  return ui::with_hover_help(ctx, r, help, ui::style_font(look, theme, ui::StyleName::small));
}

// In the order of unit_control's segments, which takes them by index.
std::array<std::string, 2> thickness_unit_choices() {
  return {"Show thicknesses in inches", "Show thicknesses in millimetres"};
}

// Whatever is neither a bool nor a thickness unit gets the typed field, so a new type of value
// lands there unless it is given a branch here. The number is used by the typed field alone.
ControlReport setting_value_control(ui::FrameContext& ctx, const ui::UiLook& look,
                                    const ui::Theme& theme, const ui::ThemeColors& colors,
                                    std::uint8_t number, ui::UiId field,
                                    const SettingValue& current, std::string_view help) {
  if (const bool* on = std::get_if<bool>(&current)) {
    // The switch flips a copy; current stays as it was, so comparing the two shows whether there
    // was a change.
    bool flag = *on;
    ControlReport report;
    report.response = on_off_switch(ctx, look, theme, colors, field, flag, help);
    report.change = changed_from(current, SettingValue{flag});
    return report;
  }
  if (const auto* unit = std::get_if<units::ThicknessUnit>(&current)) {
    return unit_control(ctx, look, theme, colors, field, *unit);
  }
  return typed_control(ctx, look, theme, colors, number, field, current, help);
}

ui::Response update_check_switch(ui::FrameContext& ctx, const ui::UiLook& look,
                                 const ui::Theme& theme, const ui::ThemeColors& colors,
                                 bool& flag) {
  // The id is fixed, and update_check_row draws this same switch, so only one of the two belongs
  // in a frame.
  return on_off_switch(ctx, look, theme, colors, ui::id("settings update check"), flag,
                       update_check_help);
}

// The label and its note form a group on the left, and the switch is then set back up at the row's
// right end. That takes moving the cursor by hand, so top is kept from the start and the lower end
// of the group is read before the jump.
UpdateCheckReport update_check_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                   const ui::Theme& theme, const ui::ThemeColors& colors,
                                   float width, bool& flag) {
  constexpr std::string_view help = update_check_help;
  const ImVec2 top = ImGui::GetCursorPos();
  const float label_width = std::max(0.0f, width - setting_control_width - 16);
  const float line = ImGui::GetTextLineHeight();
  const float label_w = ImGui::CalcTextSize("Check for updates").x;
  // The spacing of 2 sits between label and note, and has to stay until the group is closed
  // because it also follows the group.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 2});
  ImGui::BeginGroup();
  // A label that fits on one line is centred in the row's height: with a row of 40 and a line of
  // 16 it starts 12 down. One that wraps starts at the top.
  if (label_w <= label_width) {
    ImGui::SetCursorPosY(top.y + std::max(0.0f, (theme.length(ui::LengthName::row_h) - line) / 2));
  }
  ImGui::PushTextWrapPos(top.x + label_width);
  ui::text_unformatted(update_check_label.data(),
                       update_check_label.data() + update_check_label.size());
  const ui::UiId label_id = ui::id("settings update check label");
  // last_item_response speaks of the item drawn last, so this must come straight after the label
  // and before the note.
  ui::with_hover_help(ctx, ui::last_item_response(label_id), help,
                      ui::style_font(look, theme, ui::StyleName::small));
  ctx.log_node(label_id, ui::AccessRole::label, "Check for updates",
               ui::last_item_response(label_id).rect);
  ImGui::PushFont(ui::style_font(look, theme, ui::StyleName::small));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.muted));
  // A wrap position of 0 means the end of the window's content, so the note isn't held to the
  // label's column as the label is.
  ImGui::PushTextWrapPos(0);
  ui::text_unformatted(update_check_note);
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::PopFont();
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  const float bottom = ImGui::GetCursorPosY();
  ImGui::PopStyleVar();
  const float row_h = theme.length(ui::LengthName::row_h);
  // The switch ends at the row's right edge and is centred in row_h; the max keeps a control
  // taller than the row from starting above it.
  ImGui::SetCursorPos({top.x + width - setting_control_width,
                       top.y + std::max(0.0f, (row_h - row_height(theme)) / 2)});
  UpdateCheckReport report;
  report.response = update_check_switch(ctx, look, theme, colors, flag);
  report.value = flag;
  // The next row starts under the text or under the row's own height, whichever is lower.
  ImGui::SetCursorPos({top.x, std::max(bottom, top.y + row_h)});
  // An empty item, because ImGui extends the window's content for items and not for a cursor that
  // was merely moved.
  ImGui::Dummy({0, 0});
  return report;
}

std::string download_failed_text(std::string_view reason) {
  return "The download page didn't open (" + std::string(reason) + "). It's " +
         std::string(shop::download_page_address);
}

// The two layers of optional tell three cases apart. Empty outside: nothing was clicked. Set
// outside and empty inside: the page was opened, so there is no message. Set in both: the words of
// the failure to show.
std::optional<std::optional<std::string>> jobs_foot_status(ui::FrameContext& ctx,
                                                           const ui::UiLook& look,
                                                           const ui::ThemeColors& colors,
                                                           const JobsFootState& state,
                                                           const OpenAddress& open_address) {
  const std::string size(ui::text_size_name(state.text_size));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  ui::text_unformatted(size.c_str());
  ImGui::PopStyleColor();
  const ui::UiId size_id = ui::id("jobs foot text size");
  ctx.log_node(size_id, ui::AccessRole::label, size, ui::last_item_response(size_id).rect);
  ImGui::SameLine();
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.muted));
  ui::text_unformatted("Text size");
  ImGui::PopStyleColor();
  // The notice needs both a version to tell of and the check switched on, so turning the setting
  // off hides it. Reading *state.update_notice further down relies on this return.
  if (!state.update_notice || !state.check_for_updates) return std::nullopt;

  ImGui::SameLine(0, 12);
  ui::ButtonStyle style =
      ui::plain_button_style(look, colors.is_dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  // One colour for all three states, so the text doesn't change under the pointer.
  style.rest.text = style.hovered.text = style.pressed.text = colors.accent;
  const ui::Response download = ui::with_hover_help(
      ctx, ui::styled_button(ctx, look, ui::id("jobs foot download"), "Download", style),
      "Open the download page in your web browser");
  ImGui::SameLine();
  const std::string out = std::string(os::kProductName) + " " + *state.update_notice + " is out.";
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  ui::text_unformatted(out.c_str());
  ImGui::PopStyleColor();
  const ui::UiId notice_id = ui::id("jobs foot notice");
  ctx.log_node(notice_id, ui::AccessRole::label, out, ui::last_item_response(notice_id).rect);
  // Asked only after the notice is painted, so the frame of the click looks like the others.
  if (!download.clicked) return std::nullopt;
  // With no function to open addresses, the click counts as a failure with the reason "no
  // browser".
  const std::optional<std::string> failed = open_address ? open_address(shop::download_page_address)
                                                         : std::optional<std::string>("no browser");
  if (failed) return std::optional<std::string>(download_failed_text(*failed));
  // An empty inner optional, not std::nullopt, which would read as no click.
  return std::optional<std::string>();
}

}  // namespace plyfold::app::settings
