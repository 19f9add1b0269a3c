#pragma once
// The Settings panel's title row with Close, its search row (the search
// field and the "Changed" chip), and the filter that decides each frame
// which numbered settings, fixed shop rows and groups the page lists in
// the scope shown.
//
// The filter is pure: it reads the job screen and the "Your shop" fold
// flag handed in, and never changes anything. The rows draw with ImGui on
// the interface thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/settings/setting_values.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

// The fixed rows' names and hover texts, which the search matches too.
inline constexpr std::string_view quoting_program_label = "Quoting program";
inline constexpr std::string_view quoting_program_help =
    "The program your shop types its quotes into. The Quote step names it. Empty: \"your "
    "quote\".";
inline constexpr std::string_view hard_waste_label = "Hard surface waste";
inline constexpr std::string_view hard_waste_help =
    "The waste on a hard surface product with none of its own and no plank size (a plank size "
    "sets its own: 5%, 7% or 10%). Empty: none, and such a product's cartons say NOT SET.";
inline constexpr std::string_view update_check_label = "Check for updates";
inline constexpr std::string_view update_check_help =
    "At launch, Plyfold Pro asks its download page for a newer version and says so at the foot "
    "of Jobs. Nothing is downloaded or installed.";
inline constexpr std::string_view dark_mode_label = "Dark mode";
inline constexpr std::string_view dark_mode_help =
    "Use light words on dark panels, until Plyfold Pro closes";
inline constexpr std::string_view text_size_label = "Text size";
inline constexpr std::string_view text_size_help =
    "Make everything in the window bigger: words, buttons, panels and the plan";
inline constexpr std::string_view graphics_label = "Graphics";
inline constexpr std::string_view jobs_folder_label = "Jobs folder";
inline constexpr std::string_view jobs_folder_help =
    "Where your jobs are kept. Each person has their own: jobs are never shared.";
inline constexpr std::string_view shop_files_label = "Products and shop settings";
inline constexpr std::string_view shop_files_help =
    "The products, the shop defaults and the quoting program: on this computer, or in a folder "
    "every desk in the shop uses.";
inline constexpr std::string_view your_shop_group = "Your shop";

inline constexpr std::string_view no_match_note = "No setting matches.";
inline constexpr std::string_view job_follows_shop_note =
    "This job has no settings of its own: it follows the shop's.";
inline constexpr std::string_view shop_all_built_in_note =
    "Every shop default is the built-in value.";

// A numbered setting the page lists, with its state in the scope.
struct MatchedRow {
  std::uint8_t number = 0;
  SettingState state;
  friend bool operator==(const MatchedRow&, const MatchedRow&) = default;
};

// What the page lists this frame.
struct SettingsFilter {
  bool show_quoting_program = false;
  bool show_hard_surface_waste = false;
  bool show_update_check = false;
  bool show_dark_mode = false;
  bool show_text_size = false;
  bool show_folders = false;
  bool show_graphics = false;
  bool show_shop_group = false;
  // A search or "Changed" is on: every group is shown open.
  bool filtering = false;
  std::vector<MatchedRow> matched_rows;  // in number order
  bool shop_fields_showing = false;      // the "Your shop" fields are on screen
  // The note shown in place of every group when nothing is listed.
  std::optional<std::string_view> empty_note;
};

// `shop_group_open`: the "Your shop" group's stored fold state (open when
// nothing is stored).
SettingsFilter settings_filter(SettingsScope scope, std::string_view search, bool changed_only,
                               const screen::JobScreen& js, bool shop_group_open);

// "Settings" in the title style, and Close at the right; true when Close
// was clicked.
bool settings_title_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        float width);
ui::Response settings_close_button(ui::FrameContext& ctx, const ui::UiLook& look);

// The search field (at least 80 px wide) and the "Changed" chip, which
// flips `changed_only` when clicked. Sets the frame's focused id while the
// field is typed in, so the plan's keys stay out of it.
void settings_search_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, float width, std::string& search,
                         SettingsScope scope, bool& changed_only);

// The search field's width in a row that wide, beside a chip that wide.
float settings_search_width(float row_width, float chip_width, float spacing);

}  // namespace plyfold::app::settings
