#pragma once
// The 24 numbered settings as the Settings panel shows and changes them:
// each one's label, hover help and group; reading a typed text into a
// value, with one sentence naming the setting when it doesn't read or is
// out of range; a setting's state in either scope with what it falls back
// to; and applying a value (or taking one away) for this job, as one undo
// step, or as the shop's default, saved at once. Every change is confirmed
// in the message strip as a plain status; a toast still waiting for the
// strip (a refusal a moment before) holds the confirmation back.
//
// Shop defaults go to the shared folder through the job screen's copy of
// the shop store while one is in use (`requests.store_changed` is set
// before the write, so the App takes the store back), else into this
// computer's settings.json. Nothing here draws, but for
// setting_entry_field.
//
// Interface thread only: the savers write files and wait for the shared
// folder (bounded by the store).
#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/settings_state.hpp"
#include "app/shop/shop_file_io.hpp"
#include "app/ui/fields/typed_field.hpp"
#include "job/settings.hpp"

namespace plyfold::app::settings {

using screen::PendingSettingText;
using screen::SettingsScope;
using screen::SettingTextNote;

inline constexpr std::uint8_t numbered_setting_count = 24;
inline constexpr std::uint8_t roll_width_setting = 6;
inline constexpr std::uint8_t cut_gap_setting = 9;

// The page's groups of numbered settings, in the page's order.
inline constexpr std::array<std::string_view, 3> setting_groups{"Walls & doors", "Layout & roll",
                                                                "Stairs"};
// The group of the seam rules: the roll, its trim, the cuts and their
// gaps, the shortest pieces and when to add a seam.
inline constexpr std::string_view seam_rules_group = setting_groups[1];

// The constant tables by setting number; empty past 23.
std::string_view setting_label(std::uint8_t number);
std::string_view setting_help(std::uint8_t number);
std::string_view setting_group(std::uint8_t number);

// The ends of a setting's range (lengths, stair steps, seam pay); none for
// switches and the thickness unit.
struct SettingRange {
  job::SettingValue least;
  job::SettingValue most;
};
std::optional<SettingRange> setting_range(std::uint8_t number);
// What a scope falls back to when nothing sets the setting.
job::SettingValue built_in_setting_value(std::uint8_t number);

// A numbered setting in one scope.
struct SettingState {
  job::SettingValue value;     // in force in the scope
  job::SettingValue fallback;  // what the scope uses when it sets nothing
  bool own = false;            // the scope sets it itself
  bool shop_sets = false;      // the shop's settings set it
  friend bool operator==(const SettingState&, const SettingState&) = default;
};

// One change the page asks for: a new value, or none for the fallback.
struct SettingChange {
  std::uint8_t number = 0;
  std::optional<job::SettingValue> value;
  friend bool operator==(const SettingChange&, const SettingChange&) = default;
};

// The parts of the world a change reaches, replaceable for tests. Empty
// functions do nothing (the layout) or use the real savers.
struct SettingHooks {
  // The job's carpet laid out again after a change.
  std::function<void(screen::JobScreen&)> update_carpet_layout;
  // The shop's defaults saved through the shared folder's store: none when
  // saved, else the store's sentence.
  std::function<std::optional<std::string>(shop::ShopStore&, const job::Settings&)> save_shared;
  // The shop's defaults written into this computer's settings.json.
  std::function<std::optional<std::string>(const std::filesystem::path&, const job::Settings&)>
      write_local;
};

// The hooks of the running program: the job's carpet laid out again in
// the background, the real savers.
SettingHooks live_setting_hooks();

// A typed text as the setting's value, or the sentence to show; a switch
// has no typed form and gives an empty sentence.
std::expected<job::SettingValue, std::string> parse_setting_text(std::uint8_t number,
                                                                 std::string_view text);

// None only for this job when the job didn't open (or past 23).
std::optional<SettingState> setting_value(const screen::JobScreen& js, SettingsScope scope,
                                          std::uint8_t number);

// A half-typed text taken in: a sentence goes under the field, a value
// equal to the one in force changes nothing, anything else is applied.
void commit_setting_text(screen::JobScreen& js, SettingsScope scope, std::uint8_t number,
                         std::string_view text, const SettingHooks& hooks = {});

// The same for the text the panel left pending, with the live hooks: what
// the App installs on a job screen to be taken in before a save.
void commit_pending_setting(screen::JobScreen& js, const PendingSettingText& pending);

// The value applied in the scope (none: back to the fallback), then
// confirmed in the message strip.
void set_setting_value(screen::JobScreen& js, SettingsScope scope, std::uint8_t number,
                       const std::optional<job::SettingValue>& value,
                       const SettingHooks& hooks = {});

// How this window saves this computer's shop files: named after its desk.
shop::LocalSave local_save_of(const screen::JobScreen& js);

// New shop defaults kept and saved; false only when the shared folder's
// store refused them (its sentence shown, nothing changed). On this
// computer only the settings changed from the window's are put on the
// file, and the window takes what the file then holds.
bool save_shop_setting(screen::JobScreen& js, const job::Settings& settings,
                       const SettingHooks& hooks = {});

// Shop defaults that came from elsewhere taken into the open job.
void take_in_shop_defaults(screen::JobScreen& js, const job::Settings& settings,
                           const SettingHooks& hooks = {});

// The trimmed search, lower-cased, found in the label or else the help;
// a blank search matches everything. No word splitting.
bool setting_matches_search(std::string_view label, std::string_view help, std::string_view search);
bool numbered_setting_matches_search(std::uint8_t number, std::string_view search);

// The typed field's parse step for a setting: the value with its printed
// text, or the sentence.
std::expected<ui::Parsed<job::SettingValue>, std::string> parse_setting_field_text(
    std::uint8_t number, std::string_view text);

// The typed field of a numbered setting (lengths, stair steps, seam pay).
ui::TypedFieldOutcome<job::SettingValue> setting_entry_field(
    ui::FrameContext& ctx, const ui::UiLook& look, const ui::ThemeColors& colors, ui::UiId field,
    std::uint8_t number, std::string_view value_text, const ui::EntryFieldOptions& options);

}  // namespace plyfold::app::settings
