#pragma once
// The ribbon's content: for the tab in force, its groups of buttons, each
// button with its caption, icon, tooltip, the command it raises, whether it
// is lit, and the sentence that says why it is refused right now. Built
// afresh every frame from the job screen; nothing is cached and nothing is
// changed. The ribbon chrome lays the groups out and runs the command a
// click gives through run_command.
//
// Interface thread only, inside one frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/command.hpp"
#include "app/commands/command_host.hpp"
#include "app/commands/menu_entry.hpp"
#include "app/commands/ribbon_icons.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::commands {

enum class RibbonTab : std::uint8_t { draw = 0, layout = 1, products = 2, print = 3, view = 4 };

std::string_view ribbon_tab_name(RibbonTab tab);
std::string_view ribbon_tab_hint(RibbonTab tab);

struct RibbonDropEntry {
  std::string label;
  Command command;
  std::string hint;
  friend bool operator==(const RibbonDropEntry&, const RibbonDropEntry&) = default;
};

struct RibbonButton {
  std::string caption;
  std::string id_text;  // identity and accessible name; the caption by default
  RibbonIcon icon;
  std::string tooltip;
  std::vector<RibbonDropEntry> drop_entries;  // a click opens these instead
  std::optional<std::string> refusal;         // disabled, and this is its hover text
  Command command;
  bool lit = false;
  bool toggle = false;
  bool small = false;
  bool tick_box = false;
  friend bool operator==(const RibbonButton&, const RibbonButton&) = default;
};

struct RibbonGroup {
  std::string name;
  std::vector<RibbonButton> buttons;
  friend bool operator==(const RibbonGroup&, const RibbonGroup&) = default;
};

inline constexpr std::string_view no_pattern_text = "No patterned carpet on this job's rooms.";
inline constexpr std::string_view cuts_view_text =
    "On Cuts the cuts table is in the roll strip's place.";

RibbonButton make_ribbon_button(std::string_view caption, RibbonIcon icon, Command command,
                                std::string_view tooltip);
// The tool's button: lit when current (Box select lights Select), refused
// when the job's file didn't open.
RibbonButton tool_button(const JobScreen& screen, PlanTool tool);
// The tool's glyph: Box select and Split are drawn with their own strokes,
// the others come from ribbon_icon_shape.
RibbonIcon tool_icon_shape(PlanTool tool);
RibbonIcon ribbon_icon_shape(PlanTool tool);
std::vector<RibbonDropEntry> align_drop_entries(const std::vector<Side>& sides);
// A small button for one measure-sheet row; a ticked row is a toggle.
RibbonButton sheet_item_button(const MenuEntry& item);

std::vector<RibbonGroup> ribbon_tabs(const JobScreen& screen, const ui::FrameContext& ctx,
                                     CommandHost& host, RibbonTab tab);

}  // namespace plyfold::app::commands
