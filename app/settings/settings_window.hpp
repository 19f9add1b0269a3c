#pragma once
// The open job's Settings panel: its title with Close, the "This job" /
// "Shop defaults" switch with its note, the search row and the page, and
// what the page reported applied in order after it (a group folded, the
// text typed kept as pending, the focus moved, the changes applied). One
// numbered setting's row with its control and the tag saying whose value
// is in force (with Reset), the shop-only hard-surface waste row, and the
// Settings button of the ribbon's tab row with its gear.
//
// Interface thread only; gear_points is pure.
#include <imgui.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/settings/setting_controls.hpp"
#include "app/settings/setting_values.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

inline constexpr float settings_panel_margin_x = 24;
inline constexpr float settings_panel_margin_y = 20;

inline constexpr std::string_view didnt_open_note =
    "This job didn't open, so it has no settings to change.";
inline constexpr std::string_view this_job_note =
    "Saved with this job. Anything not set here uses the shop default.";
std::string shop_defaults_note();

// The tag under a numbered setting's name: its word, ink (accent or
// muted), hover, and Reset's hover when Reset is offered.
struct ScopeTag {
  std::string word;
  bool accent = false;
  std::string hover;
  std::optional<std::string> reset_hover;
  friend bool operator==(const ScopeTag&, const ScopeTag&) = default;
};
// None when the scope shows no tag line.
std::optional<ScopeTag> scope_tag_of(SettingsScope scope, const SettingState& state,
                                     std::uint8_t number);
// Draws the tag line; true when Reset was clicked.
bool setting_scope_tag(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, SettingsScope scope,
                       const SettingState& state, std::uint8_t number);

struct SettingRowReport {
  ControlReport control;
  bool reset = false;
};
SettingRowReport setting_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, float width, std::uint8_t number,
                             const SettingState& state, SettingsScope scope, bool focused,
                             ui::UiId field);

// The field's answer: a new value, cleared (none), or nothing at all.
struct HardWasteReport {
  std::optional<std::optional<std::uint16_t>> committed;
  std::optional<std::string> refusal;
};
HardWasteReport hard_waste_row(ui::FrameContext& ctx, const ui::UiLook& look,
                               const ui::Theme& theme, const ui::ThemeColors& colors, float width,
                               std::optional<std::uint16_t> waste);

// Switching the scope: the pending text is taken in where it was typed
// first, then the note goes.
void switch_settings_scope(screen::JobScreen& js, SettingsScope scope,
                           const SettingHooks& hooks = live_setting_hooks());

void settings_window_contents(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                              const ui::Theme& theme, const ui::ThemeColors& colors, float width,
                              const SettingHooks& hooks = live_setting_hooks());

// Where a focus move along the page's fields lands: none past either end
// (no wrapping) or from a field not on the page.
std::optional<ui::UiId> settings_focus_target(const std::vector<ui::UiId>& order, ui::UiId from,
                                              FocusMove move);

// The whole panel inside the side panel's window, with its margins and
// its scrolling.
void settings_window(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& rect);

// The ribbon's Settings button: the word's width + 42, the gear centred
// 17 from the left, the word at 32.
bool job_settings_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, const ui::Rect& rect, bool open);
float job_settings_button_width(const ui::UiLook& look);

// The gear's outline: 32 points at k·2π/32, radius 9 for k mod 4 of 0 or
// 1, else 6.5.
std::array<ImVec2, 32> gear_points(ImVec2 centre);
inline constexpr float gear_ring_radius = 2.8f;
inline constexpr float gear_stroke = 1.6f;
void paint_settings_gear(ImDrawList& painter, ImVec2 centre, ui::Color ink);

}  // namespace plyfold::app::settings
