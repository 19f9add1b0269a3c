/*
 * Decides which settings the page shows and draws the title and search rows that steer it.
 * settings_filter is worked out afresh from the scope, the search text, the Changed chip and the
 * current JobScreen; the page then draws from its flags and matched rows. Numbered settings are
 * tested one by one, while the shop's own rows get show flags in the shop's scope only. The search
 * row edits the caller's text and chip state in place, so a filter made after it sees this frame's
 * input.
 */
#include "app/settings/settings_search.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>

#include "app/os/graphics_record.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/choice_chips.hpp"
#include "base/text.hpp"

namespace plyfold::app::settings {

namespace {

// The search box never gets narrower than this, however little room the row has.
constexpr float least_search_width = 80;

bool blank(std::string_view text) { return base::trim(text).empty(); }

// The shop rows' show flags in the shop's scope.
void shop_flags(SettingsFilter& f, std::string_view search, bool changed_only,
                const screen::JobScreen& js) {
  // Search and the Changed chip must both let a row through. Each caller says what changed means
  // for its row; rows that pass false, such as dark mode and the folders, disappear whenever the
  // chip is on.
  const auto shows = [&](std::string_view label, std::string_view help, bool changed) {
    return setting_matches_search(label, help, search) && (!changed_only || changed);
  };
  f.show_quoting_program =
      shows(quoting_program_label, quoting_program_help, js.quoting_program.has_value());
  f.show_hard_surface_waste =
      shows(hard_waste_label, hard_waste_help, js.shop_settings.hard_waste_tenths.has_value());
  f.show_update_check = shows(update_check_label, update_check_help, !js.check_for_updates);
  f.show_dark_mode = shows(dark_mode_label, dark_mode_help, false);
  f.show_text_size = shows(text_size_label, text_size_help, js.text_size != ui::TextSize::normal);
  // The line is only there for the back ends the start tries in turn.
  if (js.graphics && js.graphics->in_fallback_order()) {
    f.show_graphics = shows(graphics_label, os::graphics_line(*js.graphics), false);
  }
  // One flag covers two rows: a match on either the jobs folder or the shop files shows the whole
  // group with both.
  f.show_folders = shows(jobs_folder_label, jobs_folder_help, false) ||
                   shows(shop_files_label, shop_files_help, false);
  const shop::ShopDetails& d = js.shop_details;
  // A single filled-in detail or a logo makes the whole group count as changed, and details
  // holding only blanks don't count.
  const bool shop_named = !blank(d.shop_name) || !blank(d.shop_phone) || !blank(d.shop_address) ||
                          !blank(d.shop_web) || js.logo != nullptr;
  constexpr std::array<std::string_view, 6> shop_names{your_shop_group, "Shop name",        "Phone",
                                                       "Address",       "Email or website", "Logo"};
  // Each label is matched by itself, but the group is drawn whole: a search for "Phone" also
  // brings up the address and the logo.
  f.show_shop_group = std::any_of(shop_names.begin(), shop_names.end(),
                                  [&](std::string_view n) { return shows(n, "", shop_named); });
}

bool any_shop_flag(const SettingsFilter& f) {
  return f.show_quoting_program || f.show_hard_surface_waste || f.show_update_check ||
         f.show_dark_mode || f.show_text_size || f.show_folders || f.show_graphics ||
         f.show_shop_group;
}

}  // namespace

// Builds the page's filter for one frame. Numbered rows keep their number order, and a row needs a
// state in this scope to be listed. An empty note is set only when neither a shop row nor a
// numbered row is left.
SettingsFilter settings_filter(SettingsScope scope, std::string_view search, bool changed_only,
                               const screen::JobScreen& js, bool shop_group_open) {
  SettingsFilter f;
  f.filtering = !blank(search) || changed_only;
  // The index is a uint8_t, so numbered_setting_count must stay at 255 or below; beyond that n
  // would wrap to 0 and the loop would never end.
  for (std::uint8_t n = 0; n < numbered_setting_count; ++n) {
    if (!numbered_setting_matches_search(n, search)) continue;
    const std::optional<SettingState> state = setting_value(js, scope, n);
    // No state means the setting has no row in this scope. With the chip on, only rows whose own
    // flag is set remain.
    if (!state || (changed_only && !state->own)) continue;
    f.matched_rows.push_back(MatchedRow{n, *state});
  }
  if (scope == SettingsScope::ShopDefaults) shop_flags(f, search, changed_only, js);
  // Follows the rule group_header uses for an open group, filtering or unfolded, so the two must
  // change together.
  f.shop_fields_showing =
      scope == SettingsScope::ShopDefaults && f.show_shop_group && (f.filtering || shop_group_open);
  if (!any_shop_flag(f) && f.matched_rows.empty()) {
    // With only the chip on, an empty page means nothing was changed, and the note says so for the
    // scope. Once there is search text, the no-match note is used even if the chip is on too.
    if (changed_only && blank(search)) {
      f.empty_note =
          scope == SettingsScope::ThisJob ? job_follows_shop_note : shop_all_built_in_note;
    } else {
      f.empty_note = no_match_note;
    }
  }
  return f;
}

// Gives the box what the chip and the gap leave over. A row of 300 with a chip of 70 and a gap of
// 8 leaves 222; a row of 140 would leave 62, so the box takes 80 and the two run past the row's
// width.
float settings_search_width(float row_width, float chip_width, float spacing) {
  return std::max(least_search_width, row_width - chip_width - spacing);
}

ui::Response settings_close_button(ui::FrameContext& ctx, const ui::UiLook& look) {
  const ui::Response close = ui::text_button(ctx, look, ui::id("settings close"), "Close");
  return ui::with_hover_help_and_key(ctx, close, "Close the settings",
                                     ui::shortcut_text(ui::ctrl_mod, ui::Key::comma),
                                     look.font(look.text.small));
}

// Draws the title with the Close button at the right end of the row, and returns true in the frame
// the button is clicked.
bool settings_title_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        float width) {
  const float left = ImGui::GetCursorPosX();
  ImGui::PushFont(ui::style_font(look, theme, ui::StyleName::title));
  ui::text_unformatted("Settings");
  const ui::UiId title = ui::id("settings title");
  ctx.log_node(title, ui::AccessRole::heading, "Settings", ui::last_item_response(title).rect);
  ImGui::PopFont();
  ImGui::SameLine();
  const float close_width = ui::button_width(look, "Close");
  // Right-aligns the button unless the title is in the way. From a left edge of 16, a width of 400
  // and a button of 60 put it at 356; if the title ends beyond that, the button stands right after
  // the title.
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), left + width - close_width));
  return settings_close_button(ctx, look).clicked;
}

void settings_search_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, float width, std::string& search,
                         SettingsScope scope, bool& changed_only) {
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  const float chip_width = ui::button_width(look, "Changed");
  const ui::UiId field = ui::id("settings-find");
  ImGui::SetNextItemWidth(settings_search_width(width, chip_width, spacing));
  // Taken before the box is drawn, because drawing it moves the cursor on.
  const ImVec2 box_min = ImGui::GetCursorScreenPos();
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  const bool edited = ImGui::InputTextWithHint("##settings-find", "Search settings", &search);
  ImGui::PopStyleColor();
  // This and the rectangle below describe the last item, so they have to be read before the chip
  // is drawn.
  const bool active = ImGui::IsItemActive();
  const ImVec2 box_max = ImGui::GetItemRectMax();
  if (active) {
    ctx.focused = field;
    // The ring is drawn outside the box by this gap on each side, and takes no room in the layout.
    const float gap = theme.length(ui::LengthName::focus_gap);
    ImGui::GetWindowDrawList()->AddRect(
        {box_min.x - gap, box_min.y - gap}, {box_max.x + gap, box_max.y + gap},
        ui::im_color(colors.accent), ImGui::GetStyle().FrameRounding, 0,
        theme.length(ui::LengthName::focus_ring));
  }
  ui::Response box{field, {box_min.x, box_min.y, box_max.x, box_max.y}, ImGui::IsItemHovered()};
  box.changed = edited;
  ui::with_hover_help(ctx, box, "Find a setting: type a word from its name",
                      look.font(look.text.small));
  ui::AccessState state;
  state.focused = active;
  state.value = search;
  ctx.log_node(field, ui::AccessRole::text_field, "settings-find", box.rect, state);

  // The chip stands in the field's row at the field's height, so the two
  // read as one row.
  ImGui::SameLine(0, spacing);
  ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, box_min.y});
  const ui::Response chip =
      ui::choice_chip(ctx, look, colors, ui::id("settings changed"), changed_only, "Changed",
                      chip_width, box_max.y - box_min.y);
  ui::with_hover_help(ctx, chip,
                      scope == SettingsScope::ThisJob ? "Show only the settings this job changed"
                                                      : "Show only the shop settings you changed",
                      look.font(look.text.small));
  // Flipped after the chip is drawn, so the chip itself shows its new state from the next frame
  // on.
  if (chip.clicked) changed_only = !changed_only;
}

}  // namespace plyfold::app::settings
