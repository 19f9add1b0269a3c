#pragma once
// The Settings panel's page: in "Shop defaults" the quoting program, the
// hard-surface waste, the update check, the look, the folders, the
// numbered settings in their groups, the lengths note, the graphics line
// and "Your shop"; in "This job" the numbered settings alone. The fixed
// rows save the shop's values at once (never undo steps); the numbered
// rows only report their changes, which the window applies after the page.
//
// The page keeps nothing between frames: fold states live in the frame's
// memory, typing with the typed fields.
//
// Interface thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/settings/setting_controls.hpp"
#include "app/settings/setting_values.hpp"
#include "app/settings/settings_search.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

inline constexpr std::string_view lengths_note =
    "Lengths in feet and inches: 12'6, 12-6, 12 6, 12.5' or 150\". A bare number is inches for "
    "the small ones (4 is 0'4) and feet for doors, the roll and a stair's width. Enter or Tab "
    "puts a value in; Esc puts the old one back.";

// What the window hands the page each frame, with the page's out-slots.
struct SettingsPageContext {
  SettingsFilter filter;
  screen::JobScreen* js = nullptr;
  SettingsScope scope = SettingsScope::ThisJob;
  std::string search_text;
  bool changed_only = false;
  std::optional<SettingTextNote> stored_note;
  // Out.
  std::optional<std::string> clicked_group;
  std::vector<SettingChange> changes;
  std::optional<std::pair<std::uint8_t, std::string>> typed_text;
  std::vector<ui::UiId> tab_order;
  std::optional<std::pair<ui::UiId, FocusMove>> focus_move;
};

// The typed field of a numbered setting in a scope.
ui::UiId setting_field_id(SettingsScope scope, std::uint8_t number);

void settings_page(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, SettingsPageContext& page, float width);

// One wrapping line of quiet note text.
void settings_note_line(const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, std::string_view text);

// The Dark mode tick box: sets the frame's theme preference, saved nowhere.
void dark_mode_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors);

}  // namespace plyfold::app::settings
