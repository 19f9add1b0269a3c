#pragma once
// A row of the job screen's menus and the small texts around it: setting a
// row's shortcut text and note, the rule that makes a row's hover text,
// and the hints the menus share with the ribbon, the view tabs and the
// plan: each view's shortcut text and hint, Show what needs a look, and
// the seam moves. Plain data and pure functions; any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands/command.hpp"
#include "units/length.hpp"

namespace plyfold::app::commands {

enum class MenuRowKind : std::uint8_t { item = 0, separator = 1, heading = 2 };
// Radio and toggle rows show ticked or not; plain rows have none.
enum class MenuTick : std::uint8_t { none = 0, off = 1, on = 2 };

// One row: an item with all the fields, a separator, or a heading whose
// text is its label. An item with a note is shown disabled and the note is
// its hover text.
struct MenuEntry {
  MenuRowKind kind = MenuRowKind::item;
  std::string label;
  std::string hint;
  std::optional<std::string> note;
  std::optional<std::string> shortcut;
  Command command;
  MenuTick tick = MenuTick::none;
  friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// The Jobs screen's twin row, raising one of its own action bytes.
struct JobsMenuEntry {
  MenuRowKind kind = MenuRowKind::item;
  std::string label;
  std::string hint;
  std::optional<std::string> note;
  std::optional<std::string> shortcut;
  std::uint8_t action = 0;
  MenuTick tick = MenuTick::none;
  friend bool operator==(const JobsMenuEntry&, const JobsMenuEntry&) = default;
};

MenuEntry menu_separator();
MenuEntry menu_heading(std::string_view text);
// An item with its label, hint and command; no note, shortcut or tick.
MenuEntry menu_item(std::string_view label, std::string_view hint, Command command);

// The shortcut set to the text, or removed for an empty text; separators
// and headings come back as they are.
MenuEntry menu_entry_with_shortcut(MenuEntry entry, std::string_view text);
MenuEntry menu_entry_with_note(MenuEntry entry, std::optional<std::string_view> note);
JobsMenuEntry jobs_menu_entry_with_note(JobsMenuEntry entry, std::optional<std::string_view> note);
// The hint, with the shortcut in brackets after it unless the hint already
// ends so; the hint alone without a shortcut; empty for an empty hint and
// for separators and headings.
std::string menu_entry_hover_text(const MenuEntry& entry);

// Each plan tool's name, its hint (ending with its key when it has one),
// and its key's text ("Esc", "M", …; empty for none).
std::string_view tool_label(PlanTool tool);
std::string_view tool_hint(PlanTool tool);
std::string_view tool_key_text(PlanTool tool);

// "Ctrl+1", "3", "", "Ctrl+2", "Ctrl+3" for Plan to Work order.
std::string view_shortcut_text(JobView view);
std::string_view view_label(JobView view);
std::string_view view_hint(JobView view);
// The view's hint, with its shortcut in brackets when it has one.
std::string view_tab_hint(JobView view);
std::string needs_a_look_hint(std::uint64_t open_items);
// The four seam moves of the menu and the ribbon, in their order.
struct SeamStep {
  std::string_view label;
  units::Length step = 0;
};
inline constexpr std::array<SeamStep, 4> seam_steps{
    {{"-1'", -192}, {"-1\"", -16}, {"+1\"", 16}, {"+1'", 192}}};

// The hint of a seam move of `step` sixteenths for the picked room's lay
// (0, 1, or 2 for no single laid room), with its key.
std::string seam_nudge_hint(std::uint8_t lay, units::Length step);

}  // namespace plyfold::app::commands
