#pragma once
// The Help window over the open job: a header with Close and "Show the
// getting-started guide", the sentence that keys are only shortcuts, the
// list of the keys the program answers to in six groups laid out in
// columns (three on a wide sheet, two on a narrow one), and the legend of
// where the plan's numbers come from. The list is a fixed table rebuilt
// every frame; the keys of Save, Print and Find a job are made from the
// same shortcuts the commands answer to, so the two never disagree.
//
// The job screen hosts it as the modal "key-sheet" while its
// `shortcut_sheet_shown` is set; Escape, a click outside and Close clear
// that flag, and the guide's button clears it while it asks the App for
// the guide, so the two windows never show together. Nothing is kept
// between frames but the scroll area's height in the frame's memory.
//
// shortcut_groups, shortcut_columns and the sizes are pure; the windows
// draw with ImGui on the interface thread, inside the frame.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

// One line of the list: the keys as the user reads them and what they do.
struct ShortcutEntry {
  std::string keys;
  std::string what;
  friend bool operator==(const ShortcutEntry&, const ShortcutEntry&) = default;
};

struct ShortcutGroup {
  std::string_view title;
  std::vector<ShortcutEntry> entries;
  friend bool operator==(const ShortcutGroup&, const ShortcutGroup&) = default;
};

// The six groups (Tools, Views, Work order, In a field, Rooms picked, The
// job; 46 lines), a new list on every call. Keys given twice (Tab, Esc)
// are listed where each works.
std::vector<ShortcutGroup> shortcut_groups();

// One column of the sheet: the groups [first, last) and whether the Marks
// legend follows them.
struct ShortcutColumn {
  std::size_t first = 0;
  std::size_t last = 0;
  bool marks = false;
  friend bool operator==(const ShortcutColumn&, const ShortcutColumn&) = default;
};

// The list cut before the group titled "In a field" and, on a wide sheet,
// before "Rooms picked" too (a title not found cuts at the end). Marks go
// in the second column when wide, in the first when narrow.
std::vector<ShortcutColumn> shortcut_columns(const std::vector<ShortcutGroup>& groups, bool wide);

// The content's width on a screen that wide: 80 less, held to 560 … 1040.
float key_sheet_width(float screen_width);
// Three columns from 900 on.
bool key_sheet_wide(float width);
// The list's greatest height: the screen's less 140, never under 200.
float shortcut_list_height(float screen_height);

// The window's content, `width` wide from the cursor. Close clears
// `shown`; the guide's button clears `shown` and sets `guide_request`.
void shortcuts_window(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, float width, bool wide, const ui::Rect& screen,
                      bool& shown, bool& guide_request);

// The host: nothing while the sheet isn't shown; else the modal
// "key-sheet" sized to the screen, in the theme's window look, with the
// content in it. Escape or a click outside clears the flag.
void shortcuts_sheet_window(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                            const ui::Theme& theme, ui::ThemeKind kind);

}  // namespace plyfold::app::settings
