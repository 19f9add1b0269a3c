/*
 * Draws the help sheet anew in each frame it is shown. shortcuts_sheet_window opens the modal and
 * hands its flags by reference to shortcuts_window, which draws the header, then a scroll area
 * whose columns are runs of the group table. Inside that area layout is by explicit screen
 * coordinates: draw_group and draw_marks take a top y and return the y below what they drew, and
 * the tallest column sets where the list ends. The modal, the scroll area and the pushed ImGui
 * style each have to be closed in the same frame, so the drawing functions don't return early once
 * one is open.
 */
#include "app/settings/shortcuts_window.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "app/settings/getting_started.hpp"
#include "app/settings/help_text.hpp"
#include "app/settings/number_legend.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/ui/widgets/scroll_area.hpp"

namespace plyfold::app::settings {

namespace {

// The least height of a line of the list, and the height of its key box; taller wrapped words
// stretch the row but not the box.
constexpr float key_row_height = 18;
// The space between a column's key box and its words.
constexpr float key_to_words = 12;
// Stands between the lines of a group and, through the pushed item spacing, between those of the
// Marks legend.
constexpr float line_gap = 2;

// The title is kept as a view, so it has to outlive the group; the callers here pass literals. The
// strings are copied, because the elements of an initializer_list are const and can't be moved
// from.
ShortcutGroup group(std::string_view title,
                    std::initializer_list<std::pair<std::string, std::string>> lines) {
  ShortcutGroup g{title, {}};
  for (const auto& [keys, what] : lines) g.entries.push_back({keys, what});
  return g;
}

std::string ctrl(ui::Key key) { return ui::shortcut_text(ui::ctrl_mod, key); }

// ImGui adds its item spacing after a Dummy, so the step down is exactly `height` only while
// shortcuts_window holds that spacing at zero.
void gap(float height) { ImGui::Dummy({1, height}); }

// What the drawing helpers share for one call. The references point at the caller's arguments, so
// a SheetLook must not be kept past the frame. `small` may be null: draw_group tests it before
// reading its size.
struct SheetLook {
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
  ImFont* small;
  ImFont* strong;
};

// The widest keys of the groups of one column: their words line up.
float column_key_width(const SheetLook& s, std::span<const ShortcutGroup> groups) {
  // Zero is the answer for a column without groups. Keys 30, 85 and 52 wide give 85, so each
  // line's words in that column start at the same x.
  float key_width = 0;
  for (const ShortcutGroup& g : groups) {
    for (const ShortcutEntry& e : g.entries) {
      key_width = std::max(key_width, help_text_size(s.small, e.keys).x);
    }
  }
  return key_width;
}

// One group at (x, y), `width` wide: its title, then each line's keys in a
// box `key_width` wide (the column's widest keys) and its words wrapped
// beside them. Gives the y under the group's trailing gap.
float draw_group(ui::FrameContext& ctx, const SheetLook& s, const ShortcutGroup& g, float x,
                 float y, float width, float key_width, ui::UiId id) {
  ImGui::SetCursorScreenPos({x, y});
  help_text_block(ctx, s.strong, s.colors.ink, g.title, width, id.with(g.title),
                  ui::AccessRole::heading);
  // The title's height isn't worked out here: the first line starts where the text block left the
  // cursor.
  y = ImGui::GetCursorScreenPos().y;
  const float words_left = x + key_width + key_to_words;
  // With a column 300 wide and keys 90 wide, the words start 102 in and get 198. Keys 300 wide
  // would leave -12, so the width is held to at least 1 and the wrap width stays positive.
  const float words_width = std::max(1.0f, x + width - words_left);
  const float line_height = s.small != nullptr ? s.small->FontSize : 0;
  // Centres one line of small text in the key row: a font 12 high gives an inset of 3. A font
  // taller than the row would give a negative inset and lift the text above its row, hence the
  // floor of zero.
  const float inset = std::max(0.0f, (key_row_height - line_height) / 2);
  for (std::size_t i = 0; i < g.entries.size(); ++i) {
    const ShortcutEntry& e = g.entries[i];
    // Added before each line but the first, so that the space after the group is only the trailing
    // gap returned below.
    if (i > 0) y += line_gap;
    const float words_height = help_text_size(s.small, e.what, words_width).y;
    // With an inset of 3, one line of words 12 high needs 15 and the row stays 18; two lines, 24
    // high, make it 27. The height is measured with the same wrap width as the words are drawn
    // with, or the next row would overlap them.
    const float row = std::max(key_row_height, inset + words_height);
    add_help_text(s.small, {x, y + inset}, s.colors.ink, e.keys);
    add_help_text(s.small, {words_left, y + inset}, s.colors.muted, e.what, words_width);
    // The title keeps lines of different groups apart and the index those within one. The keys
    // wouldn't do as an id, since some, such as Ctrl+0, stand in more than one group.
    const ui::UiId line = id.with(g.title).with(std::to_string(i));
    // The keys' node keeps the plain row height even where the words wrap; the words' node covers
    // the whole row.
    ctx.log_node(line.with("keys"), ui::AccessRole::label, e.keys,
                 {x, y, x + key_width, y + key_row_height});
    ctx.log_node(line.with("what"), ui::AccessRole::label, e.what,
                 {words_left, y, words_left + words_width, y + row});
    // The row is laid down as an item of its own, so that ImGui counts its full height and width
    // in the content the scroll area moves over.
    ImGui::SetCursorScreenPos({x, y});
    ImGui::Dummy({width, row});
    y += row;
  }
  return y + s.theme.length(ui::LengthName::space_2) + 4;
}

// "Marks" and the legend at (x, y); gives the y under it.
float draw_marks(ui::FrameContext& ctx, const SheetLook& s, float x, float y, float width,
                 ui::UiId id) {
  // The x has to be set for each column, since the cursor still stands where the group above left
  // it.
  ImGui::SetCursorScreenPos({x, y});
  // A group, so that each line of the legend starts at the column's left.
  ImGui::BeginGroup();
  help_text_block(ctx, s.strong, s.colors.ink, "Marks", width, id.with("Marks"),
                  ui::AccessRole::heading);
  // Overrides the zero spacing that shortcuts_window pushed, for the legend's lines alone, and is
  // popped at once so that later items don't inherit it.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, line_gap});
  number_source_legend(ctx, s.look, s.theme, s.colors);
  ImGui::PopStyleVar();
  ImGui::EndGroup();
  // After EndGroup the last item is the group as a whole, so this is the lower edge of heading and
  // legend together.
  return ImGui::GetItemRectMax().y;
}

}  // namespace

// The order is part of the layout: a column takes a consecutive run of groups, so moving one
// across "In a field" or "Rooms picked" puts it in another column. Retitling either of those two
// moves the cut itself unless shortcut_columns changes with it. Titles have to differ from each
// other, because draw_group builds its ids from them.
std::vector<ShortcutGroup> shortcut_groups() {
  std::vector<ShortcutGroup> groups;
  groups.push_back(group("Tools", {
                                      {"Esc", "Select (and let go of what's picked)"},
                                      {"M", "Measure between two points"},
                                      {"B", "Box select (or drag empty plan; Shift adds)"},
                                      {"Space+drag", "Pan (or middle-drag)"},
                                      {"N", "Box: drag out a room's rectangle, or type its size"},
                                      {"W", "By wall: click each corner, or type each wall"},
                                      {"K", "Split a room"},
                                      {"D", "Door"},
                                      {"S", "Stairs"},
                                  }));
  groups.push_back(group("Views", {
                                      {"1", "Running"},
                                      {"2", "Wall lengths"},
                                      {"3", "Seams"},
                                      {"Ctrl+0", "Fit plan"},
                                      {"Wheel", "Zoom"},
                                      {"Ctrl+= / Ctrl+-", "Text size bigger / smaller"},
                                  }));
  groups.push_back(group("Work order", {
                                           {"Ctrl+= / Ctrl+-", "Zoom the pages in / out"},
                                           {"Ctrl+0", "Each page as wide as the view"},
                                       }));
  groups.push_back(group("In a field", {
                                           {"Enter", "Put the value in"},
                                           {"Tab", "Put it in and go to the next field"},
                                           {"Esc", "Put the old value back"},
                                       }));
  groups.push_back(
      group("Rooms picked", {
                                {"R", "Turn"},
                                {"H / V", "Flip side to side / top to bottom"},
                                {"L", "Lock (Seams view: turn the carpet)"},
                                {"Ctrl+D", "Duplicate"},
                                {"Ctrl+M", "Merge"},
                                {"Delete", "Delete"},
                                {"Arrows", "Nudge 1\" (Shift: 1')"},
                                {"Alt+drag", "Place a room over another (no snapping)"},
                                {"Alt+arrows", "Shift the seams (Seams view)"},
                                {"Ctrl+A", "Select every room"},
                                {"Tab", "Type a wall's length (one room picked)"},
                                {"P", "Add point (a wall picked)"},
                                {"F", "Flip the picked wall's arrow"},
                            }));
  groups.push_back(group("The job", {
                                        {"Ctrl+1", "Plan"},
                                        {"Ctrl+2", "Quote"},
                                        {"Ctrl+3", "Work order"},
                                        {ctrl(ui::Key::s), "Save"},
                                        {ctrl(ui::Key::p), "Print"},
                                        {"Ctrl+Z", "Undo"},
                                        {"Shift+Ctrl+Z", "Redo"},
                                        {"Ctrl+,", "Settings"},
                                        {ctrl(ui::Key::f), "Find a job (back to Jobs)"},
                                        {"Ctrl+O", "Jobs"},
                                        {"Ctrl+N", "New job"},
                                        {"[", "Measure sheet: show or hide it"},
                                        {"?", "This list"},
                                    }));
  return groups;
}

// With the six groups of shortcut_groups, "In a field" is at 3 and "Rooms picked" at 4. Wide gives
// [0, 3), [3, 4) with the marks and [4, 6); narrow gives [0, 3) with the marks and [3, 6).
std::vector<ShortcutColumn> shortcut_columns(const std::vector<ShortcutGroup>& groups, bool wide) {
  const auto cut_at = [&](std::string_view title) {
    const auto it = std::find_if(groups.begin(), groups.end(),
                                 [&](const ShortcutGroup& g) { return g.title == title; });
    // A missing title gives groups.size(), so the columns after the cut become empty ranges and
    // draw no groups.
    return static_cast<std::size_t>(it - groups.begin());
  };
  const std::size_t field = cut_at("In a field");
  if (!wide) return {{0, field, true}, {field, groups.size(), false}};
  // Rooms picked before In a field would leave the middle column with
  // nothing: the cut then falls at In a field too.
  const std::size_t rooms = std::max(field, cut_at("Rooms picked"));
  // The three ranges join without gap or overlap, so each group is drawn once. Were "In a field"
  // at 4 and "Rooms picked" at 1, the max above makes the middle range [4, 4); without it the
  // range would run backwards and couldn't form a span.
  return {{0, field, false}, {field, rooms, true}, {rooms, groups.size(), false}};
}

// A screen 1000 wide gives 920, and one 1200 wide gives 1040 rather than 1120.
float key_sheet_width(float screen_width) { return std::clamp(screen_width - 80, 560.0f, 1040.0f); }

// Takes the sheet's width, not the screen's: through key_sheet_width, three columns begin at a
// screen 980 wide.
bool key_sheet_wide(float width) { return width >= 900; }

// A screen 900 high gives 760; one 300 high gives 200 rather than 160.
float shortcut_list_height(float screen_height) { return std::max(screen_height - 140, 200.0f); }

void shortcuts_window(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, float width, bool wide, const ui::Rect& screen,
                      bool& shown, bool& guide_request) {
  // The root of the ids below, handed on to draw_group and draw_marks as well, so that the
  // contents' ids stay the same from frame to frame.
  const ui::UiId sheet = ui::id("key-sheet contents");
  const SheetLook s{look, theme, colors, ui::style_font(look, theme, ui::StyleName::small),
                    ui::style_font(look, theme, ui::StyleName::strong)};
  const ImVec2 start = ImGui::GetCursorScreenPos();
  // With no spacing of ImGui's own, the distances between the blocks are just those asked for with
  // gap. It stays pushed through the whole list and is popped after the scroll area ends.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});

  // Header: the title at the left; Close at the right end, the guide's
  // button to its left, both centred on the row.
  {
    ImFont* title_font = ui::style_font(look, theme, ui::StyleName::title);
    const ImVec2 title = help_text_size(title_font, "Help");
    const float button_h = theme.length(ui::LengthName::control_h);
    // The taller of title and button sets the row, and each is centred in it: a title 28 high
    // beside a button 32 high makes a row of 32, with the title 2 lower and the buttons at its
    // top.
    const float row = std::max(title.y, button_h);
    add_help_text(title_font, {start.x, start.y + (row - title.y) / 2}, colors.ink, "Help");
    ctx.log_node(sheet.with("title"), ui::AccessRole::heading, "Help",
                 {start.x, start.y, start.x + title.x, start.y + row});
    const float between = theme.length(ui::LengthName::space_2);
    const float close_w = ui::button_width(look, "Close");
    const std::string_view guide = "Show the getting-started guide";
    const float guide_w = ui::button_width(look, guide);
    const float button_top = start.y + (row - button_h) / 2;
    // The buttons are placed from the right edge inwards. At width 920, with Close 70 wide, the
    // guide's button 220 and 8 between, Close starts at 850 and the guide's button at 622.
    float x = start.x + width - close_w;
    ImGui::SetCursorScreenPos({x, button_top});
    const ui::Response close =
        ui::text_button(ctx, look, sheet.with("close"), "Close", true, close_w, button_h);
    ui::with_hover_help_and_key(ctx, close, "Close this list", "Esc", s.small);
    x -= between + guide_w;
    ImGui::SetCursorScreenPos({x, button_top});
    const ui::Response to_guide =
        ui::accent_button(ctx, look, colors, sheet.with("guide"), guide, true, guide_w, button_h);
    ui::with_hover_help(ctx, to_guide,
                        "Learn the basics in " + std::to_string(guide_step_count) + " short steps",
                        s.small);
    // The flags change only after both buttons are drawn, and the rest of the sheet is still drawn
    // in this frame, so the style and the scroll area are closed as usual.
    if (close.clicked) shown = false;
    if (to_guide.clicked) {
      shown = false;
      guide_request = true;
    }
    // The buttons left the cursor at the right, so it is put back to the left edge, under the
    // whole row.
    ImGui::SetCursorScreenPos({start.x, start.y + row});
  }

  gap(theme.length(ui::LengthName::space_2));
  help_text_block(ctx, ui::style_font(look, theme, ui::StyleName::body), colors.muted,
                  "Rest the pointer on any button to see what it does. The keys below are only "
                  "shortcuts: you never need them.",
                  width, sheet.with("sentence"), ui::AccessRole::label);
  gap(theme.length(ui::LengthName::space_3));
  help_text_block(ctx, s.strong, colors.ink, "Keyboard shortcuts", width, sheet.with("heading"),
                  ui::AccessRole::heading);
  gap(theme.length(ui::LengthName::space_1));

  const ui::ScrollArea area =
      ui::begin_scroll_area(ctx, sheet.with("list"), width, shortcut_list_height(screen.height()));
  ctx.log_node(sheet.with("list"), ui::AccessRole::group, "shortcut list", area.rect);
  {
    const std::vector<ShortcutGroup> groups = shortcut_groups();
    const std::vector<ShortcutColumn> columns = shortcut_columns(groups, wide);
    // Read after the scroll area has begun, so it is the width available inside it and may differ
    // from `width`.
    const float inner = ImGui::GetContentRegionAvail().x;
    const float column_gap = theme.length(ui::LengthName::space_6);
    // shortcut_columns gives two or three columns, so the division below never meets zero. Three
    // columns in 905 with gaps of 24 get (905 - 48) / 3 = 285.67, cut to 285; the rest is left
    // over at the right.
    const float n = static_cast<float>(columns.size());
    // Whole points, so that every column's text stands on the pixel grid.
    const float column_w = std::max(1.0f, std::floor((inner - (n - 1) * column_gap) / n));
    const ImVec2 top = ImGui::GetCursorScreenPos();
    // The lowest y reached by the columns so far. Each column starts again from the top, so the
    // last one drawn needn't be the longest.
    float bottom = top.y;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const float x = top.x + static_cast<float>(c) * (column_w + column_gap);
      float y = top.y;
      // A view into `groups`, which therefore has to stay alive and unchanged through the loop.
      const std::span<const ShortcutGroup> in_column(groups.begin() + columns[c].first,
                                                     groups.begin() + columns[c].last);
      const float key_width = column_key_width(s, in_column);
      for (const ShortcutGroup& group : in_column) {
        y = draw_group(ctx, s, group, x, y, column_w, key_width, sheet);
      }
      if (columns[c].marks) y = draw_marks(ctx, s, x, y, column_w, sheet);
      bottom = std::max(bottom, y);
    }
    // Leaves the cursor under the longest column before the scroll area is closed, not under the
    // one drawn last.
    ImGui::SetCursorScreenPos({top.x, bottom});
  }
  ui::end_scroll_area(ctx, area);

  ImGui::PopStyleVar();
  // Logged last, because the height of the contents is known only once they are drawn.
  ctx.log_node(sheet, ui::AccessRole::group, "shortcuts",
               {start.x, start.y, start.x + width, ImGui::GetCursorScreenPos().y});
}

void shortcuts_sheet_window(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                            const ui::Theme& theme, ui::ThemeKind kind) {
  // Leaves before the modal is opened, so there is nothing to close on this path.
  if (!js.shortcut_sheet_shown) return;
  const ui::ThemeColors& colors = theme.colors(kind);
  // This is the contents' width. The dialog gets the margin added on both sides, so 920 with a
  // margin of 16 asks for a window 952 wide.
  const float width = key_sheet_width(ctx.screen.width());
  const float margin = ui::dialog_frame(colors).margin;
  const ui::ModalDialog modal = ui::modal_window(ctx, colors, "key-sheet", width + 2 * margin);
  shortcuts_window(ctx, look, theme, colors, width, key_sheet_wide(width), ctx.screen,
                   js.shortcut_sheet_shown, js.requests.guide_request);
  ui::end_modal_dialog();
  // Only the sheet's own flag is cleared here, so closing this way doesn't ask for the guide. It
  // may already be false from a button in the contents, which does no harm.
  if (modal.close_asked) js.shortcut_sheet_shown = false;
}

}  // namespace plyfold::app::settings
