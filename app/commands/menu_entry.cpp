/*
 * Builds menu rows as plain values and looks up the fixed texts for tools and views. The row
 * functions take an entry by value, change at most one field and hand it back, so calls can be
 * nested around a fresh item; separators and headings pass through unchanged. Lookups turn an enum
 * value into a table index and fall back to the first row when it is past the end. No state is
 * kept between calls.
 */
#include "app/commands/menu_entry.hpp"

#include <array>
#include <utility>

#include "app/ui/widgets/hover_help.hpp"
#include "base/arith.hpp"

namespace plyfold::app::commands {

namespace {

// Indexed by the numeric value of JobView, as view_hints is, so both arrays must follow the enum's
// order; a new view needs a text at the same place in each.
constexpr std::array<std::string_view, 5> view_labels{"Plan", "Seams", "Cuts", "Quote",
                                                      "Work order"};
constexpr std::array<std::string_view, 5> view_hints{
    "See the rooms and their numbers", "See the carpet laid out and where the seams go",
    "See each cut off the roll, in a table under the plan",
    "See the numbers to type into your quote", "See the pages as they print, then print them"};

struct ToolText {
  std::string_view label;
  std::string_view hint;
  std::string_view key;
};

// The row's place is the numeric value of PlanTool. A hint spells its key out in brackets by hand,
// so a changed key has to be changed in the hint and in the key field.
constexpr std::array<ToolText, 11> tool_texts{{
    {"Select", "Select rooms and move them (Esc)", "Esc"},
    {"Measure", "Measure between two points (M)", "M"},
    {"Box select", "Select every room a box you drag touches (B)", "B"},
    {"Box", "Draw a room as a box: drag out its rectangle, or type its size (N)", "N"},
    {"By wall", "Draw a room wall by wall: click each corner or type each wall (W)", "W"},
    {"Split", "Cut the picked room in two with a straight line (K)", "K"},
    {"Door", "Add a doorway: click a room's wall (D)", "D"},
    {"Doorwall", "Add a doorwall, a sliding patio door: click a room's wall", ""},
    {"Window", "Add a window: click a room's wall", ""},
    {"Stairs", "Add stairs: click where they go (S)", "S"},
    {"Furniture", "Add furniture: click in a room, then pick a size", ""},
}};

// Keeps the read inside the table: a value of 11 or more gives row 0, Select.
const ToolText& tool_text(PlanTool tool) {
  const auto i = static_cast<std::size_t>(tool);
  return tool_texts[i < tool_texts.size() ? i : 0];
}

std::size_t view_index(JobView view) {
  const auto i = static_cast<std::size_t>(view);
  return i < view_labels.size() ? i : 0;
}

// Serves both row types through the fields they share. An absent note clears an earlier one, which
// enables the row again; a note that is present but empty still disables it.
template <typename Entry>
Entry with_note(Entry entry, std::optional<std::string_view> note) {
  if (entry.kind != MenuRowKind::item) return entry;
  if (note) {
    entry.note = std::string(*note);
  } else {
    entry.note.reset();
  }
  return entry;
}

}  // namespace

MenuEntry menu_separator() { return MenuEntry{MenuRowKind::separator, {}, {}, {}, {}, {}, {}}; }

MenuEntry menu_heading(std::string_view text) {
  return MenuEntry{MenuRowKind::heading, std::string(text), {}, {}, {}, {}, {}};
}

MenuEntry menu_item(std::string_view label, std::string_view hint, Command command) {
  return MenuEntry{MenuRowKind::item, std::string(label), std::string(hint), {}, {},
                   command,           MenuTick::none};
}

MenuEntry menu_entry_with_shortcut(MenuEntry entry, std::string_view text) {
  if (entry.kind != MenuRowKind::item) return entry;
  if (text.empty()) {
    entry.shortcut.reset();
  } else {
    entry.shortcut = std::string(text);
  }
  return entry;
}

MenuEntry menu_entry_with_note(MenuEntry entry, std::optional<std::string_view> note) {
  return with_note(std::move(entry), note);
}

JobsMenuEntry jobs_menu_entry_with_note(JobsMenuEntry entry, std::optional<std::string_view> note) {
  return with_note(std::move(entry), note);
}

std::string menu_entry_hover_text(const MenuEntry& entry) {
  if (entry.kind != MenuRowKind::item) return {};
  if (!entry.shortcut || entry.hint.empty()) return entry.hint;
  const std::string bracketed = "(" + *entry.shortcut + ")";
  // Keeps the key from showing twice: "Measure between two points (M)" with the shortcut M comes
  // back unchanged.
  if (entry.hint.ends_with(bracketed)) return entry.hint;
  return entry.hint + " " + bracketed;
}

std::string_view tool_label(PlanTool tool) { return tool_text(tool).label; }
std::string_view tool_hint(PlanTool tool) { return tool_text(tool).hint; }
std::string_view tool_key_text(PlanTool tool) { return tool_text(tool).key; }

std::string view_shortcut_text(JobView view) {
  switch (view) {
    case JobView::plan:
      return ui::shortcut_text(ui::ctrl_mod, ui::Key::num1);
    case JobView::seams:
      return "3";
    case JobView::cuts:
      return {};
    case JobView::quote:
      return ui::shortcut_text(ui::ctrl_mod, ui::Key::num2);
    case JobView::work_order:
      return ui::shortcut_text(ui::ctrl_mod, ui::Key::num3);
  }
  // Reached only by a value that matches none of the cases; it reads as a view without a shortcut.
  return {};
}

std::string_view view_label(JobView view) { return view_labels[view_index(view)]; }
std::string_view view_hint(JobView view) { return view_hints[view_index(view)]; }

std::string view_tab_hint(JobView view) {
  const std::string shortcut = view_shortcut_text(view);
  std::string hint(view_hint(view));
  if (shortcut.empty()) return hint;
  return hint + " (" + shortcut + ")";
}

std::string needs_a_look_hint(std::uint64_t open_items) {
  if (open_items == 0) return "Show what stops the plan";
  if (open_items == 1) return "Show the one thing that needs a look";
  return "Show the first of " + std::to_string(open_items) + " things that need a look";
}

std::string seam_nudge_hint(std::uint8_t lay, units::Length step) {
  // Lengths are in sixteenths of an inch, so 12 * 16 = 192 is a foot. Any other size is worded as
  // an inch.
  const bool foot = base::magnitude(step) == 192;
  const std::string words = foot ? "a foot" : "an inch";
  // Without a single lay there is no one direction or arrow key to name, so the sign of the step
  // is ignored here.
  if (lay != 0 && lay != 1) {
    return "Move every seam in the picked room " + words +
           ", across the way its carpet runs (Alt+arrows)";
  }
  // Lay 1 with step -192 gives "a foot left" with the left arrow and alt_shift; lay 0 with step 16
  // gives "an inch down" with the down arrow and alt_mod. A step of 0 would count as backward.
  const bool forward = step > 0;
  const std::string direction = lay == 0 ? (forward ? "down" : "up") : (forward ? "right" : "left");
  const ui::Key key = lay == 0 ? (forward ? ui::Key::down : ui::Key::up)
                               : (forward ? ui::Key::right : ui::Key::left);
  const std::string keys = ui::shortcut_text(foot ? ui::alt_shift : ui::alt_mod, key);
  return "Move every seam in this room " + words + " " + direction + " (" + keys + ")";
}

}  // namespace plyfold::app::commands
