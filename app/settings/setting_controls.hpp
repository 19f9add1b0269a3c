#pragma once
// The controls with which a numbered setting's value is changed on the
// Settings panel (an On/Off tick box, the typed field, or the Inches / mm
// choice), the "Check for updates" row, and the end of the Jobs screen's
// foot (the text size in use and the newer-version notice with Download).
//
// Each is drawn every frame with the current value and reports what
// happened; none keeps state of its own beyond the typed field's typing
// in the frame's memory. A change equal to the current value is no change.
// jobs_foot_status takes the App's few fields by value, so nothing here
// reaches the App.
//
// Interface thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "job/settings.hpp"

namespace plyfold::app::settings {

inline constexpr float setting_control_width = 96;

enum class FocusMove : std::uint8_t { none, next, previous };

// What a value control did this frame. Only the typed field gives typed
// text, a refusal and a focus move.
struct ControlReport {
  std::optional<std::string> typed_text;
  std::optional<std::string> refusal;
  std::optional<job::SettingValue> change;
  FocusMove focus_move = FocusMove::none;
  ui::Response response;
};

// The control for the value's kind in a 96 px column at the cursor, with
// the setting's help as hover (the unit choice's segments have their own).
ControlReport setting_value_control(ui::FrameContext& ctx, const ui::UiLook& look,
                                    const ui::Theme& theme, const ui::ThemeColors& colors,
                                    std::uint8_t number, ui::UiId field,
                                    const job::SettingValue& current, std::string_view help);

// The app's tick box, labelled "On" or "Off"; flips `flag` when clicked.
ui::Response on_off_switch(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, ui::UiId id, bool& flag,
                           std::string_view help);

// The hovers of the unit choice's two segments: inches, millimetres.
std::array<std::string, 2> thickness_unit_choices();

// "Check for updates" with its note, and its switch at the right.
struct UpdateCheckReport {
  ui::Response response;
  bool value = true;
};
UpdateCheckReport update_check_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                   const ui::Theme& theme, const ui::ThemeColors& colors,
                                   float width, bool& flag);
ui::Response update_check_switch(ui::FrameContext& ctx, const ui::UiLook& look,
                                 const ui::Theme& theme, const ui::ThemeColors& colors, bool& flag);

inline constexpr std::string_view update_check_note =
    "Asks the download page at launch. Nothing is installed.";

// What the Jobs foot reads of the App.
struct JobsFootState {
  ui::TextSize text_size = ui::TextSize::normal;
  std::optional<std::string> update_notice;  // the newer version found
  bool check_for_updates = true;
};
// Opens an address in the browser: none when it opened, else the reason.
using OpenAddress = std::function<std::optional<std::string>(std::string_view)>;

// The foot's end at the cursor. When Download was used: the Jobs note to
// put in place of the old one (none: it opened, the note goes).
std::optional<std::optional<std::string>> jobs_foot_status(ui::FrameContext& ctx,
                                                           const ui::UiLook& look,
                                                           const ui::ThemeColors& colors,
                                                           const JobsFootState& state,
                                                           const OpenAddress& open_address);

// "The download page didn't open (<reason>). It's <address>".
std::string download_failed_text(std::string_view reason);

}  // namespace plyfold::app::settings
